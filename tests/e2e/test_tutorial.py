"""A new character's tutorial starts at its first map, end to end, with
the scenario world_tutorial.json: the login road and map change of
map_change_fixture.json, with the server keeping no tutorial step for the
character (its stored setting 4 comes back empty).

The first map greets the player with the welcome box, and nothing is sent
for it. A tap on its only command, "Đóng", closes it and moves the tutorial
on to the step that offers the guide: the server's log shows, byte for
byte, the stored setting 4 with the new step (-33 01 04 0002 0012, step
18) and right after it the request -65 with no fields, and no other
tutorial save. The welcome box is photographed for a look."""

import os
import sys
import time

from harness import Checks, Client, near, parse_args, rgb, scenario_file, shade, tap, wait_for, world_folder

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402

MAP_FILL = shade(rgb(0x9AC9FF))
PAPER = shade(rgb(0xAF9169))
# The 240 x 220 canvas: the welcome box is 200 wide from x 20, its one
# command centred under the text.
BOX_POINTS = [(30, 100), (210, 100), (60, 144)]
CLOSE_BUTTON = (120, 144)
SAVE_SETTING = -33
WELCOME_CLOSED = "01" + "04" + "0002" + "0012"
AFTER_WELCOME = -65


def saved_settings(server):
    """Store requests (-33 with the store byte 1); the loads are 00 ss."""
    return [f["payload"] for f in server.frames() if f["command"] == SAVE_SETTING and f["payload"][:2] == "01"]


def main():
    args = parse_args()
    checks = Checks("tutorial")
    server = GameServer(scenario_file("world_tutorial"))
    folder = world_folder(server.start(), "240|220")
    client = Client(args.client, folder, ["7|Bot"])
    try:
        window = client.wait_window("Bot7")
        checks.expect(window is not None, "window appears")
        if window is None:
            return
        # The login screens have paper panels of their own: wait for the map.
        confirmed = wait_for(lambda: any(f["command"] == 0 for f in server.frames()), timeout=40)
        checks.expect(confirmed, "the client enters the world and confirms its map")
        if not confirmed:
            return
        shot = os.path.join(args.artifacts or folder.path, "tutorial-welcome.png")

        def box_shown():
            taken = client.screenshot(shot)
            return all(near(client.pixel(taken, x, y), PAPER, 2) for x, y in BOX_POINTS)

        shown = wait_for(box_shown, timeout=20)
        checks.expect(shown, "the first map shows the welcome box")
        if not shown:
            return
        checks.expect(saved_settings(server) == [], "showing it stores nothing")
        tap(window, *CLOSE_BUTTON)
        closed = wait_for(lambda: saved_settings(server))
        checks.expect(closed == [WELCOME_CLOSED], "its close stores step 18 as setting 4 (got %s)" % closed)
        frames = [(f["command"], f["payload"]) for f in server.frames()]
        stored = next((i for i, f in enumerate(frames) if f == (SAVE_SETTING, WELCOME_CLOSED)), None)
        # Pictures, the zone count and position reports go on by themselves.
        later = [f for f in frames[stored + 1:] if f[0] not in (-51, -70, 1)] if stored is not None else []
        checks.expect(later[:1] == [(AFTER_WELCOME, "")], "then -65 with no fields follows (got %s)" % later[:1])
        gone = wait_for(lambda: near(client.pixel(client.screenshot(os.path.join(folder.path, "after.png")),
                                                  30, 100), MAP_FILL, 2))
        checks.expect(gone, "the box is gone and the map shows")
        time.sleep(1.0)
        checks.expect(saved_settings(server) == [WELCOME_CLOSED], "no other tutorial step is stored")
        client.close_and_check_exit(checks)
    finally:
        client.kill()
        folder.remove()
        server.stop()
        checks.finish()


main()
