"""Chat and invitations end to end, with the scenario
social_chat_invitations.json (tests/server/social_messages.py): the world of
world_walk.json; once the map is confirmed (request 0) the server sends a
line for the incoming tab, a private line from Lan, a friend request
(-29), a party invitation (-25) and a duel (-35, option 1); each private
line the client sends (18) brings two private lines from a stranger.

The data folder holds the chat filter's record "SUB_SPAM" = 1, so the
filter opens once the world has run a while. A person plays it by taps,
keys and screenshots only:

- in the filter, a tap on "Người lạ nhắn tin" blocks strangers, a tap on
  its close button ("Xong") closes it;
- a tap on the HUD's message icon opens the inbox; a tap on the row of each
  invitation opens it and Return takes its first answer: the server's log
  holds -29 03 (the friend's id as an int), -25 04 (the party's id) and
  -35 01 (the challenger's id, option 01), in that order;
- a tap on Lan's row opens the chat window on Lan's tab; a reply typed
  there and sent with Return reaches the server as 18 (Lan, the reply),
  byte-exact;
- the stranger's two lines meet the blocked strangers before the friend
  list is known: the client asks for the list exactly once, -29 02 00000000,
  and shows neither line.

Screenshots of the filter, the inbox and the chat window are kept in the
artifacts folder for a look."""

import os
import struct
import sys
import time

from harness import (chat_button_painted, chat_button_picture, near, play_in_world, press_key, rgb, scenario_file,
                     shade, tap, wait_for, xdotool)

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402
import social_messages as social  # noqa: E402

REPLY = "hen gap o lang"
# The 300 x 250 canvas.
HIGHLIGHT = shade(rgb(0xFFF666))    # the filter's selected row
TITLE_BAND = shade(rgb(0xF3B74E))   # the inbox's title
FIELD = shade(rgb(0xF8B060))        # the chat window's input field
MAP_FILL = shade(rgb(0x9AC9FF))
# The filter: 180 wide at x 60 (its selection bar shows from there), rows
# 24 high from y 45; its close button
# at (243, 35).
FILTER_ROW = [(65, 45 + 24 * row + 12) for row in range(7)]
STRANGERS_ROW = (100, 45 + 24 + 12)
FILTER_CLOSE = (243, 35)
# The message icon of the HUD, under the player panel.
MESSAGE_ICON = (49, 58)
# The inbox: 180 x 180 at (60, 35); its title band from x 80 at y 45; rows
# 34 high, taken from y 60. Row 0 is the incoming tab's, row 1 Lan's, then
# the invitations in their order of arrival.
INBOX_TITLE = [(85, 52), (215, 52)]
ROW_X = 120


def row_y(row):
    return 60 + 34 * row + 17


# The chat window: its input field along the bottom of the line area.
CHAT_FIELD = (200, 195)


def spam_record(folder):
    """The chat filter's stored switch: show the filter at the next start."""
    os.makedirs(folder.file("data"), exist_ok=True)
    with open(folder.file("data/x1SUB_SPAM"), "wb") as record:
        record.write(b"\x01")


def utf(text):
    data = text.encode("utf-8")
    return struct.pack(">H", len(data)) + data


def frames_of(server, command):
    return [f["payload"] for f in server.frames() if f["command"] == command]


def shows(client, shot, point, colour):
    return near(client.pixel(client.screenshot(shot), *point), colour, 2)


def type_text(text):
    xdotool("type", "--delay", "40", text)


def keep(client, args, name):
    if args.artifacts:
        time.sleep(0.6)  # the next painting frame
        client.screenshot(os.path.join(args.artifacts, name))


def block_strangers(args, checks, client, window, shot):
    shown = wait_for(lambda: shows(client, shot, FILTER_ROW[0], HIGHLIGHT), timeout=20)
    checks.expect(shown, "the stored record opens the chat filter once the world ran")
    keep(client, args, "social-filter.png")
    if not shown:
        return False
    tap(window, *STRANGERS_ROW)
    moved = wait_for(lambda: shows(client, shot, FILTER_ROW[1], HIGHLIGHT))
    checks.expect(moved, "a tap on the strangers' row chooses it (and flips its switch)")
    tap(window, *FILTER_CLOSE)
    closed = wait_for(lambda: not shows(client, shot, FILTER_ROW[1], HIGHLIGHT))
    checks.expect(closed, "its close button closes the filter")
    return bool(moved and closed)


def accept(window, checks, server, command, expected, what):
    """Opens the first invitation row (row 2) and takes its first answer."""
    tap(window, ROW_X, row_y(2))
    time.sleep(0.5)
    press_key(window, "Return")
    got = wait_for(lambda: frames_of(server, command))
    checks.expect(got is not None, "accepting the %s sends %d" % (what, command))
    if got:
        checks.expect(got[-1] == expected, "the %s's answer is byte-exact (%s, expected %s)"
                      % (what, got[-1], expected))
    time.sleep(0.5)


def play(args, checks, server, client, folder):
    window = client.wait_window("Bot7")
    checks.expect(window is not None, "window appears")
    if window is None:
        return
    shot = os.path.join(folder.path, "social.png")
    confirmed = wait_for(lambda: any(f["command"] == 0 for f in server.frames()), timeout=40)
    checks.expect(confirmed, "the client enters the world and confirms its map")
    painted = confirmed and wait_for(lambda: chat_button_painted(client, shot), timeout=20)
    checks.expect(painted, "the HUD is painted")
    if not painted:
        return
    xdotool("windowfocus", "--sync", window)
    if not block_strangers(args, checks, client, window, shot):
        return

    tap(window, *MESSAGE_ICON)
    opened = wait_for(lambda: all(shows(client, shot, p, TITLE_BAND) for p in INBOX_TITLE))
    checks.expect(opened, "a tap on the message icon opens the inbox")
    if not opened:
        return
    keep(client, args, "social-inbox.png")
    accept(window, checks, server, -29, "03" + "%08x" % social.FRIEND_ID, "friend request")
    accept(window, checks, server, -25, "04" + "%04x" % social.PARTY_ID, "party invitation")
    accept(window, checks, server, -35, "01" + "%04x" % social.DUEL_ID + "%02x" % social.DUEL_OPTION, "duel")
    answers = [f["command"] for f in server.frames() if f["command"] in (-29, -25, -35)]
    checks.expect(answers == [-29, -25, -35], "the answers go out in order, once each (got %s)" % answers)

    tap(window, ROW_X, row_y(1))
    chat = wait_for(lambda: shows(client, shot, CHAT_FIELD, FIELD))
    checks.expect(chat, "Lan's row opens the chat window on a tab with an input field")
    if not chat:
        return
    type_text(REPLY)
    time.sleep(0.5)
    keep(client, args, "social-chat.png")
    checks.expect(frames_of(server, 18) == [], "nothing is sent while typing")
    press_key(window, "Return")
    sent = wait_for(lambda: frames_of(server, 18))
    checks.expect(sent is not None, "Return sends the reply")
    if sent:
        checks.expect(sent == [(utf(social.LAN) + utf(REPLY)).hex()],
                      "the reply goes to Lan byte-exact (got %s)" % sent)

    asked = wait_for(lambda: "0200000000" in frames_of(server, -29))
    checks.expect(asked, "a stranger's line with strangers blocked asks for the friend list")
    time.sleep(1.5)
    asks = frames_of(server, -29).count("0200000000")
    checks.expect(asks == 1, "the friend list is asked for exactly once (got %d)" % asks)
    checks.expect(client.process.poll() is None, "the client runs on")
    client.close_and_check_exit(checks)


def prepare(folder):
    spam_record(folder)
    chat_button_picture(folder)


def main():
    play_in_world("social chat", GameServer(scenario_file("social_chat_invitations")), "300|250", play, prepare)


main()
