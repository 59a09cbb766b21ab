"""The game canvas in the running client: it exists from the tenth frame on,
shows the first screen of the game, and receives the keyboard and the mouse
through the window.

The screens that would show a key's effect are not part of the client yet,
so the canvas's own state is read from outside: the client's static
variables, located by their symbols, are read from /proc/<pid>/mem (this
test is the client's parent process). Nothing is added to the client for
it."""

import os
import struct
import subprocess
import time

from harness import Checks, Client, DataFolder, parse_args

# The record that says the picture package is present (a 16-bit byte count,
# then the version text), so that the game starts without the download.
VERSION_RECORD = b"\x00\x051.2.4"

GAME_KEY_SIX = 26      # digit keys 0 to 9 are game keys 20 to 29
IDLE_FRAMES = 4500     # the idle countdown after every key or pointer press


class ProcessMemory:
    """Reads the client's static variables by their demangled symbol names."""

    def __init__(self, binary, pid):
        self.pid = pid
        self.binary = os.path.realpath(binary)
        self.symbols = self._symbols()
        self.base = self._load_base()

    def _symbols(self):
        out = subprocess.run(["nm", "-C", "--defined-only", self.binary], capture_output=True, text=True,
                             check=True).stdout
        table = {}
        for line in out.splitlines():
            parts = line.split(" ", 2)
            if len(parts) == 3:
                table[parts[2]] = int(parts[0], 16)
        return table

    def _load_base(self):
        with open(self.binary, "rb") as elf:
            elf.seek(16)
            position_independent = struct.unpack("<H", elf.read(2))[0] == 3
        if not position_independent:
            return 0
        with open("/proc/%d/maps" % self.pid) as maps:
            for line in maps:
                fields = line.split()
                if len(fields) >= 6 and os.path.realpath(fields[5]) == self.binary and int(fields[2], 16) == 0:
                    return int(fields[0].split("-")[0], 16)
        raise RuntimeError("client image not mapped")

    def read(self, name, size):
        with open("/proc/%d/mem" % self.pid, "rb") as mem:
            mem.seek(self.base + self.symbols[name])
            return mem.read(size)

    def int32(self, name):
        return struct.unpack("<i", self.read(name, 4))[0]

    def pointer(self, name):
        return struct.unpack("<Q", self.read(name, 8))[0]

    def flag(self, name, index=0):
        return self.read(name, index + 1)[index] != 0


def wait_for(condition, timeout=10):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if condition():
            return True
        time.sleep(0.05)
    return False


def xdotool(*args):
    subprocess.run(["xdotool"] + [str(a) for a in args], check=True)


def started_client(args, folder):
    folder.write("Data/Size.ini", "300|250")
    folder.write_account(7)
    os.makedirs(folder.file("data"), exist_ok=True)
    with open(folder.file("data/x1Main_Load_Image_Android_OK"), "wb") as record:
        record.write(VERSION_RECORD)
    return Client(args.client, folder, ["7|Bot"])


def canvas_and_input(args, checks):
    folder = DataFolder()
    client = started_client(args, folder)
    try:
        window = client.wait_window("Bot7")
        checks.expect(window is not None, "window appears")
        if window is None:
            return
        memory = ProcessMemory(args.client, client.process.pid)
        checks.expect("GameCanvas::instance" in memory.symbols, "the client is built with the game canvas")
        if "GameCanvas::instance" not in memory.symbols:
            return
        checks.expect(wait_for(lambda: memory.pointer("GameCanvas::instance") != 0),
                      "the game canvas is made once the warm-up frames are over")
        first = memory.int32("GameCanvas::canvasFrameCounter")
        checks.expect(wait_for(lambda: memory.int32("GameCanvas::canvasFrameCounter") > first + 5),
                      "the canvas is updated every frame")
        first_login = memory.pointer("GameCanvas::fristLoginScreen")
        checks.expect(first_login != 0 and memory.pointer("GameCanvas::currentScreen") == first_login,
                      "the first-login screen is the current screen")

        # A digit key stays pressed for the screen after its release: only the
        # hold ends with the key, the press waits for whoever consumes it.
        xdotool("key", "--window", window, "6")
        checks.expect(wait_for(lambda: memory.flag("GameCanvas::pressedKeys", GAME_KEY_SIX)),
                      "a key press through the window reaches the screen's key state")
        idle = memory.int32("GameCanvas::idleCountdown")
        checks.expect(IDLE_FRAMES - 300 < idle <= IDLE_FRAMES, "the key counts as activity (idle %d)" % idle)
        checks.expect(wait_for(lambda: not memory.flag("GameCanvas::holdKeys", GAME_KEY_SIX)),
                      "releasing the key ends its hold")

        # A click releases the pointer, which ends every key press.
        xdotool("mousemove", "--window", window, 150, 125)
        xdotool("click", "--window", window, 1)
        checks.expect(wait_for(lambda: memory.flag("GameCanvas::pointerReleased")),
                      "a click through the window reaches the canvas pointer")
        checks.expect(not memory.flag("GameCanvas::pressedKeys", GAME_KEY_SIX),
                      "the pointer release ends the pending key press")

        if args.artifacts:
            shot = client.screenshot(os.path.join(args.artifacts, "canvas.png"))
            checks.expect(client.pixel(shot, 150, 125) == (0, 0, 0),
                          "nothing of the screens that are not built yet is drawn")
        client.close_window()
        code = client.wait()
        checks.expect(code == 0, "closing the window exits with 0 (got %s)" % code)
    finally:
        client.kill()
        folder.remove()


def input_during_warm_up(args, checks):
    """Keys and clicks from the first moment the window exists: whatever
    arrives before the canvas is dropped, and the client runs on."""
    folder = DataFolder()
    client = started_client(args, folder)
    try:
        window = client.wait_window("Bot7")
        checks.expect(window is not None, "warm-up: window appears")
        if window is None:
            return
        for _ in range(5):
            xdotool("key", "--window", window, "Return", "Up", "a", "Escape")
            xdotool("click", "--window", window, 1)
        memory = ProcessMemory(args.client, client.process.pid)
        if "GameCanvas::canvasFrameCounter" not in memory.symbols:
            checks.expect(False, "warm-up: the client is built with the game canvas")
            return
        checks.expect(wait_for(lambda: memory.int32("GameCanvas::canvasFrameCounter") > 30),
                      "warm-up: the canvas runs after early input")
        checks.expect(client.process.poll() is None, "warm-up: the client is still running")
        client.close_window()
        code = client.wait()
        checks.expect(code == 0, "warm-up: closing the window exits with 0 (got %s)" % code)
    finally:
        client.kill()
        folder.remove()


def main():
    args = parse_args()
    checks = Checks("canvas")
    canvas_and_input(args, checks)
    input_during_warm_up(args, checks)
    checks.finish()


main()
