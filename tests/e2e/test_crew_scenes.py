"""The crew window in a real window (the ui_scene program's "crew-chat",
"crew-info" and "crew-members" scenes) and the master-disciple window
("master-info"), on both present paths, checked at chosen pixels of
screenshots and by the text inked in chosen boxes.

Stand-in pictures give the tab backgrounds (resting above chosen) and
the ten tab icons one plain colour each: the chosen tab shows its chosen
background and the chosen frame of its icon, the others their resting
ones; the section banners are plain colours by row. The chat tab shows the player's own message (its frame in the own colour),
a crew notice and a join request (both in the notice colour); the player
is the captain, so the request carries its "Xem" button; below them the
gift box with its picture and the input field. The information tab shows
the crew's identity section and, below it, its figures, each under its
banner, and the captain's level-up sign beside the figures' title (the
crew may be upgraded); its labels are in the small white font, its values
in the white one and its titles dark. The members tab shows the cards of
the captain "Ta" and of "Bo": the rank title dark in the larger font, the
gift count and the level white. The master-disciple information tab shows
its player and information sections, each under its banner."""

from harness import (Checks, check_points, near, on_both_present_paths, parse_args, png, rgb, run_scene, scene_program,
                     shade, share)

BACKDROP = shade(rgb(0x203040))
TAB_PAPER = shade(rgb(0xF9E5AE))
PANEL = shade(rgb(0x866C4E))        # colour set 4: the tab area and the chosen tab
RESTING_TAB = shade(rgb(0xD89840))  # colour set 1: the gift box, "Xem"
FIELD = shade(rgb(0xF8B060))        # colour set 0: the input field
OWN_FRAME = shade(rgb(0x83AEBF))    # frame kind 1: the player's own message
NOTICE_FRAME = shade(rgb(0xE28C3D))  # frame kind 3: notices, join requests, the identity
FIGURES_FRAME = shade(rgb(0x6397CE))  # frame kind 0: the figures

TAB_RESTING_PIECE, TAB_CHOSEN_PIECE = (180, 40, 40), (40, 40, 180)
GIFT_PICTURE = (40, 200, 90)
LEVEL_UP_SIGN = (230, 60, 200)
ICONS = [(20 * k + 30, 250 - 20 * k, 90 + 15 * k) for k in range(10)]
BANNERS = [(250, 250, 0), (0, 250, 250), (250, 0, 250)]

# The 240 x 220 canvas: the window is 240 x 185 at (0, 18); its tab strip of
# four 48-wide tabs from x 24 at y 24, each a 25 x 19 piece at its left
# and its mirror at its right with the 23 x 16 icon centred on
# (43 + 48 i, 33); its tab area from (29, 47), 182 x 146;
# the chat's gift box 55 x 29 at (29, 165) and its field from x 89.
FRAME = [
    (3, 3, BACKDROP, "backdrop above the window"),
    (14, 100, TAB_PAPER, "paper left of the tab area"),
    (150, 198, PANEL, "tab area below the tab"),
]
CHAT_POINTS = FRAME + [
    (27, 41, TAB_CHOSEN_PIECE, "chosen chat tab's background"),
    (43, 33, ICONS[1], "chosen chat tab's icon"),
    (123, 41, TAB_RESTING_PIECE, "information tab's background, not chosen"),
    (139, 33, ICONS[4], "information tab's resting icon"),
    (205, 55, OWN_FRAME, "frame of the own message"),
    (205, 100, NOTICE_FRAME, "frame of the crew notice"),
    (205, 140, NOTICE_FRAME, "frame of the join request"),
    (64, 153, RESTING_TAB, "the captain's \"Xem\" on the join request"),
    (40, 180, RESTING_TAB, "gift box"),
    (57, 170, GIFT_PICTURE, "gift box's picture, centred above its label"),
    (200, 180, FIELD, "input field"),
]
INFO_POINTS = FRAME + [
    (27, 41, TAB_RESTING_PIECE, "chat tab's background, not chosen"),
    (43, 33, ICONS[0], "chat tab's resting icon"),
    (123, 41, TAB_CHOSEN_PIECE, "chosen information tab's background"),
    (139, 33, ICONS[5], "chosen information tab's icon"),
    (205, 60, NOTICE_FRAME, "identity section"),
    (72, 64, BANNERS[0], "identity section's banner, left half"),
    (168, 64, BANNERS[0], "identity section's banner, mirrored half"),
    (72, 142, BANNERS[1], "figures section's banner"),
    (205, 160, FIGURES_FRAME, "figures section"),
    # Centred at (29 + 182 / 5 x 2 - 6, figures' top 125 + 26).
    (95, 150, LEVEL_UP_SIGN, "the captain's level-up sign"),
]
WHITE_TEXT = "min(r, min(g, b)) > 0.7 ? 1 : 0"
DARK_TEXT = "intensity < 0.3 ? 1 : 0"
# The identity's title centred above its rows; "Tên băng: " from x 31 on
# the first row (y 68), the crew's name right after it.
INFO_TEXTS = [
    ((95, 50, 50, 12), DARK_TEXT, "the identity's title, dark"),
    ((31, 68, 40, 11), WHITE_TEXT, "the label \"Tên băng: \" in white"),
    ((85, 69, 25, 11), WHITE_TEXT, "the crew's name in white"),
]
# The members tab: cards 30 apart from y 47, "Bo" the second. Its rank
# title from x 61 at y 91; drawn in the larger dark font it reaches past x
# 117, where the small one would have ended. The gift count centred on
# x 173 below the gift picture, the level centred on x 198.
MEMBER_POINTS = FRAME + [
    (27, 41, TAB_RESTING_PIECE, "chat tab's background, not chosen"),
    (75, 41, TAB_CHOSEN_PIECE, "chosen members tab's background"),
    (57, 170, PANEL, "the tab area below the two cards"),
]
MEMBER_TEXTS = [
    ((62, 94, 50, 9), DARK_TEXT, "\"Bo\"'s rank title, dark"),
    ((118, 95, 8, 8), DARK_TEXT, "the rank title as wide as the larger font draws it"),
    ((164, 94, 18, 8), WHITE_TEXT, "\"Bo\"'s gift count in white"),
    ((192, 86, 14, 10), WHITE_TEXT, "\"Bo\"'s level in white"),
]
# The master-disciple window has the crew window's geometry; its player
# section from y 47, its information section from y 163.
MASTER_POINTS = [
    (3, 3, BACKDROP, "backdrop above the window"),
    (72, 52, BANNERS[0], "player section's banner"),
    (168, 52, BANNERS[0], "player section's banner, mirrored half"),
    (72, 170, BANNERS[1], "information section's banner"),
]


def pictures():
    return {
        "Resources/res/x1/interface/tabclan.png":
            png(25, 38, lambda x, y: TAB_RESTING_PIECE if y < 19 else TAB_CHOSEN_PIECE),
        "Resources/res/x1/interface/iconclan.png": png(23, 16 * len(ICONS), lambda x, y: ICONS[y // 16]),
        "Resources/res/x1/interface/bannerclan.png": png(51, 20 * len(BANNERS), lambda x, y: BANNERS[y // 20]),
        "Resources/res/x1/interface/donateclan.png": png(20, 14, lambda x, y: GIFT_PICTURE),
        "Resources/res/x1/interface/clanlevelup.png": png(12, 12, lambda x, y: LEVEL_UP_SIGN),
    }


def main():
    args = parse_args()
    program = scene_program(args, "UI_SCENE", "ui_scene")
    checks = Checks("crew scenes")

    def check(label, points, texts):
        def inspect(client, shot):
            check_points(checks, client, shot, label, points, tolerance=2)
            for box, fx, what in texts:
                inked = share(shot, box, fx)
                checks.expect(inked > 0.02, "%s: %s (inked share %.3f)" % (label, what, inked))
        return inspect

    def settled(points):
        # The chat scrolls to its newest line over its first frames.
        return lambda client, shot: all(near(client.pixel(shot, x, y), c, 2) for x, y, c, _ in points)

    scenes = (("crew-chat", CHAT_POINTS, []), ("crew-info", INFO_POINTS, INFO_TEXTS),
              ("crew-members", MEMBER_POINTS, MEMBER_TEXTS), ("master-info", MASTER_POINTS, []))
    for scene, points, texts in scenes:
        on_both_present_paths(lambda label, env: run_scene(
            args, checks, program, [scene], "UiScene", "%s-%s" % (scene, label), ready=settled(points),
            inspect=check("%s-%s" % (scene, label), points, texts), env=env, shot_name="crew",
            files=pictures()))
    checks.finish()


main()
