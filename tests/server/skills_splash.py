"""The scenario of skill splashes and combat results, skills_splash_requests.json,
built on the login road of world_walk.json:

- the skill list (-7 kind 3) names effect types 155 (splash 3), 164 and
  227 (both splash 35), 219 (splash 180) and 70 (splash 67); a request 48
  for splash 3 is answered with its poses;
- once the map is confirmed a monster (id 21) walks in; its details and
  its picture (magenta, 24 x 96) are answered; FIRE_AFTER_MS after the
  picture the own player's 300 combat messages (100) hit it, each with the
  effect-plus codes 5, 1010 and 12, and a last one kills it (revival far
  off, so it stays gone).

    python3 skills_splash.py   # writes the scenario"""

import json
import os

import hunt_world as hw
import world_messages as wm

HERE = os.path.dirname(os.path.abspath(__file__))

OWN_ID = 7
EFFECT_TYPES = [155, 164, 227, 219, 70]
# Request 48 kind 97 by splash id, in the order of the list, each once.
SPLASH_REQUESTS = ["610003", "610023", "6100b4", "610043"]
SPLASH_REPLY = (3, [8, 9, 21])
MONSTER_ID, TEMPLATE_ID, MONSTER_IMAGE = 21, 40, 77
MONSTER_PICTURE = 1000 + MONSTER_IMAGE
MONSTER_X, MONSTER_Y = 130, 110
MONSTER_HP = 100000
MAGENTA = (255, 0, 255)
HITS, DAMAGE = 300, 5
CODES = [(5, 10, 30), (1010, 0, 0), (12, 0, 0)]
FIRE_AFTER_MS = 6000
NEVER_REVIVES = 30000


def splash_reply(splash_id, poses):
    """48 kind 97: a splash id, a count and the poses."""
    w = wm.Writer().byte(97).short(splash_id).byte(len(poses))
    for pose in poses:
        w.byte(pose)
    return wm.action(48, w)


def hit(hp, effects):
    return {"id": MONSTER_ID, "category": wm.MONSTER, "damage": DAMAGE, "hp": hp, "effects": effects}


def later(built, after_ms):
    built = dict(built)
    built["after_ms"] = after_ms
    return built


def combat():
    """The 300 coded hits and the killing one, all from the own player."""
    sent = [later(wm.fire(OWN_ID, wm.PLAYER, 500, 50, 1, [hit(MONSTER_HP - DAMAGE * (i + 1), CODES)]),
                  FIRE_AFTER_MS) for i in range(HITS)]
    sent.append(later(wm.fire(OWN_ID, wm.PLAYER, 500, 50, 1, [hit(0, [])]), FIRE_AFTER_MS))
    return sent


def picture(picture_id, colour):
    return {"command": -101, "payload": "%04x" % picture_id + wm.solid_png(24, 96, colour).hex()}


def scenario():
    with open(os.path.join(HERE, "scenarios", "world_walk.json"), encoding="utf-8") as f:
        s = json.load(f)
    records = [wm.skill_record(12 + i, "Chiêu %d" % i, cooldown=0, effect_type=t) for i, t in enumerate(EFFECT_TYPES)]
    s["steps"] += [
        {"when": -7, "when_payload": "03", "send": [hw.skill_list(records)]},
        {"when": 48, "when_payload": SPLASH_REQUESTS[0], "times": 1, "send": [splash_reply(*SPLASH_REPLY)]},
        {"when": 0, "times": 1, "send": [
            wm.monster_template(TEMPLATE_ID, "Cua", MONSTER_IMAGE, max_hp=MONSTER_HP),
            wm.object_move([(wm.MONSTER, MONSTER_ID, MONSTER_X, MONSTER_Y)]),
        ]},
        {"when": 4, "when_payload": "%04x" % MONSTER_ID, "times": 1, "send": [
            wm.monster_info(MONSTER_ID, TEMPLATE_ID, MONSTER_X, MONSTER_Y, level=3, hp=MONSTER_HP, max_hp=MONSTER_HP,
                            revive=NEVER_REVIVES)]},
        {"when": -51, "when_payload": "%04x" % MONSTER_PICTURE, "times": 1,
         "send": [picture(MONSTER_PICTURE, MAGENTA)] + combat()},
    ]
    return s


def write():
    with open(os.path.join(HERE, "scenarios", "skills_splash_requests.json"), "w", encoding="utf-8") as out:
        json.dump(scenario(), out, indent=2, ensure_ascii=False)
        out.write("\n")


if __name__ == "__main__":
    write()
