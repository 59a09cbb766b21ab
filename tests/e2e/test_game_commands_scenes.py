"""The in-game command scenes in a real window (the ui_scene program's
"game-menu", "server-dialog" and "tutorial-box" scenes), on both present
paths, checked at chosen pixels of a screenshot: the game menu the menu
command opens (title band, the highlighted first row, the paper), a server
dialog of message -11 with its two commands and the close command, and a
tutorial box (white text on the dark panel) with the stand-in pointing hand
at the HUD's chat button."""

from harness import (Checks, check_points, near, on_both_present_paths, parse_args, png, rgb, run_scene,
                     scene_program, shade, share)

BACKDROP = shade(rgb(0x203040))
PAPER = shade(rgb(0xAF9169))        # low-graphics paper: panel colour set 3
TITLE_BAND = shade(rgb(0xF3B74E))
HIGHLIGHT = shade(rgb(0xFFF666))
RIM = shade(rgb(0xFAF3D4))
BUTTON_TOP = shade(rgb(0x87715B))    # upper half of a resting button
BUTTON_BOTTOM = shade(rgb(0x716250))
SELECTED_TOP = shade(rgb(0xD1BA99))  # upper half of the selected button
TUTORIAL_BODY = shade(rgb(0x866C4E))  # panel colour set 4
HAND = (240, 40, 200)

# The 240 x 220 canvas. The game menu: its title band from x 70 at y 40,
# the first row highlighted (y 57..80), paper on both sides of the rows.
MENU_POINTS = [
    (5, 5, BACKDROP, "backdrop above the menu"),
    (30, 110, BACKDROP, "backdrop left of the menu"),
    (75, 40, TITLE_BAND, "title band, left of the title"),
    (165, 40, TITLE_BAND, "title band, right of the title"),
    (70, 60, HIGHLIGHT, "highlight of the first row, left"),
    (170, 75, HIGHLIGHT, "highlight of the first row, right"),
    (50, 100, PAPER, "paper left of the rows"),
    (120, 87, PAPER, "paper under the first row"),
]

# The server dialog: a 200-wide box, rim at x 23 and 217, y 63 and 167;
# "Nhận" selected, "Để sau" resting, the close button in the second row.
DIALOG_POINTS = [
    (22, 100, BACKDROP, "backdrop left of the box"),
    (120, 62, BACKDROP, "backdrop above the box"),
    (23, 100, RIM, "rim, left"),
    (217, 100, RIM, "rim, right"),
    (120, 167, RIM, "rim, bottom"),
    (30, 70, PAPER, "paper before the text"),
    (120, 118, PAPER, "paper between the two button rows"),
    (60, 100, SELECTED_TOP, "first command, selected"),
    (160, 100, BUTTON_TOP, "second command, upper half"),
    (120, 135, BUTTON_TOP, "close command, upper half"),
    (100, 145, BUTTON_BOTTOM, "close command, lower half"),
]

# The tutorial box of the chat step: anchored at (39, 46) beside the chat
# button, 103 wide and five lines of 15 high, the hand centred at (39, 61).
TUTORIAL_POINTS = [
    (20, 150, BACKDROP, "backdrop below"),
    (144, 90, BACKDROP, "backdrop right of the box"),
    (143, 90, RIM, "box rim, right"),
    (90, 122, RIM, "box rim, bottom"),
    (141, 90, TUTORIAL_BODY, "box body, right edge"),
    (140, 60, TUTORIAL_BODY, "box body beside the first line"),
    (36, 58, HAND, "hand, left half"),
    (38, 61, HAND, "hand, centre"),
]

DIALOG_TEXT = (40, 70, 150, 14)     # the text line
TUTORIAL_TEXT = (42, 50, 95, 70)    # the typed lines


def hand_png():
    return png(14, 16, lambda x, y: HAND)


def main():
    args = parse_args()
    program = scene_program(args, "UI_SCENE", "ui_scene")
    checks = Checks("game command scenes")

    def menu_check(label):
        def check(client, shot):
            check_points(checks, client, shot, label, MENU_POINTS, tolerance=2)
            red = share(shot, (62, 60, 110, 18), "r > 0.6 && g < 0.35 && b < 0.35 ? 1 : 0")
            checks.expect(0.03 < red < 0.6, "%s: the first row's caption is red (share %.3f)" % (label, red))
        return check

    def dialog_check(label):
        def check(client, shot):
            check_points(checks, client, shot, label, DIALOG_POINTS, tolerance=2)
            dark = share(shot, DIALOG_TEXT, "intensity < 0.25 ? 1 : 0")
            checks.expect(0.02 < dark < 0.5, "%s: the text is inked (dark share %.3f)" % (label, dark))
        return check

    def tutorial_check(label):
        def check(client, shot):
            check_points(checks, client, shot, label, TUTORIAL_POINTS, tolerance=2)
            light = share(shot, TUTORIAL_TEXT, "intensity > 0.85 ? 1 : 0")
            checks.expect(0.03 < light < 0.5, "%s: white text in the box (light share %.3f)" % (label, light))
        return check

    scenes = [
        ("game-menu", menu_check, lambda client, shot: near(client.pixel(shot, 70, 60), HIGHLIGHT, 2)),
        ("server-dialog", dialog_check, lambda client, shot: client.pixel(shot, 23, 100) == RIM),
        # The hand is drawn from the second painted frame on.
        ("tutorial-box", tutorial_check, lambda client, shot: near(client.pixel(shot, 38, 61), HAND, 2)),
    ]
    for scene, inspect, ready in scenes:
        on_both_present_paths(lambda label, env: run_scene(
            args, checks, program, [scene], "UiScene", "%s-%s" % (scene, label), ready=ready,
            inspect=inspect("%s-%s" % (scene, label)), env=env, shot_name="game-commands",
            files={"Resources/res/x1/interface/hand.png": hand_png()}))
    checks.finish()


main()
