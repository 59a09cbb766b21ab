"""The chat window and the invitation inbox in a real window (the ui_scene
program's "chat-window" and "inbox" scenes), on both present paths, checked
at chosen pixels of screenshots.

The chat window has three tabs: the incoming tab, the chosen private tab
"Lan" with two lines and its input field, and the tab "Minh" whose unread
line makes it blink between two colour sets. The inbox has a read row and
two unread invitations, with stand-in pictures for the kind icons (one
plain colour per frame), the unread mark and the delete button: the first
row has no mark and no delete button, the last no separator."""

from harness import (Checks, check_points, near, on_both_present_paths, parse_args, png, rgb, run_scene,
                     scene_program, shade, share)

BACKDROP = shade(rgb(0x203040))
TAB_PAPER = shade(rgb(0xF9E5AE))
PANEL = shade(rgb(0x866C4E))        # colour set 4: the line area and the chosen tab
FIELD = shade(rgb(0xF8B060))        # colour set 0: the input field
RESTING_TAB = shade(rgb(0xA38F78))  # colour set 2
BLINK_TAB = shade(rgb(0xD89840))    # colour set 1
PAPER = shade(rgb(0xAF9169))        # the list's paper without its pictures
TITLE_BAND = shade(rgb(0xF3B74E))
SEPARATOR = shade(rgb(0xD8BA89))
NEW_MARK = (240, 40, 200)
DELETE = (230, 30, 30)
ICONS = [(90, 90, 90), (40, 200, 90), (0, 0, 0), (40, 90, 220)]

# The 240 x 220 canvas: the window is 225 x 185 at (8, 18); its line area
# from (37, 47), 167 x 146; tabs 16 high at y 22: "Tin đến" 30 wide at x 37,
# the chosen "Lan" 60 wide at x 67, "Minh" 31 wide at x 127; the input
# field 167 x 29 at (37, 163).
CHAT_POINTS = [
    (3, 3, BACKDROP, "backdrop above the window"),
    (20, 100, TAB_PAPER, "paper left of the line area"),
    (200, 120, PANEL, "line area"),
    (190, 178, FIELD, "input field"),
    (60, 37, RESTING_TAB, "first tab, read"),
    (73, 36, PANEL, "chosen tab"),
]
BLINKING = (152, 37)
LINES = (37, 47, 130, 30)

# The inbox: 180 x 180 at (30, 20); rows 34 high from y 55, drawn from x 60.
ROW_Y = [55, 89, 123]
INBOX_POINTS = [
    (3, 3, BACKDROP, "backdrop above the list"),
    (55, 38, TITLE_BAND, "title band, left"),
    (185, 38, TITLE_BAND, "title band, right"),
    (40, 160, PAPER, "paper below the rows"),
    (62, ROW_Y[0] + 20, ICONS[0], "icon of a message row"),
    (62, ROW_Y[1] + 20, ICONS[1], "icon of a friend request"),
    (62, ROW_Y[2] + 20, ICONS[3], "icon of a duel"),
    (78, ROW_Y[0] + 9, ICONS[0], "no unread mark on the read row"),
    (78, ROW_Y[1] + 9, NEW_MARK, "unread mark, second row"),
    (78, ROW_Y[2] + 9, NEW_MARK, "unread mark, third row"),
    (180, ROW_Y[0] + 17, PAPER, "no delete button on the first row"),
    (180, ROW_Y[1] + 17, DELETE, "delete button, second row"),
    (180, ROW_Y[2] + 17, DELETE, "delete button, third row"),
    (120, ROW_Y[0] + 30, SEPARATOR, "separator under the first row"),
    (120, ROW_Y[1] + 30, SEPARATOR, "separator under the second row"),
    (120, ROW_Y[2] + 30, PAPER, "no separator under the last row"),
]


MEDALS = [(250, 200, 0), (190, 190, 200), (200, 120, 60), (90, 60, 200)]
RANK_CELL = shade(rgb(0x8F7C5C))
WHITE = (255, 255, 255)
PROGRESS_FILL = shade(rgb(0x359F2E))
PROGRESS_BACK = shade(rgb(0x133213))

# The party screen: 180 x 180 at (30, 20); rows from (60, 55), 34 high;
# each bar 66 x 6 at 12 below its row's top.
PARTY_TITLE = (55, 38)
BAR_FILLED, BAR_EMPTY, SECOND_BAR = (65, 70), (120, 70), (65, 104)
# The player list: 200 x 180 at (20, 20); rank cells 26 x 27 at x 51, rows
# from y 55; a medal 24 x 24 centred at (64, row + 14).
PLAYER_POINTS = [
    (64, 69, MEDALS[0], "medal of order 0"),
    (64, 103, MEDALS[1], "medal of order 1"),
    (55, 145, RANK_CELL, "no medal for order 10"),
]
# The sheet: 160 wide at (40, 40): its name bar above, the first cell at
# (53, 62), the progress bar 65 x 2 at (91, 93).
SHEET_POINTS = [
    (65, 24, TITLE_BAND, "name bar"),
    (95, 93, PROGRESS_FILL, "progress, filled half"),
    (140, 93, PROGRESS_BACK, "progress, the rest"),
]
CHOSEN_CELL = (54, 75)


def pictures():
    return {
        "Resources/res/x1/interface/new.png": png(8, 8, lambda x, y: NEW_MARK),
        "Resources/res/x1/interface/event.png":
            png(22, 22 * len(ICONS), lambda x, y: ICONS[y // 22]),
        "Resources/res/x1/interface/icondel.png": png(12, 12, lambda x, y: DELETE),
        "Resources/res/x1/interface/icontop.png": png(24, 24 * len(MEDALS), lambda x, y: MEDALS[y // 24]),
    }


def main():
    args = parse_args()
    program = scene_program(args, "UI_SCENE", "ui_scene")
    checks = Checks("social scenes")

    def chat_check(label):
        def check(client, shot):
            check_points(checks, client, shot, label, CHAT_POINTS, tolerance=2)
            light = share(shot, LINES, "intensity > 0.8 ? 1 : 0")
            checks.expect(0.02 < light < 0.5, "%s: the chosen tab's lines are written (share %.3f)" % (label, light))
            seen = set()
            for _ in range(30):
                colour = client.pixel(client.screenshot(shot), *BLINKING)
                seen |= {name for name, expected in (("resting", RESTING_TAB), ("blink", BLINK_TAB))
                         if near(colour, expected, 2)}
                if len(seen) == 2:
                    break
            checks.expect(seen == {"resting", "blink"},
                          "%s: the unread tab blinks between two colour sets (saw %s)" % (label, sorted(seen)))
        return check

    def inbox_check(label):
        def check(client, shot):
            check_points(checks, client, shot, label, INBOX_POINTS, tolerance=2)
        return check

    def party_check(label):
        def check(client, shot):
            filled, empty, second = (client.pixel(shot, *p) for p in (BAR_FILLED, BAR_EMPTY, SECOND_BAR))
            checks.expect(not near(filled, empty, 10), "%s: half the first bar is filled (%s, %s)"
                          % (label, filled, empty))
            checks.expect(near(second, empty, 2), "%s: a bar without a maximum is empty (%s)" % (label, second))
        return check

    def player_check(label):
        def check(client, shot):
            check_points(checks, client, shot, label, PLAYER_POINTS, tolerance=2)
        return check

    def sheet_check(label):
        def check(client, shot):
            check_points(checks, client, shot, label, SHEET_POINTS, tolerance=2)
            checks.expect(near(client.pixel(shot, *CHOSEN_CELL), WHITE, 60),
                          "%s: the chosen cell is outlined in white" % label)
        return check

    scenes = [
        ("chat-window", chat_check, lambda client, shot: near(client.pixel(shot, 190, 178), FIELD, 2)),
        ("inbox", inbox_check, lambda client, shot: near(client.pixel(shot, 55, 38), TITLE_BAND, 2)),
        ("party-screen", party_check, lambda client, shot: near(client.pixel(shot, *PARTY_TITLE), TITLE_BAND, 2)),
        ("player-list", player_check, lambda client, shot: near(client.pixel(shot, 64, 69), MEDALS[0], 2)),
        ("character-sheet", sheet_check, lambda client, shot: near(client.pixel(shot, 65, 24), TITLE_BAND, 2)),
    ]
    for scene, inspect, ready in scenes:
        on_both_present_paths(lambda label, env: run_scene(
            args, checks, program, [scene], "UiScene", "%s-%s" % (scene, label), ready=ready,
            inspect=inspect("%s-%s" % (scene, label)), env=env, shot_name="social", files=pictures()))
    checks.finish()


main()
