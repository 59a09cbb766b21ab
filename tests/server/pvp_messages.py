"""Builders of the PvP lobby messages the game server sends (-63) and the
scenario pvp_bounty.json built from them. Written from the protocol
description, not from the client's code.

    python3 pvp_messages.py   # writes the scenario

Every builder returns a scenario action, {"command": c, "payload": hex}."""

import json
import os

from world_messages import Writer, action

HERE = os.path.dirname(os.path.abspath(__file__))

WAITING = 3
OPPONENT, OPPONENT_CLASS = "Lan", 2


def lobby_welcome(waiting):
    """-63 action 0: the lobby opens with the number of waiting players."""
    return action(-63, Writer().byte(0).short(waiting))


def lobby_searching():
    """-63 action 1."""
    return action(-63, Writer().byte(1))


def lobby_matched(name, class_id):
    """-63 action 3: the opponent the server paired."""
    return action(-63, Writer().byte(3).utf(name).byte(class_id))


def pvp_scenario():
    """The world of world_walk.json. Once the map is confirmed (request 0)
    the lobby opens; its search (-63 01) is answered with the searching
    state and then the match with Lan."""
    with open(os.path.join(HERE, "scenarios", "world_walk.json"), encoding="utf-8") as f:
        walk = json.load(f)
    steps = walk["steps"] + [
        {"when": 0, "times": 1, "send": [lobby_welcome(WAITING)]},
        {"when": -63, "when_payload": "01", "times": 1,
         "send": [lobby_searching(), lobby_matched(OPPONENT, OPPONENT_CLASS)]},
    ]
    return {"key": walk["key"], "steps": steps}


if __name__ == "__main__":
    with open(os.path.join(HERE, "scenarios", "pvp_bounty.json"), "w", encoding="utf-8") as out:
        json.dump(pvp_scenario(), out, indent=2, ensure_ascii=False)
        out.write("\n")
