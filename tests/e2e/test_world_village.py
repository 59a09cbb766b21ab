"""The world follows the server, end to end. After the login road of
world_walk.json the client confirms its map (request 0); the server then
lays out the scene with the world message builders: an NPC from the NPC
list, a monster template and a monster move, another player's move. The
client asks for the monster's details (4) and the player's (-5) and the
server answers them; every picture the client then lacks it asks for once
(-51) and the server answers (-101), the monster's only after a wait. The
monster drops an item by the player, which the player picks up; the other
player walks across the map.

Checked from outside: the server's log (one request per missing picture,
the details requests byte for byte) and screenshots: no monster before its
picture comes, then the monster; the NPC; the other player's look first on
the left, then on the right; the drop, then no drop once it is picked up.
One screenshot is kept for a look."""

import os
import sys
import time

from harness import (Checks, Client, ClientImage, ProcessMemory, parse_args, png, scenario_file, share, wait_for,
                     wait_for_game_screen, world_folder)

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402
import world_messages as wm  # noqa: E402

OWN_ID = 7
MONSTER_ID, TEMPLATE_ID, MONSTER_IMAGE = 21, 40, 77
# The monster wanders up to 90 px round its spawn point and its drop falls
# where it stands: spawned here, it and the drop stay on the 240 px screen.
MONSTER_X, MONSTER_Y = 130, 110
OTHER_ID, LOOK_IMAGE = 9, 88
NPC_ID, NPC_IMAGE = 31, 18
DROP_ID, DROP_ICON = 100, 12
# Picture ids by category: monsters 1000, NPCs 5000, potions 2000.
MONSTER_PICTURE = 1000 + MONSTER_IMAGE
LOOK_PICTURE = 1000 + LOOK_IMAGE
NPC_PICTURE = 5000 + NPC_IMAGE
DROP_PICTURE = 2000 + DROP_ICON
MONSTER_ANSWER_MS = 2500
DROP_AFTER_MS = 3500
PICK_AFTER_MS = 12000
WALK_AFTER_MS = 9000

MAGENTA = (255, 0, 255)
TEAL = (0, 255, 160)
PURPLE = (150, 60, 200)
GREEN = (0, 200, 0)
IS_MAGENTA = "r>0.9&&g<0.1&&b>0.9"
IS_TEAL = "r<0.1&&g>0.9&&b>0.5&&b<0.75"
IS_PURPLE = "r>0.5&&r<0.65&&g>0.15&&g<0.3&&b>0.7&&b<0.85"
IS_GREEN = "r<0.1&&g>0.7&&g<0.85&&b<0.1"


def solid(w, h, colour):
    return png(w, h, lambda x, y: colour)


def picture(picture_id, colour, after_ms=None):
    sent = {"command": -101, "payload": "%04x" % picture_id + solid(24, 96, colour).hex()}
    if after_ms is not None:
        sent["after_ms"] = after_ms
    return sent


def later(built, after_ms):
    built = dict(built)
    built["after_ms"] = after_ms
    return built


def scenario():
    s = scenario_file("world_walk")
    s["steps"] += [
        {"when": 0, "times": 1, "send": [
            wm.list_npc([{"id": NPC_ID, "name": "Vimsy", "caption": "Talk", "x": 40, "y": 110,
                          "image": (NPC_IMAGE, 1)}]),
            wm.monster_template(TEMPLATE_ID, "Cua", MONSTER_IMAGE),
            wm.object_move([(wm.MONSTER, MONSTER_ID, MONSTER_X, MONSTER_Y), (wm.PLAYER, OTHER_ID, 50, 130)]),
        ]},
        {"when": 4, "when_payload": "%04x" % MONSTER_ID, "times": 1, "send": [
            wm.monster_info(MONSTER_ID, TEMPLATE_ID, MONSTER_X, MONSTER_Y, level=3, hp=200, max_hp=200, rank=2),
            later(wm.item_drop([(DROP_ID, 4, DROP_ICON, 0, "Máu")], MONSTER_ID, wm.MONSTER, OWN_ID), DROP_AFTER_MS),
            later(wm.get_item_map(DROP_ID, 4, OWN_ID), PICK_AFTER_MS),
        ]},
        {"when": -5, "when_payload": "%04x" % OTHER_ID, "times": 1, "send": [
            wm.char_info(OTHER_ID, "Zoro", kind=3, look=(LOOK_IMAGE, 0, OTHER_ID, -1), level=20, max_hp=500,
                         hp=500, tail=()),
            later(wm.object_move([(wm.PLAYER, OTHER_ID, 200, 130)]), WALK_AFTER_MS),
        ]},
        {"when": -51, "when_payload": "%04x" % MONSTER_PICTURE, "times": 1,
         "send": [picture(MONSTER_PICTURE, MAGENTA, MONSTER_ANSWER_MS)]},
        {"when": -51, "when_payload": "%04x" % LOOK_PICTURE, "times": 1, "send": [picture(LOOK_PICTURE, TEAL)]},
        {"when": -51, "when_payload": "%04x" % NPC_PICTURE, "times": 1, "send": [picture(NPC_PICTURE, PURPLE)]},
        {"when": -51, "when_payload": "%04x" % DROP_PICTURE, "times": 1, "send": [picture(DROP_PICTURE, GREEN)]},
    ]
    return s


def requests(server, command, payload=None):
    return [f for f in server.frames() if f["command"] == command and (payload is None or f["payload"] == payload)]


class Shots:
    def __init__(self, client, folder):
        self.client = client
        self.path = os.path.join(folder, "world-village.png")
        self.width, self.height = client.geometry()

    def share(self, fx, box=None):
        return share(self.client.screenshot(self.path), box or (0, 0, self.width, self.height), fx)

    def half(self, fx, right):
        half = self.width // 2
        return self.share(fx, (half if right else 0, 0, self.width - half, self.height))


def main():
    args = parse_args()
    checks = Checks("world village")
    server = GameServer(scenario())
    folder = world_folder(server.start(), "240|220", account_id=5)
    client = Client(args.client, folder, ["5|Bot"])
    try:
        checks.expect(client.wait_window("Bot5") is not None, "window appears")
        memory = ProcessMemory(ClientImage(args.client), client.process.pid)
        in_world = wait_for_game_screen(memory)
        checks.expect(in_world, "the game screen is current")
        if not in_world:
            return
        shots = Shots(client, args.artifacts or folder.path)
        checks.expect(wait_for(lambda: requests(server, 4, "%04x" % MONSTER_ID), timeout=10),
                      "the monster's move asks for its details")
        checks.expect(wait_for(lambda: requests(server, -5, "%04x" % OTHER_ID), timeout=10),
                      "the player's move asks for its details")
        asked = wait_for(lambda: requests(server, -51, "%04x" % MONSTER_PICTURE), timeout=10)
        checks.expect(asked, "the monster's missing picture is asked for")
        checks.expect(shots.share(IS_MAGENTA) == 0, "no monster is drawn before its picture comes")
        checks.expect(wait_for(lambda: shots.half(IS_TEAL, right=False) > 0.002, timeout=5),
                      "the other player first stands on the left")
        checks.expect(wait_for(lambda: shots.share(IS_PURPLE) > 0.002, timeout=5), "the NPC stands on the map")
        drawn = wait_for(lambda: shots.share(IS_MAGENTA) > 0.002, timeout=10)
        checks.expect(drawn, "the monster is drawn once its picture comes")
        dropped = wait_for(lambda: shots.share(IS_GREEN) > 0.001, timeout=10)
        checks.expect(dropped, "the monster's drop lies on the ground")
        walked = wait_for(lambda: shots.half(IS_TEAL, right=True) > 0.002 and shots.half(IS_TEAL, right=False) == 0,
                          timeout=15)
        checks.expect(walked, "the other player walked over to the right")
        picked = wait_for(lambda: shots.share(IS_GREEN) == 0, timeout=15)
        checks.expect(picked, "the drop is gone once it is picked up")
        time.sleep(1)
        for picture_id in (MONSTER_PICTURE, LOOK_PICTURE, NPC_PICTURE, DROP_PICTURE):
            count = len(requests(server, -51, "%04x" % picture_id))
            checks.expect(count == 1, "picture %d is asked for exactly once (got %d)" % (picture_id, count))
        client.screenshot(os.path.join(args.artifacts or folder.path, "world-village-end.png"))
        client.close_and_check_exit(checks)
    finally:
        client.kill()
        folder.remove()
        server.stop()
        checks.finish()


main()
