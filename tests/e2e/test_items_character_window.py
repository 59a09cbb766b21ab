"""The character window against the running client, with the scenario
items_character_window.json: the login road and the map change of
world_server_dialogs.json, a character sheet with five potential points
and five attribute rows of 10 points; after the map confirmation (request
0) the server sends the bag (-12): two pieces of equipment for slot 0 and a
stack of 20 potions.

A person plays it with taps and keys (xdotool) on the 240 x 220 window:

- a tap on the HUD's player panel opens the window (-45, no fields) on the
  bag, whose first cell is picked;
- the centre button "Sử dụng" wears the first piece: -22 0101 03;
- a tap on the stack's cell, its left button "Vứt bỏ", "3" typed into the
  amount dialog and Return twice (its OK, then the confirmation's
  "Vứt bỏ"): -21 01 003c 04 0003;
- the equipment tab, a tap on the first slot (picked already, so the pick
  list opens beside it), a tap on the list's second row and a second tap
  on it: -22 0102 03;
- the info tab, a tap on its header (the potential page), a tap on the
  first row (the add-point dialog: +1, +2, +5), Right and Return: -16 00
  0002.

What the server receives is checked in its log, byte for byte and in this
order; a screenshot of the window is kept in the artifacts folder."""

import os
import sys
import time

from harness import (Checks, Client, frames_of, keep_screenshot, parse_args, press_key, scenario_file, tap, wait_for,
                     world_folder, xdotool)

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402

# The 240 x 220 window's layout of the character window.
PLAYER_PANEL = (40, 20)
BOTTOM_CENTRE = (120, 207)
BOTTOM_LEFT = (37, 207)
STACK_CELL = (130, 99)
TAB_COLUMN_X = 30
EQUIPMENT_TAB_Y = 112
INFO_TAB_Y = 135
FIRST_SLOT = (64, 88)
LIST_SECOND_ROW = (92, 96)
INFO_HEADER = (115, 70)
FIRST_POTENTIAL_ROW = (100, 130)

WEAR_FIRST = "010103"
THROW_THREE = "01003c040003"
WEAR_SECOND = "010203"
ADD_TWO = "000002"
WATCHED = {-45, -22, -21, -16}


def watched(server):
    return [(f["command"], f["payload"]) for f in server.frames() if f["command"] in WATCHED]


def play(args, checks, server, client, window):
    confirmed = wait_for(lambda: frames_of(server, 0), timeout=40)
    checks.expect(confirmed, "the client enters the world and confirms its map")
    if not confirmed:
        return
    time.sleep(1.5)
    xdotool("windowfocus", "--sync", window)

    tap(window, *PLAYER_PANEL)
    opened = wait_for(lambda: frames_of(server, -45))
    checks.expect(opened == [""], "a tap on the player panel opens the character window: -45 (got %s)" % opened)
    time.sleep(1.0)
    keep_screenshot(client, args, "character-window-bag.png")

    tap(window, *BOTTOM_CENTRE)
    checks.expect(wait_for(lambda: frames_of(server, -22)) == [WEAR_FIRST], "\"Sử dụng\" wears the first piece")

    tap(window, *STACK_CELL)
    time.sleep(0.4)
    tap(window, *BOTTOM_LEFT)
    time.sleep(0.6)
    xdotool("type", "--delay", "60", "3")
    time.sleep(0.3)
    press_key(window, "Return")
    time.sleep(0.6)
    press_key(window, "Return")
    thrown = wait_for(lambda: frames_of(server, -21))
    checks.expect(thrown == [THROW_THREE], "3 of the stack are thrown away (got %s)" % thrown)

    tap(window, TAB_COLUMN_X, EQUIPMENT_TAB_Y)
    time.sleep(0.5)
    tap(window, *FIRST_SLOT)
    time.sleep(0.6)
    keep_screenshot(client, args, "character-window-pick-list.png")
    tap(window, *LIST_SECOND_ROW)
    time.sleep(0.4)
    tap(window, *LIST_SECOND_ROW)
    worn = wait_for(lambda: frames_of(server, -22)[1:])
    checks.expect(worn == [WEAR_SECOND], "the pick list's second row is worn (got %s)" % worn)

    tap(window, TAB_COLUMN_X, INFO_TAB_Y)
    time.sleep(0.5)
    tap(window, *INFO_HEADER)
    time.sleep(0.8)
    tap(window, *FIRST_POTENTIAL_ROW)
    time.sleep(0.6)
    press_key(window, "Right")
    press_key(window, "Return")
    added = wait_for(lambda: frames_of(server, -16))
    checks.expect(added == [ADD_TWO], "\"+2\" on the first potential row (got %s)" % added)

    expected = [(-45, ""), (-22, WEAR_FIRST), (-21, THROW_THREE), (-22, WEAR_SECOND), (-16, ADD_TWO)]
    checks.expect(watched(server) == expected, "the requests arrive in order (got %s)" % watched(server))


def main():
    args = parse_args()
    checks = Checks("character window")
    server = GameServer(scenario_file("items_character_window"))
    folder = world_folder(server.start(), "240|220")
    client = Client(args.client, folder, ["7|Bot"])
    try:
        window = client.wait_window("Bot7")
        checks.expect(window is not None, "window appears")
        if window is None:
            return
        play(args, checks, server, client, window)
        checks.expect(client.process.poll() is None, "the client runs on")
        client.close_and_check_exit(checks)
    finally:
        client.kill()
        folder.remove()
        server.stop()
        checks.finish()


main()
