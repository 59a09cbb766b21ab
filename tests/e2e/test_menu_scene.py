"""A list menu of four rows over a plain screen (the ui_scene program's
"menu" scene) in a real window, on both present paths, checked at chosen
pixels of a screenshot: the backdrop around it, the low-graphics paper, the
title band, the highlight of the selected first row with its red caption,
the separator lines between the rows, the dark captions of the other rows
and the close button's picture on the title band."""

from harness import (Checks, check_points, near, on_both_present_paths, parse_args, png, rgb, run_scene,
                     scene_program, shade, share)

CLOSE_RED, CLOSE_GREEN = (220, 40, 40), (40, 220, 40)


def close_tab_png():
    """The close button's strip: two 18 x 18 frames, red (resting) over green."""
    return png(18, 36, lambda x, y: CLOSE_RED if y < 18 else CLOSE_GREEN)


BACKDROP = shade(rgb(0x203040))
PAPER = shade(rgb(0xAF9169))       # low-graphics paper: panel colour set 3
TITLE_BAND = shade(rgb(0xF3B74E))
HIGHLIGHT = shade(rgb(0xFFF666))
ROW_LINE = shade(rgb(0xD8BA89))

# The 240 x 220 canvas: a 120-wide menu of 32-px rows at x 60, its rows from
# y 50 (box 136 high); the paper from (50, 25) 140 x 171, drawn inset by 4 in
# low-graphics mode; the title band at (70, 33) 100 x 16; the highlight at
# (70, 57) 100 x 24; a separator under rows 0 to 2 at y 83..86 (+32 each);
# the close button centred at (169, 41).
POINTS = [
    (5, 5, BACKDROP, "backdrop above the menu"),
    (30, 110, BACKDROP, "backdrop left of the menu"),
    (120, 210, BACKDROP, "backdrop below the menu"),
    (62, 120, PAPER, "paper left of the rows"),
    (75, 100, PAPER, "paper between two separators"),
    (75, 40, TITLE_BAND, "title band, left of the title"),
    (75, 60, HIGHLIGHT, "highlight of the selected row, left"),
    (165, 78, HIGHLIGHT, "highlight of the selected row, right"),
    (75, 85, ROW_LINE, "separator under the first row"),
    (165, 149, ROW_LINE, "separator under the third row"),
    (75, 181, PAPER, "no separator under the last row"),
    (169, 41, CLOSE_RED, "close button picture, resting frame"),
]

SELECTED_CAPTION = (85, 62, 70, 16)   # x, y, w, h around the first row's caption
OTHER_CAPTION = (80, 94, 80, 16)      # around the second row's caption


def main():
    args = parse_args()
    program = scene_program(args, "UI_SCENE", "ui_scene")
    checks = Checks("menu scene")

    def inspect(label):
        def check(client, shot):
            check_points(checks, client, shot, label, POINTS, tolerance=2)
            red = share(shot, SELECTED_CAPTION, "r > 0.6 && g < 0.35 && b < 0.35 ? 1 : 0")
            checks.expect(0.03 < red < 0.6, "%s: the selected row's caption is red (share %.3f)" % (label, red))
            dark = share(shot, OTHER_CAPTION, "r < 0.3 && g < 0.3 && b < 0.3 ? 1 : 0")
            checks.expect(0.03 < dark < 0.6, "%s: the second row's caption is dark (share %.3f)" % (label, dark))
        return check

    on_both_present_paths(lambda label, env: run_scene(
        args, checks, program, ["menu"], "UiScene", label,
        ready=lambda client, shot: near(client.pixel(shot, 75, 60), HIGHLIGHT, 2),
        inspect=inspect(label), env=env, shot_name="menu",
        files={"Resources/res/x1/point/closetab.png": close_tab_png()}))
    checks.finish()


main()
