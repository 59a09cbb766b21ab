"""The own player walks by the keyboard, end to end, with the scenario
world_walk.json: after the login road the character's choice (-9) is
answered with the character sheet (-10) and a map change into a small map of
free tiles with the player at (120, 150).

Holding the right arrow for a second walks the player right: the server's
log shows a position report (request 1) about every 50 pixels along the
walk, on the player's row, and one more after the key is let go, less than
50 pixels on. A tab key (i) sends -45 with no fields. One screenshot of the
player in the world is kept."""

import os
import sys
import time

from harness import (Checks, Client, ClientImage, ProcessMemory, parse_args, position_reports, scenario_file,
                     wait_for, wait_for_game_screen, world_folder, xdotool)

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402

START_X = 120
ROW_Y = 150


def main():
    args = parse_args()
    checks = Checks("world walk")
    image = ClientImage(args.client)
    server = GameServer(scenario_file("world_walk"))
    folder = world_folder(server.start(), "240|220", account_id=5)
    client = Client(args.client, folder, ["5|Bot"])
    try:
        window = client.wait_window("Bot5")
        checks.expect(window is not None, "window appears")
        if window is None:
            return
        memory = ProcessMemory(image, client.process.pid)
        in_world = wait_for_game_screen(memory)
        checks.expect(in_world, "the game screen is current")
        if not in_world:
            return
        # The fire stance the player enters with runs out and reports once;
        # let that pass before walking.
        time.sleep(3)
        before = len(position_reports(server.frames()))
        xdotool("windowfocus", "--sync", window)
        xdotool("keydown", "--window", window, "Right")
        time.sleep(1.0)
        xdotool("keyup", "--window", window, "Right")
        time.sleep(2.0)
        walk = position_reports(server.frames())[before:]
        print("reports while walking and after:", walk)
        checks.expect(len(walk) >= 3, "the walk is reported several times (got %d)" % len(walk))
        if len(walk) >= 3:
            xs = [START_X] + [x for x, _ in walk]
            steps = [b - a for a, b in zip(xs, xs[1:])]
            along = steps[:-1]
            checks.expect(all(y == ROW_Y for _, y in walk), "every report is on the player's row")
            checks.expect(all(50 <= s < 64 for s in along),
                          "while walking a report comes about every 50 pixels (steps %s)" % steps)
            checks.expect(0 < steps[-1] < 50, "one more report after the release, less than 50 pixels on (%d)"
                          % steps[-1])
        time.sleep(1.0)
        checks.expect(len(position_reports(server.frames())) - before == len(walk),
                      "then the player stands unreported")
        shot = os.path.join(args.artifacts or folder.path, "world-walk.png")
        client.screenshot(shot)
        tabs_before = sum(1 for f in server.frames() if f["command"] == -45)
        # Held for a few frames, as a person presses a key.
        xdotool("keydown", "--window", window, "i")
        time.sleep(0.3)
        xdotool("keyup", "--window", window, "i")
        got_tab = wait_for(lambda: [f for f in server.frames() if f["command"] == -45][tabs_before:] or None,
                           timeout=5)
        checks.expect(bool(got_tab) and got_tab[0]["payload"] == "", "a tab key sends -45 with no fields")
        client.close_and_check_exit(checks)
    finally:
        client.kill()
        folder.remove()
        server.stop()
        checks.finish()


main()
