"""Start-up as the launcher does it: window title and size, the account file
consumed, closing the window, and a broken account that stops the start."""

import os
import subprocess

from harness import Checks, Client, DataFolder, parse_args

# 0xFFD37B as drawn: every channel becomes c * 255 // 256.
DOWNLOAD_SAND = (0xFF * 255 // 256, 0xD3 * 255 // 256, 0x7B * 255 // 256)

BANNER = ("======================================\n"
          "[Main] Start() called!\n"
          "[Main] GameMidlet.isPC = True\n"
          "======================================\n"
          "[Main] Initializing game...\n"
          "[Main] Resolution set. Game ready!\n")


def start_and_close(args, checks, label, env=None):
    folder = DataFolder()
    folder.write("Data/Size.ini", "300|250")
    folder.write_account(7, password="e2e-secret")
    client = Client(args.client, folder, ["7|Bot"], env=env)
    try:
        window = client.wait_window("Bot7")
        checks.expect(window is not None, "%s: window titled Bot7 appears" % label)
        if window is None:
            return
        checks.expect(client.geometry() == (300, 250), "%s: window size from Size.ini" % label)
        checks.expect(not folder.exists("Data/Log/log7"), "%s: account file deleted" % label)
        if args.artifacts:
            shot = client.screenshot(os.path.join(args.artifacts, "startup-%s.png" % label))
            # Black until the first painting frame; then, without a stored
            # picture package, the download screen's lower half.
            checks.expect(client.pixel(shot, 150, 125) in ((0, 0, 0), DOWNLOAD_SAND),
                          "%s: the frame shows black or the download screen" % label)
        client.close_and_check_exit(checks, label)
        out = client.stdout.decode()
        checks.expect(out == BANNER, "%s: only the start banner on the console" % label)
        checks.expect(b"e2e-secret" not in client.stdout + client.stderr,
                      "%s: password never printed" % label)
    finally:
        client.kill()
        folder.remove()


def broken_account(args, checks):
    folder = DataFolder()
    folder.write("Data/Log/log7", "7|user|not base64!|0|0|-1||3x|2|0|0")
    client = Client(args.client, folder, ["7|Bot"])
    try:
        window = client.wait_window("Bot7", timeout=3)
        code = client.wait()
        checks.expect(window is None, "broken account: no window")
        checks.expect(code != 0, "broken account: failure status (got %s)" % code)
        checks.expect(folder.exists("Data/Log/log7"), "broken account: account file kept")
        checks.expect(client.stdout == b"", "broken account: nothing printed")
    finally:
        client.kill()
        folder.remove()


def refused_start(args, checks, label, prepare, message=None, env=None):
    """prepare(folder) breaks the folder (or env the display); the start must
    fail at once, before any window, and keep the account file."""
    folder = DataFolder()
    folder.write_account(7)
    prepare(folder)
    client = Client(args.client, folder, ["7|Bot"], env=env)
    try:
        code = client.wait(timeout=10)
        checks.expect(code != 0, "%s: failure status at once (got %s)" % (label, code))
        checks.expect(os.path.lexists(folder.file("Data/Log/log7")), "%s: account file kept" % label)
        if message:
            errors = client.stderr.decode(errors="replace")
            checks.expect(message in errors and errors.count("\n") == 1,
                          "%s: says %r in one line (got %r)" % (label, message, client.stderr))
    except subprocess.TimeoutExpired:
        checks.expect(False, "%s: the start hangs" % label)
    finally:
        client.kill()
        folder.remove()


def no_waypoint_file(folder):
    os.remove(folder.file("TextData/AutoLinkMapsWaypoint.txt"))


def fifo_account(folder):
    os.remove(folder.file("Data/Log/log7"))
    os.mkfifo(folder.file("Data/Log/log7"))


def long_user_name(folder):
    folder.write_account(7, user="u" * 40000)


def main():
    args = parse_args()
    checks = Checks("startup")
    start_and_close(args, checks, "opengl")
    start_and_close(args, checks, "software", env={"GAME_CLIENT_SOFTWARE_SURFACE": "1"})
    broken_account(args, checks)
    refused_start(args, checks, "key file others may read",
                  lambda folder: os.chmod(folder.file("Data/client.ini"), 0o644),
                  "Data/client.ini holds the account key but group or others may read or write it; "
                  "make it private with: chmod 600 Data/client.ini")
    refused_start(args, checks, "account file is a FIFO", fifo_account)
    refused_start(args, checks, "travel file missing", no_waypoint_file,
                  "the travel file TextData/AutoLinkMapsWaypoint.txt is missing or cannot be read; "
                  "the bot cannot travel without it")
    refused_start(args, checks, "user name over the text limit", long_user_name)
    # SDL held to X11 with no X display to reach: no path can show a window.
    refused_start(args, checks, "no display", lambda folder: None, "no window can be shown: SDL video does not start",
                  env={"SDL_VIDEODRIVER": "x11", "DISPLAY": ""})
    checks.finish()


main()
