"""Builders of the crew, master-disciple and crew-war messages the game
server sends (-52, -108, 101) and the scenario crew_master.json built from
them. Written from the protocol description, not from the client's code.

    python3 crew_messages.py   # writes the scenario

Every builder returns a scenario action, {"command": c, "payload": hex}."""

import json
import os

from social_messages import OWN_ID, OWN_NAME, write
from world_messages import Writer, action

HERE = os.path.dirname(os.path.abspath(__file__))

CREW_ID, CREW_NAME = 3, "Song"
MATE_ID, MATE_NAME = 21, "Bo"
# The join request in the crew chat: its sender and message id.
ASKER_ID, ASKER_NAME, REQUEST_ID = 40, "La", 6
# The invitations that reach the inbox.
INVITER_ID, INVITER_NAME = 51, "Hai"
RIVAL_ID, RIVAL_NAME, RIVAL_LEVEL, RIVAL_OPTION = 52, "Bang Xanh", 5, 1
PUPIL_ID, PUPIL_NAME = 53, "Tro"
# The crew-war line-up, in the server's order.
LINE_UP = [(61, "An", 30), (62, "Binh", 31)]
CAPTAIN = 0
MEMBER = 3
# 2024-01-01 06:00 UTC, in ms.
SENT_AT = 1704088800000


def crew_name(crew_id, name):
    """-52 action 0: the own crew."""
    return action(-52, Writer().byte(0).short(crew_id).utf(name))


def player_crew(player_id, crew_id, rank):
    """-52 action 5: a player's crew, its icon (none), rank and glow."""
    return action(-52, Writer().byte(5).short(player_id).short(crew_id).short(-1).byte(rank).byte(0))


def crew_information(captain, announcement):
    """-52 action 2: icon, captain, level 4, 500 of 1000 experience, 2 of
    20 members, rank 9, the announcement."""
    w = Writer().byte(2).short(-1).utf(captain).short(4).int(500).int(1000).byte(2).byte(20).int(9)
    return action(-52, w.utf(announcement))


def member_list(members):
    """-52 action 3: (id, name, rank) each, level 30, one gift."""
    w = Writer().byte(3).byte(len(members))
    for member_id, name, rank in members:
        w.short(member_id).utf(name).short(30).byte(rank).short(1).short(2).short(3).int(40)
        w.short(5).short(6).short(7).byte(1)
    return action(-52, w)


def chat_history(lines):
    """-52 action 9: (type, message id, sender id, name, text) each."""
    w = Writer().byte(9).short(len(lines))
    for kind, message_id, sender_id, name, text in lines:
        w.byte(kind).short(message_id).short(sender_id).utf(name).utf(text)
        w.raw(SENT_AT.to_bytes(8, "big"))
    return action(-52, w)


def crew_invitation(inviter_id, name):
    """-52 action 7."""
    return action(-52, Writer().byte(7).int(inviter_id).utf(name))


def crew_challenge(crew_id, name, level, option):
    """101 action 5."""
    return action(101, Writer().byte(5).short(crew_id).utf(name).short(level).byte(option))


def disciple_request(player_id, name):
    """-108 action 7."""
    return action(-108, Writer().byte(7).int(player_id).utf(name))


def line_up(rows):
    """101 action 6: (id, name, level) each."""
    w = Writer().byte(6).byte(len(rows))
    for row_id, name, level in rows:
        w.short(row_id).utf(name).short(level)
    return action(101, w)


def group_members(members):
    """-108 action 2: (name, role, level) each."""
    w = Writer().byte(2).byte(len(members))
    for name, role, level in members:
        w.utf("Su do").utf(name).short(5).short(6).short(7).byte(role).short(level).utf("12").byte(1)
    return action(-108, w)


def group_information(position):
    """-108 action 3: the own role, group level 4, points, experience 35
    and one attribute text."""
    return action(-108, Writer().byte(3).byte(position).byte(4).short(120).short(35).byte(1).utf("Suc manh +5"))


def crew_item_table(items, version=1):
    """-7 kind 18: the crew item templates, (id, icon, name) each, no
    prices, then the table's version."""
    w = Writer().byte(18).short(len(items))
    for item_id, icon, name in items:
        w.short(item_id).short(icon).utf(name).utf("Vat pham bang").int(0).short(0).byte(0).byte(0)
        w.short(0).short(0).short(0).utf("Su dung")
    return action(-7, w.short(version))


def crew_chest(items):
    """-52 action 19: the crew inventory replaced by these crew items (kind
    8), (template id, quantity) each."""
    w = Writer().byte(19).byte(0).byte(8).byte(len(items))
    for item_id, quantity in items:
        w.short(item_id).short(quantity)
    return action(-52, w)


def used_crew_item(item_id):
    """The client's -52 14 for a crew item of its inventory."""
    return (Writer().byte(14).short(item_id).byte(8)).data.hex()


def accepted_join(name, message_id):
    """The client's -52 07 for a join request."""
    return (Writer().byte(7).utf(name).int(message_id)).data.hex()


def accepted_challenge(crew_id, option):
    """The client's 101 01 for a crew challenge."""
    return (Writer().byte(1).short(crew_id).byte(option)).data.hex()


def crew_master_scenario():
    """The login road and the world of world_walk.json. Once the map is
    confirmed (request 0) the player has the crew "Song" and is its
    captain. The crew command's ask (-52 09) brings the crew information,
    the members and a chat holding one join request. Accepting that request
    (-52 07) brings a crew invitation, a crew challenge and a disciple
    request; accepting the challenge (101 01) brings the crew-war line-up.
    The master-disciple window's asks (-108 02, 03) bring the group, with
    the player as its master."""
    with open(os.path.join(HERE, "scenarios", "world_walk.json"), encoding="utf-8") as f:
        walk = json.load(f)
    steps = walk["steps"] + [
        {"when": 0, "times": 1, "send": [crew_name(CREW_ID, CREW_NAME), player_crew(OWN_ID, CREW_ID, CAPTAIN)]},
        {"when": -52, "when_payload": "09", "times": 1, "send": [
            crew_information(OWN_NAME, "Tap trung o lang"),
            member_list([(OWN_ID, OWN_NAME, CAPTAIN), (MATE_ID, MATE_NAME, MEMBER)]),
            chat_history([(1, REQUEST_ID, ASKER_ID, ASKER_NAME, "Cho toi vao")]),
        ]},
        {"when": -52, "when_payload": accepted_join(ASKER_NAME, REQUEST_ID), "times": 1, "send": [
            crew_invitation(INVITER_ID, INVITER_NAME),
            crew_challenge(RIVAL_ID, RIVAL_NAME, RIVAL_LEVEL, RIVAL_OPTION),
            disciple_request(PUPIL_ID, PUPIL_NAME),
        ]},
        {"when": 101, "when_payload": accepted_challenge(RIVAL_ID, RIVAL_OPTION), "times": 1,
         "send": [line_up(LINE_UP)]},
        {"when": -108, "when_payload": "02", "times": 1,
         "send": [group_members([(OWN_NAME, 1, 40), (PUPIL_NAME, 2, 20)])]},
        {"when": -108, "when_payload": "03", "times": 1, "send": [group_information(1)]},
    ]
    return {"key": walk["key"], "steps": steps}


# The crew chest's one item, and the chat history that fills more than the
# chat tab shows: older members' messages, the player's own last.
CREW_ITEM = (5, 17, "Co bang")
# Line type 255 (a member's message) goes out as the byte -1.
MEMBER_LINE = -1
HISTORY = ([(MEMBER_LINE, i, MATE_ID, MATE_NAME, "tin %d" % i) for i in range(1, 12)]
           + [(MEMBER_LINE, 12, OWN_ID, OWN_NAME, "toi day")])


def crew_chest_chat_scenario():
    """The login road and the world of world_walk.json. Once the map is
    confirmed (request 0) the player has the crew "Song" and is its
    captain, the crew item templates arrive and the crew inventory holds
    one crew item. The crew command's ask (-52 09) brings the crew
    information, the members and a chat history longer than the chat tab:
    eleven lines of a member, the player's own last."""
    with open(os.path.join(HERE, "scenarios", "world_walk.json"), encoding="utf-8") as f:
        walk = json.load(f)
    item_id, _, _ = CREW_ITEM
    steps = walk["steps"] + [
        {"when": 0, "times": 1, "send": [
            crew_name(CREW_ID, CREW_NAME), player_crew(OWN_ID, CREW_ID, CAPTAIN), crew_item_table([CREW_ITEM]),
            crew_chest([(item_id, 3)]),
        ]},
        {"when": -52, "when_payload": "09", "times": 1, "send": [
            crew_information(OWN_NAME, "Tap trung o lang"),
            member_list([(OWN_ID, OWN_NAME, CAPTAIN), (MATE_ID, MATE_NAME, MEMBER)]),
            chat_history(HISTORY),
        ]},
    ]
    return {"key": walk["key"], "steps": steps}


if __name__ == "__main__":
    write("crew_master", crew_master_scenario())
    write("crew_chest_chat", crew_chest_chat_scenario())
