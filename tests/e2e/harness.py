"""Shared helpers of the end-to-end tests: a data folder laid out as the
launcher leaves it, the client process, and the X11 window it opens.

The tests run under xvfb-run; DISPLAY points at that virtual server."""

import argparse
import base64
import ctypes
import hashlib
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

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

    def remove(self):
        shutil.rmtree(self.path, ignore_errors=True)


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
        """The id of the window with exactly this title; None if the process
        ends or the time runs out first."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            if self.process.poll() is not None:
                return None
            found = subprocess.run(["xdotool", "search", "--name", "^%s$" % re.escape(title)],
                                   capture_output=True, text=True).stdout.split()
            if found:
                self.window_id = int(found[0])
                return self.window_id
            time.sleep(0.1)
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
