"""A list menu of four rows over a plain screen (the ui_scene program's
"menu" scene) in a real window, on both present paths, checked at chosen
pixels of a screenshot: the backdrop around it, the low-graphics paper, the
title band, the highlight of the selected first row with its red caption,
the separator lines between the rows, the dark captions of the other rows
and the close button's picture on the title band."""

import os
import struct
import subprocess
import sys
import time
import zlib

from harness import Checks, Client, DataFolder, parse_args


def shade(c):
    """A fill colour as drawn: every channel becomes floor(c * 255 / 256)."""
    return tuple(v * 255 // 256 for v in c)


def rgb(value):
    return ((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF)


CLOSE_RED, CLOSE_GREEN = (220, 40, 40), (40, 220, 40)


def close_tab_png():
    """The close button's strip: two 18 x 18 frames, red (resting) over green."""
    rows = b""
    for y in range(36):
        colour = CLOSE_RED if y < 18 else CLOSE_GREEN
        rows += b"\x00" + (bytes(colour) + b"\xff") * 18

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 18, 36, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


BACKDROP = shade(rgb(0x203040))
PAPER = shade(rgb(0xAF9169))       # low-graphics paper: panel colour set 3
TITLE_BAND = shade(rgb(0xF3B74E))
HIGHLIGHT = shade(rgb(0xFFF666))
ROW_LINE = shade(rgb(0xD8BA89))

# The 240 x 220 canvas: a 120-wide menu of 32-px rows at x 60, its rows from
# y 50 (box 136 high); the paper from (50, 25) 140 x 171, drawn inset by 4 in
# low-graphics mode; the title band at (70, 33) 100 x 16; the highlight at
# (70, 57) 100 x 24; a separator under rows 0 to 2 at y 83..86 (+32 each);
# the close button centred at (169, 41).
POINTS = [
    (5, 5, BACKDROP, "backdrop above the menu"),
    (30, 110, BACKDROP, "backdrop left of the menu"),
    (120, 210, BACKDROP, "backdrop below the menu"),
    (62, 120, PAPER, "paper left of the rows"),
    (75, 100, PAPER, "paper between two separators"),
    (75, 40, TITLE_BAND, "title band, left of the title"),
    (75, 60, HIGHLIGHT, "highlight of the selected row, left"),
    (165, 78, HIGHLIGHT, "highlight of the selected row, right"),
    (75, 85, ROW_LINE, "separator under the first row"),
    (165, 149, ROW_LINE, "separator under the third row"),
    (75, 181, PAPER, "no separator under the last row"),
    (169, 41, CLOSE_RED, "close button picture, resting frame"),
]

SELECTED_CAPTION = (85, 62, 70, 16)   # x, y, w, h around the first row's caption
OTHER_CAPTION = (80, 94, 80, 16)      # around the second row's caption


def near(actual, expected, tolerance=2):
    return all(abs(a - e) <= tolerance for a, e in zip(actual, expected))


def share(shot, box, fx):
    """Share of the pixels of the box for which the fx expression holds."""
    x, y, w, h = box
    out = subprocess.run(["convert", shot, "-crop", "%dx%d+%d+%d" % (w, h, x, y), "+repage",
                          "-fx", fx, "-format", "%[fx:mean]", "info:"],
                         capture_output=True, text=True, check=True)
    return float(out.stdout.strip() or 0)


def run(args, checks, scene, label, env=None):
    folder = DataFolder()
    target = folder.file("Resources/res/x1/point/closetab.png")
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "wb") as out:
        out.write(close_tab_png())
    client = Client(scene, folder, ["menu"], env=env)
    try:
        window = client.wait_window("UiScene")
        checks.expect(window is not None, "%s: scene window appears" % label)
        if window is None:
            return
        artifacts = args.artifacts or folder.path
        shot = os.path.join(artifacts, "menu-%s.png" % label)
        # Wait until the menu has been presented (bounded: the checks below
        # report a menu that never shows).
        for _ in range(20):
            time.sleep(0.25)
            client.screenshot(shot)
            if near(client.pixel(shot, 75, 60), HIGHLIGHT):
                break
        for x, y, expected, what in POINTS:
            actual = client.pixel(shot, x, y)
            checks.expect(near(actual, expected),
                          "%s: %s at (%d, %d) is %s (got %s)" % (label, what, x, y, expected, actual))
        red = share(shot, SELECTED_CAPTION, "r > 0.6 && g < 0.35 && b < 0.35 ? 1 : 0")
        checks.expect(0.03 < red < 0.6, "%s: the selected row's caption is red (share %.3f)" % (label, red))
        dark = share(shot, OTHER_CAPTION, "r < 0.3 && g < 0.3 && b < 0.3 ? 1 : 0")
        checks.expect(0.03 < dark < 0.6, "%s: the second row's caption is dark (share %.3f)" % (label, dark))
        client.close_window()
        code = client.wait()
        checks.expect(code == 0, "%s: closes with 0 (got %s)" % (label, code))
    finally:
        client.kill()
        folder.remove()


def main():
    args = parse_args()
    scene = os.environ.get("UI_SCENE") or os.path.join(os.path.dirname(args.client), "..", "tests", "ui_scene")
    checks = Checks("menu scene")
    if not os.path.exists(scene):
        print("FAIL: scene program not found at %s" % scene)
        sys.exit(1)
    run(args, checks, scene, "opengl")
    run(args, checks, scene, "software", env={"GAME_CLIENT_SOFTWARE_SURFACE": "1"})
    checks.finish()


main()
