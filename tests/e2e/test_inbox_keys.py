"""The invitation inbox by keyboard, with the scenario inbox_party.json
(tests/server/social_messages.py): the world of world_walk.json on a
240 x 220 canvas; once the map is confirmed (request 0) a party
invitation arrives. A person plays it by keys and screenshots only, after
one tap on the HUD's message icon:

- the inbox opens with nothing selected; its rows are the incoming tab's
  ("Tin đến", first since the login) and the invitation;
- Down, Down and Return open the invitation: its dialog shows, and that
  press sends nothing;
- Return again takes the dialog's first answer, "Chấp nhận": the server's
  log holds -25 04 (the inviter's id as a short), once, and the dialog
  closes.

A screenshot of the invitation's dialog is kept in the artifacts folder
for a look."""

import os
import sys
import time

from harness import (chat_button_picture, enter_world_hud, frames_of, near, play_in_world, press_key, rgb,
                     scenario_file, shade, tap, wait_for)

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402
import social_messages as social  # noqa: E402

TITLE_BAND = shade(rgb(0xF3B74E))  # the inbox's title
# The message icon of the HUD, under the player panel.
MESSAGE_ICON = (49, 58)
# The inbox: 180 x 180 at (30, 20); its title band.
INBOX_TITLE = [(55, 38), (185, 38)]
# The invitation's dialog: a message box wider than the inbox, its paper
# beside the inbox's left and right edges.
DIALOG_POINTS = [(28, 120), (212, 120)]
DIALOG_PAPER = shade(rgb(0xAF9169))


def shows(client, shot, points, colour):
    taken = client.screenshot(shot)
    return all(near(client.pixel(taken, x, y), colour, 2) for x, y in points)


def play(args, checks, server, client, folder):
    shot = os.path.join(folder.path, "inbox.png")
    window = enter_world_hud(checks, client, server, shot)
    if window is None:
        return
    tap(window, *MESSAGE_ICON)
    opened = wait_for(lambda: shows(client, shot, INBOX_TITLE, TITLE_BAND))
    checks.expect(opened, "a tap on the message icon opens the inbox")
    if not opened:
        return
    checks.expect(not shows(client, shot, DIALOG_POINTS, DIALOG_PAPER), "no dialog shows over the inbox yet")
    press_key(window, "Down")
    press_key(window, "Down")
    press_key(window, "Return")
    dialog = wait_for(lambda: shows(client, shot, DIALOG_POINTS, DIALOG_PAPER))
    if args.artifacts:
        time.sleep(0.6)
        client.screenshot(os.path.join(args.artifacts, "inbox-invitation.png"))
    checks.expect(dialog, "Down, Down and Return open the invitation's dialog")
    time.sleep(1.0)
    checks.expect(frames_of(server, -25) == [], "the press that opens it answers nothing (got %s)"
                  % frames_of(server, -25))
    press_key(window, "Return")
    accepted = "04%04x" % social.PARTY_ID
    got = wait_for(lambda: frames_of(server, -25))
    checks.expect(got == [accepted], "Return takes \"Chấp nhận\": -25 %s (got %s)" % (accepted, got))
    time.sleep(1.0)
    checks.expect(frames_of(server, -25) == [accepted], "once (got %s)" % frames_of(server, -25))
    checks.expect(client.process.poll() is None, "the client runs on")
    client.close_and_check_exit(checks)


def main():
    play_in_world("inbox keys", GameServer(scenario_file("inbox_party")), "240|220", play, chat_button_picture)


main()
