"""The enhance screen with its sword in slot 0 and a luck stone in slot 1
(the ui_scene program's "enhance" scene) in a real window, checked at chosen
pixels of a screenshot: the backdrop, the low-graphics paper panel, the
title plate, the bag grid's lines, the slot frames, and the rate line of
slot 0 with the luck bonus, which only shows while slot 0 holds an item."""

from harness import Checks, check_points, parse_args, rgb, run_scene, scene_program, shade, share

BACKDROP = shade(rgb(0x203040))
PAPER = shade(rgb(0xAF9169))
TITLE_PLATE = shade(rgb(0xD8BA89))
GRID_LINE = shade(rgb(0xD6C7B8))
EDGE = shade(rgb(0x6A4B2A))

# The 240 x 220 canvas: the panel is 240 x 170 at (0, 30), its paper from
# y 17 inset by 4; the title plate 120 x 16 at (60, 25); the bag grid at
# (19, 48), cells of 28; the cells of slots 1, 2 and 4 at (171, 62),
# (200, 91) and (142, 91), framed by a dark edge;
# the rate line from (135, 48).
POINTS = [
    (10, 5, BACKDROP, "backdrop above the panel"),
    (62, 35, TITLE_PLATE, "title plate, left end"),
    (47, 60, GRID_LINE, "bag grid: first column line"),
    (60, 76, GRID_LINE, "bag grid: first row line"),
    (10, 150, PAPER, "paper left of the bag"),
    (160, 150, PAPER, "paper under the slots"),
    (171, 70, EDGE, "slot 1's frame, left edge"),
    (200, 105, EDGE, "slot 2's frame, left edge"),
    (142, 105, EDGE, "slot 4's frame, left edge"),
]
RATE_LINE = (135, 48, 100, 14)
SLOT_0 = (173, 93, 24, 24)


def main():
    args = parse_args()
    program = scene_program(args, "UI_SCENE", "ui_scene")
    checks = Checks("upgrade scene")

    def inspect(client, shot):
        check_points(checks, client, shot, "enhance", POINTS)
        inked = share(shot, RATE_LINE, "intensity < 0.3 ? 1 : 0")
        checks.expect(0.03 < inked < 0.6, "enhance: the rate line is written (dark share %.3f)" % inked)
        level = share(shot, SLOT_0, "abs(intensity - %f) > 0.1 ? 1 : 0" % (sum(PAPER) / 765))
        checks.expect(level > 0.02, "enhance: slot 0 shows its item's level (share %.3f)" % level)

    run_scene(args, checks, program, ["enhance"], "UiScene", "enhance",
              ready=lambda client, shot: client.pixel(shot, 62, 35) == TITLE_PLATE,
              inspect=inspect, shot_name="upgrade")
    checks.finish()


main()
