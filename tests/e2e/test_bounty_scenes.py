"""The bounty screens in a real window (the ui_scene program's
"wanted-frame", "wanted-poster" and "bounty-room" scenes), on both present
paths, checked at chosen pixels of screenshots.

The wanted frame is drawn for device type 0 from 18 stand-in pieces, one
plain colour each: corners 0, 2, 4, 6 (15 x 15), top and bottom tiles 1
and 7 (38 x 15), left and right tiles 3 and 5 (15 x 40). The middle poster
of three shows the edge of the poster behind it on both sides. The poster
and the room use stand-in pictures for the poster paper, the single wanted
picture and the room's slot plate, empty slot and timer plate."""

from harness import Checks, check_points, near, on_both_present_paths, parse_args, png, rgb, run_scene, \
    scene_program, shade

BACKDROP = shade(rgb(0x203040))
PIECES = [(200, 40, 40), (40, 200, 40), (40, 40, 200), (200, 200, 40), (200, 40, 200), (40, 200, 200),
          (240, 140, 20), (120, 60, 220)] + [(90, 90, 90)] * 10
PIECE_SIZES = {0: (15, 15), 2: (15, 15), 4: (15, 15), 6: (15, 15), 1: (38, 15), 7: (38, 15), 3: (15, 40),
               5: (15, 40)}
FILL = shade(rgb(0xDBC49F))
BAND = shade(rgb(0xA48266))
PAPER = (230, 210, 160)
WANTED = (150, 110, 80)
PLATE, EMPTY, TIMER = (60, 60, 160), (160, 160, 60), (20, 160, 160)
ROOM_FALLBACK = shade(rgb(0x706354))
BAR = shade(rgb(0xD89840))

# The poster 130 x 154 at (55, 33); the poster behind on the left from
# (47, 30), on the right leftward from (193, 36).
FRAME_POINTS = [
    (60, 38, PIECES[0], "top-left corner"),
    (90, 36, PIECES[1], "top tile"),
    (180, 38, PIECES[2], "top-right corner"),
    (58, 100, PIECES[3], "left tile"),
    (175, 100, PIECES[5], "right tile"),
    (60, 182, PIECES[4], "bottom-left corner"),
    (180, 182, PIECES[6], "bottom-right corner"),
    (100, 180, PIECES[7], "bottom tile"),
    (72, 125, FILL, "paper between the bands"),
    (80, 100, BAND, "portrait band"),
    (50, 40, PIECES[0], "the left poster behind: its corner"),
    (50, 100, PIECES[3], "the left poster behind: its side"),
    (190, 100, PIECES[5], "the right poster behind: its side"),
    (120, 189, PIECES[7], "the right poster behind: its bottom"),
    (30, 100, BACKDROP, "backdrop beside the posters"),
]
# The poster paper at (55, 33), its "Nhận" and "Đóng" on the bottom row.
POSTER_POINTS = [
    (60, 40, PAPER, "poster paper, top left"),
    (180, 180, PAPER, "poster paper, bottom right"),
    (30, 100, BACKDROP, "backdrop beside the poster"),
]
BUTTONS = [(80, 207), (160, 207)]
# The room 240 x 215 at (0, 3): its frame's plain box without pieces from
# (17, 20), the poster at (22, 33), the bar from (26, 191), slot 0 at
# (190, 63) with the timer plate above it at y 35, slot 1 at (190, 128).
ROOM_POINTS = [
    (160, 25, ROOM_FALLBACK, "room box"),
    (30, 40, WANTED, "own poster's picture"),
    (28, 208, BAR, "status bar"),
    (168, 88, PLATE, "slot 0's plate"),
    (174, 31, TIMER, "slot 0's timer plate"),
    (190, 128, EMPTY, "slot 1 empty"),
    (168, 152, PLATE, "slot 1's plate"),
]


def piece(i):
    w, h = PIECE_SIZES.get(i, (2, 2))
    return png(w, h, lambda x, y: PIECES[i])


def pictures():
    files = {"Resources/res/x1/interface/wanted%d.png" % i: piece(i) for i in range(18)}
    files.update({
        "Resources/res/x1/interface/0_demo1.png": png(130, 154, lambda x, y: PAPER),
        "Resources/res/x1/interface/wanted.png": png(130, 154, lambda x, y: WANTED),
        "Resources/res/x1/interface/roomw0.png": png(60, 60, lambda x, y: PLATE),
        "Resources/res/x1/interface/roomw1.png": png(40, 40, lambda x, y: EMPTY),
        "Resources/res/x1/interface/roomw2.png": png(40, 12, lambda x, y: TIMER),
    })
    return files


def main():
    args = parse_args()
    program = scene_program(args, "UI_SCENE", "ui_scene")
    checks = Checks("bounty scenes")

    def points_check(points):
        def make(label):
            def check(client, shot):
                check_points(checks, client, shot, label, points, tolerance=2)
            return check
        return make

    def poster_check(label):
        def check(client, shot):
            check_points(checks, client, shot, label, POSTER_POINTS, tolerance=2)
            for x, y in BUTTONS:
                checks.expect(not near(client.pixel(shot, x - 20, y), BACKDROP, 10),
                              "%s: a button at (%d, %d)" % (label, x, y))
        return check

    scenes = [
        ("wanted-frame", points_check(FRAME_POINTS), (60, 38, PIECES[0])),
        ("wanted-poster", poster_check, (60, 40, PAPER)),
        ("bounty-room", points_check(ROOM_POINTS), (28, 208, BAR)),
    ]
    for scene, inspect, (rx, ry, ready) in scenes:
        on_both_present_paths(lambda label, env: run_scene(
            args, checks, program, [scene], "UiScene", "%s-%s" % (scene, label),
            ready=lambda client, shot: near(client.pixel(shot, rx, ry), ready, 2),
            inspect=inspect("%s-%s" % (scene, label)), env=env, shot_name="bounty", files=pictures()))
    checks.finish()


main()
