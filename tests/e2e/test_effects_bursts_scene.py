"""Particle end effects and the upgrade glow in a real window (the
effects_scene program, scene "bursts"), on both present paths, checked at
chosen pixels: sheets are numbered strips, frame n in SHEET_FRAMES[n].

- The spark pop (48) at (40, 50) at tick 4: its 38 x 38 pop at frame 2,
  centred; the sparks fly up and out, so the pop's lower part shows.
- The punch rings (54) at (120, 120) at tick 3: the three first sparks are
  gone, the first ring of twelve stands 76 px out sideways and 46 down,
  at frame 1; the centre is empty.
- The star lines (30) at (40, 150) one tick in: gold and white streaks
  around it, 13 px out or more, so the centre is empty.
- The upgrade sparks (76) at (120, 40) as built: all within 5 px of the
  point, frame 0.
- The departure beam (31) at (215, 70) at tick 7: standing on its point,
  frame 1, over the specks.
- Glows of levels 3, 10, 11 and 15 around 24-pixel icons at x 80, 125,
  170, 215, y 200 (size 20, top-left at x - 10, 190), frame 7 of the
  counter: each trail's head 7 squares along its edge, the outline in the
  band's colour (from level 11 cycling: band 1 at frame 7), and from level
  11 an eighth square at the top-left corner."""

from harness import (SHEET_FRAMES, Checks, check_points, near, on_both_present_paths, parse_args, run_scene,
                     scene_program, share)

BACKDROP = (32, 48, 64)
ICON = (96, 96, 96)
GREEN_HEAD = (40, 247, 54)
GREEN_OUTLINE = (38, 153, 43)
GREEN_TAIL = (33, 198, 44)
RED_HEAD = (246, 4, 55)
RED_OUTLINE = (172, 3, 39)
MIXED_HEAD = (27, 246, 4)


def glow(x, head, outline, corner, level):
    return [
        (x, 200, ICON, "level %d icon" % level),
        (x - 3, 190, head, "level %d first head, 7 along the top" % level),
        (x - 10, 197, head, "level %d second head, 7 down the left" % level),
        (x + 5, 190, outline, "level %d outline" % level),
        (x - 10, 190, corner, "level %d top-left corner" % level),
    ]


POINTS = [
    (40, 62, SHEET_FRAMES[2], "the spark pop at frame 2"),
    (40, 72, BACKDROP, "below the pop"),
    (196, 120, SHEET_FRAMES[1], "the ring's right spark"),
    (120, 166, SHEET_FRAMES[1], "the ring's lowest spark"),
    (44, 120, SHEET_FRAMES[1], "the ring's left spark"),
    (120, 120, BACKDROP, "the ring is hollow"),
    (40, 150, BACKDROP, "the star lines' centre is empty"),
    (120, 40, SHEET_FRAMES[0], "the upgrade sparks at their point"),
    (134, 40, BACKDROP, "no upgrade spark 14 px out"),
    (215, 40, SHEET_FRAMES[1], "the beam at frame 1"),
    (215, 75, BACKDROP, "the beam stands on its point"),
] + glow(80, GREEN_HEAD, GREEN_OUTLINE, GREEN_OUTLINE, 3) \
  + glow(125, RED_HEAD, RED_OUTLINE, RED_OUTLINE, 10) \
  + glow(170, GREEN_HEAD, GREEN_OUTLINE, GREEN_TAIL, 11) \
  + glow(215, MIXED_HEAD, GREEN_OUTLINE, (255, 255, 255), 15)


# Around the star lines, clear of the ring and the icons: gold or white.
STAR_BOX = (0, 136, 40, 48)
STAR_COLOURS = "(r > 0.9 && g > 0.6 && b < 0.35) || (r > 0.9 && g > 0.9 && b > 0.9) ? 1 : 0"


def main():
    args = parse_args()
    program = scene_program(args, "EFFECTS_SCENE", "effects_scene")
    checks = Checks("effects bursts scene")

    def inspect(label):
        def check(client, shot):
            check_points(checks, client, shot, label, POINTS, tolerance=3)
            streaks = share(shot, STAR_BOX, STAR_COLOURS)
            checks.expect(0.003 < streaks < 0.2, "%s: star lines around their centre (share %.3f)" % (label, streaks))
        return check

    on_both_present_paths(lambda label, env: run_scene(
        args, checks, program, ["bursts"], "EffectsScene", label,
        ready=lambda client, shot: near(client.pixel(shot, 120, 40), SHEET_FRAMES[0], 3),
        inspect=inspect(label), env=env, shot_name="bursts"))
    checks.finish()


main()
