"""A two-button message box over a plain screen (the ui_scene program's
"dialog" scene) in a real window, on both present paths, checked at chosen
pixels of a screenshot: the backdrop around it, the low-graphics paper panel
with its rim, the text lines, and the two buttons with their captions."""

import os
import subprocess
import sys
import time

from harness import Checks, Client, DataFolder, parse_args


def shade(c):
    """A fill colour as drawn: every channel becomes floor(c * 255 / 256)."""
    return tuple(v * 255 // 256 for v in c)


def rgb(value):
    return ((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF)


BACKDROP = shade(rgb(0x203040))
PAPER = shade(rgb(0xAF9169))       # body of panel colour set 3
RIM = shade(rgb(0xFAF3D4))
BUTTON_TOP = shade(rgb(0x87715B))   # upper half of a resting button
BUTTON_BOTTOM = shade(rgb(0x716250))

# The 240 x 220 canvas: a 200-wide box at x 20, its text area from y 85 and
# 80 high (two lines, extra 15, one button row); the paper panel is inset by
# 4 from (20, 80, 200, 90); buttons 68 x 24 centred at (80, 144) and (160, 144).
POINTS = [
    (5, 5, BACKDROP, "backdrop above the box"),
    (120, 75, BACKDROP, "backdrop just above the panel"),
    (10, 120, BACKDROP, "backdrop left of the panel"),
    (23, 120, RIM, "panel rim, left"),
    (217, 120, RIM, "panel rim, right"),
    (216, 120, PAPER, "paper at the right edge of the body"),
    (30, 126, PAPER, "paper between the text and the buttons"),
    (120, 90, PAPER, "paper above the first text line"),
    (190, 126, PAPER, "paper right of the text"),
    (135, 136, BUTTON_TOP, "second button, upper half"),
    (135, 152, BUTTON_BOTTOM, "second button, lower half"),
]

# Dark text (colour 0x131313 drawn anti-aliased) is inked in the rows of the
# two text lines, and the captions put light and dark pixels on the buttons.
TEXT_ROWS = (28, 94, 184, 28)      # x, y, w, h of the text area
CAPTION = (130, 134, 60, 14)       # around the second button's caption


def ink_share(shot, box, threshold):
    """Share of the pixels of the box darker than threshold (0..1 grey)."""
    x, y, w, h = box
    out = subprocess.run(["convert", shot, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                          "-colorspace", "Gray", "-threshold", "%d%%" % int(threshold * 100), "-negate",
                          "-format", "%[fx:mean]", "info:"], capture_output=True, text=True, check=True)
    return float(out.stdout.strip() or 0)


def light_share(shot, box, threshold):
    x, y, w, h = box
    out = subprocess.run(["convert", shot, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                          "-colorspace", "Gray", "-threshold", "%d%%" % int(threshold * 100),
                          "-format", "%[fx:mean]", "info:"], capture_output=True, text=True, check=True)
    return float(out.stdout.strip() or 0)


def run(args, checks, scene, label, env=None):
    folder = DataFolder()
    client = Client(scene, folder, ["dialog"], env=env)
    try:
        window = client.wait_window("UiScene")
        checks.expect(window is not None, "%s: scene window appears" % label)
        if window is None:
            return
        artifacts = args.artifacts or folder.path
        shot = os.path.join(artifacts, "dialog-%s.png" % label)
        # Wait until the box has opened to its full width (bounded: the
        # checks below report a box that never opens).
        for _ in range(40):
            time.sleep(0.25)
            client.screenshot(shot)
            if client.pixel(shot, 23, 120) == RIM:
                break
        for x, y, expected, what in POINTS:
            actual = client.pixel(shot, x, y)
            checks.expect(actual == expected,
                          "%s: %s at (%d, %d) is %s (got %s)" % (label, what, x, y, expected, actual))
        dark = ink_share(shot, TEXT_ROWS, 0.25)
        checks.expect(0.02 < dark < 0.5, "%s: text lines inked (dark share %.3f)" % (label, dark))
        light = light_share(shot, CAPTION, 0.9)
        checks.expect(light > 0.02, "%s: light caption on the button (share %.3f)" % (label, light))
        client.close_window()
        code = client.wait()
        checks.expect(code == 0, "%s: closes with 0 (got %s)" % (label, code))
    finally:
        client.kill()
        folder.remove()


def main():
    args = parse_args()
    scene = os.environ.get("UI_SCENE") or os.path.join(os.path.dirname(args.client), "..", "tests", "ui_scene")
    checks = Checks("dialog scene")
    if not os.path.exists(scene):
        print("FAIL: scene program not found at %s" % scene)
        sys.exit(1)
    run(args, checks, scene, "opengl")
    run(args, checks, scene, "software", env={"GAME_CLIENT_SOFTWARE_SURFACE": "1"})
    checks.finish()


main()
