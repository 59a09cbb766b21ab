"""The scenario of the server's special skills, special_skill.json, built on
the login road of world_walk.json:

- once the map is confirmed two monsters walk in: a human-shaped one (id
  21, drawn from worn parts) and a plain one (id 22, a magenta picture);
  their details and the plain one's picture are answered;
- PAIR_AFTER_MS after the picture the human-shaped monster gets message 27
  with type 10002 (duration DURATION_MS, facing right) aimed 300 pixels
  away, and NONE_FOCUS_AFTER_MS later message 5, which begins it: its
  splash (83) is asked for with request 48;
- at the same time the plain monster gets message 27 with type 10004 on
  itself, which it plays at once;
- when the splash request arrives, a second such pair follows, which asks
  nothing more.

    python3 special_skill.py   # writes the scenario"""

import json
import os

import world_messages as wm
from hunt_world import later
from skills_splash import picture

HERE = os.path.dirname(os.path.abspath(__file__))

HUMAN_ID, HUMAN_TEMPLATE = 21, 41
PLAIN_ID, PLAIN_TEMPLATE, PLAIN_IMAGE = 22, 42, 77
PLAIN_PICTURE = 1000 + PLAIN_IMAGE
HUMAN_X, PLAIN_X, GROUND_Y = 80, 160, 110
LEAP, RINGS = 10002, 10004
REACH = 300
DURATION_MS = 1500
PAIR_AFTER_MS = 2000
NONE_FOCUS_AFTER_MS = 300
SECOND_PAIR_AFTER_MS = 1500
# Request 48 kind 97 for the leap's splash 83.
SPLASH_REQUEST = "610053"
MAGENTA = (255, 0, 255)
NEVER_REVIVES = 30000


def leap_pair(after_ms):
    """Message 27 for the human-shaped monster, then message 5."""
    target = (HUMAN_X + REACH, GROUND_Y)
    leap = wm.skill_spec(HUMAN_ID, wm.MONSTER, LEAP, extra=DURATION_MS, point=target, points=[target],
                         direction=2)
    return [later(leap, after_ms), later(wm.monster_none_focus(HUMAN_ID), after_ms + NONE_FOCUS_AFTER_MS)]


def rings_on_plain(after_ms):
    spot = (PLAIN_X, GROUND_Y)
    return later(wm.skill_spec(PLAIN_ID, wm.MONSTER, RINGS, extra=DURATION_MS, point=spot, points=[spot]), after_ms)


def info(monster_id, template_id, x):
    return wm.monster_info(monster_id, template_id, x, GROUND_Y, level=3, hp=500, max_hp=500, revive=NEVER_REVIVES)


def scenario():
    with open(os.path.join(HERE, "scenarios", "world_walk.json"), encoding="utf-8") as f:
        s = json.load(f)
    s["steps"] += [
        {"when": 0, "times": 1, "send": [
            wm.monster_template(HUMAN_TEMPLATE, "Hải tặc", 0, max_hp=500, parts=(3, 4, [10, 11, -1])),
            wm.monster_template(PLAIN_TEMPLATE, "Cua", PLAIN_IMAGE, max_hp=500),
            wm.object_move([(wm.MONSTER, HUMAN_ID, HUMAN_X, GROUND_Y), (wm.MONSTER, PLAIN_ID, PLAIN_X, GROUND_Y)]),
        ]},
        {"when": 4, "when_payload": "%04x" % HUMAN_ID, "times": 1, "send": [info(HUMAN_ID, HUMAN_TEMPLATE, HUMAN_X)]},
        {"when": 4, "when_payload": "%04x" % PLAIN_ID, "times": 1, "send": [info(PLAIN_ID, PLAIN_TEMPLATE, PLAIN_X)]},
        {"when": -51, "when_payload": "%04x" % PLAIN_PICTURE, "times": 1,
         "send": [picture(PLAIN_PICTURE, MAGENTA), rings_on_plain(PAIR_AFTER_MS)] + leap_pair(PAIR_AFTER_MS)},
        {"when": 48, "when_payload": SPLASH_REQUEST, "times": 1, "send": leap_pair(SECOND_PAIR_AFTER_MS)},
    ]
    return s


def write():
    with open(os.path.join(HERE, "scenarios", "special_skill.json"), "w", encoding="utf-8") as out:
        json.dump(scenario(), out, indent=2, ensure_ascii=False)
        out.write("\n")


if __name__ == "__main__":
    write()
