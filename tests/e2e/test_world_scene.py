"""A small world on the world screen (the world_scene program) in a real
window, on both present paths, checked at chosen pixels of a screenshot:
the flat map fill; characters drawn from their part pictures (the own
player on a large body with its overlay, another player facing right in
front of a ship, the focus facing left, the other two with the simple parts
of their class); monsters and the ship in depth order (the hull covers the
monster behind it, the player in front covers the hull); the PK icon, the
focus marker and the focus bar; and over the world two head portraits and
the own player's preview with the full-set glow behind and in front."""

from harness import (Checks, check_points, near, on_both_present_paths, parse_args, png, rgb, run_scene,
                     scene_program, shade)

HULL = (120, 70, 30)
MAP = shade(rgb(0x9AC9FF))
MONSTER = (122, 59, 46)
SKIN, HAIR, CLOTH, LEGS = (240, 192, 144), (64, 32, 16), (90, 74, 154), (58, 42, 26)
WEAPON, BODY3, BODY4 = (192, 192, 192), (46, 139, 87), (178, 34, 34)
OVERLAY, GLOW_BACK, GLOW_FRONT = (255, 140, 0), (96, 224, 96), (200, 120, 240)
CREW, PK, STAR, MARKER, SHADOW = (0, 192, 192), (255, 64, 64), (255, 230, 0), (250, 200, 40), (48, 80, 128)
BAR_FILL, BAR_BACK = shade(rgb(0xD00020)), shade(rgb(0x502A26))


def solid(w, h, colour):
    return png(w, h, lambda x, y: colour)


def pictures():
    files = {
        "interface/shadowfocus.png": solid(30, 32, MARKER),
        "interface/iconpk.png": solid(12, 72, PK),
        "interface/effitem.png": solid(7, 28, STAR),
        "w_interface/shadow.png": solid(24, 6, SHADOW),
        "test/hull.png": solid(60, 30, HULL),
        "test/skin.png": solid(12, 12, SKIN),
        "test/hair.png": solid(14, 5, HAIR),
        "test/cloth.png": solid(16, 14, CLOTH),
        "test/legs.png": solid(12, 14, LEGS),
        "test/weapon.png": solid(4, 16, WEAPON),
        "test/body3.png": solid(16, 14, BODY3),
        "test/body4.png": solid(16, 14, BODY4),
        "test/overlay.png": solid(10, 40, OVERLAY),
        "test/glow_back.png": solid(36, 150, GLOW_BACK),
        "test/glow_front.png": solid(36, 24, GLOW_FRONT),
        "test/crew.png": solid(8, 8, CREW),
        "test/monster.png": solid(24, 36, MONSTER),
    }
    return {"Resources/res/x1/" + name: data for name, data in files.items()}


# The 240 x 220 window shows the map's corner (world and screen pixels are
# the same). Frame 0 places body, leg, head, hair and weapon at (-8, -30),
# (-11, -18), (-5, -42), (-8, -44), (-15, -39) from the feet, mirrored
# facing right; the stand frames move by one row.
# - The ship stands at x 162, its hull covering x 132..191, y 132..161; the
#   monster behind it, a strip of two 24 x 18 frames, stands at x
#   138..161, y 122..139.
# - The own player at (60, 146): its cloth body at x 52..67, y 116..130; on
#   a large body its head is lifted 6 (x 55..66, y 98..110) and its overlay
#   is centred at (63, 99).
# - The player at (175, 165) facing right: its class-3 body at x 168..183,
#   y 135..149, over the hull; its PK icon centred at (175, 89).
# - The focus at (110, 100): its class-4 body at x 102..117, y 70..84; its
#   marker (30 x 16) centred at (112, 100) under its shadow (24 x 6); its
#   bar 30 x 4 at (95, 44), 60 of 100 filled.
# - Portraits at (20, 60) and mirrored at (50, 60): heads at x 15..26 and
#   44..55, y 18..29, hair at x 12..25 and 45..58, y 16..20.
# - The preview at (210, 70): the glow behind lifted 6 (x 193..228, y 14..63)
#   with its foot rows and the front glow at y 63..70; the body at x
#   202..217, y 40..54.
POINTS = [
    (5, 100, MAP, "map fill, below the player panel"),
    (230, 210, MAP, "map fill, far corner"),
    (150, 126, MONSTER, "the monster above the hull"),
    (150, 136, HULL, "the hull over the monster behind it"),
    (140, 155, HULL, "the hull"),
    (175, 142, BODY3, "the player in front over the hull"),
    (30, 180, MONSTER, "another monster"),
    (60, 124, CLOTH, "the own player's body"),
    (56, 136, LEGS, "the own player's legs"),
    (60, 106, SKIN, "the own player's head, lifted"),
    (46, 115, WEAPON, "the own player's weapon"),
    (63, 95, OVERLAY, "the own player's body overlay"),
    (110, 77, BODY4, "the focus's body"),
    (172, 86, PK, "the PK icon"),
    (98, 104, MARKER, "the focus marker"),
    (112, 99, SHADOW, "the focus's shadow over its marker"),
    (97, 45, BAR_FILL, "the focus bar's fill"),
    (122, 46, BAR_BACK, "the focus bar's empty part"),
    (20, 26, SKIN, "the portrait's head"),
    (14, 17, HAIR, "the portrait's hair"),
    (57, 17, HAIR, "the mirrored portrait's hair"),
    (45, 26, SKIN, "the mirrored portrait's head"),
    (225, 30, GLOW_BACK, "the glow behind the preview"),
    (225, 67, GLOW_FRONT, "the glow in front of the preview"),
    (210, 47, CLOTH, "the preview's body"),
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
        ready=lambda client, shot: (near(client.pixel(shot, 140, 155), HULL, 2)
                                    and near(client.pixel(shot, 225, 30), GLOW_BACK, 2)),
        inspect=inspect(label), env=env, shot_name="world", files=pictures()))
    checks.finish()


main()
