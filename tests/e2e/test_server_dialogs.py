"""Server dialogs, NPC menus and help pages, then the game screen's own
commands, end to end, with the scenario world_server_dialogs.json: the map
change of map_change_fixture.json into the world, the own player's sheet
and details (out of PK mode), an NPC; the map confirmation (request 0) is
answered with a server notice (-31) and a server dialog (-11 kind 0) of two
commands. Each choice the client sends back brings the next server
message: a shop menu (-20 type 0), a timed box (-11 kind 3, two seconds)
and an NPC talk menu (-20 type 2), then the NPC's help text of two pages
(-54).

A person plays it with the keyboard and taps: Return takes a dialog's
selected command, the arrows move a menu's selection; a tap on the HUD's
quick-menu button (a stand-in picture) opens the quick menu, a tap on its
menu button (the player panel in the top left corner) performs the game
screen's menu command. What the person sees
is checked on screenshots (paper of the dialog and menu panels, the talk
panel and its buttons), what the server sees in its log, byte for byte:

- the dialog's first command: -11 with the dialog id and the command's row;
- the shop menu's second entry: -20 with the NPC id, the menu id, entry 1;
- the timed box closes by itself, sending nothing;
- the talk menu's first entry: -20 with the NPC id, menu id 5, entry 0;
- the help text: "Tiếp" on the first page only; the second page has no
  "Tiếp"; nothing is sent while reading;
- the quick menu's flag list, its PK entry: 14 FF 00 (PK mode off, as
  the player was out of it);
- the HUD's menu button: -45 with no fields (the character tabs).

Screenshots of the server dialog, the shop menu and the quick menu are kept
in the artifacts folder for a look."""

import os
import sys
import time

from harness import QUICK_MENU_BUTTON, Checks, Client, frames_of, near, parse_args, press_key, quick_menu_picture, \
    rgb, scenario_file, shade, share, tap, wait_for, world_folder, xdotool

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402

DIALOG_ID = 0x0102
FIRST_ROW = 3
NPC_ID = 31
SHOP_MENU, TALK_MENU = 4, 5
# Rows of the quick menu before its flag list (the character has no party
# and no crew).
FLAG_ROW = 7

MAP_FILL = shade(rgb(0x9AC9FF))
PAPER = shade(rgb(0xAF9169))      # low-graphics paper of dialogs and menus
TALK_BODY = shade(rgb(0x866C4E))  # the NPC talk panel
IS_TALK_BODY = "abs(r - %f) + abs(g - %f) + abs(b - %f) < 0.03" % tuple(c / 255 for c in TALK_BODY)

# The 240 x 220 canvas. A dialog is 200 wide from x 20 and centred: paper
# left and right of its buttons. A menu is narrower: paper at its sides,
# the map beside it.
DIALOG_POINTS = [(30, 100), (210, 100), (120, 125)]
MENU_POINTS = [(60, 150), (180, 150)]
BESIDE_MENU = (30, 100)
# The talk panel along the bottom: its body, the first of two buttons
# ("Tiếp") and the gap between the two buttons, where a lone centred button
# ("Đóng") stands instead.
TALK_BODY_POINT = (30, 150)
NEXT_BUTTON = (52, 176, 30, 14)
BUTTON_GAP = (117, 176, 5, 14)

# The HUD's menu button: the player panel in the top left corner.
MENU_BUTTON = (40, 20)
# The quick menu's column of captions below its button (no pictures:
# only the captions and its edge differ from the map).
QUICK_MENU_COLUMN = (0, 130, 56, 80)
NOT_MAP = "abs(r - %f) + abs(g - %f) + abs(b - %f) > 0.2" % tuple(c / 255 for c in MAP_FILL)

# Requests that go on by themselves: pictures, the zone count, position
# reports, stored settings, tables.
IGNORED = {-51, -70, 1, -33, -82, -7}


def sent_after(server, command, before):
    """Payloads of that command beyond the first `before` ones."""
    return frames_of(server, command)[before:] or None


class Screen:
    def __init__(self, client, path):
        self.client = client
        self.path = path

    def shot(self):
        return self.client.screenshot(self.path)

    def shows(self, points, colour):
        shot = self.shot()
        return all(near(self.client.pixel(shot, x, y), colour, 2) for x, y in points)

    def talk_share(self, box):
        return share(self.path, box, IS_TALK_BODY)

    def keep(self, artifacts, name):
        if artifacts:
            self.client.screenshot(os.path.join(artifacts, name))


def dialogs_and_menus(args, checks, server, window, screen):
    # The login screens have paper panels of their own: the dialog comes
    # with the answer to the map's confirmation.
    confirmed = wait_for(lambda: frames_of(server, 0), timeout=40)
    checks.expect(confirmed, "the client enters the world and confirms its map")
    if not confirmed:
        return False
    dialog = wait_for(lambda: screen.shows(DIALOG_POINTS, PAPER), timeout=40)
    checks.expect(dialog, "the server dialog shows")
    if not dialog:
        return False
    screen.keep(args.artifacts, "server-dialog.png")
    xdotool("windowfocus", "--sync", window)
    press_key(window, "Return")
    row = wait_for(lambda: frames_of(server, -11))
    checks.expect(row == ["%04x%02x" % (DIALOG_ID, FIRST_ROW)],
                  "the dialog's first command sends -11 with the dialog id and its row (got %s)" % row)

    menu = wait_for(lambda: screen.shows(MENU_POINTS, PAPER) and screen.shows([BESIDE_MENU], MAP_FILL))
    checks.expect(menu, "the shop menu shows and the dialog is gone")
    screen.keep(args.artifacts, "server-menu.png")
    press_key(window, "Down")
    press_key(window, "Return")
    entry = wait_for(lambda: frames_of(server, -20))
    checks.expect(entry == ["%04x%02x01" % (NPC_ID, SHOP_MENU)],
                  "the shop menu's second entry sends -20 with the NPC, the menu and entry 1 (got %s)" % entry)

    timed = wait_for(lambda: screen.shows([BESIDE_MENU], PAPER))
    checks.expect(timed, "the timed box shows")
    gone = wait_for(lambda: screen.shows([BESIDE_MENU], MAP_FILL), timeout=20)
    checks.expect(gone, "the timed box closes by itself")

    talk = wait_for(lambda: screen.shows([TALK_BODY_POINT], TALK_BODY), timeout=30)
    checks.expect(talk, "the NPC talk menu shows")
    if not talk:
        return False
    press_key(window, "Return")
    answer = wait_for(lambda: sent_after(server, -20, 1))
    checks.expect(answer == ["%04x%02x00" % (NPC_ID, TALK_MENU)],
                  "the talk menu's first entry sends -20 with the NPC, menu 5 and entry 0 (got %s)" % answer)
    return True


def help_pages(checks, server, window, screen):
    """First page: "Tiếp" and "Đóng" side by side; second page: "Đóng"
    alone in the middle; nothing goes to the server meanwhile."""
    before = len(server.frames())

    def first_page():
        screen.shot()
        return screen.talk_share(BUTTON_GAP) > 0.9 and screen.talk_share(NEXT_BUTTON) < 0.5

    def second_page():
        screen.shot()
        return screen.talk_share(NEXT_BUTTON) > 0.9 and screen.talk_share(BUTTON_GAP) < 0.5

    shown = wait_for(first_page, timeout=20)
    checks.expect(shown, "the help text's first page shows with \"Tiếp\"")
    if not shown:
        return
    press_key(window, "Return")
    checks.expect(wait_for(second_page), "\"Tiếp\" shows the second page, which has no \"Tiếp\"")
    press_key(window, "Return")
    closed = wait_for(lambda: screen.shows([TALK_BODY_POINT], MAP_FILL))
    checks.expect(closed, "\"Đóng\" closes the help")
    asked = [f for f in server.frames()[before:] if f["command"] not in IGNORED]
    checks.expect(asked == [], "reading the help sends nothing (got %s)" % asked)


def screen_commands(args, checks, server, window, screen):
    x, y, w, h = QUICK_MENU_BUTTON
    tap(window, x + w // 2, y + h // 2)

    def quick_menu():
        screen.shot()
        return share(screen.path, QUICK_MENU_COLUMN, NOT_MAP) > 0.02

    quick = wait_for(quick_menu)
    checks.expect(quick, "a tap on the quick menu's button slides the menu in with its captions")
    time.sleep(0.5)
    screen.keep(args.artifacts, "quick-menu.png")
    for _ in range(FLAG_ROW):
        press_key(window, "Down")
    press_key(window, "Return")
    flags = wait_for(lambda: screen.shows(MENU_POINTS[:1], PAPER))
    checks.expect(flags, "the quick menu's flag row opens the flag list")
    press_key(window, "Down")
    press_key(window, "Return")
    pk = wait_for(lambda: frames_of(server, 14))
    checks.expect(pk == ["ff00"], "its PK entry turns PK mode off: 14 FF 00 (got %s)" % pk)

    tabs_before = len(frames_of(server, -45))
    tap(window, *MENU_BUTTON)
    tabs = wait_for(lambda: sent_after(server, -45, tabs_before))
    checks.expect(tabs == [""], "the HUD's menu button sends -45 with no fields (got %s)" % tabs)


def main():
    args = parse_args()
    checks = Checks("server dialogs")
    server = GameServer(scenario_file("world_server_dialogs"))
    folder = world_folder(server.start(), "240|220")
    quick_menu_picture(folder)
    client = Client(args.client, folder, ["7|Bot"])
    try:
        window = client.wait_window("Bot7")
        checks.expect(window is not None, "window appears")
        if window is None:
            return
        screen = Screen(client, os.path.join(folder.path, "screen.png"))
        if dialogs_and_menus(args, checks, server, window, screen):
            help_pages(checks, server, window, screen)
        screen_commands(args, checks, server, window, screen)
        checks.expect(client.process.poll() is None, "the client runs on")
        client.close_and_check_exit(checks)
    finally:
        client.kill()
        folder.remove()
        server.stop()
        checks.finish()


main()
