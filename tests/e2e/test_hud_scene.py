"""The HUD's top layer in a real window (the ui_scene program's three "hud"
scenes), with stand-in pictures of plain colours, checked at chosen pixels
of a screenshot:

- "hud" (240 x 220): the notice strip under the corner buttons with three
  lanes (a named notice with its icon, an event notice with its icon, and a
  notice wider than the lane that has scrolled in from the right), the
  player notice box below them against the right edge, and the map-name
  banner of a level-2 player with its zone line;
- "hud-match" (480 x 320): the PvP match HUD (frames, picture bars with the
  trail and the top-level row, win pips of both scores), a PvP banner, the
  watch panel of map 996 and the event bar;
- "hud-arena" (480 x 320): the arena panel with its icon grid (one icon on
  its first frame) and mark, the revive box under it, three quick-chat lines
  newest lowest, the open crew damage table and the watch-mode columns."""

from harness import (Checks, check_points, near, parse_args, png, rgb, run_scene, scene_program, shade,
                     share)

BACKDROP = shade(rgb(0x203040))
BACK = (70, 45, 25)
FOCUS = (200, 170, 60)
RED_ICON, GREEN_ICON, GREY = (220, 40, 40), (40, 200, 40), (128, 128, 128)
FRAME, HP, TOP_HP, TRAIL = (90, 60, 140), (220, 60, 60), (240, 160, 40), (120, 120, 120)
MP, EMBLEM, BANNER = (60, 120, 230), (230, 230, 230), (250, 130, 0)
UNLIT, SECOND_LIT, FIRST_LIT = (50, 50, 50), (60, 60, 240), (60, 240, 60)
ICON_FIRST, ICON_SECOND = (40, 90, 220), (230, 210, 40)
ARENA, MARK, BORDER = (30, 110, 110), (250, 250, 250), (180, 90, 180)
PANEL = shade(rgb(0x866C4E))        # framed panel, colour set 4
HP_FILL, HP_BACK = shade(rgb(0xD00020)), shade(rgb(0x532E20))
MP_FILL, MP_BACK = shade(rgb(0x228ED4)), shade(rgb(0x495756))
EVENT_FRAME = shade(rgb(0xCBB79E))

LIGHT = "intensity > 0.75 ? 1 : 0"
YELLOW = "r > 0.7 && g > 0.7 && b < 0.45 ? 1 : 0"


def solid(w, h, colour):
    return png(w, h, lambda x, y: colour)


def rows(w, h, colours):
    """Frames stacked downwards, each h / len(colours) high."""
    step = h // len(colours)
    return png(w, h, lambda x, y: colours[y // step])


def pictures():
    files = {
        "w_interface/backinfo.png": solid(140, 20, BACK),
        "w_interface/nenfocus.png": solid(76, 36, FOCUS),
        "interface/nenfocus.png": solid(76, 36, FOCUS),
        # Seven 27-px frames: this client's lane icon is frame 3, the event
        # lane's frame 5.
        "interface/bordernoti3.png": rows(27, 189, [GREY, GREY, GREY, RED_ICON, GREY, GREEN_ICON, GREY]),
        "interface/pvpnew0.png": solid(129, 40, FRAME),
        "interface/pvpnew1.png": rows(87, 27, [HP, TOP_HP, TRAIL]),
        "interface/pvpnew2.png": solid(50, 9, MP),
        "interface/pvpnew3.png": rows(7, 21, [UNLIT, SECOND_LIT, FIRST_LIT]),
        "interface/pvpnew4.png": solid(40, 24, EMBLEM),
        "interface/pvp2.png": solid(100, 30, BANNER),
        "interface/team10.png": solid(140, 60, ARENA),
        "interface/team12.png": solid(16, 16, MARK),
        "interface/border.png": solid(26, 26, BORDER),
    }
    for i in range(6):
        files["interface/team%d.png" % i] = rows(12, 24, [ICON_FIRST, ICON_SECOND])
    return {"Resources/res/x1/" + name: data for name, data in files.items()}


# 240 x 220: the 120-px ticker at (117, 48); the lanes 20 px high from
# y 73 (25 below, the currency strip being shown), 22 px apart; their icons
# centred 4 px left of the lane; the box from y 139 against x 236; the
# banner's focus bar 100 wide centred at x 120, from y 18 to 53.
NOTICES = [
    (5, 5, BACKDROP, "backdrop"),
    (60, 60, BACKDROP, "backdrop left of the lanes"),
    (234, 91, BACK, "named lane, right end"),
    (105, 75, RED_ICON, "named lane's icon"),
    (234, 113, BACK, "event lane, right end"),
    (105, 105, GREEN_ICON, "event lane's icon"),
    (200, 116, BACKDROP, "gap between the second and third lanes"),
    (120, 135, BACK, "third lane, left of its scrolled-in text"),
    (118, 120, BACK, "third lane, left end (no icon)"),
    (232, 156, BACK, "player notice box"),
    (232, 160, BACKDROP, "below the player notice box"),
    (75, 50, FOCUS, "map-name banner, left piece"),
    (165, 20, FOCUS, "map-name banner, right piece"),
    (60, 40, BACKDROP, "left of the banner"),
]
NOTICE_TEXTS = [
    ((85, 22, 70, 14), LIGHT, "map name"),
    ((95, 38, 50, 11), LIGHT, "zone line"),
    ((130, 75, 90, 13), YELLOW, "named notice"),
    ((130, 97, 90, 13), YELLOW, "event notice"),
    ((182, 119, 54, 13), LIGHT, "scrolling notice, entered from the right"),
    ((170, 141, 50, 12), LIGHT, "player notice text"),
]
NOTICE_EMPTY = [((121, 119, 55, 13), LIGHT, "scrolling notice has not reached the left half")]

# 480 x 320: the match HUD centred on x 240 (frames at 156 and 324, y 30),
# left bars at x 130 (HP, 700 of 1000 over a trail of 850) and 133 (MP),
# right bars flipped at 264 and 297; pips 8 px apart from 17 px off centre;
# the PvP banner centred at (240, 80); the watch panel left of x 447 from
# y 42; the event bar at (418, 77).
MATCH = [
    (100, 45, FRAME, "left fighter's frame"),
    (380, 45, FRAME, "right fighter's frame, mirrored"),
    (222, 8, EMBLEM, "match emblem"),
    (133, 20, HP, "left HP fill"),
    (199, 20, TRAIL, "left HP trail"),
    (345, 20, TOP_HP, "right HP of a top-level fighter, from the right end"),
    (136, 32, MP, "left MP"),
    (300, 32, MP, "right MP"),
    (257, 30, FIRST_LIT, "first score, pip 1"),
    (265, 30, FIRST_LIT, "first score, pip 2"),
    (273, 30, UNLIT, "first score, pip 3"),
    (223, 30, SECOND_LIT, "second score, pip 1"),
    (215, 30, UNLIT, "second score, pip 2"),
    (207, 30, UNLIT, "second score, pip 3"),
    (200, 90, BANNER, "PvP banner"),
    (420, 70, PANEL, "watch panel"),
    (410, 70, BACKDROP, "left of the watch panel"),
    (418, 82, EVENT_FRAME, "event bar frame"),
    (421, 86, HP_FILL, "event bar fill"),
    (472, 86, HP_BACK, "event bar background"),
    (240, 200, BACKDROP, "backdrop"),
]
MATCH_TEXTS = [((426, 45, 44, 11), YELLOW, "watch panel text")]

# 480 x 320: the arena panel centred at (240, 34) with its icon grid at
# x 205/240/275 and y 25/41/57, the mark at (180, 26); the revive box from
# (213, 65); the crew table's rows at x 410, y 60/90/120; watch columns at
# x 27 (rows 0 and 1) and, flipped, at x 387 (row 8).
ARENA_POINTS = [
    (300, 60, ARENA, "arena background"),
    (205, 25, ICON_FIRST, "arena icon on its first frame"),
    (240, 41, ICON_SECOND, "arena icon on its second frame"),
    (275, 57, ICON_SECOND, "last arena icon"),
    (180, 26, MARK, "arena mark"),
    (216, 88, FOCUS, "revive box"),
    (418, 82, PANEL, "first crew row"),
    (418, 112, PANEL, "second crew row"),
    (418, 142, PANEL, "third crew row"),
    (412, 152, BACKDROP, "below the crew table"),
    (405, 70, BACKDROP, "left of the crew table"),
    (33, 14, HP_FILL, "left column, HP fill"),
    (90, 25, MP_BACK, "left column, MP background"),
    (8, 20, BORDER, "left column, border"),
    (389, 254, HP_BACK, "right column, HP background on the left"),
    (389, 265, MP_BACK, "right column, MP background on the left"),
    (440, 265, MP_FILL, "right column, MP fill on the right"),
]
ARENA_TEXTS = [
    ((360, 206, 116, 12), LIGHT, "newest quick-chat line, lowest"),
    ((340, 191, 136, 12), YELLOW, "own-team quick-chat line"),
    ((360, 176, 116, 12), LIGHT, "oldest quick-chat line, highest"),
    ((218, 66, 44, 11), YELLOW, "revive text"),
]
ARENA_EMPTY = [((300, 152, 100, 18), LIGHT, "nothing above the oldest quick-chat line")]


def check_texts(checks, shot, label, inked, empty=()):
    for box, fx, what in inked:
        value = share(shot, box, fx)
        checks.expect(value > 0.02, "%s: %s is drawn (share %.3f)" % (label, what, value))
    for box, fx, what in empty:
        value = share(shot, box, fx)
        checks.expect(value < 0.01, "%s: %s (share %.3f)" % (label, what, value))


def main():
    args = parse_args()
    program = scene_program(args, "UI_SCENE", "ui_scene")
    checks = Checks("hud scene")
    files = pictures()
    scenes = [
        ("hud", NOTICES, NOTICE_TEXTS, NOTICE_EMPTY, (234, 91, BACK)),
        ("hud-match", MATCH, MATCH_TEXTS, [], (257, 30, FIRST_LIT)),
        ("hud-arena", ARENA_POINTS, ARENA_TEXTS, ARENA_EMPTY, (300, 60, ARENA)),
    ]
    for name, points, texts, empty, ready_point in scenes:
        def inspect(client, shot, name=name, points=points, texts=texts, empty=empty):
            check_points(checks, client, shot, name, points, tolerance=2)
            check_texts(checks, shot, name, texts, empty)

        x, y, colour = ready_point
        run_scene(args, checks, program, [name], "UiScene", name,
                  ready=lambda client, shot, x=x, y=y, colour=colour: near(client.pixel(shot, x, y), colour, 2),
                  inspect=inspect, files=files, shot_name="hud")
    checks.finish()


main()
