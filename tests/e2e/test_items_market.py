"""The player market and the auction against the running client, with the
scenario items_market.json: the world of world_server_dialogs.json (no
NPC); the map confirmation (request 0) is answered with the market message
44 action 2, which opens the market window on its first tab ("Vũ khí -
Nón"), and action 3, a page of three swords on sale for that tab (listing
ids 0101, 0102 and 0103). The purchase is answered with the auction list
(-91 action 0): one open lot, id 05, without a buy-out.

A person plays it with taps: a tap on the second row selects the second
sword, a tap on "Mua" at the bottom centre buys it; on the auction a tap on
the lot's "Đấu giá" bids. What the person sees is checked on screenshots
(the frames of the listing rows in the list box, the auction's title band),
what the server sees in its log, byte for byte:

- 44 00 00 0102 03 0001: buy (action 0) on tab 0 the listing 0102, an
  equipment piece (kind 3), count 1;
- nothing else goes out on 44;
- -91 01 05: a bid on lot 05.

Screenshots of the market and the auction are kept in the artifacts folder
for a look."""

import os
import sys
import time

from harness import Checks, Client, near, parse_args, rgb, scenario_file, shade, tap, wait_for, world_folder, \
    xdotool

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402

BUY_SECOND = "0000010203" "0001"

# The 240 x 220 canvas: the tab area is 225 x 140 from (8, 53); a market
# window on a screen this narrow stands at x 0, its tabs' list box at
# (45, 85), 155 x 103, with 44-px rows from y 90 (the first row's frame at
# y 91, the second's at 135). "Mua" is the bottom row's centre button.
ROW_FRAME_COLUMN = 100
FIRST_ROW_FRAME = (88, 95)
SECOND_ROW_FRAME = (132, 139)
SECOND_ROW = (100, 150)
BUY_BUTTON = (120, 207)
ROW_FRAME_COLOUR = shade(rgb(0xD6C7B8))
# The auction fills the canvas's width from (0, 13); the first lot's row box
# spans (10, 48) to (230, 86), its "Đấu giá" stands at (114, 74).
LOT_BOX_POINTS = [(60, 80), (200, 80)]
LOT_BOX_COLOUR = shade(rgb(0xD8BA89))
BID_BUTTON = (114, 74)
BID_LOT = "0105"


def requests(server, command):
    return [f["payload"] for f in server.frames() if f["command"] == command]


def main():
    args = parse_args()
    checks = Checks("items market")
    server = GameServer(scenario_file("items_market"))
    folder = world_folder(server.start(), "240|220")
    client = Client(args.client, folder, ["7|Bot"])
    shot = os.path.join(args.artifacts or folder.path, "items-market.png")

    def frame_line_in(rows):
        top, bottom = rows
        return any(near(client.pixel(shot, ROW_FRAME_COLUMN, y), ROW_FRAME_COLOUR, 3) for y in range(top, bottom + 1))

    def pixel_is(point, colour):
        client.screenshot(shot)
        return near(client.pixel(shot, *point), colour, 3)

    def rows_shown():
        client.screenshot(shot)
        return frame_line_in(FIRST_ROW_FRAME) and frame_line_in(SECOND_ROW_FRAME)

    try:
        window = client.wait_window("Bot7")
        checks.expect(window is not None, "window appears")
        if window is None:
            return
        confirmed = wait_for(lambda: requests(server, 0), timeout=40)
        checks.expect(confirmed, "the client enters the world and confirms its map")
        if not confirmed:
            return
        shown = wait_for(rows_shown, timeout=20)
        checks.expect(shown, "44 actions 2 and 3 open the market with the page's rows")
        if not shown:
            return
        xdotool("windowfocus", "--sync", window)
        time.sleep(0.5)
        tap(window, *SECOND_ROW)
        time.sleep(0.5)
        tap(window, *BUY_BUTTON)
        bought = wait_for(lambda: requests(server, 44), timeout=10)
        checks.expect(bought == [BUY_SECOND], "\"Mua\" on the second row: 44 00 00 0102 03 0001 (got %s)"
                      % requests(server, 44))
        if args.artifacts:
            client.screenshot(os.path.join(args.artifacts, "items-market-bought.png"))
        auction = wait_for(lambda: all(pixel_is(point, LOT_BOX_COLOUR) for point in LOT_BOX_POINTS), timeout=10)
        checks.expect(auction, "-91 action 0 opens the auction over the market")
        if not auction:
            return
        time.sleep(0.5)
        tap(window, *BID_BUTTON)
        bid = wait_for(lambda: requests(server, -91), timeout=10)
        checks.expect(bid == [BID_LOT], "\"Đấu giá\" on the lot: -91 01 05 (got %s)" % requests(server, -91))
        if args.artifacts:
            client.screenshot(os.path.join(args.artifacts, "items-market-auction.png"))
        checks.expect(requests(server, 44) == [BUY_SECOND], "nothing else goes out on 44 (got %s)"
                      % requests(server, 44))
        checks.expect(client.process.poll() is None, "the client runs on")
        client.close_and_check_exit(checks)
    finally:
        client.kill()
        folder.remove()
        server.stop()
        checks.finish()


main()
