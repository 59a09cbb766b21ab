"""Map decorations end to end, with the scenario effects_decorations.json:
the map change of map_change_fixture.json whose item block carries two
decorations of template 12, which the client lacks (the server would
answer a request -44 for it with an 8 x 8 magenta template).

The client runs in low-graphics mode for its whole life, and a map read in
low graphics has no decorations: their entries are not read, so nothing is
asked for them. By the server's log the map change is confirmed twice (the
data, then the cached map of message 35) and no -44 goes out; no template
record is written; the map's flat fill shows (photographed once)."""

import os
import sys

from harness import Checks, Client, near, parse_args, rgb, scenario_file, wait_for, world_folder

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402

RECORD = "data/x1SUB_dataeffauto12"
MAP_FILL = 0x9AC9FF


def confirmations(server):
    return [f for f in server.frames() if f["command"] == 0]


def main():
    args = parse_args()
    checks = Checks("effects decorations")
    server = GameServer(scenario_file("effects_decorations"))
    folder = world_folder(server.start(), "240|220", account_id=5)
    client = Client(args.client, folder, ["5|Bot"])
    try:
        window = client.wait_window("Bot5")
        checks.expect(window is not None, "window appears")
        if window is None:
            return
        twice = wait_for(lambda: len(confirmations(server)) >= 2, timeout=30)
        checks.expect(twice, "the map with decorations loads, then its cached copy")
        shot = os.path.join(args.artifacts or folder.path, "effects-decorations.png")
        width, height = client.geometry()

        def fill_shown():
            colour = client.pixel(client.screenshot(shot), width // 2, height // 2)
            return colour if near(colour, rgb(MAP_FILL), 2) else None

        checks.expect(wait_for(fill_shown, timeout=10), "the map's flat fill shows")
        asked = [f["payload"] for f in server.frames() if f["command"] == -44]
        checks.expect(asked == [], "no decoration template is asked for in low graphics (got %s)" % asked)
        checks.expect(not folder.exists(RECORD), "no template record is written")
        client.close_and_check_exit(checks)
    finally:
        client.kill()
        folder.remove()
        server.stop()
        checks.finish()


main()
