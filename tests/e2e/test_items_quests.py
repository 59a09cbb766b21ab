"""The quest tab against the running client, with the scenario
items_quests.json: the login road and the map change of
world_server_dialogs.json into the world, with the giver NPC (id 31); the
map confirmation (request 0) is answered with the whole quest list (-23
mode 0): two running quests of the giver, 0x0011 and 0x0012, each with its
extra byte 1 and one collect requirement of quest item 0. When the client
cancels quest 0x0012 (-23 02 0012) the server removes it (-23 mode 2) and
reports the collected items (25: item 0, kind 5, 5 of 5).

A person plays it with taps (xdotool): on the HUD's player panel, which
opens the character window (-45); on the quest tab's button; on the second
quest's row twice, the first tap selecting it, the second opening its
dialog; on the dialog's "Hủy Nv". The server's log must hold, byte for
byte, -45 without fields and exactly one -23: 02 0012. Screenshots show the
two quests on the tab, the dialog only after the second tap, then, on a
picture without the dialog (the answer closes it), the progress notice
"Thu thập Ngọc trai: 5/5" in the player notice box over the tab, and the
cancelled quest gone from the tab."""

import os
import shutil
import sys

from harness import (Checks, Client, frames_of, near, parse_args, rgb, scenario_file, shade, share, tap, wait_for,
                     world_folder)

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402

CANCEL_SECOND = "020012"

# The 240 x 220 canvas. The tab area is 225 x 140 at (8, 53); its tab
# column of five 23-px buttons starts at y 78, so the fifth (the quests) is
# centred at (30, 181). The quest list is the panel 155 wide at (53, 85),
# rows 32 tall: the second row answers taps between y 117 and 148 and
# draws its title from x 88 at y 125.
MENU_BUTTON = (40, 20)
QUEST_TAB = (30, 181)
SECOND_ROW = (113, 133)
FIRST_TITLE = (88, 93, 60, 10)
SECOND_TITLE = (88, 125, 60, 10)
PANEL = shade(rgb(0x866C4E))
EMPTY_PANEL = [(58, 160), (205, 160)]
NOT_PANEL = "abs(r - %f) + abs(g - %f) + abs(b - %f) > 0.1" % tuple(c / 255 for c in PANEL)
# The quest dialog: paper over the panel, "Hủy Nv" the left button.
PAPER = shade(rgb(0xAF9169))
DIALOG_POINTS = [(60, 100), (150, 120)]
CANCEL_BUTTON = (80, 150)
# The player notice box stands over the tab paper, under the title bar. Its
# text "Thu thập Ngọc trai: 5/5" runs from about x 95 to 200 on the rows 77
# to 84: ink at both ends of it, plain tab paper beside it.
NOTICE_BOX = (100, 78, 100, 6)
NOTICE_TEXT_ENDS = [(92, 77, 12, 8), (188, 77, 12, 8)]
BESIDE_NOTICE = [(30, 77, 50, 8), (208, 77, 12, 8)]
TAB_PAPER = (0xF8, 0xE4, 0xAD)
BESIDE_TAB_AREA = (20, 100)
NOT_TAB_PAPER = "abs(r - %f) + abs(g - %f) + abs(b - %f) > 0.1" % tuple(c / 255 for c in TAB_PAPER)

# Requests that go on by themselves: pictures, the zone count, position
# reports, stored settings, tables.
IGNORED = {-51, -70, 1, -33, -82, -7, 48}


class Screen:
    def __init__(self, client, path):
        self.client = client
        self.path = path

    def shot(self):
        return self.client.screenshot(self.path)

    def share(self, box, fx):
        self.shot()
        return share(self.path, box, fx)

    def shows(self, points, colour):
        shot = self.shot()
        return all(near(self.client.pixel(shot, x, y), colour, 2) for x, y in points)

    def quest_rows(self):
        """The quest panel shows, with a title on each of its first two rows."""
        return (self.shows(EMPTY_PANEL, PANEL) and share(self.path, FIRST_TITLE, NOT_PANEL) > 0.1
                and share(self.path, SECOND_TITLE, NOT_PANEL) > 0.1)

    def dialog(self):
        return self.shows(DIALOG_POINTS, PAPER)

    def notice_without_dialog(self):
        """One picture with the quest panel back and no dialog paper over it,
        whose notice box holds one line of the notice's length."""
        shot = self.shot()
        if not self.shows(EMPTY_PANEL, PANEL) or any(near(self.client.pixel(shot, x, y), PAPER, 2)
                                                     for x, y in DIALOG_POINTS):
            return False
        return (share(shot, NOTICE_BOX, NOT_TAB_PAPER) > 0.3
                and all(share(shot, box, NOT_TAB_PAPER) > 0.1 for box in NOTICE_TEXT_ENDS)
                and all(share(shot, box, NOT_TAB_PAPER) == 0 for box in BESIDE_NOTICE))


def open_quest_tab(checks, server, window, screen):
    confirmed = wait_for(lambda: frames_of(server, 0), timeout=40)
    checks.expect(confirmed, "the client enters the world and confirms its map")
    if not confirmed:
        return False
    tap(window, *MENU_BUTTON)
    checks.expect(wait_for(lambda: frames_of(server, -45)) == [""],
                  "the HUD's player panel sends -45 with no fields (got %s)" % frames_of(server, -45))
    window_shown = wait_for(lambda: screen.shows([BESIDE_TAB_AREA], TAB_PAPER))
    checks.expect(window_shown, "the character window shows")
    tap(window, *QUEST_TAB)
    shown = wait_for(screen.quest_rows)
    checks.expect(shown, "the quest tab lists both quests")
    return bool(shown)


def cancel_second_quest(checks, server, window, screen, artifacts):
    before = len(server.frames())
    tap(window, *SECOND_ROW)
    checks.expect(wait_for(screen.dialog, timeout=2) is None, "a first tap on the row only selects it")
    tap(window, *SECOND_ROW)
    opened = wait_for(screen.dialog)
    checks.expect(opened, "a second tap on the selected row opens its quest dialog")
    if not opened:
        return False
    if artifacts:
        screen.client.screenshot(os.path.join(artifacts, "quest-dialog.png"))
    tap(window, *CANCEL_BUTTON)
    cancelled = wait_for(lambda: frames_of(server, -23))
    checks.expect(cancelled == [CANCEL_SECOND], "\"Hủy Nv\" sends -23 02 0012 (got %s)" % cancelled)
    asked = [(f["command"], f["payload"]) for f in server.frames()[before:] if f["command"] not in IGNORED]
    checks.expect(asked == [(-23, CANCEL_SECOND)], "the taps send nothing else (got %s)" % asked)
    return True


def notice_and_list(checks, screen, artifacts):
    # Checked on a picture without the dialog, whose paper would otherwise
    # pass for the notice.
    notice = wait_for(screen.notice_without_dialog)
    checks.expect(notice, "the answer closes the quest dialog and the progress notice shows in the player "
                          "notice box over the tab")
    if artifacts and notice:
        shutil.copy(screen.path, os.path.join(artifacts, "quest-notice.png"))
    gone = wait_for(lambda: screen.shows(EMPTY_PANEL, PANEL) and share(screen.path, SECOND_TITLE, NOT_PANEL) == 0)
    checks.expect(gone, "the cancelled quest leaves the tab")
    checks.expect(share(screen.path, FIRST_TITLE, NOT_PANEL) > 0.1, "the other quest stays")


def main():
    args = parse_args()
    checks = Checks("items quests")
    server = GameServer(scenario_file("items_quests"))
    folder = world_folder(server.start(), "240|220")
    client = Client(args.client, folder, ["7|Bot"])
    try:
        window = client.wait_window("Bot7")
        checks.expect(window is not None, "window appears")
        if window is None:
            return
        screen = Screen(client, os.path.join(folder.path, "screen.png"))
        if open_quest_tab(checks, server, window, screen):
            checks.expect(screen.share(NOTICE_BOX, NOT_TAB_PAPER) == 0, "no notice before the progress message")
            if cancel_second_quest(checks, server, window, screen, args.artifacts):
                notice_and_list(checks, screen, args.artifacts)
        checks.expect(client.process.poll() is None, "the client runs on")
        client.close_and_check_exit(checks)
    finally:
        client.kill()
        folder.remove()
        server.stop()
        checks.finish()


main()
