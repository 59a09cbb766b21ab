"""Skill splashes and combat results end to end, with the scenario
skills_splash_requests.json (built by tests/server/skills_splash.py): the
skill list names five effect types over four splash ids, two of them
sharing splash 35, and the client asks for each splash's poses exactly
once, byte for byte (request 48: kind 97, the 16-bit splash id), in the
order of the list, although splash 3's reply arrives meanwhile.

Then a monster walks in and is drawn (its picture is magenta); the own
player's 300 combat messages hit it with the effect-plus codes 5, 1010 and
12, and a last one kills it: once its death flight is over the monster is
gone from the screenshot. Checked from outside only: the server's log and
screenshots."""

import os
import sys
import time

from harness import Checks, Client, parse_args, scenario_file, share, wait_for, world_folder

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402
import skills_splash as ss  # noqa: E402

IS_MAGENTA = "r>0.9&&g<0.1&&b>0.9"
SPLASH_KIND = "61"


def splash_requests(server):
    return [f["payload"] for f in server.frames() if f["command"] == 48 and f["payload"].startswith(SPLASH_KIND)]


def main():
    args = parse_args()
    checks = Checks("skills splash requests")
    server = GameServer(scenario_file("skills_splash_requests"))
    folder = world_folder(server.start(), "240|220", account_id=5)
    client = Client(args.client, folder, ["5|Bot"])
    try:
        window = client.wait_window("Bot5")
        checks.expect(window is not None, "window appears")
        if window is None:
            return
        asked = wait_for(lambda: len(splash_requests(server)) >= len(ss.SPLASH_REQUESTS), timeout=30)
        checks.expect(asked, "the skill list asks for its splashes (got %s)" % splash_requests(server))
        shot = os.path.join(args.artifacts or folder.path, "skills-splash.png")
        width, height = client.geometry()

        def monster_share():
            return share(client.screenshot(shot), (0, 0, width, height), IS_MAGENTA)

        picture = wait_for(lambda: any(f["command"] == -51 and f["payload"] == "%04x" % ss.MONSTER_PICTURE
                                       for f in server.frames()), timeout=15)
        checks.expect(picture, "the monster's picture is asked for")
        drawn = wait_for(lambda: monster_share() > 0.002, timeout=ss.FIRE_AFTER_MS / 1000)
        checks.expect(drawn, "the monster is drawn before the fight")
        gone = wait_for(lambda: monster_share() == 0, timeout=30)
        checks.expect(gone, "after 300 coded hits and a killing one the monster leaves the screen")
        time.sleep(1)
        checks.expect(monster_share() == 0, "the dead monster stays gone")
        requests = splash_requests(server)
        checks.expect(requests == ss.SPLASH_REQUESTS,
                      "one request 48 per splash id, in the list's order (got %s)" % requests)
        client.close_and_check_exit(checks)
    finally:
        client.kill()
        folder.remove()
        server.stop()
        checks.finish()


main()
