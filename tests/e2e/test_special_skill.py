"""The server's special skills end to end, with the scenario
special_skill.json (built by tests/server/special_skill.py): a human-shaped
monster gets message 27 with the leap (type 10002) aimed 300 pixels away
and, 300 ms later, message 5, which begins it: its splash 83 is asked for
with request 48 exactly once (kind 97, payload 61 00 53), and a second such
pair asks nothing more. A plain monster given message 27 plays it on itself
and stays in the screenshot. Checked from outside only: the server's log
and screenshots."""

import os
import sys
import time

from harness import Checks, Client, frames_of, parse_args, scenario_file, share, wait_for, world_folder

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402
import special_skill as sk  # noqa: E402

IS_MAGENTA = "r>0.9&&g<0.1&&b>0.9"


def main():
    args = parse_args()
    checks = Checks("special skill")
    server = GameServer(scenario_file("special_skill"))
    folder = world_folder(server.start(), "240|220", account_id=5)
    client = Client(args.client, folder, ["5|Bot"])
    try:
        window = client.wait_window("Bot5")
        checks.expect(window is not None, "window appears")
        if window is None:
            return
        shot = os.path.join(args.artifacts or folder.path, "special-skill.png")
        width, height = client.geometry()

        def plain_share():
            return share(client.screenshot(shot), (0, 0, width, height), IS_MAGENTA)

        def splash_requests():
            return [p for p in frames_of(server, 48) if p == sk.SPLASH_REQUEST]

        drawn = wait_for(lambda: plain_share() > 0.002, timeout=30)
        checks.expect(drawn, "the plain monster is drawn")
        asked = wait_for(lambda: len(splash_requests()) >= 1, timeout=30)
        checks.expect(asked, "message 5 begins the leap, which asks for its splash 83")
        # The second pair follows the request; give it time to ask again.
        time.sleep((sk.SECOND_PAIR_AFTER_MS + sk.NONE_FOCUS_AFTER_MS) / 1000 + 1.5)
        checks.expect(splash_requests() == [sk.SPLASH_REQUEST],
                      "the splash is asked for once (got %s)" % splash_requests())
        checks.expect(plain_share() > 0.002, "the plain monster lives through its own special skill")
        client.close_and_check_exit(checks)
    finally:
        client.kill()
        folder.remove()
        server.stop()
        checks.finish()


main()
