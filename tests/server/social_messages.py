"""Builders of the social messages the game server sends (chat lines,
friend requests, party invitations, duel challenges) and the scenario
social_chat_invitations.json built from them. Written from the protocol
description, not from the client's code.

    python3 social_messages.py   # writes scenarios/social_chat_invitations.json

Every builder returns a scenario action, {"command": c, "payload": hex}."""

import json
import os

from world_messages import Writer, action

HERE = os.path.dirname(os.path.abspath(__file__))

# Who the scenario's messages come from.
LAN = "Lan"
STRANGER = "Khach"
FRIEND_ID, FRIEND_NAME = 7, "Minh"
PARTY_ID, PARTY_NAME = 8, "Khanh"
DUEL_ID, DUEL_NAME, DUEL_FEE, DUEL_OPTION = 9, "Tuan", 50, 1


def chat_line(tab, text):
    """18: a line for the chat tab of that name (a player's name: a private
    message from that player)."""
    return action(18, Writer().utf(tab).utf(text))


def friend_request(player_id, name):
    """-29 action 0."""
    return action(-29, Writer().byte(0).short(player_id).utf(name))


def party_invitation(player_id, name):
    """-25 action 0."""
    return action(-25, Writer().byte(0).short(player_id).utf(name))


def duel(player_id, name, fee, option=None):
    """-35 action 0; servers of older builds leave the option out."""
    w = Writer().byte(0).short(player_id).utf(name).short(fee)
    if option is not None:
        w.byte(option)
    return action(-35, w)


def chat_invitations_scenario():
    """The login road and the world of world_walk.json. Once the map is
    confirmed (request 0) the server sends a line for the incoming tab, a
    private line from Lan, a friend request, a party invitation and a duel
    (option 1); each private line the client sends (18) is answered with
    two private lines from a stranger."""
    with open(os.path.join(HERE, "scenarios", "world_walk.json"), encoding="utf-8") as f:
        walk = json.load(f)
    steps = walk["steps"] + [
        {"when": 0, "times": 1, "send": [
            chat_line("Tin đến", "Chào mừng"),
            chat_line(LAN, "Đi săn Boss không?"),
            friend_request(FRIEND_ID, FRIEND_NAME),
            party_invitation(PARTY_ID, PARTY_NAME),
            duel(DUEL_ID, DUEL_NAME, DUEL_FEE, DUEL_OPTION),
        ]},
        {"when": 18, "times": 1, "send": [chat_line(STRANGER, "mua do khong"), chat_line(STRANGER, "re lam")]},
    ]
    return {"key": walk["key"], "steps": steps}


if __name__ == "__main__":
    with open(os.path.join(HERE, "scenarios", "social_chat_invitations.json"), "w", encoding="utf-8") as out:
        json.dump(chat_invitations_scenario(), out, indent=2, ensure_ascii=False)
        out.write("\n")
