"""Monsters and pets on the world screen (the world_monsters_scene program)
in a real window, on both present paths, checked at chosen pixels of a
screenshot: walking monsters drawn from their strips facing left and
mirrored facing right, a lifted monster 30 pixels above the ground, a
tower, the boss aura, the human-drawn monster's figure, and the map fill
where nothing stands. The strips animate, so a monster's body is checked by
the dark third that marks its back, not by its colour."""

from harness import Checks, near, on_both_present_paths, parse_args, rgb, run_scene, scene_program, shade

MAP = shade(rgb(0x9AC9FF))
FIGURE_BODY = (48, 80, 160)
TOWER = (224, 64, 64)


def brightness(colour):
    return sum(colour)


def main():
    args = parse_args()
    program = scene_program(args, "WORLD_MONSTERS_SCENE", "world_monsters_scene")
    checks = Checks("world monsters scene")

    def inspect(label):
        def check(client, shot):
            def pixel(x, y):
                return client.pixel(shot, x, y)

            def expect_colour(x, y, colour, what):
                checks.expect(near(pixel(x, y), colour, 2), "%s: %s at (%d, %d) is %s (got %s)" % (
                    label, what, x, y, colour, pixel(x, y)))

            def expect_back(dark_x, bright_x, y, what):
                dark, bright = pixel(dark_x, y), pixel(bright_x, y)
                checks.expect(brightness(dark) < brightness(bright) and not near(dark, MAP, 8),
                              "%s: %s: back at x %d darker than front at x %d (got %s, %s)" % (
                                  label, what, dark_x, bright_x, dark, bright))

            expect_colour(5, 5, MAP, "map fill")
            # Strips 24 wide, feet at y 45: facing left the back (dark third)
            # is on the left, facing right on the right.
            expect_back(20, 36, 35, "the monster facing left")
            expect_back(90, 74, 35, "the mirrored monster facing right")
            # The lifted monster at (130, 45) stands 30 pixels up: y 0..14.
            expect_back(120, 136, 8, "the lifted monster")
            expect_colour(136, 35, MAP, "nothing where the lifted monster would stand")
            expect_colour(196, 35, TOWER, "the tower's stand frame")
            expect_colour(200, 95, FIGURE_BODY, "the human-drawn monster's figure")
            aura = pixel(40, 113)
            checks.expect(not near(aura, MAP, 8), "%s: the boss aura under the monster (got %s)" % (label, aura))
        return check

    on_both_present_paths(lambda label, env: run_scene(
        args, checks, program, [], "WorldMonstersScene", label,
        ready=lambda client, shot: near(client.pixel(shot, 200, 95), FIGURE_BODY, 2),
        inspect=inspect(label), env=env, shot_name="monsters"))
    checks.finish()


main()
