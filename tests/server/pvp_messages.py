"""Builders of the PvP lobby (-63) and bounty messages (-85 room, -86
chests, -89 order lists and posters) the game server sends, and the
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


ORDERS = 12
FIRST_ORDER_ID = 300
CHEST_ID = 0x4D2


def order_list(count):
    """-89 action 0: count open orders, ids from FIRST_ORDER_ID, each a
    warrant (id, poster, bounty, wanted name, level, head, hair, worn part)
    and its status mark."""
    w = Writer().byte(0).short(count)
    for i in range(count):
        w.short(FIRST_ORDER_ID + i).utf("Lan").int(1000 * (i + 1)).utf("Minh%d" % i)
        w.short(30 + i).short(1).short(2).short(3).byte(i % 2)
    return action(-89, w)


def open_poster(order_id):
    """-89 action 1: the poster of an open order, dressed by six part ids."""
    w = Writer().byte(1).short(order_id).utf("Minh").int(25000).short(40).short(1).short(2)
    w.shorts([10, 11, 12, 13, 14, 15])
    return action(-89, w)


def room(state):
    """-85: the bounty room's state (0 opens it, 1 searching)."""
    return action(-85, Writer().byte(state))


def chest(slot, item_id, minutes_left):
    """-86 action 0: a bounty chest in a slot."""
    w = Writer().byte(0).byte(slot).short(item_id).short(5).byte(3).utf("Rương").short(120)
    return action(-86, w.short(minutes_left).short(20))


def pvp_scenario():
    """The world of world_walk.json. Once the map is confirmed (request 0)
    the lobby opens; its search (-63 01) is answered with the searching
    state and then the match with Lan; getting ready (-63 04) with the
    open orders, the information on order 310 (-89 01) with its poster,
    accepting it (-89 02) with the bounty room and a chest, the room's
    search (-85 01) with its searching state."""
    with open(os.path.join(HERE, "scenarios", "world_walk.json"), encoding="utf-8") as f:
        walk = json.load(f)
    steps = walk["steps"] + [
        {"when": 0, "times": 1, "send": [lobby_welcome(WAITING)]},
        {"when": -63, "when_payload": "01", "times": 1,
         "send": [lobby_searching(), lobby_matched(OPPONENT, OPPONENT_CLASS)]},
        # Ready: the open orders show; an order's information its poster.
        {"when": -63, "when_payload": "04", "times": 1, "send": [order_list(ORDERS)]},
        {"when": -89, "when_payload": "01%04x00" % (FIRST_ORDER_ID + 10), "times": 1,
         "send": [open_poster(FIRST_ORDER_ID + 10)]},
        # Accepted: the bounty room opens with a chest whose time has run.
        {"when": -89, "when_payload": "02%04x" % (FIRST_ORDER_ID + 10), "times": 1,
         "send": [room(0), chest(0, CHEST_ID, 0)]},
        {"when": -85, "when_payload": "01", "times": 1, "send": [room(1)]},
    ]
    return {"key": walk["key"], "steps": steps}


if __name__ == "__main__":
    with open(os.path.join(HERE, "scenarios", "pvp_bounty.json"), "w", encoding="utf-8") as out:
        json.dump(pvp_scenario(), out, indent=2, ensure_ascii=False)
        out.write("\n")
