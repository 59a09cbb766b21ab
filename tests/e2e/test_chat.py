"""A chat line typed into the chat entry panel reaches the scripted game
server (tests/server/game_server.py) as the chat request, byte-exact.

The client logs in and enters the world with the scenario world_walk.json
(a character past the tutorial, so no tutorial box holds the keys). There
a person taps the HUD's chat button (a stand-in picture of plain colours),
which opens the panel, types the line with the X keyboard and sends it
with Return: command 17 carrying the line as a 16-bit byte count and its
UTF-8 bytes; the panel hides. Opened again by the button, Return on the
empty panel only hides it and sends nothing. The panel is seen on
screenshots: its entry field's fill along the bottom left."""

import os
import struct
import sys
import time

from harness import CHAT_BUTTON, Checks, Client, chat_button_painted, chat_button_picture, near, parse_args, \
    press_key, rgb, scenario_file, shade, tap, wait_for, world_folder, xdotool

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402

CHAT_REQUEST = 17
LINE = "xin chào"
MAP_FILL = shade(rgb(0x9AC9FF))
# The 300 x 250 canvas: the panel's entry field along the bottom left.
FIELD = shade(rgb(0xF8B060))
FIELD_POINTS = [(20, 238), (140, 230)]
def open_panel(window):
    """A tap in the middle of the HUD's chat button."""
    x, y, w, h = CHAT_BUTTON
    tap(window, x + w // 2, y + h // 2)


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


def panel_shown(client, shot):
    taken = client.screenshot(shot)
    return all(near(client.pixel(taken, x, y), FIELD, 2) for x, y in FIELD_POINTS)


def panel_hidden(client, shot):
    taken = client.screenshot(shot)
    return all(near(client.pixel(taken, x, y), MAP_FILL, 2) for x, y in FIELD_POINTS)


def chat_line_reaches_server(args, checks):
    server = GameServer(scenario_file("world_walk"))
    folder = world_folder(server.start(), "300|250")
    chat_button_picture(folder)
    client = Client(args.client, folder, ["7|Bot"])
    try:
        window = client.wait_window("Bot7")
        checks.expect(window is not None, "window appears")
        if window is None:
            return
        shot = os.path.join(folder.path, "chat.png")
        in_world = wait_for(lambda: any(f["command"] == 0 for f in server.frames()), timeout=40)
        checks.expect(in_world, "the client enters the world and confirms its map")
        hidden = in_world and wait_for(lambda: panel_hidden(client, shot), timeout=20)
        checks.expect(hidden, "the world shows without the chat panel")
        if not hidden:
            return

        painted = wait_for(lambda: chat_button_painted(client, shot), timeout=20)
        checks.expect(painted, "the HUD shows the chat button")
        if not painted:
            return
        xdotool("windowfocus", "--sync", window)
        open_panel(window)
        shown = wait_for(lambda: panel_shown(client, shot))
        checks.expect(shown, "a tap on the chat button opens the panel")
        if not shown:
            return
        type_text(LINE)
        time.sleep(0.5)
        if args.artifacts:
            time.sleep(0.6)  # the next painting frame
            client.screenshot(os.path.join(args.artifacts, "chat-typed.png"))
        checks.expect(chat_frames(server) == [], "nothing is sent while typing")
        press_key(window, "Return")
        sent = wait_for(lambda: chat_frames(server))
        checks.expect(sent is not None, "Return sends the chat request")
        if sent:
            frame = sent[0]
            checks.expect(frame["keyed"], "the request goes through the session key")
            checks.expect(frame["payload"] == expected_payload(LINE),
                          "the request carries the line byte-exact (got %s)" % frame["payload"])
        checks.expect(wait_for(lambda: panel_hidden(client, shot)), "the panel hides after sending")

        open_panel(window)
        checks.expect(wait_for(lambda: panel_shown(client, shot)), "the chat button opens the panel again")
        press_key(window, "Return")
        checks.expect(wait_for(lambda: panel_hidden(client, shot)), "Return on the empty panel hides it")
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
