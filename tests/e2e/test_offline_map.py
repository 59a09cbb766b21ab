"""The climb, an offline map, end to end, with the scenario
offline_climb.json (built by tests/server/offline_climb.py): the
character's choice is answered with a map change without map data of map
type 5. The client confirms it (0) and asks for the zone's population
(-70); then the climb's first frame reports that no prompt set is open in
time (-72 00 0a). The server sends three prompts; the test presses Up,
which the climb reports (-72 00 01); the server judges it a pass, the ship
sails out into the finish scene and its end is reported (-72 02 00).

Checked by the server's log only, byte for byte and in order. One
screenshot of the climb, with fixture pictures for its wall and sea, is
looked at once: the wall shows above the lanes."""

import os
import sys

from harness import Checks, Client, near, parse_args, png, scenario_file, wait_for, world_folder, xdotool

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402
import offline_climb  # noqa: E402

CLIMB_MAP = offline_climb.CLIMB_MAP
WALL = (200, 70, 40)
SEA = (30, 80, 200)
# A point of the wall on a 240 x 220 screen: the wall's columns rise 10 px
# each to the right above the lane edge at 136 px.
WALL_POINT = (120, 60)
EXPECTED_REPORTS = [offline_climb.TIME_OUT, offline_climb.ANSWER_UP, "0200"]


def after_choice(frames):
    chosen = next((i for i, f in enumerate(frames) if f["command"] == -9), None)
    return [] if chosen is None else frames[chosen + 1:]


def reports(frames):
    return [f["payload"] for f in after_choice(frames) if f["command"] == -72]


def climb_pictures(folder):
    """The wall (picture 2) and the sea fill ("/bg/b03.png") of the climb."""
    for name, (w, h, colour) in {"vormask2": (48, 128, WALL), "b03": (72, 24, SEA)}.items():
        path = folder.file("res/x1/bg/%s.png" % name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(png(w, h, lambda x, y, c=colour: c))


def main():
    args = parse_args()
    checks = Checks("offline map")
    server = GameServer(scenario_file("offline_climb"))
    folder = world_folder(server.start(), "240|220", account_id=5)
    climb_pictures(folder)
    client = Client(args.client, folder, ["5|Bot"])
    try:
        window = client.wait_window("Bot5")
        checks.expect(window is not None, "window appears")
        if window is None:
            return
        first = wait_for(lambda: reports(server.frames()) or None, timeout=30) or []
        after = after_choice(server.frames())
        change = [(f["command"], f["payload"]) for f in after if f["command"] in (0, -70)][:2]
        checks.expect(change == [(0, "%04x00" % CLIMB_MAP), (-70, "")],
                      "the map change is confirmed, then the zone's population asked for (got %s)" % change)
        checks.expect(first[:1] == [offline_climb.TIME_OUT], "the first frame reports the time-out (got %s)" % first)
        shot = os.path.join(args.artifacts or folder.path, "offline-climb.png")

        def wall_shown():
            colour = client.pixel(client.screenshot(shot), *WALL_POINT)
            return colour if near(colour, WALL, 3) else None

        colour = wait_for(wall_shown, timeout=5) or client.pixel(shot, *WALL_POINT)
        checks.expect(near(colour, WALL, 3), "the climb's wall shows (got %s)" % (colour,))
        # Held until the server has the answer, as a person holds a key when
        # the game is slow: a press that ends between two frames is never seen.
        xdotool("keydown", "--window", window, "Up")
        wait_for(lambda: offline_climb.ANSWER_UP in reports(server.frames()) or None, timeout=10)
        xdotool("keyup", "--window", window, "Up")
        got = wait_for(lambda: (lambda r: r if len(r) >= 3 else None)(reports(server.frames())), timeout=30)
        got = got or reports(server.frames())
        checks.expect(got == EXPECTED_REPORTS, "the climb reports %s in order (got %s)" % (EXPECTED_REPORTS, got))
        client.close_and_check_exit(checks)
    finally:
        client.kill()
        folder.remove()
        server.stop()
        checks.finish()


main()
