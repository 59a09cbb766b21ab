"""A fixed scene painted through the game's drawing API (the gfx_scene test
program) in a real window, on both present paths, checked pixel by pixel at
chosen points of a screenshot: fills and alpha fills, an outline, a sprite
untransformed, mirrored and turned, anchored, clipped, and text."""

import os
import struct
import sys
import time
import zlib

from harness import Checks, Client, DataFolder, parse_args

RED, GREEN, BLUE = (255, 0, 0), (0, 255, 0), (0, 0, 255)
YELLOW, CYAN, MAGENTA = (255, 255, 0), (0, 255, 255), (255, 0, 255)
# The 12 x 8 sprite: 4 x 4 blocks, three across and two down.
BLOCKS = [[RED, GREEN, BLUE], [YELLOW, CYAN, MAGENTA]]


def sprite_png():
    rows = b""
    for y in range(8):
        rows += b"\x00" + b"".join(bytes(BLOCKS[y // 4][x // 4]) + b"\xff" for x in range(12))

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 12, 8, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def shade(c):
    """A fill colour as drawn: every channel becomes floor(c * 255 / 256)."""
    return tuple(v * 255 // 256 for v in c)


BACKGROUND = shade((0x20, 0x30, 0x40))

# (x, y, expected (r, g, b), tolerance, what)
POINTS = [
    (5, 5, BACKGROUND, 0, "background fill"),
    (15, 15, shade(RED), 0, "red fill"),
    (40, 25, (254, 127, 127), 2, "white at half alpha over red"),
    (60, 35, (143, 151, 159), 2, "white at half alpha over the background"),
    (100, 10, shade(GREEN), 0, "outline corner"),
    (130, 30, shade(GREEN), 0, "outline far corner (w + 1, h + 1)"),
    (115, 20, BACKGROUND, 0, "inside the outline"),
    (131, 30, BACKGROUND, 0, "past the outline"),
    (21, 61, RED, 0, "sprite top-left block"),
    (29, 65, MAGENTA, 0, "sprite bottom-right block"),
    (61, 61, BLUE, 0, "mirrored sprite: right block on the left"),
    (69, 65, YELLOW, 0, "mirrored sprite: bottom-left block on the right"),
    (107, 65, YELLOW, 0, "turned sprite, centred: bottom-left block at the top-left"),
    (113, 74, BLUE, 0, "turned sprite: top-right block at the bottom-right"),
    (105, 65, BACKGROUND, 0, "left of the turned sprite"),
    (129, 53, RED, 0, "translated sprite anchored bottom-right"),
    (139, 59, MAGENTA, 0, "translated sprite, last pixel"),
    (140, 60, BACKGROUND, 0, "the anchor point itself is outside"),
    (21, 91, RED, 0, "clipped sprite, inside"),
    (25, 91, GREEN, 0, "clipped sprite, last column inside"),
    (27, 91, BACKGROUND, 0, "clipped sprite, cut off"),
]


def near(actual, expected, tolerance):
    return all(abs(a - e) <= tolerance for a, e in zip(actual, expected))


def run(args, checks, scene, label, env=None):
    folder = DataFolder()
    target = folder.file("Resources/res/x1/scene/sprite.png")
    os.makedirs(os.path.dirname(target), exist_ok=True)
    with open(target, "wb") as out:
        out.write(sprite_png())
    client = Client(scene, folder, [], env=env)
    try:
        window = client.wait_window("GfxScene")
        checks.expect(window is not None, "%s: scene window appears" % label)
        if window is None:
            return
        artifacts = args.artifacts or folder.path
        shot = os.path.join(artifacts, "drawing-%s.png" % label)
        # Wait until the scene has been presented (bounded: the checks below
        # report a scene that never shows).
        for _ in range(20):
            time.sleep(0.25)
            client.screenshot(shot)
            if client.pixel(shot, 5, 5) == BACKGROUND:
                break
        for x, y, expected, tolerance, what in POINTS:
            actual = client.pixel(shot, x, y)
            checks.expect(near(actual, expected, tolerance),
                          "%s: %s at (%d, %d) is %s (got %s)" % (label, what, x, y, expected, actual))
        # Text: white glyph pixels between the label's top (y + 5) and its
        # baseline (y + 5 + size), none below the baseline for capitals.
        crop = shot.replace(".png", "-text.txt")
        os.system("convert '%s' -crop 100x40+15+120 +repage -threshold 90%% -format '%%[fx:mean]' info: > '%s'"
                  % (shot, crop))
        with open(crop) as f:
            inked = float(f.read().strip() or 0)
        checks.expect(0.02 < inked < 0.5, "%s: text drawn in its box (inked share %.3f)" % (label, inked))
        checks.expect(client.pixel(shot, 25, 147) == BACKGROUND,
                      "%s: nothing below the capitals' baseline" % label)
        client.close_window()
        code = client.wait()
        checks.expect(code == 0, "%s: closes with 0 (got %s)" % (label, code))
    finally:
        client.kill()
        folder.remove()


def main():
    args = parse_args()
    scene = os.environ.get("GFX_SCENE") or os.path.join(os.path.dirname(args.client), "..", "tests",
                                                        "gfx_scene")
    checks = Checks("drawing")
    if not os.path.exists(scene):
        print("FAIL: scene program not found at %s" % scene)
        sys.exit(1)
    run(args, checks, scene, "opengl")
    run(args, checks, scene, "software", env={"GAME_CLIENT_SOFTWARE_SURFACE": "1"})
    checks.finish()


main()
