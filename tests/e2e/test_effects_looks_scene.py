"""The server's looks and the floating numbers (the effects_scene program,
scene "looks") in a real window, on both present paths, checked at chosen
pixels; digit fonts are grids whose frame n is SHEET_FRAMES[n].

- A character preview at (40, 100), 62 px tall, carries a two-part
  animation of a 24 x 12 picture (left half ANIM_LEFT, right ANIM_RIGHT):
  its top part at dy -60 mirrored, its bottom part at dy -80 unmirrored;
  every part stands 50 px or more out, so both are lifted 8 px (top at
  y 32..43, bottom at y 12..23, from x 28).
- A decoration of a cached 16 x 16 template on tile (4, 5): (96, 120).
- -125 in style 13 at (160, 30): "5" at x + 13, the minus at x - 13.
- 2,000,000 in style 16 three updates into its count-up at (150, 60): its
  last digit, a 0, at x + 46.
- 2,000,000 counted up at (140, 110), drawn in style 23: "0" at x + 42,
  "2" at x - 52.
- Style 17's one picture at (60, 200).
- Texts of kinds 1, 5 and 10 stand at the right; they are looked at on
  the screenshot."""

from harness import (SHEET_FRAMES, Checks, check_points, near, on_both_present_paths, parse_args, run_scene,
                     scene_program)

ANIM_LEFT = (240, 160, 0)
ANIM_RIGHT = (0, 160, 240)
DECORATION = (192, 128, 64)
BACKDROP = (32, 48, 64)

POINTS = [
    (33, 38, ANIM_RIGHT, "the top part is mirrored"),
    (45, 38, ANIM_LEFT, "the top part's other half"),
    (33, 18, ANIM_LEFT, "the bottom part is not mirrored"),
    (45, 18, ANIM_RIGHT, "the bottom part's other half"),
    (33, 46, BACKDROP, "the top part is lifted 8 px"),
    (100, 125, DECORATION, "the decoration on its tile"),
    (114, 125, BACKDROP, "the decoration's piece is 16 px wide"),
    (173, 30, SHEET_FRAMES[5], "-125: the 5 at x + 13"),
    (147, 30, SHEET_FRAMES[11], "-125: the minus at x - 13"),
    (196, 60, SHEET_FRAMES[0], "the counting number's last digit"),
    (182, 110, SHEET_FRAMES[0], "the counted-up number in style 23: its last 0"),
    (88, 110, SHEET_FRAMES[2], "the counted-up number in style 23: its 2"),
    (60, 200, SHEET_FRAMES[0], "style 17's picture"),
]


def main():
    args = parse_args()
    program = scene_program(args, "EFFECTS_SCENE", "effects_scene")
    checks = Checks("effects looks scene")

    def inspect(label):
        def check(client, shot):
            check_points(checks, client, shot, label, POINTS, tolerance=3)
        return check

    on_both_present_paths(lambda label, env: run_scene(
        args, checks, program, ["looks"], "EffectsScene", label,
        ready=lambda client, shot: near(client.pixel(shot, 100, 125), DECORATION, 3),
        inspect=inspect(label), env=env, shot_name="looks"))
    checks.finish()


main()
