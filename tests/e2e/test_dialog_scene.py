"""A two-button message box over a plain screen (the ui_scene program's
"dialog" scene) in a real window, on both present paths, checked at chosen
pixels of a screenshot: the backdrop around it, the low-graphics paper panel
with its rim, the text lines, and the two buttons with their captions."""

from harness import (Checks, check_points, on_both_present_paths, parse_args, rgb, run_scene, scene_program,
                     shade, share)

BACKDROP = shade(rgb(0x203040))
PAPER = shade(rgb(0xAF9169))       # body of panel colour set 3
RIM = shade(rgb(0xFAF3D4))
BUTTON_TOP = shade(rgb(0x87715B))   # upper half of a resting button
BUTTON_BOTTOM = shade(rgb(0x716250))

# The 240 x 220 canvas: a 200-wide box at x 20, its text area from y 85 and
# 80 high (two lines, extra 15, one button row); the paper panel is inset by
# 4 from (20, 80, 200, 90); buttons 68 x 24 centred at (80, 144) and (160, 144).
POINTS = [
    (5, 5, BACKDROP, "backdrop above the box"),
    (120, 75, BACKDROP, "backdrop just above the panel"),
    (10, 120, BACKDROP, "backdrop left of the panel"),
    (23, 120, RIM, "panel rim, left"),
    (217, 120, RIM, "panel rim, right"),
    (216, 120, PAPER, "paper at the right edge of the body"),
    (30, 126, PAPER, "paper between the text and the buttons"),
    (120, 90, PAPER, "paper above the first text line"),
    (190, 126, PAPER, "paper right of the text"),
    (135, 136, BUTTON_TOP, "second button, upper half"),
    (135, 152, BUTTON_BOTTOM, "second button, lower half"),
]

# Dark text (colour 0x131313 drawn anti-aliased) is inked in the rows of the
# two text lines, and the captions put light and dark pixels on the buttons.
TEXT_ROWS = (28, 94, 184, 28)      # x, y, w, h of the text area
CAPTION = (130, 134, 60, 14)       # around the second button's caption



def main():
    args = parse_args()
    program = scene_program(args, "UI_SCENE", "ui_scene")
    checks = Checks("dialog scene")

    def inspect(label):
        def check(client, shot):
            check_points(checks, client, shot, label, POINTS)
            dark = share(shot, TEXT_ROWS, "intensity < 0.25 ? 1 : 0")
            checks.expect(0.02 < dark < 0.5, "%s: text lines inked (dark share %.3f)" % (label, dark))
            light = share(shot, CAPTION, "intensity > 0.9 ? 1 : 0")
            checks.expect(light > 0.02, "%s: light caption on the button (share %.3f)" % (label, light))
        return check

    # Ready once the box has opened to its full width.
    on_both_present_paths(lambda label, env: run_scene(
        args, checks, program, ["dialog"], "UiScene", label,
        ready=lambda client, shot: client.pixel(shot, 23, 120) == RIM,
        inspect=inspect(label), env=env, shot_name="dialog"))
    checks.finish()


main()
