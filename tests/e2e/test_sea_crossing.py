"""The bot crosses the sea, end to end, in the scripted hunt world
(tests/server/hunt_world.py): one process "7|Bot" logs in with its stored
hot keys (the basic land skill on hot key 2) and a sea skill among its
skills, enters the village and takes the teleport, which the server
answers with a sea map (map type 4). Once the client confirms the sea map
the server moves it on to the boss map, where the boss stands.

On the sea the hot keys hold the sea skill. Back on land they must be the
stored land keys again, without a new login: the bot fires hot key 2 at
the boss with the basic skill (request 2, byte for byte) and never with
the sea skill."""

import os
import sys
import time

from harness import Checks, Client, hunt_folder, parse_args

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402
import hunt_world as hw  # noqa: E402
import world_messages as wm  # noqa: E402

SEA_MAP = 60
SEA_SKILL = 45
SEA_SKILL_TYPE = 4
CONFIRM_SEA = (0, "%04x00" % SEA_MAP)
CONFIRM_BOSS_MAP = (0, "%04x00" % hw.BOSS_MAP)


def fire(skill):
    """Request 2: the skill at the boss (category 1, one target)."""
    return "%04x0101%04x" % (skill, hw.BOSS_ID)


def sea_scenario():
    scenario = hw.village_scenario()
    skills = [wm.skill_record(hw.BASIC, "Chém", cooldown=0), wm.skill_record(hw.SLASH, "Xoáy", cooldown=0),
              wm.skill_record(SEA_SKILL, "Pháo", skill_type=SEA_SKILL_TYPE, cooldown=0)]
    for step in scenario["steps"]:
        if step["when"] == -7 and step.get("when_payload") == "03":
            step["send"] = [hw.skill_list(skills)]
    boss = [hw.notice("Siêu Kravel đang xuất hiện tại %s" % hw.MAP_NAMES[hw.BOSS_MAP], kind=2),
            wm.monster_template(hw.BOSS_TEMPLATE, "Siêu Kravel", hw.BOSS_IMAGE, level=30, max_hp=hw.BOSS_MAX_HP),
            wm.object_move([(wm.MONSTER, hw.BOSS_ID, hw.BOSS_X, hw.GROUND_Y)])]
    scenario["steps"] += [
        {"when": -11, "when_payload": "ffe200", "times": 1,
         "send": [hw.map_change(SEA_MAP, 0, 200, hw.GROUND_Y, "Biển Xanh", map_type=4)]},
        {"when": 0, "when_payload": CONFIRM_SEA[1], "times": 1,
         "send": [hw.map_change(hw.BOSS_MAP, 2, 100, hw.GROUND_Y, hw.MAP_NAMES[hw.BOSS_MAP])]},
        {"when": 0, "when_payload": CONFIRM_BOSS_MAP[1], "times": 1, "send": boss},
        {"when": 4, "when_payload": "%04x" % hw.BOSS_ID, "send": [
            wm.monster_info(hw.BOSS_ID, hw.BOSS_TEMPLATE, hw.BOSS_X, hw.GROUND_Y, level=30, hp=hw.BOSS_HP,
                            max_hp=hw.BOSS_MAX_HP, rank=hw.BOSS_RANK)]},
        {"when": -70, "send": [hw.zone_population(0, 3)]},
    ]
    return scenario


def first(frames, request):
    return next((f for f in frames if (f["command"], f["payload"]) == request), None)


def main():
    args = parse_args()
    checks = Checks("sea crossing")
    server = GameServer(sea_scenario())
    folder = hunt_folder(server.start(), hw.travel_files(), hw.KS_LIMIT)
    client = Client(args.client, folder, ["7|Bot"])
    try:
        checks.expect(client.wait_window("Bot7") is not None, "window appears")

        def fires_at_the_boss():
            log = server.frames()
            landed = first(log, CONFIRM_BOSS_MAP)
            return [f for f in log if f["command"] == 2 and f["ms"] > landed["ms"]] if landed else []

        deadline = time.monotonic() + 60
        while client.process.poll() is None and time.monotonic() < deadline and len(fires_at_the_boss()) < 3:
            time.sleep(0.2)
        log = server.frames()
        sea, land = first(log, CONFIRM_SEA), first(log, CONFIRM_BOSS_MAP)
        checks.expect(sea is not None and land is not None and sea["ms"] < land["ms"],
                      "the client confirms the sea map, then the boss map")
        fires = fires_at_the_boss()
        payloads = [f["payload"] for f in fires]
        checks.expect(len(fires) >= 3, "hot key 2 fires at the boss after the crossing (%d times)" % len(fires))
        checks.expect(all(p == fire(hw.BASIC) for p in payloads),
                      "every fire is the basic land skill at the boss (got %s)" % sorted(set(payloads)))
        sea_fires = [f for f in log if f["command"] == 2 and f["payload"] == fire(SEA_SKILL)]
        checks.expect(not sea_fires, "the sea skill is never fired on land (got %d)" % len(sea_fires))
        checks.expect(client.process.poll() is None, "the bot is still hunting")
    finally:
        client.kill()
        folder.remove()
        server.stop()
        checks.finish()


main()
