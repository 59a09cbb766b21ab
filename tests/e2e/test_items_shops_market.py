"""The NPC shop and the storage chest against the running client, with the
scenario items_shops_market.json: the login road and the map change of
world_server_dialogs.json; after the map confirmation (request 0) the
server opens a potion shop (-19, shop kind 7) of one potion, template 60.
Each purchase (-18) is answered with the owned mark (-60); the second also
with a close-only notice (-53 result 2) and, three seconds later, a chest
of 20 potions of template 60 (-32) and the chest window (-19, shop kind
99).

A person plays it with taps (xdotool) on the 240 x 220 window:

- the shop opens with its first cell picked, whose info box shows once the
  grid has rested, without the owned mark; the centre button "Mua" opens
  the amount dialog ("x1", "x5", "x20");
- "x5" tapped twice in quick succession buys once: -18 07 003c 0005; the
  dialog stays, and once the cooldown of five frames is over a further tap
  buys again;
- Return closes the notice; the picked entry's info box shows the owned
  mark of -60, "Đã sở hữu" in green, checked at its pixels;
- in the chest the centre button "Lấy ra" opens
  the take-out dialog, whose "Tất cả" takes the whole stack:
  -32 02 003c 04 00000014.

What the server receives is checked in its log, byte for byte and in this
order."""

import os
import shutil
import sys
import time

from harness import (Checks, Client, frames_of, keep_screenshot, parse_args, press_key, scenario_file, share, tap,
                     wait_for, world_folder, xdotool)

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402

# The 240 x 220 window: the tab's command buttons along the bottom, the
# buttons of a titled dialog 30 px above the soft keys (two buttons either
# side of the centre, three with the middle one in it).
BOTTOM_CENTRE = (120, 207)
DIALOG_MIDDLE = (120, 140)
DIALOG_LEFT_OF_TWO = (85, 140)

# The picked entry's info box below the grid: its dark ground beside the
# text, and the line where the owned mark "Đã sở hữu" stands, in green
# (colour 1) from x 99 to 143 on the rows 134 to 140.
INFO_GROUND = (150, 120, 80, 30)
DARK_GROUND = "abs(r - %f) + abs(g - %f) + abs(b - %f) < 0.05" % (90 / 255, 73 / 255, 52 / 255)
OWNED_LINE = (96, 131, 60, 12)
GREEN = "g > r + 0.15 && g > b + 0.15"

BUY_FIVE = "07003c0005"
TAKE_ALL = "02003c0400000014"
WATCHED = {-18, -32}


def watched(server):
    return [(f["command"], f["payload"]) for f in server.frames() if f["command"] in WATCHED]


def double_tap(window, x, y):
    """Two quick taps, as a person taps twice in a hurry: about three frames
    from one release to the next, so that the client sees two taps inside
    one cooldown of five frames."""
    xdotool("mousemove", "--window", window, x, y)
    for gap in (0.05, 0):
        xdotool("mousedown", "--window", window, 1)
        time.sleep(0.04)
        xdotool("mouseup", "--window", window, 1)
        time.sleep(gap)


def info_box(client, shot):
    """The share of green in the owned mark's line while the picked entry's
    info box shows; None while it does not."""
    client.screenshot(shot)
    if share(shot, INFO_GROUND, DARK_GROUND) < 0.9:
        return None
    return share(shot, OWNED_LINE, GREEN)


def shop(args, checks, server, client, window, shot):
    confirmed = wait_for(lambda: frames_of(server, 0), timeout=40)
    checks.expect(confirmed, "the client enters the world and confirms its map")
    if not confirmed:
        return False
    unowned = wait_for(lambda: info_box(client, shot) is not None, timeout=10)
    checks.expect(unowned and info_box(client, shot) == 0,
                  "the picked entry's info box shows, without the owned mark before a purchase")
    time.sleep(0.5)
    xdotool("windowfocus", "--sync", window)
    tap(window, *BOTTOM_CENTRE)
    time.sleep(1.0)
    keep_screenshot(client, args, "shop-amount-dialog.png")
    double_tap(window, *DIALOG_MIDDLE)
    first = wait_for(lambda: frames_of(server, -18), timeout=10)
    checks.expect(first == [BUY_FIVE], "x5 sends -18 with the shop kind, the id and 5 (got %s)" % first)
    time.sleep(1.0)
    checks.expect(frames_of(server, -18) == [BUY_FIVE], "two quick taps on x5 buy once (got %s)" % frames_of(server, -18))
    tap(window, *DIALOG_MIDDLE)
    second = wait_for(lambda: len(frames_of(server, -18)) >= 2 and frames_of(server, -18), timeout=10)
    checks.expect(second == [BUY_FIVE, BUY_FIVE],
                  "after the cooldown the still open dialog buys again (got %s)" % second)
    if not second:
        return False
    # The notice replaced the amount dialog; closed, the shop shows its
    # picked entry with the owned mark in its info box.
    time.sleep(0.5)
    press_key(window, "Return")
    owned = wait_for(lambda: (info_box(client, shot) or 0) > 0.1, timeout=10)
    checks.expect(owned, "the picked entry's info box shows the owned mark \"Đã sở hữu\" in green")
    if args.artifacts and owned:
        os.makedirs(args.artifacts, exist_ok=True)
        shutil.copy(shot, os.path.join(args.artifacts, "shop-owned.png"))
    return True


def chest(args, checks, server, client, window):
    # The chest comes three seconds after the second purchase.
    time.sleep(2.0)
    tap(window, *BOTTOM_CENTRE)
    time.sleep(1.0)
    keep_screenshot(client, args, "chest-take-out-dialog.png")
    tap(window, *DIALOG_LEFT_OF_TWO)
    taken = wait_for(lambda: frames_of(server, -32), timeout=10)
    checks.expect(taken == [TAKE_ALL], "\"Tất cả\" takes the whole stack out: -32 %s (got %s)" % (TAKE_ALL, taken))


def main():
    args = parse_args()
    checks = Checks("items shops and chest")
    server = GameServer(scenario_file("items_shops_market"))
    folder = world_folder(server.start(), "240|220")
    client = Client(args.client, folder, ["7|Bot"])
    try:
        window = client.wait_window("Bot7")
        checks.expect(window is not None, "window appears")
        if window is None:
            return
        if shop(args, checks, server, client, window, os.path.join(folder.path, "screen.png")):
            chest(args, checks, server, client, window)
        order = watched(server)
        checks.expect(order == [(-18, BUY_FIVE), (-18, BUY_FIVE), (-32, TAKE_ALL)],
                      "the server received the purchases and the take-out in order (got %s)" % order)
        checks.expect(client.process.poll() is None, "the client runs on")
        client.close_and_check_exit(checks)
    finally:
        client.kill()
        folder.remove()
        server.stop()
        checks.finish()


main()
