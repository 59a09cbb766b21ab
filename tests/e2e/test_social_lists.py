"""The player lists and another player's sheet end to end, with the
scenario social_lists.json (tests/server/social_messages.py): the world of
world_walk.json (the own player Thuyen, id 7) on a 240 x 220 canvas. A
person plays it by taps, keys and screenshots only:

- once the map is confirmed (request 0), a tap on the HUD's quick-menu
  button, Return on its list row, Return on the friend-list entry: the
  client asks for the list (-29 02 00000000) and the server's three
  friends show;
- a tap on Minh's row and "Xóa bạn" (third entry) sends -29 01 with Minh's
  id; Return on the list takes its "Cập nhật": -29 02 00000000 again;
- a tap on Lan's row and "Thông tin" sends -42 "Lan"; the server's answer
  opens Lan's sheet (its name bar), and its X closes it;
- the sheet's answer came with a party list (-25 05) led by Lan: the quick
  menu's party row opens the party screen, Down and Return open its menu,
  whose "Rời Nhóm" sends -25 02 00 07 (the own id);
- the server answers with page 0 of player list 4: Return opens its menu,
  whose "Trang sau" asks for -30 03 04 01;
- the server answers with a dungeon ready check (-74 00), shown without a
  tap: Return takes "Sẵn sàng", -74 01 and the check's id.

Screenshots of the friend list, the sheet, the party screen, the player
list and the ready check are kept in the artifacts folder for a look."""

import os
import struct
import sys
import time

from harness import (QUICK_MENU_BUTTON, Screen, chat_button_picture, enter_world_hud, frames_of, play_in_world,
                     press_key, quick_menu_picture, rgb, scenario_file, shade, tap, wait_for)

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402
import social_messages as social  # noqa: E402

TITLE_BAND = shade(rgb(0xF3B74E))  # the title band of a list, the sheet's name bar
RANK_CELL = shade(rgb(0x8F7C5C))   # the inner cells of a server player list's rows
# The friend list: 200 x 180 at (20, 20), its title band from x 40 to 200
# at y 30 to 46; rows 34 high from y 45, tapped at x 120.
FRIEND_TITLE = [(45, 38), (195, 38)]
ROW_X = 120
# The sheet of another player: 160 wide at (40, 40); its name bar from x 60
# to 180 at y 20 to 36, above the friend list's band; its X at (180, 28).
SHEET_BAR = [(65, 24), (175, 24)]
SHEET_CLOSE = (180, 28)
FRIEND_CLOSE = (200, 38)
# The party screen and the ready check: 180 x 180 at (30, 20), the band
# from x 50 to 190.
PARTY_TITLE = [(55, 38), (185, 38)]
# The player list: 200 x 180 at (20, 20), the first row's cells from y 55.
PLAYER_CELLS = [(55, 78), (185, 78)]
# Rows of the quick menu before its party row.
PARTY_ROW = 9


def row_y(row):
    return 45 + 34 * row + 17


def utf(text):
    data = text.encode("utf-8")
    return struct.pack(">H", len(data)) + data


def open_quick_menu(window):
    x, y, w, h = QUICK_MENU_BUTTON
    tap(window, x + w // 2, y + h // 2)
    time.sleep(1.0)  # it slides in


def friend_list(checks, server, window, screen):
    open_quick_menu(window)
    press_key(window, "Return")
    time.sleep(0.5)
    press_key(window, "Return")
    asked = wait_for(lambda: "0200000000" in frames_of(server, -29))
    checks.expect(asked, "the quick menu's friend-list entry asks for the friend list")
    shown = wait_for(lambda: screen.shows(FRIEND_TITLE, TITLE_BAND))
    checks.expect(shown, "the server's friends show in the friend list")
    screen.keep("social-friends.png")
    if not shown:
        return False
    minh_id = social.FRIENDS[1][0]
    tap(window, ROW_X, row_y(1))
    time.sleep(0.5)
    press_key(window, "Down")
    press_key(window, "Down")
    press_key(window, "Return")
    removed = wait_for(lambda: "01%08x" % minh_id in frames_of(server, -29))
    checks.expect(removed, "\"Xóa bạn\" on Minh's row sends -29 01 with Minh's id")
    time.sleep(0.5)
    press_key(window, "Return")
    log = wait_for(lambda: len(frames_of(server, -29)) >= 3 and frames_of(server, -29))
    checks.expect(log == ["0200000000", "01%08x" % minh_id, "0200000000"],
                  "removing then refreshing leaves -29 01 <id> then -29 02 00000000 in the log (got %s)" % log)
    return True


def sheet(checks, server, window, screen):
    shown = wait_for(lambda: screen.shows(FRIEND_TITLE, TITLE_BAND))
    tap(window, ROW_X, row_y(0))
    time.sleep(0.5)
    press_key(window, "Return")
    asked = wait_for(lambda: frames_of(server, -42))
    lan = social.FRIENDS[0][1]
    checks.expect(shown and asked == [utf(lan).hex()], "\"Thông tin\" on Lan's row sends -42 \"Lan\" (got %s)" % asked)
    opened = wait_for(lambda: screen.shows(SHEET_BAR, TITLE_BAND))
    checks.expect(opened, "the server's -42 answer opens Lan's sheet")
    screen.keep("social-sheet.png")
    tap(window, *SHEET_CLOSE)
    closed = wait_for(lambda: not screen.shows(SHEET_BAR, TITLE_BAND))
    checks.expect(closed, "the sheet's X closes it")
    tap(window, *FRIEND_CLOSE)
    back = wait_for(lambda: not screen.shows(FRIEND_TITLE, TITLE_BAND))
    checks.expect(back, "the friend list's X goes back to the game")
    return bool(opened and back)


def party_and_lists(checks, server, window, screen):
    open_quick_menu(window)
    for _ in range(PARTY_ROW):
        press_key(window, "Down")
    press_key(window, "Return")
    party = wait_for(lambda: screen.shows(PARTY_TITLE, TITLE_BAND))
    checks.expect(party, "the quick menu's party row opens the party screen")
    screen.keep("social-party.png")
    press_key(window, "Down")
    press_key(window, "Return")
    time.sleep(0.5)
    press_key(window, "Return")
    left = wait_for(lambda: frames_of(server, -25))
    checks.expect(left == ["02%04x" % social.OWN_ID], "\"Rời Nhóm\" sends -25 02 with the own id (got %s)" % left)

    players = wait_for(lambda: screen.shows(PLAYER_CELLS, RANK_CELL))
    checks.expect(players, "the server's player list shows its rows")
    screen.keep("social-players.png")
    press_key(window, "Return")
    time.sleep(0.5)
    press_key(window, "Return")
    paged = wait_for(lambda: frames_of(server, -30))
    checks.expect(paged == ["030401"], "\"Trang sau\" asks for -30 03 04 01 (got %s)" % paged)

    check = wait_for(lambda: screen.shows(PARTY_TITLE, TITLE_BAND) and not screen.shows(PLAYER_CELLS, RANK_CELL))
    checks.expect(check, "the dungeon ready check shows without a tap")
    screen.keep("social-dungeon.png")
    press_key(window, "Return")
    ready = wait_for(lambda: frames_of(server, -74))
    checks.expect(ready == ["01%04x" % social.DUNGEON_LIST_ID],
                  "\"Sẵn sàng\" sends -74 01 with the check's id (got %s)" % ready)


def play(args, checks, server, client, folder):
    shot = os.path.join(folder.path, "lists.png")
    window = enter_world_hud(checks, client, server, shot)
    if window is None:
        return
    screen = Screen(client, shot, args.artifacts)
    if friend_list(checks, server, window, screen) and sheet(checks, server, window, screen):
        party_and_lists(checks, server, window, screen)
    checks.expect(client.process.poll() is None, "the client runs on")
    client.close_and_check_exit(checks)


def prepare(folder):
    chat_button_picture(folder)
    quick_menu_picture(folder)


def main():
    play_in_world("social lists", GameServer(scenario_file("social_lists")), "240|220", play, prepare)


main()
