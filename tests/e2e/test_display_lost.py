"""A display that goes away ends the client at once and cleanly: the client
plays in the world (scenario map_change_fixture.json, map 3) on an X server
of its own, that server is killed, and the process must end within a few
seconds with exit code 0 (as a closed window or the watchdog end it, so the
launcher starts it again) and nothing on its standard error but the bot's
own line that map 3 leads nowhere (its travel files are empty).

Run on both present paths, with the plain build and, when it is there, the
sanitizer build of build-fuzz/ (scripts/test builds its client): a process
that ran its static destructors while ending reads freed memory there, and
AddressSanitizer reports it."""

import os
import signal
import subprocess
import sys
import time

from harness import Checks, Client, on_both_present_paths, own_display, parse_args, scenario_file, wait_for, \
    world_folder

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402

SANITIZED_CLIENT = os.path.join(ROOT, "build-fuzz", "src", "game-client")
MAP_CONFIRMED = (0, "%04x00" % 3)
# Frames the world is painted in before its display goes (several painting
# frames at 30 frames per second).
IN_WORLD_SECONDS = 1.5
END_SECONDS = 10


def lose_display(checks, binary, label, env):
    game = GameServer(scenario_file("map_change_fixture"))
    folder = world_folder(game.start(), "240|220", account_id=5)
    display, name = own_display()
    environment = dict(env or {})
    environment["DISPLAY"] = name
    client = Client(binary, folder, ["5|Bot"], env=environment)
    try:
        confirmed = wait_for(lambda: any((f["command"], f["payload"]) == MAP_CONFIRMED for f in game.frames()),
                             timeout=40)
        checks.expect(confirmed, "%s: the client confirms map 3" % label)
        if not confirmed:
            return
        time.sleep(IN_WORLD_SECONDS)
        display.send_signal(signal.SIGKILL)
        display.wait()
        try:
            code = client.wait(timeout=END_SECONDS)
        except subprocess.TimeoutExpired:
            checks.expect(False, "%s: the client ends within %d s of losing its display" % (label, END_SECONDS))
            return
        checks.expect(code == 0, "%s: the client exits with 0 (got %s)" % (label, code))
        errors = [line for line in client.stderr.decode(errors="replace").splitlines()
                  if line != "travel from map 3 to map 33 finds no way"]
        checks.expect(not errors, "%s: nothing else on standard error (got %r)" % (label, errors[-20:]))
    finally:
        client.kill()
        if display.poll() is None:
            display.kill()
            display.wait()
        folder.remove()
        game.stop()


def main():
    args = parse_args()
    checks = Checks("display lost")
    builds = [("plain", args.client)]
    if os.path.exists(SANITIZED_CLIENT):
        builds.append(("sanitizer", SANITIZED_CLIENT))
    else:
        print("no sanitizer build at %s: the plain build only" % SANITIZED_CLIENT)
    for build, binary in builds:
        on_both_present_paths(lambda path, env: lose_display(checks, binary, "%s %s" % (build, path), env))
    checks.finish()


main()
