"""The PvP lobby end to end, with the scenario pvp_bounty.json
(tests/server/pvp_messages.py): the world of world_walk.json (the own
player Thuyen, id 7) on a 240 x 220 canvas. A person plays it by taps and
screenshots only:

- once the map is confirmed (request 0) the server opens the lobby
  (-63 00); a tap on its "Tìm kiếm" (the left of two buttons) sends
  -63 01;
- the server answers with the searching state and the match with Lan
  (-63 01, -63 03); a tap on "Sẵn sàng", now in the same place, sends
  -63 04, and nothing else went out on -63 in between.

A screenshot of the matched lobby is kept in the artifacts folder for a
look."""

import os
import sys
import time

from harness import Checks, Client, parse_args, scenario_file, tap, wait_for, world_folder, xdotool

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402

# The lobby: 180 x 190 centred on the 240 x 220 canvas (x 30, y 27); two
# buttons 70 wide centred 35 px either side of the middle, 30 px above its
# bottom.
LEFT_BUTTON = (120 - 35, 27 + 190 - 30)


def lobby_frames(server):
    return [f["payload"] for f in server.frames() if f["command"] == -63]


def tap_until(window, point, condition, tries=10):
    """Taps the point once a second until the server has what it waits for
    (the first taps may come before the lobby is painted)."""
    for _ in range(tries):
        tap(window, *point)
        if wait_for(condition, timeout=1.0):
            return True
    return False


def play(args, checks, server, client, folder):
    window = client.wait_window("Bot7")
    checks.expect(window is not None, "window appears")
    if window is None:
        return
    confirmed = wait_for(lambda: any(f["command"] == 0 for f in server.frames()), timeout=40)
    checks.expect(confirmed, "the client enters the world and confirms its map")
    if not confirmed:
        return
    xdotool("windowfocus", "--sync", window)
    searched = tap_until(window, LEFT_BUTTON, lambda: "01" in lobby_frames(server))
    checks.expect(searched, "\"Tìm kiếm\" in the lobby sends -63 01")
    if not searched:
        return
    time.sleep(1.0)  # the searching and matched states arrive and are painted
    if args.artifacts:
        client.screenshot(os.path.join(args.artifacts, "pvp-lobby-matched.png"))
    ready = tap_until(window, LEFT_BUTTON, lambda: "04" in lobby_frames(server), tries=3)
    checks.expect(ready, "\"Sẵn sàng\" of the matched lobby sends -63 04")
    log = lobby_frames(server)
    checks.expect(log == ["01", "04"], "the lobby sent -63 01 then -63 04 and nothing else (got %s)" % log)
    checks.expect(client.process.poll() is None, "the client runs on")
    client.close_and_check_exit(checks)


def main():
    args = parse_args()
    checks = Checks("pvp lobby")
    server = GameServer(scenario_file("pvp_bounty"))
    folder = world_folder(server.start(), "240|220")
    client = Client(args.client, folder, ["7|Bot"])
    try:
        play(args, checks, server, client, folder)
    finally:
        client.kill()
        folder.remove()
        server.stop()
    checks.finish()


main()
