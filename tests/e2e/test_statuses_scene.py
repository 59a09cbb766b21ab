"""Statuses and buffs on a dressed figure (the effects_scene program, scene
"statuses") in a real window, on both present paths, checked at chosen
pixels: sheets are numbered strips, frame n in SHEET_FRAMES[n]. The figure stands
at (120, 160), 52 px tall, held at frame 18 of its looks.

Behind the body (back pass), each overdrawn by what is drawn after it:
- buff 2028's back slices (42 px wide, 10 rows, at entry y - 6): the entry
  at y -14 (frame 2) is drawn last, over rows 130..139;
- status 3's back half (45 x 12, frame 0, centred 6 px above its ring at
  y -11) over rows 137..148.
In front of the body (front pass):
- buff 2028's front slices (9 rows at entry y + 3): the entry at y 4
  (frame 0) over rows 158..166, under the pulse's hollow frame;
- status 3's front half (frame 1) centred 6 px below its ring;
- the stun (25 x 12, frame 0) at 3 - 52 px above the feet;
- status 11's two hollow copies (frame 2) 12 px either side at tick 18;
- buff 2042's hollow pulse (57 x 57, frame 0) standing 10 px below the
  feet."""

from harness import (SHEET_FRAMES, Checks, check_points, near, on_both_present_paths, parse_args, run_scene,
                     scene_program)

BACKDROP = (0x20, 0x30, 0x40)

POINTS = [
    (105, 133, SHEET_FRAMES[2], "behind: the highest ring's back slice"),
    (105, 139, SHEET_FRAMES[0], "behind: the falling ring's back half"),
    (105, 152, SHEET_FRAMES[1], "in front: the falling ring's front half"),
    (105, 164, SHEET_FRAMES[0], "in front: the lowest ring's front slice"),
    (120, 107, SHEET_FRAMES[0], "in front: the stun above the head"),
    (97, 140, SHEET_FRAMES[2], "in front: the left spread copy's edge"),
    (93, 140, SHEET_FRAMES[0], "in front: the pulse's edge"),
    (60, 60, BACKDROP, "the backdrop away from the figure"),
]


def main():
    args = parse_args()
    program = scene_program(args, "EFFECTS_SCENE", "effects_scene")
    checks = Checks("statuses scene")

    def inspect(label):
        def check(client, shot):
            check_points(checks, client, shot, label, POINTS, tolerance=3)
        return check

    on_both_present_paths(lambda label, env: run_scene(
        args, checks, program, ["statuses"], "EffectsScene", label,
        ready=lambda client, shot: not near(client.pixel(shot, 120, 115), BACKDROP, 3),
        inspect=inspect(label), env=env, shot_name="statuses"))
    checks.finish()


main()
