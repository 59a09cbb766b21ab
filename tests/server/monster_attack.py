"""The scenario of a monster attacking the own player, monster_attack.json,
built on the login road of world_walk.json (the own player 7 at (120, 150)):

- once the map is confirmed two monsters walk in beside the player: an
  attacker (id 21, whose own attack is the smoke rain, effect type 13) and a
  bystander (id 22, a magenta picture); their details and the pictures are
  answered;
- ATTACK_AFTER_MS after the bystander's picture the attacker hits the player
  ATTACKS times, one every ATTACK_EVERY_MS, a point of damage each, and then
  kills the bystander with one last hit (revival far off, so it stays gone).

An attack makes the skill effect of the fire's own skill (effect type -1,
strips of effect images 0 and 1) or of the attacker's own attack (the smoke
rain, effect images 40 to 44): the pictures STRIP_PICTURES, which a world
that never draws its skill effects never needs.

    python3 monster_attack.py   # writes the scenario"""

import json
import os

import world_messages as wm
from hunt_world import later
from skills_splash import picture

HERE = os.path.dirname(os.path.abspath(__file__))

OWN_ID = 7
OWN_HP = 1000
ATTACKER_ID, ATTACKER_TEMPLATE, ATTACKER_IMAGE = 21, 43, 78
BYSTANDER_ID, BYSTANDER_TEMPLATE, BYSTANDER_IMAGE = 22, 44, 79
ATTACKER_PICTURE = 1000 + ATTACKER_IMAGE
BYSTANDER_PICTURE = 1000 + BYSTANDER_IMAGE
ATTACKER_X, BYSTANDER_X, GROUND_Y = 150, 190, 150
SMOKE_RAIN = 13
# Request -51 numbers of the effect image table (24000 + image id).
STRIP_PICTURES = [24000 + strip for strip in [0, 1, 40, 41, 42, 43, 44]]
ATTACKS = 24
ATTACK_EVERY_MS = 250
ATTACK_AFTER_MS = 1500
MONSTER_HP = 500
NEVER_REVIVES = 30000
GREY, MAGENTA = (96, 96, 96), (255, 0, 255)
SKILL = 1


def on_player(hp):
    return {"id": OWN_ID, "category": wm.PLAYER, "damage": 1, "hp": hp}


def attacks():
    """The hits on the player, then the one that kills the bystander."""
    sent = [later(wm.fire(ATTACKER_ID, wm.MONSTER, MONSTER_HP, 0, SKILL, [on_player(OWN_HP - (i + 1))]),
                  ATTACK_AFTER_MS + i * ATTACK_EVERY_MS) for i in range(ATTACKS)]
    last = {"id": BYSTANDER_ID, "category": wm.MONSTER, "damage": MONSTER_HP, "hp": 0}
    sent.append(later(wm.fire(ATTACKER_ID, wm.MONSTER, MONSTER_HP, 0, SKILL, [last]),
                      ATTACK_AFTER_MS + ATTACKS * ATTACK_EVERY_MS))
    return sent


def info(monster_id, template_id, x, range_index=0):
    return wm.monster_info(monster_id, template_id, x, GROUND_Y, level=3, hp=MONSTER_HP, max_hp=MONSTER_HP,
                           range_index=range_index, revive=NEVER_REVIVES)


def scenario():
    with open(os.path.join(HERE, "scenarios", "world_walk.json"), encoding="utf-8") as f:
        s = json.load(f)
    s["steps"] += [
        {"when": 0, "times": 1, "send": [
            wm.monster_template(ATTACKER_TEMPLATE, "Mực", ATTACKER_IMAGE, max_hp=MONSTER_HP),
            wm.monster_template(BYSTANDER_TEMPLATE, "Cua", BYSTANDER_IMAGE, max_hp=MONSTER_HP),
            wm.object_move([(wm.MONSTER, ATTACKER_ID, ATTACKER_X, GROUND_Y),
                            (wm.MONSTER, BYSTANDER_ID, BYSTANDER_X, GROUND_Y)]),
        ]},
        {"when": 4, "when_payload": "%04x" % ATTACKER_ID, "times": 1,
         "send": [info(ATTACKER_ID, ATTACKER_TEMPLATE, ATTACKER_X, range_index=SMOKE_RAIN)]},
        {"when": 4, "when_payload": "%04x" % BYSTANDER_ID, "times": 1,
         "send": [info(BYSTANDER_ID, BYSTANDER_TEMPLATE, BYSTANDER_X)]},
        {"when": -51, "when_payload": "%04x" % ATTACKER_PICTURE, "times": 1,
         "send": [picture(ATTACKER_PICTURE, GREY)]},
        {"when": -51, "when_payload": "%04x" % BYSTANDER_PICTURE, "times": 1,
         "send": [picture(BYSTANDER_PICTURE, MAGENTA)] + attacks()},
    ]
    return s


def write():
    with open(os.path.join(HERE, "scenarios", "monster_attack.json"), "w", encoding="utf-8") as out:
        json.dump(scenario(), out, indent=2, ensure_ascii=False)
        out.write("\n")


if __name__ == "__main__":
    write()
