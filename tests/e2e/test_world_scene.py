"""A small world on the world screen (the world_scene program) in a real
window, on both present paths, checked at chosen pixels of a screenshot:
the flat map fill, the stand-in figures, and a ship drawn in depth order
with them: the hull covers the monster standing behind it, and the player
standing in front of it covers the hull."""

from harness import (Checks, check_points, near, on_both_present_paths, parse_args, png, rgb, run_scene,
                     scene_program, shade)

HULL = (120, 70, 30)
MAP = shade(rgb(0x9AC9FF))
MONSTER = shade(rgb(0x7A3B2E))
CLOTH = shade(rgb(0x5A4A9A))


def hull_png():
    """A 60 x 30 hull picture."""
    return png(60, 30, lambda x, y: HULL)


# The 240 x 220 window shows the map's corner. The ship stands at x 162 (12
# ahead of its owner at 150), its hull's bottom at y 162, so the hull covers
# x 132..191, y 132..161. The monster behind it is a 24 x 18 box at x
# 138..161, y 122..139; the player in front has its cloth at x 168..181,
# y 133..151.
POINTS = [
    (5, 5, MAP, "map fill"),
    (230, 210, MAP, "map fill, far corner"),
    (150, 126, MONSTER, "the monster above the hull"),
    (150, 136, HULL, "the hull over the monster behind it"),
    (140, 155, HULL, "the hull"),
    (175, 140, CLOTH, "the player in front over the hull"),
    (60, 125, CLOTH, "the own player"),
    (30, 180, MONSTER, "another monster"),
]


def main():
    args = parse_args()
    program = scene_program(args, "WORLD_SCENE", "world_scene")
    checks = Checks("world scene")

    def inspect(label):
        def check(client, shot):
            check_points(checks, client, shot, label, POINTS, tolerance=2)
        return check

    on_both_present_paths(lambda label, env: run_scene(
        args, checks, program, [], "WorldScene", label,
        ready=lambda client, shot: near(client.pixel(shot, 140, 155), HULL, 2),
        inspect=inspect(label), env=env, shot_name="world",
        files={"Resources/res/x1/test/hull.png": hull_png()}))
    checks.finish()


main()
