"""Object animations end to end, with the scenario
effects_object_animation.json: after the map change of
map_change_fixture.json is confirmed the server adds an NPC (id 40) and
puts animation 21, which the client lacks, on the own player (id 7) and on
the NPC (74 action 1); it answers the request for the animation's data.

By the server's log the client asks for animation 21 exactly once, byte
for byte (74: action 0, id 0015), although two objects carry it; after
the answer the animation's record is in the data folder."""

import os
import sys

from harness import Checks, Client, parse_args, scenario_file, wait_for, world_folder

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402

ANIMATION_REQUEST = (74, "000015")
RECORD = "data/x1DataSkillEff21"


def main():
    args = parse_args()
    checks = Checks("effects object animation")
    server = GameServer(scenario_file("effects_object_animation"))
    folder = world_folder(server.start(), "240|220", account_id=5)
    client = Client(args.client, folder, ["5|Bot"])
    try:
        window = client.wait_window("Bot5")
        checks.expect(window is not None, "window appears")
        if window is None:
            return
        record = wait_for(lambda: folder.exists(RECORD), timeout=30)
        checks.expect(record, "the animation's record is written after the answer")
        asked = [(f["command"], f["payload"]) for f in server.frames() if f["command"] == 74]
        checks.expect(asked == [ANIMATION_REQUEST], "one request 74 for animation 21 (got %s)" % asked)
        client.close_and_check_exit(checks)
    finally:
        client.kill()
        folder.remove()
        server.stop()
        checks.finish()


main()
