"""A fixed scene painted through the game's drawing API (the gfx_scene test
program) in a real window, on both present paths, checked pixel by pixel at
chosen points of a screenshot: fills and alpha fills, an outline, a sprite
untransformed, mirrored and turned, anchored, clipped, and text."""

from harness import (Checks, check_points, on_both_present_paths, parse_args, png, run_scene, scene_program,
                     shade, share)

RED, GREEN, BLUE = (255, 0, 0), (0, 255, 0), (0, 0, 255)
YELLOW, CYAN, MAGENTA = (255, 255, 0), (0, 255, 255), (255, 0, 255)
# The 12 x 8 sprite: 4 x 4 blocks, three across and two down.
BLOCKS = [[RED, GREEN, BLUE], [YELLOW, CYAN, MAGENTA]]


def sprite_png():
    return png(12, 8, lambda x, y: BLOCKS[y // 4][x // 4])


BACKGROUND = shade((0x20, 0x30, 0x40))

# (x, y, expected (r, g, b), tolerance, what)
POINTS = [
    (5, 5, BACKGROUND, 0, "background fill"),
    (15, 15, shade(RED), 0, "red fill"),
    (40, 25, (254, 127, 127), 2, "white at half alpha over red"),
    (60, 35, (143, 151, 159), 2, "white at half alpha over the background"),
    (100, 10, shade(GREEN), 0, "outline corner"),
    (130, 30, shade(GREEN), 0, "outline far corner (w + 1, h + 1)"),
    (115, 20, BACKGROUND, 0, "inside the outline"),
    (131, 30, BACKGROUND, 0, "past the outline"),
    (21, 61, RED, 0, "sprite top-left block"),
    (29, 65, MAGENTA, 0, "sprite bottom-right block"),
    (61, 61, BLUE, 0, "mirrored sprite: right block on the left"),
    (69, 65, YELLOW, 0, "mirrored sprite: bottom-left block on the right"),
    (107, 65, YELLOW, 0, "turned sprite, centred: bottom-left block at the top-left"),
    (113, 74, BLUE, 0, "turned sprite: top-right block at the bottom-right"),
    (105, 65, BACKGROUND, 0, "left of the turned sprite"),
    (129, 53, RED, 0, "translated sprite anchored bottom-right"),
    (139, 59, MAGENTA, 0, "translated sprite, last pixel"),
    (140, 60, BACKGROUND, 0, "the anchor point itself is outside"),
    (21, 91, RED, 0, "clipped sprite, inside"),
    (25, 91, GREEN, 0, "clipped sprite, last column inside"),
    (27, 91, BACKGROUND, 0, "clipped sprite, cut off"),
]


def main():
    args = parse_args()
    program = scene_program(args, "GFX_SCENE", "gfx_scene")
    checks = Checks("drawing")

    def inspect(label):
        def check(client, shot):
            check_points(checks, client, shot, label, POINTS)
            # Text: white glyph pixels between the label's top (y + 5) and its
            # baseline (y + 5 + size), none below the baseline for capitals.
            inked = share(shot, (15, 120, 100, 40), "intensity > 0.9 ? 1 : 0")
            checks.expect(0.02 < inked < 0.5, "%s: text drawn in its box (inked share %.3f)" % (label, inked))
            checks.expect(client.pixel(shot, 25, 147) == BACKGROUND,
                          "%s: nothing below the capitals' baseline" % label)
        return check

    on_both_present_paths(lambda label, env: run_scene(
        args, checks, program, [], "GfxScene", label,
        ready=lambda client, shot: client.pixel(shot, 5, 5) == BACKGROUND,
        inspect=inspect(label), env=env, shot_name="drawing",
        files={"Resources/res/x1/scene/sprite.png": sprite_png()}))
    checks.finish()


main()
