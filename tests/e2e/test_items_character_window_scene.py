"""The character window's bag with a picked cell and its info box (the
ui_scene program's "character_bag" scene) in a real window, checked at
chosen pixels of a screenshot: the icons of the test-made pictures in their
cells, the white outline of the picked cell, the grid lines of the empty
cells, the info box beside the grid once the grid has rested."""

from harness import Checks, check_points, parse_args, png, rgb, run_scene, scene_program, shade

SWORD, POTION = (220, 40, 40), (40, 90, 220)
WHITE = shade(rgb(0xFFFFFF))
GRID_LINE = shade(rgb(0xD6C7B8))
INFO_BODY = shade(rgb(0x5B4A35))

# The 240 x 220 window: the grid of five 28-px cells a row at (60, 85);
# cell i centred at (74 + 28 (i mod 5), 99 + 28 (i div 5)).
POINTS = [
    (74, 99, SWORD, "the first sword's icon in cell 0"),
    (158, 99, POTION, "the potion's icon in cell 3"),
    (89, 100, WHITE, "the picked cell 1: its outline's left side"),
    (116, 160, GRID_LINE, "grid line between the empty cells 11 and 12"),
]


def solid(w, h, colour):
    return png(w, h, lambda x, y: colour)


def main():
    args = parse_args()
    program = scene_program(args, "UI_SCENE", "ui_scene")
    checks = Checks("character window scene")
    files = {"Resources/res/x1/test/sword.png": solid(12, 12, SWORD),
             "Resources/res/x1/test/potion.png": solid(10, 10, POTION)}

    def shown(client, shot):
        return client.pixel(shot, 74, 99) == SWORD and client.pixel(shot, INFO[0], INFO[1]) == INFO_BODY

    def inspect(client, shot):
        check_points(checks, client, shot, "bag", POINTS + [(INFO[0], INFO[1], INFO_BODY, "the info box's body")])

    run_scene(args, checks, program, ["character_bag"], "UiScene", "bag", ready=shown, inspect=inspect,
              files=files, shot_name="character-window")
    checks.finish()


INFO = (225, 140)
main()
