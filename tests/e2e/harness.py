"""Shared helpers of the end-to-end tests: a data folder laid out as the
launcher leaves it, the client process, and the X11 window it opens.

The tests run under xvfb-run; DISPLAY points at that virtual server.

The client's state is read from outside where its screens do not show it:
its static variables by their symbols and, through the debug information,
the members of its objects, from /proc/<pid>/mem (the tests are the
client's parent process). Nothing is added to the client for it."""

import argparse
import base64
import ctypes
import hashlib
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

TEST_ACCOUNT_KEY = "E2eKey123456"


def parse_args():
    parser = argparse.ArgumentParser()
    parser.add_argument("--client", required=True)
    parser.add_argument("--artifacts", default=None)
    return parser.parse_args()


def encrypt_password(plain, key_text=TEST_ACCOUNT_KEY):
    """What the launcher does: two-key TripleDES (ECB, PKCS#7) under the MD5
    of the key text, then Base64."""
    key = hashlib.md5(key_text.encode()).hexdigest()
    raw = subprocess.run(["openssl", "enc", "-des-ede", "-K", key, "-nosalt"],
                         input=plain.encode(), capture_output=True, check=True).stdout
    return base64.b64encode(raw).decode()


TRAVEL_FILES = ("TextData/ListMapLang.txt", "TextData/ListMapTruocLang.txt", "TextData/ListMapHaveZoneTrain.txt",
                "TextData/AutoLinkMapsWaypoint.txt")


class DataFolder:
    """A working directory holding the launcher's files."""

    def __init__(self):
        self.path = tempfile.mkdtemp(prefix="game-e2e-")
        self.write("Data/client.ini", "account_key=%s\n" % TEST_ACCOUNT_KEY)

    def file(self, relative):
        return os.path.join(self.path, relative)

    def write(self, relative, content):
        target = self.file(relative)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8") as out:
            out.write(content)
        if relative == "Data/client.ini":
            # The client refuses a key file that others may read.
            os.chmod(target, 0o600)

    def exists(self, relative):
        return os.path.exists(self.file(relative))

    def write_account(self, account_id, user="demo", password="demo-pass", server=0,
                      slot=0, group=-1, tier="3x", zone=2, hp_limit=0, rank_limits="0",
                      proxy=None):
        fields = [str(account_id), user, encrypt_password(password), str(server), str(slot),
                  str(group), "", tier, str(zone), str(hp_limit), rank_limits]
        if proxy is not None:
            fields.append(proxy)
        self.write("Data/Log/log%s" % account_id, "|".join(fields))
        # The launcher lays out the travel files with the accounts; without
        # them start-up fails. Empty ones unless the test laid out its own.
        for travel_file in TRAVEL_FILES:
            if not self.exists(travel_file):
                self.write(travel_file, "")

    def remove(self):
        shutil.rmtree(self.path, ignore_errors=True)


# The record that says the first-run picture package is in place: a UTF
# text holding the client version, so the client goes straight to the login.
PICTURES_PRESENT_RECORD = b"\x00\x051.2.4"


def mark_pictures_present(folder):
    os.makedirs(folder.file("data"), exist_ok=True)
    with open(folder.file("data/x1Main_Load_Image_Android_OK"), "wb") as record:
        record.write(PICTURES_PRESENT_RECORD)


def login_screen_client(binary, env=None):
    """Account 7's client in a fresh folder (client.folder) with a 300 x 250
    window and the picture package marked present: it goes straight to the
    login screen and its backdrop."""
    folder = DataFolder()
    folder.write("Data/Size.ini", "300|250")
    folder.write_account(7)
    mark_pictures_present(folder)
    return Client(binary, folder, ["7|Bot"], env=env)


def point_at_server(folder, port):
    """Makes server 0 of world 0 the game server on 127.0.0.1:port."""
    with open(folder.file("Data/client.ini"), "a", encoding="utf-8") as settings:
        settings.write("server.0.0=127.0.0.1:%d\n" % port)


def scenario_file(name):
    """A shared scenario of tests/server/scenarios by its name."""
    path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "server", "scenarios", name + ".json")
    with open(path, encoding="utf-8") as f:
        return json.load(f)


# The boss map of the accounts' tier (3x).
BOT_BOSS_MAP = 33


def on_the_bots_boss_map(scenario):
    """The scenario with its world on the bot's boss map. A bot off its boss
    map travels there, and a travel that goes nowhere for 20 seconds (as
    with the empty travel files of world_folder) ends the process; a test
    that plays longer in the world stands on the boss map instead, where
    the bot only hunts what it sees. Rewrites the map id of every map
    change (0) the scenario sends and of the confirmations it waits for."""
    def moved(payload):
        return "%04x" % BOT_BOSS_MAP + payload[4:]

    for step in scenario["steps"]:
        if step["when"] == 0 and step.get("when_payload"):
            step["when_payload"] = moved(step["when_payload"])
        for message in step.get("send", []):
            if message["command"] == 0:
                message["payload"] = moved(message["payload"])
    return scenario


def world_folder(port, size, account_id=7):
    """A data folder for one account whose server 0 is the scripted server
    on that port, with the canvas size "w|h" and the pictures in place."""
    folder = DataFolder()
    point_at_server(folder, port)
    folder.write("Data/Size.ini", size)
    mark_pictures_present(folder)
    folder.write_account(account_id, user="thuyen-truong", password="bí-mật-42", server=0, slot=0)
    return folder


# The HUD's chat button under the player panel near the left edge (x, y,
# w, h), and the resting colour of its stand-in picture.
CHAT_BUTTON = (4, 46, 26, 22)
CHAT_BUTTON_RESTING = (40, 200, 90)


def chat_button_picture(folder):
    """A stand-in picture of the HUD's chat button: the resting look above
    the pressed one."""
    x, y, w, h = CHAT_BUTTON
    path = folder.file("res/x1/point/other_1.png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(png(w, 2 * h, lambda px, py: CHAT_BUTTON_RESTING if py < h else (200, 40, 90)))


def chat_button_painted(client, shot):
    """The HUD paints the chat button's resting look: the HUD takes taps."""
    x, y, w, h = CHAT_BUTTON
    taken = client.screenshot(shot)
    return near(client.pixel(taken, x + w // 2, y + h // 2), shade(CHAT_BUTTON_RESTING), 2)


def enter_world_hud(checks, client, server, shot):
    """Waits for the window, the map confirmation (request 0) and the HUD
    taking taps, then focuses the window. Returns the window, or None when
    one of these did not come."""
    window = client.wait_window("Bot7")
    checks.expect(window is not None, "window appears")
    if window is None:
        return None
    confirmed = wait_for(lambda: any(f["command"] == 0 for f in server.frames()), timeout=40)
    checks.expect(confirmed, "the client enters the world and confirms its map")
    painted = confirmed and wait_for(lambda: chat_button_painted(client, shot), timeout=20)
    checks.expect(painted, "the HUD is painted")
    if not painted:
        return None
    xdotool("windowfocus", "--sync", window)
    return window


# The HUD's quick-menu button at the left edge of a 240 x 220 canvas, half
# way down (less 20) (x, y, w, h), and the stand-in picture holding its
# resting look above the pressed one.
QUICK_MENU_PICTURE = "res/x1/point/other_4.png"
QUICK_MENU_BUTTON = (-2, 90, 26, 22)


def quick_menu_picture(folder):
    w, h = QUICK_MENU_BUTTON[2:]
    path = folder.file(QUICK_MENU_PICTURE)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(png(w, 2 * h, lambda x, y: (40, 200, 90) if y < h else (200, 40, 90)))


# The HUD's crew button beside the player panel of a 240 x 220 canvas (x, y,
# w, h), the resting colour of its stand-in picture, and the stand-in
# background of a crew window's resting tab (the chosen one below it).
CREW_BUTTON = (66, 45, 26, 22)
CREW_BUTTON_RESTING = (200, 120, 40)
CREW_TAB_PIECE = (180, 40, 40)


def stand_in(folder, relative, picture):
    """A stand-in picture at that path of the data folder."""
    path = folder.file(relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(picture)


def crew_pictures(folder):
    """Stand-ins of the HUD's crew button (resting above pressed) and of
    the crew windows' tab backgrounds (resting above chosen)."""
    w, h = CREW_BUTTON[2:]
    stand_in(folder, "res/x1/point/other_5.png",
             png(w, 2 * h, lambda x, y: CREW_BUTTON_RESTING if y < h else (40, 120, 200)))
    stand_in(folder, "res/x1/interface/tabclan.png",
             png(25, 38, lambda x, y: CREW_TAB_PIECE if y < 19 else (40, 40, 180)))


def hunt_folder(port, travel_files, hp_limit):
    """The data folder of the bot account 7 ("thuyen", tier 3x, zone 2) in
    the hunt world on that port: a 240 x 220 canvas, the pictures in place,
    the operator's travel files (relative path: text) and the status
    folder."""
    folder = DataFolder()
    point_at_server(folder, port)
    folder.write("Data/Size.ini", "240|220")
    mark_pictures_present(folder)
    for path, text in travel_files.items():
        folder.write(path, text)
    os.makedirs(folder.file("Quorin_Data/Data"))
    folder.write_account(7, user="thuyen", password="bí-mật-7", tier="3x", zone=2, hp_limit=hp_limit)
    return folder


def xdotool(*args):
    subprocess.run(["xdotool"] + [str(a) for a in args], check=True, capture_output=True)


def press_key(window, key):
    """Held for a few frames, as a person presses a key: the screens that
    act while a key is held see it on more than one frame."""
    xdotool("keydown", "--window", window, key)
    time.sleep(0.2)
    xdotool("keyup", "--window", window, key)
    time.sleep(0.1)


def tap(window, x, y):
    """A finger's tap at (x, y) of the window: down, held a moment, up."""
    xdotool("mousemove", "--window", window, x, y)
    xdotool("mousedown", "--window", window, 1)
    time.sleep(0.15)
    xdotool("mouseup", "--window", window, 1)


def wait_for(condition, timeout=15):
    """The first true value of condition(), polled every 50 ms; None when the
    time runs out."""
    deadline = time.time() + timeout
    while time.time() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    return None


# GameCanvas::currentScreenKind while the world (the game screen) is shown.
GAME_SCREEN_KIND = 4


def wait_for_game_screen(memory, timeout=30):
    """True once the client shows the world; None when the time runs out.
    `memory` is the client's ProcessMemory."""
    return wait_for(lambda: memory.static_int32("GameCanvas::currentScreenKind") == GAME_SCREEN_KIND,
                    timeout=timeout)


class ClientImage:
    """The client binary: its static symbols (demangled names) and, from its
    debug information, the byte offsets of data members."""

    def __init__(self, binary):
        self.binary = os.path.realpath(binary)
        out = subprocess.run(["nm", "-C", "--defined-only", self.binary], capture_output=True, text=True,
                             check=True).stdout
        self.symbols = {}
        for line in out.splitlines():
            parts = line.split(" ", 2)
            if len(parts) == 3:
                self.symbols[parts[2]] = int(parts[0], 16)

    def member_offsets(self, wanted):
        """{(class, member): offset} for the wanted pairs, from the DWARF tree
        that readelf prints (a member is a child of its class)."""
        readelf = subprocess.Popen(["readelf", "--debug-dump=info", "--wide", self.binary], stdout=subprocess.PIPE)
        grep = subprocess.Popen(["grep", "-E", "DW_TAG_|DW_AT_name|DW_AT_data_member_location"],
                                stdin=readelf.stdout, stdout=subprocess.PIPE, text=True, errors="replace")
        readelf.stdout.close()
        # "(strp) (offset: 0x54447): dialogKind" or "(string) id"
        attribute_name = re.compile(r"DW_AT_name\s*:\s*(?:\([^)]*\)\s*)+:?\s*(.*)$")
        header = re.compile(r"^\s*<(\d+)><[0-9a-f]+>: Abbrev Number: \d+ \((DW_TAG_\w+)\)")
        classes, depth, tag, name, found = {}, 0, "", None, {}
        for line in grep.stdout:
            entry = header.match(line)
            if entry:
                depth, tag, name = int(entry.group(1)), entry.group(2), None
            elif "DW_AT_name" in line:
                name = attribute_name.search(line).group(1).strip()
                if tag in ("DW_TAG_class_type", "DW_TAG_structure_type"):
                    classes[depth] = name
            elif tag == "DW_TAG_member" and name is not None and "DW_AT_data_member_location" in line:
                key = (classes.get(depth - 1), name)
                if key in wanted and key not in found:
                    found[key] = int(line.split()[-1], 0)
                    if len(found) == len(wanted):
                        break
        for process in (grep, readelf):
            process.kill()
            process.wait()
        return found


class ProcessMemory:
    """Reads the running client's memory: raw addresses, and static variables
    by their symbol names. Only reads: a test drives the client by server
    messages and real input."""

    def __init__(self, image, pid):
        self.image = image
        self.symbols = image.symbols
        self.pid = pid
        self.base = self._load_base()

    def _load_base(self):
        with open(self.image.binary, "rb") as elf:
            elf.seek(16)
            position_independent = struct.unpack("<H", elf.read(2))[0] == 3
        if not position_independent:
            return 0
        with open("/proc/%d/maps" % self.pid) as maps:
            for line in maps:
                fields = line.split()
                if len(fields) >= 6 and os.path.realpath(fields[5]) == self.image.binary and \
                        int(fields[2], 16) == 0:
                    return int(fields[0].split("-")[0], 16)
        raise RuntimeError("client image not mapped")

    def read(self, address, size):
        with open("/proc/%d/mem" % self.pid, "rb") as mem:
            mem.seek(address)
            return mem.read(size)

    def int32(self, address):
        return struct.unpack("<i", self.read(address, 4))[0]

    def pointer(self, address):
        return struct.unpack("<Q", self.read(address, 8))[0]

    def string(self, address):
        """A std::string: data pointer, then length."""
        data, length = struct.unpack("<QQ", self.read(address, 16))
        return self.read(data, length).decode("utf-8", "replace") if length else ""

    def vector(self, address, element_size):
        """Addresses of the elements of a std::vector."""
        begin, end = struct.unpack("<QQ", self.read(address, 16))
        return list(range(begin, end, element_size))

    def address_of(self, name):
        return self.base + self.symbols[name]

    def static_int8(self, name):
        return struct.unpack("<b", self.read(self.address_of(name), 1))[0]

    def static_int32(self, name):
        return self.int32(self.address_of(name))

    def static_pointer(self, name):
        """A static raw pointer, or the object of a static unique or shared
        pointer (which holds it first)."""
        return self.pointer(self.address_of(name))

    def static_flag(self, name, index=0):
        return self.read(self.address_of(name), index + 1)[index] != 0


class X11:
    """Just enough Xlib through ctypes to close a window the way a window
    manager's close button does (WM_DELETE_WINDOW)."""

    class ClientMessage(ctypes.Structure):
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]

    class Event(ctypes.Union):
        pass

    Event._fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]

    def __init__(self):
        self.lib = ctypes.CDLL("libX11.so.6")
        self.lib.XOpenDisplay.restype = ctypes.c_void_p
        self.lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.lib.XInternAtom.restype = ctypes.c_ulong
        self.lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.lib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                        ctypes.c_long, ctypes.c_void_p]
        self.lib.XFlush.argtypes = [ctypes.c_void_p]
        self.lib.XCloseDisplay.argtypes = [ctypes.c_void_p]

    def close_window(self, window_id):
        display = self.lib.XOpenDisplay(None)
        if not display:
            raise RuntimeError("no X display")
        try:
            protocols = self.lib.XInternAtom(display, b"WM_PROTOCOLS", 0)
            delete = self.lib.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
            event = X11.Event()
            event.message.type = 33  # ClientMessage
            event.message.window = window_id
            event.message.message_type = protocols
            event.message.format = 32
            event.message.data[0] = delete
            event.message.data[1] = 0  # CurrentTime
            self.lib.XSendEvent(display, window_id, 0, 0, ctypes.byref(event))
            self.lib.XFlush(display)
        finally:
            self.lib.XCloseDisplay(display)


class Client:
    """The game client started in a data folder as the launcher starts it."""

    def __init__(self, binary, folder, args, env=None):
        environment = dict(os.environ)
        environment.update(env or {})
        self.folder = folder
        self.process = subprocess.Popen([binary] + list(args), cwd=folder.path,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                        env=environment)
        self.window_id = None
        self.stdout = b""
        self.stderr = b""

    def wait_window(self, title, timeout=15):
        """The id of the window with exactly this title, once the same one has
        been seen on a few polls in a row (SDL may make a window again right
        after making it); None if the process ends or the time runs out."""
        deadline = time.time() + timeout
        seen, count = None, 0
        while time.time() < deadline:
            if self.process.poll() is not None:
                print("the client ended before its window appeared (exit code %s)"
                      % self.process.returncode)
                return None
            found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name",
                                    "^%s$" % re.escape(title)],
                                   capture_output=True, text=True).stdout.split()
            current = int(found[0]) if found else None
            count = count + 1 if current is not None and current == seen else 1
            seen = current
            if seen is not None and count >= 3:
                self.window_id = seen
                return seen
            time.sleep(0.1)
        print("no stable window titled %r after %s s" % (title, timeout))
        return None

    def geometry(self):
        info = subprocess.run(["xwininfo", "-id", str(self.window_id)], capture_output=True,
                              text=True, check=True).stdout
        width = int(re.search(r"Width: (\d+)", info).group(1))
        height = int(re.search(r"Height: (\d+)", info).group(1))
        return width, height

    def screenshot(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        subprocess.run(["import", "-window", str(self.window_id), path], check=True)
        return path

    def pixel(self, path, x, y):
        """(r, g, b) of one pixel of a saved screenshot."""
        out = subprocess.run(["convert", path, "-format", "%%[fx:int(255*p{%d,%d}.r)],"
                              "%%[fx:int(255*p{%d,%d}.g)],%%[fx:int(255*p{%d,%d}.b)]"
                              % (x, y, x, y, x, y), "info:"],
                             capture_output=True, text=True, check=True).stdout
        return tuple(int(v) for v in out.split(","))

    def close_window(self):
        X11().close_window(self.window_id)

    def close_and_check_exit(self, checks, label=None):
        """Closes the window as a person would; the process must end with 0."""
        self.close_window()
        code = self.wait()
        prefix = "%s: " % label if label else ""
        checks.expect(code == 0, "%sclosing the window exits with 0 (got %s)" % (prefix, code))

    def wait(self, timeout=15):
        try:
            self.stdout, self.stderr = self.process.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.stdout, self.stderr = self.process.communicate()
            raise
        return self.process.returncode

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.communicate()


def rgb(value):
    return ((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF)


def shade(colour):
    """A fill colour as the game draws it: each channel floor(c * 255 / 256)."""
    return tuple(v * 255 // 256 for v in colour)


# The login backdrop's sky by day and by night.
LOGIN_SKIES = (shade(rgb(0x9DD2FF)), shade(rgb(0x467078)))


def near(actual, expected, tolerance=0):
    return all(abs(a - e) <= tolerance for a, e in zip(actual, expected))


def png(width, height, colour_at):
    """An opaque RGBA PNG whose pixel (x, y) is colour_at(x, y)."""
    rows = b"".join(b"\x00" + b"".join(bytes(colour_at(x, y)) + b"\xff" for x in range(width))
                    for y in range(height))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def share(shot, box, fx):
    """Share of the pixels of box (x, y, w, h) of a screenshot for which the
    ImageMagick fx expression is 1."""
    x, y, w, h = box
    out = subprocess.run(["convert", shot, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                          "-fx", fx, "-format", "%[fx:mean]", "info:"],
                         capture_output=True, text=True, check=True)
    return float(out.stdout.strip() or 0)


# Frame k of a scene program's numbered sheets is painted in colour k.
SHEET_FRAMES = [(255, 0, 0), (0, 255, 0), (0, 0, 255), (255, 255, 0), (0, 255, 255), (255, 0, 255),
                (255, 128, 0), (128, 0, 255), (128, 255, 0), (0, 128, 255), (255, 0, 128), (0, 255, 128)]


def scene_program(args, variable, name):
    """The test-only scene program: from the environment variable CTest sets,
    else beside the client's build folder."""
    program = os.environ.get(variable) or os.path.join(os.path.dirname(args.client), "..", "tests", name)
    if not os.path.exists(program):
        print("FAIL: scene program not found at %s" % program)
        sys.exit(1)
    return program


def run_scene(args, checks, program, program_args, title, label, ready, inspect, env=None, files=None,
              shot_name="scene"):
    """Starts a scene program in a fresh folder (with `files`: relative path
    to bytes), waits for its window and for ready(client, shot), lets
    inspect(client, shot) check the screenshot, then closes the window."""
    folder = DataFolder()
    for relative, content in (files or {}).items():
        os.makedirs(os.path.dirname(folder.file(relative)), exist_ok=True)
        with open(folder.file(relative), "wb") as out:
            out.write(content)
    client = Client(program, folder, program_args, env=env)
    try:
        window = client.wait_window(title)
        checks.expect(window is not None, "%s: scene window appears" % label)
        if window is None:
            return
        shot = os.path.join(args.artifacts or folder.path, "%s-%s.png" % (shot_name, label))
        # Bounded: the checks report a scene that never shows.
        for _ in range(40):
            time.sleep(0.25)
            client.screenshot(shot)
            if ready(client, shot):
                break
        inspect(client, shot)
        client.close_and_check_exit(checks, label)
    finally:
        client.kill()
        folder.remove()


def keep_screenshot(client, args, name):
    """A screenshot kept in the artifacts folder, when the run has one."""
    if args.artifacts:
        os.makedirs(args.artifacts, exist_ok=True)
        client.screenshot(os.path.join(args.artifacts, name))


def position_reports(frames):
    """(x, y) of every position report (request 1) among the server's frames."""
    return [(int(f["payload"][:4], 16), int(f["payload"][4:], 16)) for f in frames
            if f["command"] == 1 and len(f["payload"]) == 8]


def frames_of(server, command):
    """The payloads (hex) the server received with that command, oldest first."""
    return [f["payload"] for f in server.frames() if f["command"] == command]


class Screen:
    """Screenshots of a client's window into one file: whether chosen points
    all show a colour, and copies kept in the artifacts folder."""

    def __init__(self, client, path, artifacts):
        self.client = client
        self.path = path
        self.artifacts = artifacts

    def shows(self, points, colour):
        shot = self.client.screenshot(self.path)
        return all(near(self.client.pixel(shot, x, y), colour, 2) for x, y in points)

    def keep(self, name):
        if self.artifacts:
            time.sleep(0.6)  # the next painting frame
            self.client.screenshot(os.path.join(self.artifacts, name))


class CrewScreen(Screen):
    """The crew and master-disciple windows on a 240 x 220 canvas: 240 x
    185 at (0, 18), the tab area from (29, 47), 182 x 146, in a panel 5 px
    wider on each side, whose top band no tab covers."""

    PAPER = (10, 120)
    PANEL = (150, 44)
    # The right half of the crew window's third tab: paper in the
    # master-disciple window, which has two.
    BEYOND_TWO_TABS = (150, 30)

    def window_shown(self):
        shot = self.client.screenshot(self.path)
        return (near(self.client.pixel(shot, *self.PAPER), shade(rgb(0xF9E5AE)), 2)
                and near(self.client.pixel(shot, *self.PANEL), shade(rgb(0x866C4E)), 2))

    def open_crew_window(self, checks, server, window):
        """Taps the HUD's crew button once it shows: the crew command asks
        for the crew (-52 09), and the answer opens the crew window (four
        tabs). Whether it opened."""
        x, y, w, h = CREW_BUTTON
        button = wait_for(lambda: self.shows([(x + w // 2, y + h // 2)], shade(CREW_BUTTON_RESTING)))
        checks.expect(button, "the crew button shows once the player has a crew")
        tap(window, x + w // 2, y + h // 2)
        asked = wait_for(lambda: "09" in frames_of(server, -52))
        checks.expect(asked, "a tap on the crew button sends -52 09 (got %s)" % frames_of(server, -52))
        if not asked:
            return False
        opened = wait_for(lambda: self.window_shown() and self.shows([self.BEYOND_TWO_TABS], CREW_TAB_PIECE))
        checks.expect(opened, "the crew information opens the crew window (four tabs)")
        return bool(opened)


def own_display(depth=24):
    """An X server of its own at this colour depth: (process, DISPLAY value)."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "640x480x%d" % depth,
                               "-nolisten", "tcp", "-noreset"],
                              pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        number = numbers.readline().strip()
    return server, ":" + number


def on_both_present_paths(run):
    """run(label, env) on the OpenGL path and on the window-surface path."""
    run("opengl", None)
    run("software", {"GAME_CLIENT_SOFTWARE_SURFACE": "1"})


def check_points(checks, client, shot, label, points, tolerance=0):
    """points: (x, y, expected colour, what), optionally with a tolerance
    before `what`."""
    for point in points:
        x, y, expected = point[:3]
        allowed = point[3] if len(point) == 5 else tolerance
        actual = client.pixel(shot, x, y)
        checks.expect(near(actual, expected, allowed),
                      "%s: %s at (%d, %d) is %s (got %s)" % (label, point[-1], x, y, expected, actual))


def play_in_world(title, server, size, play, prepare=None):
    """Starts `server`, lays out account 7's folder for a `size` window
    (then `prepare(folder)` for any pictures or records the test adds),
    and runs play(args, checks, server, client, folder) against the client;
    the client, the folder and the server are cleaned up however play ends."""
    args = parse_args()
    checks = Checks(title)
    folder = world_folder(server.start(), size)
    if prepare:
        prepare(folder)
    client = Client(args.client, folder, ["7|Bot"])
    try:
        play(args, checks, server, client, folder)
    finally:
        client.kill()
        folder.remove()
        server.stop()
    checks.finish()


class Checks:
    """Collects failed expectations so one run reports all of them."""

    def __init__(self, name):
        self.name = name
        self.failures = []

    def expect(self, condition, message):
        if not condition:
            self.failures.append(message)
            print("FAIL: %s" % message)
        else:
            print("ok: %s" % message)

    def finish(self):
        if self.failures:
            print("%s: %d failed" % (self.name, len(self.failures)))
            sys.exit(1)
        print("%s: all passed" % self.name)
        sys.exit(0)
