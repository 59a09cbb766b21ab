"""The HUD's controls in the world, end to end, with the scenario
world_gate_touch.json: the map change of map_change_fixture.json (map 3,
gates among them "Cang", shown at (240, 140)) with the player standing
40 px below that gate.

One tap on the gate sends exactly one request 1 carrying the gate's
coordinates, byte for byte, and no more while the pointer rests on it.
The HUD is photographed in both layouts with stand-in pictures of plain
colours: in the tap layout the skill row's button frame, in the move-pad
layout the pad, each checked at a pixel."""

import os
import sys
import time

from harness import (Checks, Client, ClientImage, ProcessMemory, near, parse_args, png, scenario_file, wait_for,
                     wait_for_game_screen, world_folder, xdotool)

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402

GATE = (240, 140)
GATE_REQUEST = (1, "%04x%04x" % GATE)
WIDTH, HEIGHT = 240, 220
FRAME_REST, FRAME_PRESSED = (40, 200, 90), (200, 40, 90)
PAD = (60, 90, 220)


def solid(w, h, colour):
    return png(w, h, lambda x, y: colour)


def two_looks(w, h):
    """A button picture: the resting look above the pressed one."""
    return png(w, 2 * h, lambda x, y: FRAME_REST if y < h else FRAME_PRESSED)


def stand_in_pictures(folder):
    files = {"res/x1/point/move_0.png": solid(100, 100, PAD), "res/x1/point/move_1.png": solid(101, 101, (250, 250, 250))}
    for i in range(3):
        files["res/x1/point/fire_%d.png" % i] = two_looks(50, 50)
    for i in range(1, 6):
        files["res/x1/point/other_%d.png" % i] = two_looks(26, 22)
    for relative, content in files.items():
        os.makedirs(os.path.dirname(folder.file(relative)), exist_ok=True)
        with open(folder.file(relative), "wb") as out:
            out.write(content)


def gate_requests(server):
    return [f for f in server.frames() if (f["command"], f["payload"]) == GATE_REQUEST]


def start(args, checks, server, layout, label):
    folder = world_folder(server.port, "%d|%d" % (WIDTH, HEIGHT), account_id=5)
    if layout is not None:
        with open(folder.file("data/x1SUB_TYPETOUCH"), "wb") as record:
            record.write(bytes([layout]))
    stand_in_pictures(folder)
    client = Client(args.client, folder, ["5|Bot"])
    window = client.wait_window("Bot5")
    checks.expect(window is not None, "%s: window appears" % label)
    return folder, client, window


def in_world(checks, image, client, label):
    memory = ProcessMemory(image, client.process.pid)
    ready = wait_for_game_screen(memory)
    checks.expect(ready, "%s: the game screen is current" % label)
    return memory if ready else None


def tap_layout(args, checks, image):
    server = GameServer(scenario_file("world_gate_touch"))
    server.port = server.start()
    folder, client, window = start(args, checks, server, None, "tap layout")
    try:
        memory = window and in_world(checks, image, client, "tap layout")
        if not memory:
            return
        # The camera eases onto the player and the entry stance runs out;
        # under load that takes more frames, so wait until the camera rests.
        time.sleep(3)
        camera = memory.address_of("GameScreen::cameraMain")

        def resting_camera():
            before = (memory.int32(camera), memory.int32(camera + 4))
            time.sleep(0.5)
            return before if before == (memory.int32(camera), memory.int32(camera + 4)) else None
        cx, cy = wait_for(resting_camera, timeout=15) or (memory.int32(camera), memory.int32(camera + 4))
        checks.expect(not gate_requests(server), "no gate request before the tap")
        shot = os.path.join(args.artifacts or folder.path, "hud-tap-layout.png")
        wait_for(lambda: near(client.pixel(client.screenshot(shot), 32, HEIGHT - 24), FRAME_REST, 8), timeout=10)
        # The first skill button of the row stands at (32, h - 24).
        checks.expect(near(client.pixel(shot, 32, HEIGHT - 24), FRAME_REST, 8),
                      "the skill row shows its resting button frame (got %s)" % (client.pixel(shot, 32, HEIGHT - 24),))
        xdotool("windowfocus", "--sync", window)
        xdotool("mousemove", "--window", window, GATE[0] - cx, GATE[1] - cy)
        xdotool("click", "1")
        got = wait_for(lambda: gate_requests(server) or None, timeout=5)
        checks.expect(bool(got), "a tap on the gate sends request 1 with its coordinates")
        # Well beyond the 20 updates of the gate's cooldown, pointer resting.
        time.sleep(2.5)
        count = len(gate_requests(server))
        checks.expect(count == 1, "exactly one gate request while the pointer rests (got %d)" % count)
        client.close_and_check_exit(checks, "tap layout")
    finally:
        client.kill()
        folder.remove()
        server.stop()


def pad_layout(args, checks, image):
    server = GameServer(scenario_file("world_gate_touch"))
    server.port = server.start()
    folder, client, window = start(args, checks, server, 0, "pad layout")
    try:
        memory = window and in_world(checks, image, client, "pad layout")
        if not memory:
            return
        time.sleep(3)
        shot = os.path.join(args.artifacts or folder.path, "hud-pad-layout.png")
        client.screenshot(shot)
        # The pad is centred 55 px in from the left and the bottom.
        checks.expect(near(client.pixel(shot, 55 - 30, HEIGHT - 55), PAD, 8),
                      "the move pad shows (got %s)" % (client.pixel(shot, 55 - 30, HEIGHT - 55),))
        client.close_and_check_exit(checks, "pad layout")
    finally:
        client.kill()
        folder.remove()
        server.stop()


def main():
    args = parse_args()
    checks = Checks("hud gate touch")
    image = ClientImage(args.client)
    try:
        tap_layout(args, checks, image)
        pad_layout(args, checks, image)
    finally:
        checks.finish()


main()
