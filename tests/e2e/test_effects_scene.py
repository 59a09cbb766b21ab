"""End effects stopped at chosen ticks (the effects_scene program, scene
"end") in a real window, on both present paths, checked at chosen pixels:
sheets are numbered strips, frame n in SHEET_FRAMES[n].

- The white flash (121) at tick 4 fills the view with its third colour.
- The impact flash (0) at (40, 60), 30 x 50 frames of step 2: frame 1 at
  tick 2, centred (x 25..54, y 35..84).
- The impact with a table (26) at (120, 100), 52 x 60 frames standing on
  the point: at tick 2 its table frame 2 under the previous frame 1,
  mirrored, drawn last (y 40..99).
- The three-layer mark (40) at (200, 40) without a target: at the even
  tick 2 its second sheet (56 x 31 at y + 12), its main frame 3 (32 x 27,
  centred) and over both its 28 x 79 column standing at y + 40.
- The smoke puff (63) with sub-type 3 at (40, 170): grid frame 0 + 3 x 3 = 9
  of 25 x 21 frames at tick 5.
- The rainbow ring (154) at (160, 170) at tick 3: colour 3 of its table,
  its five corners 36 px out, turned by 60 degrees from 270 + 72 i.

Scene "generic": skill effects of the generic kinds over the backdrop,
strips 40 x 40 (strip 1) and 20 x 20 (strip 2):
- the thrown shot (70) at tick 2, still in the hand: strip 1 frame 1
  standing on the caster's centre (40, 50);
- the dropping bolt (280) at tick 3: strip 2 frame 3 on its start
  (40, 130) and strip 1 frame 0 on the target's centre (180, 130);
- sparks (164) thrown right from (60, 180), looked at only.

Scene "tavrin-vosk": a sword storm (283) at tick 27, its caster back home,
and a sea-shot pair (133) mid-flight; looked at only.

Scene "boss-a": the beam (40) from (30, 40) grown to x 138, in three bars
(0xF37A18 six rows from y 37, 0xF3EB0B four from 38, white two from 39);
and the ring burst (229) round (120, 150) at tick 24 with its three rings
out and the caster's glow, frame 4 of its 40 x 40 strip standing 3 px
below the centre.

Scene "classes": an Ilvet storm (140) at tick 33, its cloud at frame 2
standing on (180, 40) and rain below it, and Dreven kick waves (12) in
flight from (40, 170); looked at only.

Scene "boss-b": the lava pillar (171) at x 60 and the blue pillar (169) at
x 170 at tick 18 on an even frame counter, both standing: their outer bars
(0xFF2A00, 0x0637E1) 16 px left of the centre and their inner bars
(0xFFFF7D, 0xFBFEFE) on it.

Scene "boss-c": the beam shot (96) at tick 32 from its root (50, 40) to
the shot at x 135, in three bars (0xF37A18 fourteen rows from y 33,
0xF3EB0B twelve from 34, 0xFDFDFD eight from 36), reaching 10 px behind
the root; and the rings of the special skill 10004 round (120, 170) at
tick 14, looked at only."""

from harness import (SHEET_FRAMES, Checks, check_points, near, on_both_present_paths, parse_args, run_scene,
                     scene_program)

FLASH = (252, 248, 248)
RING = (58, 243, 39)
BACKDROP = (32, 48, 64)

POINTS = [
    (120, 200, FLASH, "the white flash fills the view"),
    (5, 5, FLASH, "the white flash at the corner"),
    (40, 60, SHEET_FRAMES[1], "the impact flash at frame 1"),
    (26, 36, SHEET_FRAMES[1], "the impact flash's corner"),
    (22, 60, FLASH, "left of the impact flash"),
    (120, 70, SHEET_FRAMES[1], "the table impact: previous frame, mirrored, on top"),
    (120, 103, FLASH, "the table impact stands on its point"),
    (185, 40, SHEET_FRAMES[3], "the mark's main frame 3"),
    (200, 40, SHEET_FRAMES[0], "the mark's column over it, standing 40 px below"),
    (175, 62, SHEET_FRAMES[0], "the mark's second sheet under it"),
    (200, 85, FLASH, "below the mark's column"),
    (40, 170, SHEET_FRAMES[9], "the smoke puff's grid frame 9"),
    (190, 152, RING, "the ring's first corner, 36 px out at 330 degrees"),
    (160, 170, FLASH, "the ring is hollow"),
]

GENERIC_POINTS = [
    (40, 30, SHEET_FRAMES[1], "the thrown shot's frame 1 in the hand"),
    (40, 49, SHEET_FRAMES[1], "the thrown shot stands on the caster's centre"),
    (40, 52, BACKDROP, "below the thrown shot"),
    (40, 130, SHEET_FRAMES[3], "the bolt's strip 2 frame 3 on its start"),
    (52, 130, BACKDROP, "right of the bolt's start"),
    (180, 130, SHEET_FRAMES[0], "the bolt's strip 1 frame 0 on the target"),
    (140, 130, BACKDROP, "between the bolt and its target"),
]

BEAM_OUTER = (0xF3, 0x7A, 0x18)
BEAM_MIDDLE = (0xF3, 0xEB, 0x0B)
BEAM_CORE = (255, 255, 255)

BOSS_POINTS = [
    (80, 37, BEAM_OUTER, "the beam's outer bar"),
    (80, 38, BEAM_MIDDLE, "the beam's middle bar"),
    (80, 39, BEAM_CORE, "the beam's white core"),
    (80, 42, BEAM_OUTER, "the beam's outer bar below"),
    (80, 43, BACKDROP, "below the beam"),
    (130, 40, BEAM_CORE, "the beam reaches its head"),
    (150, 40, BACKDROP, "past the beam's head"),
    (120, 140, SHEET_FRAMES[4], "the ring caster's glow, frame 4"),
]

LAVA_OUTER = (0xFF, 0x2A, 0x00)
LAVA_INNER = (0xFF, 0xFF, 0x7D)
BLUE_OUTER = (0x06, 0x37, 0xE1)
BLUE_INNER = (0xFB, 0xFE, 0xFE)

BOSS_B_POINTS = [
    (45, 100, LAVA_OUTER, "the lava pillar's outer bar"),
    (60, 100, LAVA_INNER, "the lava pillar's inner bar"),
    (60, 20, LAVA_INNER, "the lava pillar stands 480 high"),
    (43, 100, BACKDROP, "left of the lava pillar"),
    (155, 100, BLUE_OUTER, "the blue pillar's outer bar"),
    (170, 100, BLUE_INNER, "the blue pillar's inner bar"),
    (187, 100, BACKDROP, "right of the blue pillar"),
]


# The beam shot's core is a shade off white; its outer bars are the beam's.
BOSS_C_CORE = (0xFD, 0xFD, 0xFD)

BOSS_C_POINTS = [
    (90, 33, BEAM_OUTER, "the beam shot's outer bar"),
    (90, 35, BEAM_MIDDLE, "the beam shot's middle bar"),
    (90, 40, BOSS_C_CORE, "the beam shot's core"),
    (90, 46, BEAM_OUTER, "the beam shot's outer bar below"),
    (90, 47, BACKDROP, "below the beam shot"),
    (41, 40, BOSS_C_CORE, "the bars reach behind the root"),
    (38, 40, BACKDROP, "no further than 10 px"),
    (133, 40, BOSS_C_CORE, "the bars reach the shot"),
    (137, 40, BACKDROP, "past the shot"),
]


def main():
    args = parse_args()
    program = scene_program(args, "EFFECTS_SCENE", "effects_scene")
    checks = Checks("effects scene")

    def show(scene, points, ready_point, shot_name):
        x, y, colour = ready_point

        def inspect(label):
            return lambda client, shot: check_points(checks, client, shot, label, points, tolerance=3)

        on_both_present_paths(lambda label, env: run_scene(
            args, checks, program, [scene], "EffectsScene", label,
            ready=lambda client, shot: (not near(client.pixel(shot, x, y), BACKDROP, 3)) if colour is None
            else near(client.pixel(shot, x, y), colour, 3),
            inspect=inspect(label), env=env, shot_name=shot_name))

    show("end", POINTS, (40, 60, SHEET_FRAMES[1]), "effects")
    show("generic", GENERIC_POINTS, (180, 130, SHEET_FRAMES[0]), "effects-generic")
    # A sword storm and sea shots mid-flight: looked at only.
    show("tavrin-vosk", [], (40, 95, None), "effects-tavrin-vosk")
    show("boss-a", BOSS_POINTS, (80, 39, BEAM_CORE), "effects-boss-a")
    # A storm cloud with its rain and kick waves in flight: looked at only.
    show("classes", [], (180, 20, None), "effects-classes")
    show("boss-b", BOSS_B_POINTS, (170, 100, BLUE_INNER), "effects-boss-b")
    show("boss-c", BOSS_C_POINTS, (90, 40, BOSS_C_CORE), "effects-boss-c")
    checks.finish()


main()
