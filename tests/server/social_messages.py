"""Builders of the social messages the game server sends (chat lines,
friend requests, party invitations, duel challenges, the friend, party,
server and dungeon lists, another player's sheet) and the scenarios
social_chat_invitations.json and social_lists.json built from them. Written
from the protocol description, not from the client's code.

    python3 social_messages.py   # writes both scenarios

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


def inbox_party_scenario():
    """The login road and the world of world_walk.json. Once the map is
    confirmed (request 0) a party invitation arrives."""
    with open(os.path.join(HERE, "scenarios", "world_walk.json"), encoding="utf-8") as f:
        walk = json.load(f)
    steps = walk["steps"] + [{"when": 0, "times": 1, "send": [party_invitation(PARTY_ID, PARTY_NAME)]}]
    return {"key": walk["key"], "steps": steps}


# The own player of world_walk.json, and the lists of social_lists.json.
OWN_ID, OWN_NAME = 7, "Thuyen"
FRIENDS = [(21, "Lan"), (22, "Minh"), (23, "Hoa")]
PLAYERS = [(31, "Long", 0), (32, "Vy", 1)]
DUNGEON_LIST_ID = 0x0105


def player_row(w, player_id, name, level=30, status=1, info="", order=0):
    """A player row of the friend and server lists: int id, name, level,
    head, hair, worn part, online mark, status line, list order."""
    return w.int(player_id).utf(name).short(level).short(-1).short(-1).short(-1).byte(status).utf(info).short(order)


def friend_list(friends):
    """-29 action 2: the whole friend list."""
    w = Writer().byte(2).byte(len(friends))
    for player_id, name in friends:
        player_row(w, player_id, name)
    return action(-29, w)


def party_list(members):
    """-25 action 5: the party, (id, name, map, leader flag, zone) each."""
    w = Writer().byte(5).byte(len(members))
    for player_id, name, map_id, leads, zone in members:
        w.short(player_id).utf(name).short(map_id).byte(leads).byte(zone)
    return action(-25, w)


def server_list(list_type, title, page, players):
    """-30: one page of a server player list."""
    w = Writer().byte(list_type).utf(title).byte(page).byte(len(players))
    for player_id, name, order in players:
        player_row(w, player_id, name, order=order)
    return action(-30, w)


def dungeon_check(list_id, title, members):
    """-74 action 0: the dungeon ready check, (id, name, map) each."""
    w = Writer().byte(0).short(list_id).utf(title).byte(len(members))
    for player_id, name, map_id in members:
        w.short(player_id).utf(name).short(map_id)
    return action(-74, w)


def player_sheet(name, level=42):
    """-42: another player's sheet without crew, its ten slots empty."""
    w = Writer().utf(name).int(1000).int(500).int(800).int(300).short(level).short(555)
    w.short(-1).short(-1).short(-1).byte(10)
    for _ in range(10):
        w.byte(0)
    w.byte(0).short(-1).byte(0)
    return action(-42, w)


def lists_scenario():
    """The world of world_walk.json, then each list as the player reaches
    it: the friend list answers every request for it (-29 02 00000000); a
    sheet request (-42) brings Lan's sheet and the party with Lan leading;
    leaving the party (-25 02 own id) brings page 0 of player list 4; its
    next page (-30 03 04 01) brings the dungeon ready check, led by Lan."""
    with open(os.path.join(HERE, "scenarios", "world_walk.json"), encoding="utf-8") as f:
        walk = json.load(f)
    steps = walk["steps"] + [
        {"when": -29, "when_payload": "0200000000", "send": [friend_list(FRIENDS)]},
        {"when": -42, "times": 1, "send": [
            player_sheet(FRIENDS[0][1]),
            party_list([(FRIENDS[0][0], FRIENDS[0][1], 3, 1, 0), (OWN_ID, OWN_NAME, 3, 0, 0)]),
        ]},
        {"when": -25, "when_payload": "02%04x" % OWN_ID, "times": 1,
         "send": [server_list(4, "Top", 0, PLAYERS)]},
        {"when": -30, "when_payload": "030401", "times": 1,
         "send": [dungeon_check(DUNGEON_LIST_ID, "Phó bản", [(21, "Lan", 3), (OWN_ID, OWN_NAME, 3)])]},
    ]
    return {"key": walk["key"], "steps": steps}


def write(name, scenario):
    with open(os.path.join(HERE, "scenarios", name + ".json"), "w", encoding="utf-8") as out:
        json.dump(scenario, out, indent=2, ensure_ascii=False)
        out.write("\n")


if __name__ == "__main__":
    write("social_chat_invitations", chat_invitations_scenario())
    write("social_lists", lists_scenario())
    write("inbox_party", inbox_party_scenario())
