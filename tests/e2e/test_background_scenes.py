"""Backgrounds in a real window, on both present paths (the ui_scene
program's scenes), checked at chosen pixels of a screenshot, with plain
fixture pictures in the data folder:

- "login_backdrop" and "login_backdrop_night": the account screens'
  backdrop on a 320 x 260 screen: the sky, the back and front coast rows, the
  sea strip in one of its two frames, the clouds by day or the stars at
  night, and the coast objects behind and in front;
- "map_background": three map backgrounds side by side under a moving
  camera (hills, sea with its water frames, ice shore): each layer at its
  height and the sky above."""

import subprocess
import time

from harness import (Checks, check_points, near, on_both_present_paths, parse_args, png, rgb, run_scene,
                     scene_program, shade, share)

SKY_PICTURE = (96, 96, 255)
BACK_COAST = (64, 160, 64)
FRONT_COAST = (48, 80, 192)
SEA = ((255, 255, 0), (255, 255, 255))
CLOUD = (255, 32, 32)
STAR = (255, 255, 255)
OBJECTS = {4: (255, 128, 0), 5: (128, 0, 255), 6: (0, 255, 255), 7: (128, 64, 0), 9: (128, 0, 255),
           10: (0, 255, 255)}
HILLS_NEAR = (128, 96, 48)
SEA_FLOOR = (200, 120, 40)
STRIPE = (20, 20, 20)
# Where the sea floor's tile edges pass: x 111..147 as the camera moves.
SEA_FLOOR_ROW = (80, 210, 80, 1)
ICE = (192, 64, 128)


def plain(width, height, colour):
    return png(width, height, lambda x, y: colour)


def bg(name):
    return "Resources/res/x1/bg/%s.png" % name


def backdrop_files():
    files = {bg("sky0"): plain(20, 30, SKY_PICTURE), bg("sky4"): plain(20, 30, SKY_PICTURE),
             bg("star"): plain(5, 60, STAR)}
    for back in ("login1", "login3"):
        files[bg(back)] = plain(96, 30, BACK_COAST)
    for front in ("login0", "login2"):
        files[bg(front)] = plain(48, 60, FRONT_COAST)
    for sea in ("sea0", "sea3"):
        files[bg(sea)] = png(24, 48, lambda x, y: SEA[0] if y < 24 else SEA[1])
    for i in range(3):
        files[bg("cloud%d" % i)] = plain(24, 12, CLOUD)
    for slot, colour in OBJECTS.items():
        files[bg("login%d" % slot)] = plain(8, 8, colour)
    return files


def is_sea(colour):
    return any(near(colour, frame, 2) for frame in SEA)


def exact(colour):
    return "abs(r*255-%d)<3 && abs(g*255-%d)<3 && abs(b*255-%d)<3 ? 1 : 0" % colour


# The 320 x 260 backdrop: sky picture rows -15..14, back coast 21..50, sky
# 51..68, sea 69..92 over the front coast 69..128, sky below but for the
# objects near the bottom; clouds and stars above y 46.
def check_backdrop(checks, label, night):
    sky = shade(rgb(0x467078 if night else 0x9DD2FF))
    points = [(160, 48, BACK_COAST, "back coast"), (160, 60, sky, "sky between the coasts"),
              (160, 110, FRONT_COAST, "front coast under the sea"), (160, 150, sky, "sky below the coast")]
    behind = (OBJECTS[10], OBJECTS[9]) if night else (OBJECTS[6], OBJECTS[5])
    in_front = (OBJECTS[4], OBJECTS[7])

    def check(client, shot):
        check_points(checks, client, shot, label, points, tolerance=2)
        sea = client.pixel(shot, 160, 80)
        checks.expect(is_sea(sea), "%s: the sea strip shows one of its frames (got %s)" % (label, sea))
        sky_marks = share(shot, (0, 0, 320, 46), exact(STAR if night else CLOUD))
        checks.expect(sky_marks > 0, "%s: %s in the sky (share %.4f)" % (label, "stars" if night else "clouds",
                                                                          sky_marks))
        for colour in behind + in_front:
            found = share(shot, (0, 150, 320, 110), exact(colour))
            checks.expect(found > 0, "%s: a coast object of colour %s (share %.4f)" % (label, colour, found))
    return check


# Three thirds of 80 pixels; the camera's y at 20 and the vertical shift 3
# put, on the left (hills), layer 2 at 112..152 and layer 0 at 153..222; in
# the middle (sea), layer 2 at 127..167, the water at 175..198 and the sea
# floor at 199..219; on the right (ice shore), its picture at 140..159 and
# 180..199 with the lower colour from 144 between and below them.
MAP_POINTS = [
    (40, 20, shade(rgb(0x9DD2FF)), "hills: sky"),
    (40, 145, BACK_COAST, "hills: far layer"),
    (40, 200, HILLS_NEAR, "hills: near layer"),
    (120, 20, shade(rgb(0x9DD2FF)), "sea: sky"),
    (120, 150, BACK_COAST, "sea: far layer"),
    (90, 210, SEA_FLOOR, "sea: near layer"),
    (200, 3, shade(rgb(0xA2C9ED)), "ice: sky"),
    (200, 150, ICE, "ice: far layer"),
    (200, 170, shade(rgb(0xD5E5F6)), "ice: band between the layers"),
    (200, 195, ICE, "ice: near layer"),
]


def map_files():
    files = {bg("login1"): plain(96, 41, BACK_COAST), bg("b00"): plain(264, 70, HILLS_NEAR),
             bg("b03"): png(96, 21, lambda x, y: STRIPE if x < 4 else SEA_FLOOR), bg("b121"): plain(124, 20, ICE),
             bg("sea0"): png(24, 48, lambda x, y: SEA[0] if y < 24 else SEA[1])}
    for sky in ("sky0", "sky6"):
        files[bg(sky)] = plain(20, 10, SKY_PICTURE)
    for i in range(3):
        files[bg("cloud%d" % i)] = plain(16, 8, CLOUD)
    return files


def row_bytes(shot, box):
    """The raw RGB bytes of a box of a screenshot."""
    x, y, w, h = box
    return subprocess.run(["convert", shot, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage", "rgb:-"],
                          capture_output=True, check=True).stdout


def check_map(checks, label):
    def check(client, shot):
        check_points(checks, client, shot, label, MAP_POINTS, tolerance=2)
        water = client.pixel(shot, 120, 185)
        checks.expect(is_sea(water), "%s: the water layer shows one of its frames (got %s)" % (label, water))
        # The sea floor's tile edges (a stripe) slide by a sixth of the
        # camera's move: a later screenshot shows them elsewhere.
        first = row_bytes(shot, SEA_FLOOR_ROW)
        later = shot.replace(".png", "-later.png")
        moved = False
        for _ in range(40):
            time.sleep(0.25)
            client.screenshot(later)
            if row_bytes(later, SEA_FLOOR_ROW) != first:
                moved = True
                break
        checks.expect(moved, "%s: the sea floor slides as the camera moves" % label)
    return check


def main():
    args = parse_args()
    program = scene_program(args, "UI_SCENE", "ui_scene")
    checks = Checks("background scenes")

    for scene, night in (("login_backdrop", False), ("login_backdrop_night", True)):
        on_both_present_paths(lambda label, env, scene=scene, night=night: run_scene(
            args, checks, program, [scene], "UiScene", label,
            ready=lambda client, shot: near(client.pixel(shot, 160, 110), FRONT_COAST, 2),
            inspect=check_backdrop(checks, "%s %s" % (scene, label), night), env=env,
            shot_name=scene, files=backdrop_files()))

    on_both_present_paths(lambda label, env: run_scene(
        args, checks, program, ["map_background"], "UiScene", label,
        ready=lambda client, shot: near(client.pixel(shot, 40, 200), HILLS_NEAR, 2),
        inspect=check_map(checks, "map_background %s" % label), env=env, shot_name="map_background",
        files=map_files()))
    checks.finish()


main()
