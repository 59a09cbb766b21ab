"""The trade window and the socketing screen against the running client, with
the scenario items_trade_rebuild.json: the world of world_server_dialogs.json
(no NPC) and a bag holding the sword 501 (four sockets) and a stack of
twenty of consumable 7. The map confirmation (request 0) is answered with
-49 action 0, which opens the trade with "Lan"; the own lock (request 03)
brings the server's lock of both sides, the confirm (04) the end of the
trade (-49 action 5) and, a moment later, -67 action 0 with mode 2, the
socketing screen. Putting the sword brings its slot answer (-67 action 1),
"Đục lỗ" the success text (action 7).

A person plays it with taps and the keyboard: the sword is selected as the
trade opens, so a tap on its cell puts it at once; a tap on the stack, a tap on "Bỏ vào", "7" and Return
put seven of it; "Nhập Tiền", "1500" and Return put the money; "Khóa"
locks and, once the server locked, "Giao Dịch" confirms. On the socketing
screen a double tap puts the sword and a tap on "Đục lỗ" punches. The
server's log must hold the -49 and -67 requests byte for byte and in order:

- -49 01 01F5 03 00000001: the sword, amount 1 without asking;
- -49 01 0007 04 00000007: seven of the stack;
- -49 01 0000 06 000005DC: 1500 money;
- -49 03, then -49 04;
- -67 02 01 01F5 03 0001 FFFF: the sword into slot 0 of mode 2;
- -67 02 07 01F5 03 0001 FFFF: "Đục lỗ" with four sockets and no extra item.

The result sequence ends in a message box; without the game's pictures a
message box is a framed panel."""

import os
import sys
import time

from harness import Checks, Client, near, parse_args, press_key, rgb, scenario_file, shade, tap, wait_for, \
    world_folder, xdotool

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402

SWORD, STACK, MONEY, LOCK, CONFIRM = "0101f50300000001", "0100070400000007", "01000006000005dc", "03", "04"
PUT_SWORD, PUNCH = "020101f5030001ffff", "020701f5030001ffff"

# The 240 x 220 canvas: the panel is 240 x 170 at (0, 30). The trade
# window's cells are 26 wide, the bag grid from (19, 48), four to a row; its
# bottom-row buttons stand at y 180: "Nhập Tiền" and "Giao Dịch" left of
# x 172, "Khóa" and "Hủy" right of it. The first action of a selected item
# ("Bỏ vào") is the left soft key at (37, 207).
TRADE_SWORD_CELL = (32, 61)
TRADE_STACK_CELL = (58, 61)
PUT_BUTTON = (37, 207)
LEFT_BUTTON = (138, 180)
RIGHT_BUTTON = (216, 180)
# The split screen keeps the 28-pixel cells from (19, 48); its main command
# stands under the slots at (182, 175).
SPLIT_SWORD_CELL = (33, 62)
PUNCH_BUTTON = (182, 175)
TRADE_GRID_LINE = (45, 100)
SPLIT_GRID_LINE = (47, 100)
GRID_LINE_COLOUR = shade(rgb(0xD6C7B8))
# A one-line message box's frame edge, right of where the selected item's
# info box may stand.
BOX_EDGE = (180, 99)
BOX_EDGE_COLOUR = shade(rgb(0x6A4B2A))


def requests(server, command):
    return [f["payload"] for f in server.frames() if f["command"] == command]


def main():
    args = parse_args()
    checks = Checks("items trade and rebuild")
    server = GameServer(scenario_file("items_trade_rebuild"))
    folder = world_folder(server.start(), "240|220")
    client = Client(args.client, folder, ["7|Bot"])
    shot = os.path.join(args.artifacts or folder.path, "items-trade-rebuild.png")

    def pixel_is(point, colour):
        client.screenshot(shot)
        return near(client.pixel(shot, *point), colour, 2)

    def trade_sent(expected):
        return wait_for(lambda: requests(server, -49)[:len(expected)] == expected, timeout=20)

    def rebuild_sent(expected):
        return wait_for(lambda: requests(server, -67)[:len(expected)] == expected, timeout=20)

    def double_tap(window, point):
        tap(window, *point)
        time.sleep(0.4)
        tap(window, *point)

    def type_and_confirm(window, text):
        time.sleep(0.6)
        xdotool("type", "--delay", "60", text)
        time.sleep(0.3)
        press_key(window, "Return")

    try:
        window = client.wait_window("Bot7")
        checks.expect(window is not None, "window appears")
        if window is None:
            return
        shown = wait_for(lambda: pixel_is(TRADE_GRID_LINE, GRID_LINE_COLOUR), timeout=40)
        checks.expect(shown, "-49 action 0 opens the trade window with its bag grid")
        if not shown:
            return
        xdotool("windowfocus", "--sync", window)
        time.sleep(0.5)
        # The sword, first in the bag, is selected as the trade opens: one
        # tap is the second tap on the selected cell.
        tap(window, *TRADE_SWORD_CELL)
        checks.expect(trade_sent([SWORD]), "a tap on the selected sword offers it: -49 01 01F5 03 00000001 (got %s)"
                      % requests(server, -49))
        tap(window, *TRADE_STACK_CELL)
        time.sleep(0.4)
        tap(window, *PUT_BUTTON)
        type_and_confirm(window, "7")
        checks.expect(trade_sent([SWORD, STACK]), "seven of the stack: -49 01 0007 04 00000007 (got %s)"
                      % requests(server, -49))
        time.sleep(0.5)
        tap(window, *LEFT_BUTTON)
        type_and_confirm(window, "1500")
        checks.expect(trade_sent([SWORD, STACK, MONEY]), "\"Nhập Tiền\" 1500: -49 01 0000 06 000005DC (got %s)"
                      % requests(server, -49))
        time.sleep(0.5)
        tap(window, *RIGHT_BUTTON)
        checks.expect(trade_sent([SWORD, STACK, MONEY, LOCK]), "\"Khóa\" locks: -49 03 (got %s)"
                      % requests(server, -49))
        # The server's lock turns the bottom row into "Giao Dịch" and "Hủy".
        time.sleep(1.0)
        tap(window, *LEFT_BUTTON)
        checks.expect(trade_sent([SWORD, STACK, MONEY, LOCK, CONFIRM]), "\"Giao Dịch\" confirms: -49 04 (got %s)"
                      % requests(server, -49))
        ended = wait_for(lambda: pixel_is(BOX_EDGE, BOX_EDGE_COLOUR), timeout=10)
        checks.expect(ended, "-49 action 5 ends the trade with its text in a box")
        time.sleep(0.3)
        press_key(window, "Return")
        opened = wait_for(lambda: pixel_is(SPLIT_GRID_LINE, GRID_LINE_COLOUR) and not pixel_is(BOX_EDGE, BOX_EDGE_COLOUR),
                          timeout=15)
        checks.expect(opened, "-67 action 0 opens the socketing screen")
        time.sleep(0.5)
        double_tap(window, SPLIT_SWORD_CELL)
        checks.expect(rebuild_sent([PUT_SWORD]), "putting the sword: -67 02 01 01F5 03 0001 FFFF (got %s)"
                      % requests(server, -67))
        time.sleep(1.0)
        tap(window, *PUNCH_BUTTON)
        checks.expect(rebuild_sent([PUT_SWORD, PUNCH]), "\"Đục lỗ\": -67 02 07 01F5 03 0001 FFFF (got %s)"
                      % requests(server, -67))
        box = wait_for(lambda: pixel_is(BOX_EDGE, BOX_EDGE_COLOUR), timeout=10)
        checks.expect(box, "the socketing result ends in a message box")
        if args.artifacts:
            client.screenshot(os.path.join(args.artifacts, "items-trade-rebuild-result.png"))
        time.sleep(0.5)
        checks.expect(requests(server, -49) == [SWORD, STACK, MONEY, LOCK, CONFIRM],
                      "nothing else goes out on -49 (got %s)" % requests(server, -49))
        checks.expect(requests(server, -67) == [PUT_SWORD, PUNCH],
                      "nothing else goes out on -67 (got %s)" % requests(server, -67))
        checks.expect(client.process.poll() is None, "the client runs on")
        client.close_and_check_exit(checks)
    finally:
        client.kill()
        folder.remove()
        server.stop()
        checks.finish()


main()
