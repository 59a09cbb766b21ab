"""The climb (an offline map of map type 5) as the scripted server plays
it, built from the map-change and -72 builders; offline_climb.json is made
from it. Written from the protocol description, not from the client's code.

After the login road of world_walk.json, the character's choice (-9) is
answered with the character sheet and a map change without map data of
map type 5. The climb's first time-out report (-72 00 0a) asks for the
prompts: a set of three small PNG pictures with 10 s to answer. The answer
to the first prompt, Up (-72 00 01), is judged a pass (-72 02).

    python3 offline_climb.py   # writes scenarios/offline_climb.json"""

import json
import os
import sys

import hunt_world as hw
import world_messages as wm

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
from harness import png  # noqa: E402

CLIMB_MAP = 70
CLIMB_TYPE = 5
LIMIT_MS = 10000
TIME_OUT = "000a"
ANSWER_UP = "0001"
PROMPT_COLOURS = [(230, 40, 40), (40, 200, 60), (60, 90, 230)]


def prompt_pictures():
    return [png(9, 9, lambda x, y, c=c: c) for c in PROMPT_COLOURS]


def climb_scenario():
    with open(os.path.join(HERE, "scenarios", "world_walk.json"), encoding="utf-8") as f:
        walk = json.load(f)
    steps = [s for s in walk["steps"] if s["when"] != -9]
    chosen = next(s for s in walk["steps"] if s["when"] == -9)
    sheet = [m for m in chosen["send"] if m["command"] != 0]
    steps.append({"when": -9, "times": 1, "send": sheet + [
        hw.map_change_without_data(CLIMB_MAP, 0, 120, 150, "Vách Vormask", CLIMB_TYPE)]})
    steps.append({"when": -72, "when_payload": TIME_OUT, "times": 1,
                  "send": [wm.offline_prompts(0, prompt_pictures(), LIMIT_MS)]})
    steps.append({"when": -72, "when_payload": ANSWER_UP, "times": 1, "send": [wm.offline_verdict(2)]})
    return {"key": walk["key"], "steps": steps}


if __name__ == "__main__":
    with open(os.path.join(HERE, "scenarios", "offline_climb.json"), "w", encoding="utf-8") as out:
        json.dump(climb_scenario(), out, indent=2, ensure_ascii=False)
