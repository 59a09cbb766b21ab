"""NPCs, other players, item drops and the giant bosses on the world screen
(the world_others_scene program) in a real window, on both present paths,
checked at chosen pixels of a screenshot: an NPC drawn from its image strip
with its name plate and quest icon, an NPC drawn from character parts with
its plate, a living player drawn from its parts, a dead one as a grave, one
with a monster look between two trees, a drop in the air, landed drops with
their shadows, names and a protection countdown, and the two giant bosses'
info boxes with their bars at the right edge."""

from harness import (Checks, check_points, near, on_both_present_paths, parse_args, png, rgb, run_scene,
                     scene_program, shade)

MAP = shade(rgb(0x9AC9FF))
NPC = (150, 60, 200)
CAP, MIDDLE = (230, 120, 20), (250, 240, 200)
QUEST = (255, 230, 0)
SKIN, HAIR, CLOTH, LEGS = (240, 192, 144), (64, 32, 16), (90, 74, 154), (58, 42, 26)
SWORD, POTION, SHADOW = (192, 192, 192), (220, 30, 60), (48, 80, 128)
BOX, MARKER = (20, 60, 40), (0, 160, 255)
GRAVE, LOOK, TREE_LEFT, TREE_RIGHT = (120, 120, 110), (0, 140, 70), (20, 120, 20), (200, 90, 0)
HP_FILL, HP_BACK = shade(rgb(0xD00020)), shade(rgb(0x532E20))
MP_FILL, MP_BACK = shade(rgb(0x228ED4)), shade(rgb(0x495756))


def solid(w, h, colour):
    return png(w, h, lambda x, y: colour)


def plate():
    return png(51, 15, lambda x, y: CAP if x < 4 or x >= 47 else MIDDLE)


def pictures():
    files = {
        "w_interface/combo.png": plate(),
        "w_interface/shadowsmall.png": solid(16, 6, SHADOW),
        "w_interface/nenfocus.png": solid(76, 36, BOX),
        "interface/quest.png": solid(13, 76, QUEST),
        "point/iconmenu.png": solid(30, 540, MARKER),
        "test/npc.png": solid(20, 60, NPC),
        "test/skin.png": solid(12, 12, SKIN),
        "test/hair.png": solid(14, 5, HAIR),
        "test/cloth.png": solid(16, 14, CLOTH),
        "test/legs.png": solid(12, 14, LEGS),
        "test/sword.png": solid(12, 12, SWORD),
        "test/potion.png": solid(10, 10, POTION),
        "test/look.png": solid(16, 80, LOOK),
        "interface/icondie.png": solid(38, 88, GRAVE),
        "interface/typecay.png": png(10, 30, lambda x, y: TREE_LEFT if y < 10 else TREE_RIGHT),
    }
    return {"Resources/res/x1/" + name: data for name, data in files.items()}


# The 240 x 220 window shows the map's corner (world and screen pixels are
# the same).
# - The image NPC at (40, 100): its 20 x 30 frame at x 30..49, y 70..99; its
#   name baseline at 100 - 30 - 18 = 52, the plate centred at y 58, the left
#   cap from x 3; the quest icon (13 x 19) centred at (30, 39), left of x
#   because the NPC has a quest.
# - The parts NPC at (100, 100), 52 high: body x 92..107, y 70..84; legs
#   x 89..100, y 82..96; head y 58..69; its plate centred at y 36.
# - Players: alive at (150, 110), its body at y 80..93; a grave at (200,
#   160) from x 196 (38 x 42 of its strip standing on y); a monster look at
#   (30, 150), 16 x 16, its trees (10 x 10) centred at y 150 - 8 - 5 = 137,
#   20 pixels to either side.
# - Drops: in the air at (60, 180), no shadow; a landed sword at (110, 190)
#   over its shadow (16 x 6 centred at y 186); a landed potion at (160, 190).
# - Info boxes at x 184..237: Kavro's from y 41, Talmo's from y 69, each with
#   a hit-point bar half full (x 189..210 of 189..232) and a full second bar.
POINTS = [
    (5, 5, MAP, "map fill"),
    (40, 85, NPC, "the NPC drawn from its image strip"),
    (52, 85, MAP, "beside the image NPC"),
    (5, 58, CAP, "the image NPC's plate, left cap"),
    (10, 54, MIDDLE, "the image NPC's plate, middle"),
    (30, 39, QUEST, "the quest icon"),
    (100, 77, CLOTH, "the parts NPC's body"),
    (92, 92, LEGS, "the parts NPC's legs"),
    (100, 66, SKIN, "the parts NPC's head"),
    (64, 36, CAP, "the parts NPC's plate, left cap"),
    (72, 32, MIDDLE, "the parts NPC's plate, middle"),
    (150, 86, CLOTH, "the living player's body"),
    (215, 140, GRAVE, "the grave"),
    (194, 140, MAP, "left of the grave"),
    (30, 142, LOOK, "the monster look"),
    (10, 137, TREE_LEFT, "the tree on the left"),
    (50, 137, TREE_RIGHT, "the tree on the right"),
    (60, 180, SWORD, "the drop in the air"),
    (53, 176, MAP, "no shadow under the drop in the air"),
    (110, 190, SWORD, "the landed sword"),
    (103, 186, SHADOW, "the landed sword's shadow"),
    (160, 190, POTION, "the landed potion"),
    (234, 64, BOX, "Kavro's info box"),
    (195, 56, HP_FILL, "Kavro's first bar, filled half"),
    (225, 56, HP_BACK, "Kavro's first bar, empty half"),
    (230, 61, MP_FILL, "Kavro's second bar, full"),
    (234, 92, BOX, "Talmo's info box"),
    (195, 84, HP_FILL, "Talmo's first bar, filled half"),
    (225, 84, HP_BACK, "Talmo's first bar, empty half"),
    (230, 89, MP_FILL, "Talmo's second bar, full"),
]


def main():
    args = parse_args()
    program = scene_program(args, "WORLD_OTHERS_SCENE", "world_others_scene")
    checks = Checks("world others scene")

    def inspect(label):
        def check(client, shot):
            check_points(checks, client, shot, label, POINTS, tolerance=2)
        return check

    on_both_present_paths(lambda label, env: run_scene(
        args, checks, program, [], "WorldOthersScene", label,
        ready=lambda client, shot: (near(client.pixel(shot, 40, 85), NPC, 2)
                                    and near(client.pixel(shot, 30, 39), QUEST, 2)),
        inspect=inspect(label), env=env, shot_name="world-others", files=pictures()))
    checks.finish()


main()
