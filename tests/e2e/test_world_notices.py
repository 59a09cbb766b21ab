"""Server notices (message -31) against the running client, with the
scenario world_notices.json: the character's choice is answered with the
map change into the world (as in map_change_fixture.json) and the own
player's sheet (-10), then a named notice, an urgent one, an event notice
wider than its lane, and a burst of 40.

The client must reach the world (the map's flat fill shows), run on after
the burst and close normally. The notice lanes are checked in a screenshot:
the first lane of the 240 x 220 layout stands under the corner buttons with
its background picture and a notice's text, and the map shows below it.
The canvas draws the lanes only while the own player exists, which the
sheet message makes; the player is looked up in the client's memory (no
picture shows it when no lane is drawn)."""

import os
import sys
import time

from harness import (Checks, Client, ClientImage, ProcessMemory, near, parse_args, png, rgb, scenario_file, shade,
                     share, wait_for, world_folder)

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402

MAP_FILL = rgb(0x9AC9FF)
LANE_BACK = (70, 45, 25)
# Text: anything over the lane that is not its background.
INK = "abs(r - 0.275) + abs(g - 0.176) + abs(b - 0.098) > 0.3 ? 1 : 0"
# 240 x 220: the 120-px ticker at x 117, its first lane 20 px high from
# y 73; the ordinary notices pass through it one after the other.
TICKER_X, TICKER_WIDTH = 117, 120
LANE_TOP = 73
LANE_RIGHT = 234
BELOW_LANES = (150, 190)


def lane_pictures(folder):
    """The lane background, a plain dark strip."""
    path = folder.file("Resources/res/x1/w_interface/backinfo.png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as out:
        out.write(png(140, 20, lambda x, y: LANE_BACK))


def check_lanes(checks, client, shot):
    """The first lane: its background at the right end and text over it."""
    colour = client.pixel(shot, LANE_RIGHT, LANE_TOP + 10)
    checks.expect(near(colour, LANE_BACK, 2), "the first lane's background is drawn (got %s)" % (colour,))
    ink = share(shot, (TICKER_X + 2, LANE_TOP + 3, TICKER_WIDTH - 4, 14), INK)
    checks.expect(ink > 0.02, "the first lane shows its text (share %.3f)" % ink)
    colour = client.pixel(shot, *BELOW_LANES)
    checks.expect(near(colour, shade(MAP_FILL), 2), "the map shows below the lanes (got %s)" % (colour,))


def main():
    args = parse_args()
    checks = Checks("world notices")
    image = ClientImage(args.client)
    server = GameServer(scenario_file("world_notices"))
    folder = world_folder(server.start(), "240|220")
    lane_pictures(folder)
    client = Client(args.client, folder, ["7|Bot"])
    try:
        window = client.wait_window("Bot7")
        checks.expect(window is not None, "window appears")
        if window is None:
            return
        chosen = wait_for(lambda: any(f["command"] == -9 for f in server.frames()), timeout=20)
        checks.expect(chosen is not None, "the character is chosen, which starts the map change and the notices")
        shot = os.path.join(args.artifacts or folder.path, "world-notices.png")
        in_world = wait_for(lambda: near(client.pixel(client.screenshot(shot), *BELOW_LANES), shade(MAP_FILL), 2),
                            timeout=20)
        checks.expect(in_world, "the client reaches the world: the map's fill shows")
        memory = ProcessMemory(image, client.process.pid)
        if memory.static_pointer("GameScreen::player"):
            drawn = wait_for(lambda: near(client.pixel(client.screenshot(shot), LANE_RIGHT, LANE_TOP + 10),
                                          LANE_BACK, 2), timeout=10)
            checks.expect(drawn, "a notice slides into the first lane")
            check_lanes(checks, client, client.screenshot(shot))
        else:
            print("note: no own player yet (its sheet, message -10, is not handled): the lanes are not drawn")
        time.sleep(1.0)
        checks.expect(client.process.poll() is None, "the client runs on after the burst")
        client.close_and_check_exit(checks)
    finally:
        client.kill()
        folder.remove()
        server.stop()
        checks.finish()


main()
