"""The PvP lobby and the bounty screens end to end, with the scenario
pvp_bounty.json
(tests/server/pvp_messages.py): the world of world_walk.json (the own
player Thuyen, id 7) on a 240 x 220 canvas. A person plays it by taps and
screenshots only:

- once the map is confirmed (request 0) the server opens the lobby
  (-63 00); a tap on its "Tìm kiếm" (the left of two buttons) sends
  -63 01;
- the server answers with the searching state and the match with Lan
  (-63 01, -63 03); a tap on "Sẵn sàng", now in the same place, sends
  -63 04, and nothing else went out on -63 in between;
- getting ready is answered with 12 open orders (-89 00): Return takes the
  list's "Chức Năng", Return its "Trang sau"; a tap on the first row of
  page 2 and Return on its "Thông tin" ask for order 310, the eleventh
  (-89 01 0136 00);
- the server answers with the order's poster (kind 1): a tap on its "Nhận"
  (the left of two buttons on the bottom row) sends -89 02 0136;
- accepting is answered with the bounty room (-85 00) and a chest whose
  time has run (-86, slot 0): a tap on "Tìm kiếm" sends -85 01, a tap on
  the chest -86 00 04d2 (its item id), a tap on the room's X -85 ff.

Screenshots of the matched lobby, page 2 of the orders, the poster and the
room are kept in the artifacts folder for a look."""

import os
import sys
import time

from harness import Screen, frames_of, play_in_world, press_key, rgb, scenario_file, shade, tap, wait_for, xdotool

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402
import pvp_messages as pvp  # noqa: E402

# The lobby: 180 x 190 centred on the 240 x 220 canvas (x 30, y 27); two
# buttons 70 wide centred 35 px either side of the middle, 30 px above its
# bottom.
LEFT_BUTTON = (120 - 35, 27 + 190 - 30)
# The order list: 190 wide at x 75 (its side tabs take the 50 px to its
# left), y 20; rows 42 high from y 55, each a box filled from x 116 to 225.
ROW_FILL = shade(rgb(0xD8BA89))
ROW_POINTS = [(220, 60), (220, 90)]
FIRST_ROW = (180, 60)
# The poster's two buttons on the bottom row (y 207), 80 px apart about
# the middle.
POSTER_ACCEPT = (80, 207)
# The room: 240 x 215 at (0, 3); its status bar from (22, 191), 196 x 20;
# the search button at (190, 172), chest slot 0 at (190, 63), the X at
# (227, 16).
ROOM_BAR = shade(rgb(0xD89840))
ROOM_BAR_POINTS = [(35, 205), (205, 205)]
ROOM_SEARCH = (190, 172)
ROOM_CHEST = (190, 63)
ROOM_CLOSE = (227, 16)


def lobby_frames(server):
    return frames_of(server, -63)


def tap_until(window, point, condition, tries=10):
    """Taps the point once a second until the server has what it waits for
    (the first taps may come before the lobby is painted)."""
    for _ in range(tries):
        tap(window, *point)
        if wait_for(condition, timeout=1.0):
            return True
    return False


def orders_and_poster(checks, server, window, screen):
    shown = wait_for(lambda: screen.shows(ROW_POINTS, ROW_FILL))
    checks.expect(shown, "the server's open orders show in the order list")
    if not shown:
        return False
    press_key(window, "Return")
    time.sleep(0.5)
    press_key(window, "Return")
    time.sleep(0.5)
    screen.keep("bounty-orders-page2.png")
    tap(window, *FIRST_ROW)
    time.sleep(0.5)
    press_key(window, "Return")
    eleventh = "01%04x00" % (pvp.FIRST_ORDER_ID + 10)
    asked = wait_for(lambda: frames_of(server, -89))
    checks.expect(asked == [eleventh], "\"Thông tin\" on page 2's first row asks for order 310 (got %s)" % asked)
    if asked != [eleventh]:
        return False
    time.sleep(1.0)  # the poster arrives and is painted
    screen.keep("bounty-poster.png")
    accept = "02%04x" % (pvp.FIRST_ORDER_ID + 10)
    accepted = tap_until(window, POSTER_ACCEPT, lambda: accept in frames_of(server, -89), tries=3)
    checks.expect(accepted, "the poster's \"Nhận\" sends -89 02 with the order id")
    log = frames_of(server, -89)
    checks.expect(log == [eleventh, accept], "-89 carried the information and the acceptance only (got %s)" % log)
    return accepted


def bounty_room(checks, server, window, screen):
    shown = wait_for(lambda: screen.shows(ROOM_BAR_POINTS, ROOM_BAR))
    checks.expect(shown, "accepting opens the bounty room")
    if not shown:
        return
    searched = tap_until(window, ROOM_SEARCH, lambda: "01" in frames_of(server, -85), tries=3)
    checks.expect(searched, "the room's \"Tìm kiếm\" sends -85 01")
    time.sleep(1.0)  # the searching state arrives and is painted
    screen.keep("bounty-room.png")
    chest = "00%04x" % pvp.CHEST_ID
    opened = tap_until(window, ROOM_CHEST, lambda: chest in frames_of(server, -86), tries=3)
    checks.expect(opened, "a tap on the chest whose time has run sends -86 00 with its item id")
    closed = tap_until(window, ROOM_CLOSE, lambda: "ff" in frames_of(server, -85), tries=3)
    checks.expect(closed, "the room's X sends -85 ff")
    log = frames_of(server, -85), frames_of(server, -86)
    checks.expect(log == (["01", "ff"], [chest]), "the room sent -85 01, -86 00 %04x, -85 ff only (got %s)"
                  % (pvp.CHEST_ID, log))


def play(args, checks, server, client, folder):
    window = client.wait_window("Bot7")
    checks.expect(window is not None, "window appears")
    if window is None:
        return
    confirmed = wait_for(lambda: any(f["command"] == 0 for f in server.frames()), timeout=40)
    checks.expect(confirmed, "the client enters the world and confirms its map")
    if not confirmed:
        return
    xdotool("windowfocus", "--sync", window)
    searched = tap_until(window, LEFT_BUTTON, lambda: "01" in lobby_frames(server))
    checks.expect(searched, "\"Tìm kiếm\" in the lobby sends -63 01")
    if not searched:
        return
    time.sleep(1.0)  # the searching and matched states arrive and are painted
    if args.artifacts:
        client.screenshot(os.path.join(args.artifacts, "pvp-lobby-matched.png"))
    ready = tap_until(window, LEFT_BUTTON, lambda: "04" in lobby_frames(server), tries=3)
    checks.expect(ready, "\"Sẵn sàng\" of the matched lobby sends -63 04")
    log = lobby_frames(server)
    checks.expect(log == ["01", "04"], "the lobby sent -63 01 then -63 04 and nothing else (got %s)" % log)
    screen = Screen(client, os.path.join(folder.path, "bounty.png"), args.artifacts)
    if orders_and_poster(checks, server, window, screen):
        bounty_room(checks, server, window, screen)
    checks.expect(client.process.poll() is None, "the client runs on")
    client.close_and_check_exit(checks)


def main():
    play_in_world("pvp lobby and bounty", GameServer(scenario_file("pvp_bounty")), "240|220", play)


main()
