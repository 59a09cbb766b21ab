"""A quick tap of an arrow key walks the player, end to end, with the
scenario world_walk.json (the player at (120, 150) on a map of free tiles):
xdotool presses and releases Right at once, well inside one frame of the
client, and the player still takes its step: the server's log shows the
position report that follows a key walk (request 1), right of where the
player stood and on its row. A second tap of Left walks it back left of
that. A double tap, both taps mostly inside one frame, walks two steps,
right and then left again. Checked from outside only: the server's log."""

import os
import sys
import time

from harness import ClientImage, ProcessMemory, play_in_world, position_reports, scenario_file, wait_for, \
    wait_for_game_screen, xdotool

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402

START_X = 120
ROW_Y = 150


def tap(server, window, key, taps=1):
    """The reports that follow `taps` quick taps of `key`, or None. Taps
    come 3 ms apart, all inside one frame of the client most of the time:
    nearer, and SDL would take a release and the next press for the
    system's key repeat."""
    before = len(position_reports(server.frames()))
    xdotool("key", "--window", window, "--delay", "6", *([key] * taps))
    return wait_for(lambda: position_reports(server.frames())[before:] or None, timeout=5)


def play(args, checks, server, client, folder):
    window = client.wait_window("Bot7")
    checks.expect(window is not None, "window appears")
    if window is None:
        return
    in_world = wait_for_game_screen(ProcessMemory(ClientImage(args.client), client.process.pid))
    checks.expect(in_world, "the game screen is current")
    if not in_world:
        return
    # The fire stance the player enters with runs out and reports once.
    time.sleep(3)
    xdotool("windowfocus", "--sync", window)
    right = tap(server, window, "Right")
    checks.expect(bool(right), "a tap of Right is reported")
    if not right:
        return
    x, y = right[-1]
    checks.expect(x > START_X and y == ROW_Y, "the tap walked the player right on its row (%s)" % (right,))
    left = tap(server, window, "Left")
    checks.expect(bool(left) and left[-1][0] < x, "a tap of Left walks it back (%s)" % (left,))
    if not left:
        return
    # A tap walks one frame's step, so a double tap walks two, whichever
    # frames its presses and releases reach the game in.
    step, x = x - START_X, left[-1][0]
    for key, sign in (("Right", 1), ("Left", -1)):
        reports = tap(server, window, key, taps=2)
        checks.expect(bool(reports) and reports[-1][0] == x + sign * 2 * step,
                      "a double tap of %s walks two steps of %d from %d (%s)" % (key, step, x, reports))
        if not reports:
            return
        x = reports[-1][0]
    client.close_and_check_exit(checks)


def main():
    play_in_world("key tap", GameServer(scenario_file("world_walk")), "240|220", play)


main()
