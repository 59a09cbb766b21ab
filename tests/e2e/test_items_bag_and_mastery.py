"""The bag and the mastery screen against the running client, with the
scenario items_bag_and_mastery.json: after the login road and the character
choice the server sends the character sheet (-10), a bag of two potions of
a template the client does not know (-12), three mastery rows with two
points (49 action 0) and the order to show the mastery screen (49 action 2).

The server's log must hold, byte for byte: the ten settings requests (-33)
of a new login in their order, exactly one template request (48) for the
two potions, and, after a person's tap on the second mastery row (xdotool),
the request that spends a point on that row's attribute (49). The panel and
the highlight of the selected row are checked in screenshots: the first
row is selected when the screen opens, the tapped one afterwards."""

import os
import sys
import time

from harness import (Checks, Client, near, parse_args, rgb, scenario_file, shade, wait_for, world_folder, xdotool)

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402

SETTINGS_ASKED = ["00%02x" % record for record in (1, 8, 2, 3, 4, 5, 6, 7, 9, 10)]
POTION_TEMPLATE = "04003c"
# The second row's attribute id is 7.
SPEND_ON_SECOND_ROW = "000007"
# The 240 x 220 window: the panel is 180 wide at x 30, y 5, rows 24 tall;
# the second row answers a tap between y 65 and 88. Without the game's
# pictures the panel is a plain box and the bars plain fills.
SECOND_ROW = (100, 77)
PANEL = (40, 100, shade(rgb(0x9C8C77)))
FIRST_BAR = (150, 60)
SECOND_BAR = (150, 84)
SELECTED = shade(rgb(0xFFFAD9))


def payloads(server, command):
    return [f["payload"] for f in server.frames() if f["command"] == command]


def main():
    args = parse_args()
    checks = Checks("items bag and mastery")
    server = GameServer(scenario_file("items_bag_and_mastery"))
    folder = world_folder(server.start(), "240|220")
    client = Client(args.client, folder, ["7|Bot"])
    try:
        window = client.wait_window("Bot7")
        checks.expect(window is not None, "window appears")
        if window is None:
            return
        asked = wait_for(lambda: len(payloads(server, -33)) >= len(SETTINGS_ASKED), timeout=20)
        checks.expect(asked is not None, "the character sheet starts the settings requests")
        checks.expect(payloads(server, -33) == SETTINGS_ASKED,
                      "the ten settings requests in their order (got %s)" % payloads(server, -33))
        shot = os.path.join(args.artifacts or folder.path, "items-mastery.png")

        def highlighted(point):
            client.screenshot(shot)
            return near(client.pixel(shot, *PANEL[:2]), PANEL[2], 2) and near(client.pixel(shot, *point), SELECTED, 2)

        checks.expect(wait_for(lambda: highlighted(FIRST_BAR), timeout=10) is not None,
                      "the mastery panel shows with its first row selected")
        checks.expect(payloads(server, 48) == [POTION_TEMPLATE],
                      "one template request for both potions (got %s)" % payloads(server, 48))
        checks.expect(payloads(server, 49) == [], "nothing is spent before the tap")
        xdotool("mousemove", "--window", window, *SECOND_ROW)
        xdotool("click", "--window", window, 1)
        spent = wait_for(lambda: payloads(server, 49), timeout=10)
        checks.expect(spent == [SPEND_ON_SECOND_ROW], "the tap spends a point on the second row (got %s)" % spent)
        checks.expect(wait_for(lambda: highlighted(SECOND_BAR), timeout=5) is not None,
                      "the tapped row is the selected one")
        time.sleep(0.5)
        checks.expect(payloads(server, 48) == [POTION_TEMPLATE], "still only one template request")
        checks.expect(client.process.poll() is None, "the client runs on")
        client.close_and_check_exit(checks)
    finally:
        client.kill()
        folder.remove()
        server.stop()
        checks.finish()


main()
