"""The event dialogs in a real window (the ui_scene program's
"top-up-list", "gift-tier-2", "login-grid", "lucky-mid-spin" and
"dice-rolled" scenes), on both present paths, checked at chosen pixels of
screenshots.

The top-up list (200 x 180 at (20, 20)) has three rows with the first one
selected; the tier-2 reveal (160 wide at (40, 31)) draws its banner in the
tier's three blues; the login grid of three cells (166 wide at (37, 57))
highlights its second cell's label bar. The lucky wheel and the dice game
draw stand-in pictures of one colour per frame: mid-spin the wheel's two
halves stand about the spinning hub; after a roll won on "Tài" the "Tài"
box shows its lit frame, the "Xỉu" box its plain one, and the dice their
faces 6 and 6."""

from harness import (Checks, check_points, near, on_both_present_paths, parse_args, png, rgb, run_scene, scene_program,
                     shade)

BACKDROP = shade(rgb(0x203040))
TITLE_BAND = shade(rgb(0xF3B74E))
ROW_BAND = shade(rgb(0xD8BA89))
ROW_STRIP = shade(rgb(0xAF9169))
SELECTION = shade(rgb(0xB62222))
TIER_OUTER = shade(rgb(0x150358))
TIER_MIDDLE = shade(rgb(0x260E85))
TIER_INNER = shade(rgb(0x4021BC))
PLAIN_BAR = shade(rgb(0x7C573C))
LIT_BAR = shade(rgb(0x1FDB46))

# Rows 53 apart from y 75, drawn from x 40 and 160 wide; the selection
# frame one pixel above the first row.
TOP_UP_POINTS = [
    (3, 3, BACKDROP, "backdrop above the list"),
    (45, 40, TITLE_BAND, "title band"),
    (45, 80, ROW_STRIP, "first row's label strip"),
    (137, 121, ROW_BAND, "first row's band, between its cell and button"),
    (137, 174, ROW_BAND, "second row's band"),
    (100, 74, SELECTION, "selection frame over the first row"),
]
# The banner's three bars from (56, 42), (57, 43) and (58, 44).
TIER_POINTS = [
    (3, 3, BACKDROP, "backdrop above the box"),
    (56, 52, TIER_OUTER, "outer bar"),
    (57, 52, TIER_MIDDLE, "middle bar"),
    (62, 52, TIER_INNER, "inner bar"),
]
# Cells centred at x 76, 122 and 168, y 117; label bars from cx - 21 at
# cy + 8, 10 high.
GRID_POINTS = [
    (3, 3, BACKDROP, "backdrop above the grid"),
    (60, 72, TITLE_BAND, "title band"),
    (56, 133, PLAIN_BAR, "first cell's label bar"),
    (102, 133, LIT_BAR, "highlighted second cell's label bar"),
    (148, 133, PLAIN_BAR, "third cell's label bar"),
]

# The stand-in pictures' colours (opaque, drawn as they are).
WHEEL = rgb(0x3A7D44)
IDLE_HUB = rgb(0xD04040)
SPIN_HUB = rgb(0x40A0E0)
SPIN_HUB_LOWER = rgb(0xE0E040)
BOX_COLOURS = [rgb(0x806020), rgb(0xF0A030), rgb(0x205080), rgb(0x30A0F0)]
FACES = [rgb(0x100000 * (i + 1) + 0x40) for i in range(6)]

WHEEL_PICTURES = {
    "Resources/res/x1/interface/lucky0.png": png(190, 190, lambda x, y: WHEEL),
    "Resources/res/x1/interface/lucky3.png": png(33, 33, lambda x, y: IDLE_HUB),
    "Resources/res/x1/interface/lucky4.png": png(33, 66, lambda x, y: SPIN_HUB if y < 33 else SPIN_HUB_LOWER),
}
# Box frames 50 x 40 stacked: "Tài", "Tài" lit, "Xỉu", "Xỉu" lit; dice
# faces 20 x 20 stacked.
DICE_PICTURES = {
    "Resources/res/x1/interface/taixiu.png": png(50, 160, lambda x, y: BOX_COLOURS[y // 40]),
    "Resources/res/x1/interface/xucxac.png": png(20, 120, lambda x, y: FACES[y // 20]),
}
# On the 300 x 250 canvas the wheel's centre is at (120, 137), its halves
# 95 wide on either side.
WHEEL_POINTS = [
    (3, 3, BACKDROP, "backdrop above the panel"),
    (120, 137, SPIN_HUB, "the spinning hub on the centre"),
    (60, 137, WHEEL, "the wheel's left half"),
    (180, 137, WHEEL, "the wheel's right half, mirrored"),
]
# The panel at (20, 18), 260 wide: the "Tài" box centred at (70, 78), the
# "Xỉu" box at (230, 78); the first two dice at (132, 113) and (170, 123).
DICE_POINTS = [
    (3, 3, BACKDROP, "backdrop above the panel"),
    (70, 78, BOX_COLOURS[1], "the winning \"Tài\" box lit"),
    (230, 78, BOX_COLOURS[2], "the \"Xỉu\" box plain"),
    (132, 113, FACES[5], "the first die's face 6"),
    (170, 123, FACES[5], "the second die's face 6"),
]


def main():
    args = parse_args()
    program = scene_program(args, "UI_SCENE", "ui_scene")
    checks = Checks("events scenes")
    # Scene, points, the point that shows it is ready, stand-in pictures.
    scenes = [
        ("top-up-list", TOP_UP_POINTS, (45, 40, TITLE_BAND), None),
        ("gift-tier-2", TIER_POINTS, (62, 52, TIER_INNER), None),
        ("login-grid", GRID_POINTS, (60, 72, TITLE_BAND), None),
        ("lucky-mid-spin", WHEEL_POINTS, (120, 137, SPIN_HUB), WHEEL_PICTURES),
        ("dice-rolled", DICE_POINTS, (70, 78, BOX_COLOURS[1]), DICE_PICTURES),
    ]
    for scene, points, (rx, ry, ready_colour), files in scenes:
        def ready(client, shot, rx=rx, ry=ry, colour=ready_colour):
            return near(client.pixel(shot, rx, ry), colour, 2)

        def inspect(label, points=points):
            return lambda client, shot: check_points(checks, client, shot, label, points, tolerance=2)

        on_both_present_paths(lambda label, env, scene=scene, ready=ready, inspect=inspect, files=files: run_scene(
            args, checks, program, [scene], "UiScene", "%s-%s" % (scene, label), ready=ready,
            inspect=inspect("%s-%s" % (scene, label)), env=env, shot_name="events", files=files))
    checks.finish()


main()
