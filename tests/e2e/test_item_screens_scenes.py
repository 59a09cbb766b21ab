"""The item windows the server opens (the ui_scene program's "hair_shop",
"chest", "market" and "auction" scenes, each built from its message) in a
real window, checked at chosen pixels of screenshots.

The hair shop's cells draw the hair parts themselves: a part's picture
(8 x 8, test-made) stands with its top-left corner 8 px left of and 8 px
above the cell's centre, as the standing frame's hair column places it for
the facing-right preview. The chest shows its sword and grid lines for its
ten cells only; the market lists the sword on its weapons tab with the
listing selected and its info box beside; the auction draws its title band,
two lot rows and their item icons."""

from harness import Checks, check_points, near, parse_args, png, rgb, run_scene, scene_program, shade

BLUE_HAIR, RED_HAIR, SWORD = (40, 90, 220), (220, 40, 40), (230, 200, 30)
CELL = shade(rgb(0xAF9169))
GRID_LINE = shade(rgb(0xD6C7B8))
TITLE_BAND = shade(rgb(0xF3B74E))
TITLE_BAR = shade(rgb(0xD8BA89))
LIST = shade(rgb(0x866C4E))
WHITE = shade(rgb(0xFFFFFF))
INFO_BODY = shade(rgb(0x5B4A35))
ROW_BAND = shade(rgb(0xD8BA89))
PAPER = shade(rgb(0xAF9169))

FILES = {"Resources/res/x1/test/hair_blue.png": png(8, 8, lambda x, y: BLUE_HAIR),
         "Resources/res/x1/test/hair_red.png": png(8, 8, lambda x, y: RED_HAIR),
         "Resources/res/x1/test/sword.png": png(12, 12, lambda x, y: SWORD)}

# The 240 x 220 window: the shop grid of 28-px cells from (60, 85), cell i
# centred at (74 + 28 (i mod 5), 99 + 28 (i div 5)); the priced blue hair in
# cell 0 (picked), the owned red hair in cell 1.
HAIR_POINTS = [
    (100, 70, TITLE_BAND, "the shop tab's title band, focused"),
    (66, 91, BLUE_HAIR, "cell 0: the blue hair's top-left corner 8 px left of and above the centre"),
    (73, 98, BLUE_HAIR, "cell 0: the blue hair's bottom-right corner"),
    (65, 91, CELL, "cell 0: nothing left of the hair"),
    (66, 90, CELL, "cell 0: nothing above the hair"),
    (74, 99, CELL, "cell 0: the centre, past the hair"),
    (94, 91, RED_HAIR, "cell 1: the red hair's top-left corner"),
    (101, 98, RED_HAIR, "cell 1: the red hair's bottom-right corner"),
    (102, 99, CELL, "cell 1: the centre, past the hair"),
]
# The same grid over the chest's ten cells: the sword in cell 0, lines
# between the cells of the two rows and under the second, none below.
CHEST_POINTS = [
    (100, 70, TITLE_BAR, "the chest tab's title bar, the tab strip focused"),
    (74, 99, SWORD, "the sword in cell 0"),
    (68, 93, SWORD, "the sword's top-left part"),
    (88, 120, GRID_LINE, "the line between cells 5 and 6"),
    (100, 113, GRID_LINE, "the line under the first row"),
    (116, 141, GRID_LINE, "the line under the second row"),
    (116, 160, CELL, "no line past the chest's ten cells"),
]
# The 360 x 240 window: the listing's row from (51, 40), its sword centred
# at (64, 52); the info box beside the list.
MARKET_POINTS = [
    (60, 15, TITLE_BAND, "the weapons tab's title band"),
    (64, 52, SWORD, "the listed sword"),
    (51, 40, WHITE, "the selected listing's outline"),
    (60, 100, LIST, "the list below its one listing"),
    (250, 90, INFO_BODY, "the listing's info box"),
]
# The 440 x 240 window: the auction box at (94, 20), 252 wide; lot rows of
# 38 from (104, 55), 40 apart, their icons centred at (122, row + 18).
AUCTION_POINTS = [
    (102, 30, PAPER, "the paper above the title band"),
    (130, 85, ROW_BAND, "the first lot's row"),
    (122, 73, SWORD, "the first lot's sword"),
    (110, 110, ROW_BAND, "the second lot's row"),
    (122, 113, SWORD, "the second lot's sword"),
    (250, 150, PAPER, "the paper below the lots"),
]


def main():
    args = parse_args()
    program = scene_program(args, "UI_SCENE", "ui_scene")
    checks = Checks("item screens scenes")
    # Scene, points, the point that shows it is ready.
    scenes = [
        ("hair_shop", HAIR_POINTS, (66, 91, BLUE_HAIR)),
        ("chest", CHEST_POINTS, (74, 99, SWORD)),
        ("market", MARKET_POINTS, (250, 90, INFO_BODY)),
        ("auction", AUCTION_POINTS, (122, 73, SWORD)),
    ]
    for scene, points, (rx, ry, colour) in scenes:
        def ready(client, shot, rx=rx, ry=ry, colour=colour):
            return near(client.pixel(shot, rx, ry), colour, 2)

        def inspect(client, shot, scene=scene, points=points):
            check_points(checks, client, shot, scene, points, tolerance=2)

        run_scene(args, checks, program, [scene], "UiScene", scene, ready=ready, inspect=inspect, files=FILES,
                  shot_name="item-screens")
    checks.finish()


main()
