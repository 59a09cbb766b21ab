"""The three auto-play settings dialogs in a real window (the ui_scene
program's "auto-potion", "auto-pickup" and "auto-attack" scenes) with
stand-in pictures of plain colours, checked at chosen pixels of a
screenshot: the paper and title band, the highlight behind the selected
row, the HP and MP bars filled to their percentages with their icons, the
option icons with the mark under the chosen one, the buff icons with the
switched-off mark and the selection frame, the revive check, and the hint
under each box."""

import struct
import zlib

from harness import Checks, check_points, near, parse_args, rgb, run_scene, scene_program, shade, share

BACKDROP = shade(rgb(0x203040))
PAPER = shade(rgb(0xAF9169))        # low-graphics paper: panel colour set 3
TITLE_BAND = shade(rgb(0xF3B74E))
HIGHLIGHT = shade(rgb(0xFFF666))
HP_FILL, MP_FILL, BAR_BACK = shade(rgb(0xD00020)), shade(rgb(0x228ED4)), shade(rgb(0x5B4A35))

HP_ICON, MP_ICON = (250, 120, 120), (120, 120, 250)
MARK = (40, 200, 200)
OFF, TICK, BOX = (200, 40, 200), (20, 120, 20), (90, 60, 20)
# automphp.png frames 0..8; frame 3 is the mark, frame 4 unused.
FRAMES = [(230, 100, 30), (30, 100, 230), (200, 30, 30), MARK, (0, 0, 0),
          (30, 200, 30), (60, 60, 60), (150, 30, 200), (250, 150, 0)]
SKILLS = {101: (20, 60, 160), 102: (160, 140, 20), 103: (20, 160, 140), 104: (160, 20, 60)}

LIGHT = "intensity > 0.75 ? 1 : 0"
DARK = "intensity < 0.3 ? 1 : 0"


def rgba_png(width, height, colour_at):
    """An RGBA PNG whose pixel (x, y) is colour_at(x, y): (r, g, b) opaque,
    None transparent."""
    def pixel(x, y):
        colour = colour_at(x, y)
        return bytes(colour) + b"\xff" if colour else b"\x00\x00\x00\x00"
    rows = b"".join(b"\x00" + b"".join(pixel(x, y) for x in range(width)) for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def icon_strip(x, y):
    """20 x 20 frames: icons 14 x 14 inside a clear border, the mark whole."""
    frame, inner_y = y // 20, y % 20
    if frame == 3 or (3 <= x < 17 and 3 <= inner_y < 17):
        return FRAMES[frame]
    return None


def pictures():
    files = {
        "interface/automphp.png": rgba_png(20, 180, icon_strip),
        "interface/iconmphp.png": rgba_png(10, 22, lambda x, y: HP_ICON if y < 11 else MP_ICON),
        "interface/check.png": rgba_png(13, 39, lambda x, y: [OFF, (128, 128, 128), TICK][y // 13]),
        "interface/bordercombo.png": rgba_png(16, 16, lambda x, y: BOX),
    }
    for icon, colour in SKILLS.items():
        files["skill/%d.png" % icon] = rgba_png(24, 24, lambda x, y, colour=colour: colour)
    return {"Resources/res/x1/" + name: data for name, data in files.items()}


# 240 x 220. Potions: the box 160 x 160 at (40, 25), its paper inset by 4;
# rows from y 60, 88, 116 (28 high, texts 8 lower); the title band at
# (50, 37); HP 60 % and MP 20 % bars at x 80..169, y 68 and 96, 12 high, the
# icons centred at x 60; priority icons at (125, 129) and (155, 129), the
# second chosen; the hint text centred at (120, 195).
POTION = [
    (5, 5, BACKDROP, "backdrop"),
    (46, 150, PAPER, "paper"),
    (55, 40, TITLE_BAND, "title band"),
    (52, 64, HIGHLIGHT, "highlight behind the HP row"),
    (52, 100, PAPER, "MP row is not highlighted"),
    (60, 74, HP_ICON, "HP icon"),
    (60, 102, MP_ICON, "MP icon"),
    (84, 70, HP_FILL, "HP bar filled at its left"),
    (131, 70, HP_FILL, "HP bar filled up to 54 px (60 %)"),
    (137, 70, BAR_BACK, "HP bar empty past 54 px"),
    (96, 98, MP_FILL, "MP bar filled up to 18 px (20 %)"),
    (100, 98, BAR_BACK, "MP bar empty past 18 px"),
    (125, 129, FRAMES[0], "smaller-potion icon"),
    (155, 129, FRAMES[1], "bigger-potion icon"),
    (146, 129, MARK, "mark under the chosen (bigger) icon"),
    (116, 129, PAPER, "no mark under the other icon"),
]
POTION_TEXTS = [((60, 193, 120, 14), LIGHT, "hint under the box"),
                ((50, 124, 40, 12), DARK, "priority label")]

# Pick-up: the box 210 x 160 at (15, 25); option icons centred at x 100,
# 126, 152, 178 and y 73, 101, 129; potions row (y 88..115) selected.
PICKUP = [
    (25, 40, TITLE_BAND, "title band"),
    (26, 112, HIGHLIGHT, "highlight behind the potion row"),
    (26, 84, PAPER, "item row is not highlighted"),
    (100, 73, FRAMES[5], "items: all"),
    (126, 73, FRAMES[7], "items: purple and above"),
    (152, 73, FRAMES[8], "items: orange and above"),
    (178, 73, FRAMES[6], "items: none"),
    (117, 73, MARK, "mark under the chosen item option"),
    (91, 73, PAPER, "no mark under the other item options"),
    (126, 101, FRAMES[1], "potions: HP only"),
    (152, 101, FRAMES[2], "potions: MP only"),
    (143, 101, MARK, "mark under the chosen potion option"),
    (117, 101, HIGHLIGHT, "no mark under the other potion options"),
    (100, 129, FRAMES[5], "gold: all"),
    (126, 129, FRAMES[6], "gold: none"),
    (152, 129, PAPER, "gold has no third option"),
    (91, 129, MARK, "mark under the chosen gold option"),
]
PICKUP_TEXTS = [((30, 66, 55, 12), DARK, "item label"),
                ((50, 193, 140, 14), LIGHT, "hint under the box")]

# Attack: four buffs make the box 180 x 188 at (30, 11); the mode row from
# y 46, the buff rows from 74 (two icon lines centred at y 87 and 115, icons
# at x 105, 137, 169, 24 px wide), the revive row from 130 with its box at
# (50, 143); the title band from y 23.
ATTACK = [
    (45, 26, TITLE_BAND, "title band"),
    (40, 125, HIGHLIGHT, "highlight behind both buff lines"),
    (40, 70, PAPER, "mode row is not highlighted"),
    (105, 87, SKILLS[101], "first buff icon"),
    (137, 87, SKILLS[102], "second buff icon"),
    (169, 87, OFF, "third buff switched off"),
    (160, 87, SKILLS[103], "third buff's icon around the mark"),
    (105, 115, SKILLS[104], "fourth buff on the second line"),
    (124, 87, (255, 255, 255), 40, "white frame around the selected buff"),
    (125, 87, (0, 0, 0), 40, "black frame inside it"),
    (94, 87, SKILLS[101], "no frame around the first buff"),
    (43, 136, BOX, "revive box"),
    (50, 143, TICK, "revive ticked"),
]
ATTACK_TEXTS = [((40, 54, 140, 12), DARK, "mode row text"),
                ((60, 138, 100, 12), DARK, "revive label"),
                ((50, 204, 140, 13), LIGHT, "hint under the box")]


def main():
    args = parse_args()
    program = scene_program(args, "UI_SCENE", "ui_scene")
    checks = Checks("auto-play scenes")
    files = pictures()
    scenes = [
        ("auto-potion", POTION, POTION_TEXTS, (55, 40, TITLE_BAND)),
        ("auto-pickup", PICKUP, PICKUP_TEXTS, (25, 40, TITLE_BAND)),
        ("auto-attack", ATTACK, ATTACK_TEXTS, (45, 26, TITLE_BAND)),
    ]
    for name, points, texts, ready_point in scenes:
        def inspect(client, shot, name=name, points=points, texts=texts):
            check_points(checks, client, shot, name, points, tolerance=2)
            for box, fx, what in texts:
                value = share(shot, box, fx)
                checks.expect(value > 0.02, "%s: %s is drawn (share %.3f)" % (name, what, value))

        x, y, colour = ready_point
        run_scene(args, checks, program, [name], "UiScene", name,
                  ready=lambda client, shot, x=x, y=y, colour=colour: near(client.pixel(shot, x, y), colour, 2),
                  inspect=inspect, files=files, shot_name="auto")
    checks.finish()


main()
