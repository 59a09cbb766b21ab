"""Builders of the event and daily messages the game server sends (daily
achievements, the login gift, the exchange and decoration events, the
wheels and the dice game) and the scenarios daily_events.json and
wheels_dice.json built from them. Written from the protocol description,
not from the client's code.

    python3 event_messages.py   # writes both scenarios

Every builder returns a scenario action, {"command": c, "payload": hex}."""

import json
import os

from world_messages import Writer, action

HERE = os.path.dirname(os.path.abspath(__file__))

IN_PROGRESS, CLAIMABLE, CLAIMED = 0, 1, 2
# The row the scenario's player claims, and the decoration event's id.
CLAIM_ROW = 1
DECORATION_EVENT = 6


def achievements(title, entries):
    """37 action 0: (name, description, progress, target, icon, state) rows."""
    w = Writer().byte(0).utf(title).byte(len(entries))
    for name, description, progress, target, icon, state in entries:
        w.utf(name).utf(description).int(progress).int(target).short(icon).byte(state)
    return action(37, w)


def achievement_state(row, state):
    """37 action 1."""
    return action(37, Writer().byte(1).byte(row).byte(state))


def login_gift(title, caption, gifts):
    """60: (category, name, template id, item type, amount, state) cells."""
    w = Writer().utf(title).utf(caption).byte(len(gifts))
    for category, name, template, item_type, amount, state in gifts:
        w.byte(category).utf(name).short(template).byte(item_type).short(amount).byte(state)
    return action(60, w)


def exchange_event(act, states=()):
    """47: 1 closes, 2 part states, 3 opens."""
    w = Writer().byte(act)
    if act == 2:
        w.byte(len(states))
        for s in states:
            w.byte(s)
    return action(47, w)


def decoration_event(event, act, rows=(), counts=()):
    """75: 1 closes, 2 (part picture, count) pairs, 3 opens with its part rows."""
    w = Writer().byte(event).byte(act)
    if act == 3:
        w.short(len(rows))
        for row in rows:
            w.short(len(row))
            for value in row:
                w.short(value)
    if act == 2:
        w.byte(len(counts))
        for picture, count in counts:
            w.short(picture).byte(count)
    return action(75, w)


def lucky_wheel(act, prizes=(), results=()):
    """54: 0 opens; 3 (kind, icon) prizes; 1 and 2 (category, name,
    template id, amount, item type) results."""
    w = Writer().byte(act)
    if act == 3:
        w.byte(len(prizes))
        for kind, icon in prizes:
            w.byte(kind).short(icon)
    if act in (1, 2):
        w.byte(len(results))
        for category, name, template, amount, item_type in results:
            w.byte(category).utf(name).short(template).int(amount).byte(item_type)
    return action(54, w)


def shell_wheel_open(title):
    """77 action 0."""
    return action(77, Writer().byte(0).utf(title))


def dice_open(title, seconds, under, over, stake, side, result_side, dice):
    """80 event 0 action 0: the betting period with its countdown."""
    w = Writer().byte(0).byte(0).utf(title).short(seconds).int(under).int(over).int(stake).byte(side)
    w.byte(result_side)
    for die in dice:
        w.byte(die)
    return action(80, w)


def top_up_list(total, rows):
    """-90 action 0: (row id, milestone, state, rewards) rows, each reward
    (name, kind, icon, quantity, colour)."""
    w = Writer().byte(0).int(total).byte(len(rows))
    for row_id, milestone, state, rewards in rows:
        w.byte(row_id).int(milestone).byte(state).short(len(rewards))
        for name, kind, icon, quantity, colour in rewards:
            w.utf(name).byte(kind).short(icon).short(quantity).byte(colour)
    return action(-90, w)


def top_up_claimed(row):
    """-90 action 2: that row's reward is claimed."""
    return action(-90, Writer().byte(2).byte(row))


# The wheels and the dice game: eight prizes, eight results, the betting
# countdown in seconds.
WHEEL_PRIZES = [(4, 10 + i) for i in range(8)]
WHEEL_RESULTS = [(4, "Quà %d" % i, 12 + i, 1, 1) for i in range(8)]
DICE_SECONDS = 8
# The top-up list's claimable first row.
TOP_UP_ROW = 5


def wheels_dice_scenario():
    """The world of world_walk.json. Once the map is confirmed (request 0)
    the server opens the lucky wheel (54/0); its prize request (54 03) gets
    eight prizes; the first spin button's request (54 01) gets eight
    results, and once the spin has had time to end the shell wheel opens
    (77/0); its prize request (77 01) is followed by the dice game with an
    8 s countdown; its roll request (80 00 02) by the top-up list, whose
    first row is claimable; that row's claim (-90 01 05) is marked
    claimed (-90/2)."""
    with open(os.path.join(HERE, "scenarios", "world_walk.json"), encoding="utf-8") as f:
        walk = json.load(f)
    steps = walk["steps"] + [
        {"when": 0, "times": 1, "send": [{"after_ms": 1500, **lucky_wheel(0)}]},
        {"when": 54, "when_payload": "03", "times": 1, "send": [lucky_wheel(3, prizes=WHEEL_PRIZES)]},
        {"when": 54, "when_payload": "01", "times": 1, "send": [
            lucky_wheel(1, results=WHEEL_RESULTS),
            {"after_ms": 12000, **shell_wheel_open("Ốc Sên")},
        ]},
        {"when": 77, "when_payload": "01", "times": 1, "send": [
            {"after_ms": 1000, **dice_open("Tài Xỉu", DICE_SECONDS, 0, 0, 0, -1, -1, [1, 1, 1])},
        ]},
        {"when": 80, "when_payload": "0002", "times": 1, "send": [
            {"after_ms": 2000, **top_up_list(12000, [
                (TOP_UP_ROW, 10000, CLAIMABLE, [("Bình máu", 4, 12, 5, 1)]),
                (TOP_UP_ROW + 1, 50000, IN_PROGRESS, [("Đá", 7, 3, 2, 0)]),
            ])},
        ]},
        {"when": -90, "when_payload": "01%02x" % TOP_UP_ROW, "times": 1, "send": [top_up_claimed(0)]},
    ]
    return {"key": walk["key"], "steps": steps}


def daily_events_scenario():
    """The login road and the world of world_walk.json. Once the map is
    confirmed (request 0) the server opens the day's achievements (row 1
    claimable); the claim of row 1 (37 01 01) marks it claimed and opens the
    login gift; its claim (60) closes the dialogs and opens the exchange
    event; its exchange (47 01) closes it and opens the decoration event."""
    with open(os.path.join(HERE, "scenarios", "world_walk.json"), encoding="utf-8") as f:
        walk = json.load(f)
    steps = walk["steps"] + [
        {"when": 0, "times": 1, "send": [achievements("Thành tích ngày", [
            ("Săn trùm", "Hạ 3 trùm", 1, 3, 7, IN_PROGRESS),
            ("Đăng nhập", "Vào game", 1, 1, 8, CLAIMABLE),
            ("Nạp thẻ", "Nạp 1 thẻ", 0, 1, 9, IN_PROGRESS),
        ])]},
        {"when": 37, "when_payload": "01%02x" % CLAIM_ROW, "times": 1, "send": [
            achievement_state(CLAIM_ROW, CLAIMED),
            {"after_ms": 800, **login_gift("Quà đăng nhập", "Nhận", [
                (4, "Bình máu", 12, 1, 5, 2),
                (7, "Đá", 3, 0, 9, 1),
            ])},
        ]},
        {"when": 60, "times": 1, "send": [exchange_event(1), exchange_event(2, [1, 0, 1]), exchange_event(3)]},
        {"when": 47, "when_payload": "01", "times": 1, "send": [
            exchange_event(1),
            decoration_event(DECORATION_EVENT, 3, [(70, 2, 0, 0, 3, 5, 0, 12), (71, 1, 0, -40, 3, -1, 0, 0)]),
            decoration_event(DECORATION_EVENT, 2, counts=[(70, 3)]),
        ]},
    ]
    return {"key": walk["key"], "steps": steps}


if __name__ == "__main__":
    for name, scenario in (("daily_events", daily_events_scenario), ("wheels_dice", wheels_dice_scenario)):
        with open(os.path.join(HERE, "scenarios", name + ".json"), "w", encoding="utf-8") as out:
            json.dump(scenario(), out, indent=2, ensure_ascii=False)
            out.write("\n")
