"""The enhance screen and the heart dialog against the running client, with
the scenario items_enhance.json: the world of world_server_dialogs.json (no
NPC), a material template (5), the upgrade rates, and a bag holding the
sword 501 and three of material 5. The map confirmation (request 0) is
answered with -48 action 7, which opens the enhance screen; each request of
the screen brings the server's next answer: the slot answer (action 4), a
confirmation of 1000 Xu (action 1), the success text (action 2), and after
the screen's own request for the item again, the slot answer and, three
seconds later, the heart dialog (action 15).

A person plays it with taps and the keyboard: a double tap on the sword's
bag cell puts it, a tap on "Nâng cấp" asks for the upgrade, Return takes
the confirmation's first command (the Xu price), and a tap on "Mổ" asks
for the heart. The server's log must hold the -48 requests byte for byte
and in order:

- 04 01F5 00: the double tap puts the sword;
- 01 01F5 00: "Nâng cấp" with the sword in slot 0;
- 02 01F5 01: the confirmation's Xu command;
- 04 01F5 00: the end of the result, after which the result box shows;
- 0F FFFF 00: "Mổ".

Without the game's pictures the panels are plain boxes: the bag grid's
lines show while the screen is idle (a result in play hides the bag), a
message box has a dark rim, and the heart dialog leaves the world visible
left of its panel."""

import os
import sys
import time

from harness import Checks, Client, near, parse_args, press_key, rgb, scenario_file, shade, tap, wait_for, \
    world_folder, xdotool

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402

PUT, UPGRADE, CONFIRM_XU, HEART = "0401f500", "0101f500", "0201f501", "0fffff00"

# The 240 x 220 canvas: the panel is 240 x 170 at (0, 30); the bag grid
# starts at (19, 48) with cells of 28, four to a row. Slot 0 is at
# (171, 91); "Nâng cấp" stands under it at (185, 175).
SWORD_CELL = (33, 62)
UPGRADE_BUTTON = (185, 175)
# The line between the bag's first and second columns.
GRID_LINE = (47, 100)
GRID_LINE_COLOUR = shade(rgb(0xD6C7B8))
# A message box's dark rim, just above it; the box of a one-line text
# stands from y 97.
BOX_RIM = (120, 95)
BOX_RIM_COLOUR = shade(rgb(0x5B4A35))
# Above the box: the grid line between the first two columns, shown only
# while the screen is idle (a result in play hides the bag).
GRID_LINE_ABOVE_BOX = (47, 60)
MAP_FILL = shade(rgb(0x9AC9FF))
# The heart dialog: 150 wide from x 45; "Mổ" at its bottom middle.
DISSECT_BUTTON = (120, 193)


def enhance_requests(server):
    return [f["payload"] for f in server.frames() if f["command"] == -48]


def main():
    args = parse_args()
    checks = Checks("items enhance")
    server = GameServer(scenario_file("items_enhance"))
    folder = world_folder(server.start(), "240|220")
    client = Client(args.client, folder, ["7|Bot"])
    shot = os.path.join(args.artifacts or folder.path, "items-enhance.png")

    def pixel_is(point, colour):
        client.screenshot(shot)
        return near(client.pixel(shot, *point), colour, 2)

    def sent_now(expected):
        return wait_for(lambda: enhance_requests(server)[:len(expected)] == expected, timeout=20)

    try:
        window = client.wait_window("Bot7")
        checks.expect(window is not None, "window appears")
        if window is None:
            return
        shown = wait_for(lambda: pixel_is(GRID_LINE, GRID_LINE_COLOUR), timeout=40)
        checks.expect(shown, "-48 action 7 opens the enhance screen with its bag grid")
        if not shown:
            return
        xdotool("windowfocus", "--sync", window)
        tap(window, *SWORD_CELL)
        time.sleep(0.4)
        tap(window, *SWORD_CELL)
        checks.expect(sent_now([PUT]), "a double tap on the sword puts it: -48 04 01F5 00 (got %s)"
                      % enhance_requests(server))
        # The slot answer comes at once; a few frames place it.
        time.sleep(1.0)
        tap(window, *UPGRADE_BUTTON)
        checks.expect(sent_now([PUT, UPGRADE]), "\"Nâng cấp\" asks for the upgrade: -48 01 01F5 00 (got %s)"
                      % enhance_requests(server))
        confirm = wait_for(lambda: pixel_is(BOX_RIM, BOX_RIM_COLOUR), timeout=10)
        checks.expect(confirm, "the confirmation box shows over the bag")
        time.sleep(0.3)
        press_key(window, "Return")
        checks.expect(sent_now([PUT, UPGRADE, CONFIRM_XU]), "the Xu command confirms: -48 02 01F5 01 (got %s)"
                      % enhance_requests(server))
        # The result plays (about 75 frames), then the box and the request.
        again = sent_now([PUT, UPGRADE, CONFIRM_XU, PUT])
        checks.expect(again, "the end of the result asks for the sword again: -48 04 01F5 00 (got %s)"
                      % enhance_requests(server))
        box = wait_for(lambda: pixel_is(BOX_RIM, BOX_RIM_COLOUR) and pixel_is(GRID_LINE_ABOVE_BOX, GRID_LINE_COLOUR),
                       timeout=3)
        checks.expect(box, "the result box shows over the idle screen")
        if args.artifacts:
            client.screenshot(os.path.join(args.artifacts, "items-enhance-result.png"))
        heart = wait_for(lambda: pixel_is(GRID_LINE, MAP_FILL), timeout=15)
        checks.expect(heart, "-48 action 15 shows the heart dialog over the world")
        time.sleep(0.3)
        tap(window, *DISSECT_BUTTON)
        checks.expect(sent_now([PUT, UPGRADE, CONFIRM_XU, PUT, HEART]),
                      "\"Mổ\" asks for the heart: -48 0F FFFF 00 (got %s)" % enhance_requests(server))
        time.sleep(0.5)
        checks.expect(enhance_requests(server) == [PUT, UPGRADE, CONFIRM_XU, PUT, HEART],
                      "nothing else goes out on -48 (got %s)" % enhance_requests(server))
        checks.expect(client.process.poll() is None, "the client runs on")
        client.close_and_check_exit(checks)
    finally:
        client.kill()
        folder.remove()
        server.stop()
        checks.finish()


main()
