"""A chat line typed into the chat entry panel reaches the scripted game
server (tests/server/game_server.py) as the chat request, byte-exact.

The client logs in by itself: the server answers the data-version check and
the login (with an empty character list, so the character creation screen
shows and every dialog is closed). Then the panel is opened, the line is
typed with the X keyboard and sent with Return: command 17 carrying the line
as a 16-bit byte count and its UTF-8 bytes. Return on an empty panel only
hides it and sends nothing.

In play the game screen's chat command opens the panel; that screen is not
reachable from this server yet, so the test opens the panel the way the
command does it: it sets the panel's class-wide showing flag
(ChatTextField::showing) in the client's memory, found by its symbol, through
/proc/<pid>/mem (the test is the client's parent process). The panel's field
takes the focus when the panel is first made, as the command's focusing does.
Nothing is added to the client for the test."""

import os
import struct
import subprocess
import sys
import time

from harness import (Checks, Client, ClientImage, DataFolder, ProcessMemory, mark_pictures_present, parse_args,
                     wait_for)

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402

SERVER_INDEX = 1
CHAT_REQUEST = 17
LINE = "xin chào"
# Ten data versions of 0: every table is asked for again, then the login.
SCENARIO = {
    "key": [17, 99, 240, 5, 61],
    "steps": [
        {"when": -6, "send": [{"command": -6, "payload": "00" * 20}], "times": 1},
        {"when": -2, "send": [{"command": -4, "payload": "00"}], "times": 1},
    ],
}


def xdotool(*args):
    subprocess.run(["xdotool"] + list(args), check=True, capture_output=True)


def type_text(text):
    """ASCII runs as typed text; any other character as its Unicode keysym,
    which the X server maps to a spare key for the press (typing it inside a
    run loses it when the client has not seen the new key map yet)."""
    run = ""
    for character in text + "\0":
        if " " <= character < "\x7f":
            run += character
            continue
        if run:
            xdotool("type", "--delay", "40", run)
            run = ""
        if character != "\0":
            xdotool("key", "--delay", "200", "U%04X" % ord(character))
            time.sleep(0.2)


def chat_frames(server):
    return [f for f in server.frames() if f["command"] == CHAT_REQUEST]


def expected_payload(text):
    data = text.encode("utf-8")
    return (struct.pack(">H", len(data)) + data).hex()


def chat_line_reaches_server(args, checks):
    server = GameServer(SCENARIO)
    port = server.start()
    folder = DataFolder()
    folder.write("Data/client.ini", "account_key=E2eKey123456\nserver.0.%d=127.0.0.1:%d\n" % (SERVER_INDEX, port)
                 + "server.0.0=127.0.0.1:1\n")
    folder.write("Data/Size.ini", "300|250")
    folder.write_account(7, server=SERVER_INDEX)
    mark_pictures_present(folder)
    client = Client(args.client, folder, ["7|Bot"])
    try:
        window = client.wait_window("Bot7")
        checks.expect(window is not None, "window appears")
        if window is None:
            return
        statics = ProcessMemory(ClientImage(args.client), client.process.pid)
        names = ["ChatTextField::showing", "GameCanvas::currentDialog", "GameCanvas::overlayDialog"]
        checks.expect(all(n in statics.symbols for n in names), "the panel flag and the dialog slots are found")
        if not all(n in statics.symbols for n in names):
            return

        logged_in = wait_for(lambda: any(f["command"] == -2 for f in server.frames()))
        checks.expect(logged_in is not None, "the client logs in")
        no_dialog = wait_for(lambda: logged_in and statics.static_pointer("GameCanvas::currentDialog") == 0
                             and statics.static_pointer("GameCanvas::overlayDialog") == 0)
        checks.expect(no_dialog is not None, "the character list answer closes every dialog")
        if not no_dialog:
            return

        statics.write_static("ChatTextField::showing", b"\x01")
        xdotool("windowfocus", "--sync", str(window))
        time.sleep(0.3)
        type_text(LINE)
        time.sleep(0.5)
        if args.artifacts:
            time.sleep(0.6)  # the next painting frame
            client.screenshot(os.path.join(args.artifacts, "chat-typed.png"))
        checks.expect(chat_frames(server) == [], "nothing is sent while typing")
        xdotool("key", "Return")
        sent = wait_for(lambda: chat_frames(server))
        checks.expect(sent is not None, "Return sends the chat request")
        if sent:
            frame = sent[0]
            checks.expect(frame["keyed"], "the request goes through the session key")
            checks.expect(frame["payload"] == expected_payload(LINE),
                          "the request carries the line byte-exact (got %s)" % frame["payload"])
        hidden = wait_for(lambda: not statics.static_flag("ChatTextField::showing"), timeout=5)
        checks.expect(hidden is not None, "the panel hides after sending")

        statics.write_static("ChatTextField::showing", b"\x01")
        time.sleep(0.3)
        xdotool("key", "Return")
        hidden = wait_for(lambda: not statics.static_flag("ChatTextField::showing"), timeout=5)
        checks.expect(hidden is not None, "Return on the empty panel hides it")
        time.sleep(0.5)
        checks.expect(len(chat_frames(server)) == 1, "an empty line sends nothing (got %d chat requests)"
                      % len(chat_frames(server)))

        checks.expect(client.process.poll() is None, "the client runs on")
        client.close_and_check_exit(checks)
    finally:
        client.kill()
        folder.remove()
        server.stop()


def main():
    args = parse_args()
    checks = Checks("chat")
    chat_line_reaches_server(args, checks)
    checks.finish()


main()
