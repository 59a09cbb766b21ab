"""The scenarios of the server-sent looks, built from the map change of
map_change_fixture.json:

- effects_decorations.json: the map carries two decorations of template
  12, which the client lacks; a request -44 for it is answered with an
  8 x 8 magenta template (the client, always in low graphics, reads no
  decorations and so sends none).
- effects_object_animation.json: after the map is confirmed the server
  adds an NPC (id 40) and puts animation 21, which the client lacks, on
  the own player (id 7) and on the NPC; the request 74 for it is answered
  with a 12 x 12 magenta animation drawn over its owner.

    python3 effects_looks.py   # writes both scenarios"""

import copy
import json
import os
import struct

import world_messages as wm

HERE = os.path.dirname(os.path.abspath(__file__))

TEMPLATE_ID = 12
DECORATIONS = ["1;%d;8;7;0;0;0;0" % TEMPLATE_ID, "2;%d;12;7;0;0;0;0" % TEMPLATE_ID]
ANIMATION_ID = 21
OWN_PLAYER_ID = 7
NPC_ID = 40
MAGENTA = (255, 0, 255)


def fixture():
    with open(os.path.join(HERE, "scenarios", "map_change_fixture.json"), encoding="utf-8") as f:
        return json.load(f)


def with_decorations(map_change):
    """The fixture's map change with its item block's decorations replaced:
    the map's data (tiles, then items) is read field by field to find the
    block."""
    payload = bytes.fromhex(map_change["payload"])
    tiles_at = 26
    tiles = struct.unpack(">i", payload[tiles_at:tiles_at + 4])[0]
    items_at = tiles_at + 4 + tiles
    length = struct.unpack(">i", payload[items_at:items_at + 4])[0]
    block = payload[items_at + 4:items_at + 4 + length]
    count = struct.unpack(">h", block[:2])[0]
    items = [struct.unpack(">hhh", block[2 + 6 * i:8 + 6 * i]) for i in range(count)]
    new_block = wm.item_block(items, DECORATIONS)
    rebuilt = (payload[:items_at] + struct.pack(">i", len(new_block)) + bytes(new_block)
               + payload[items_at + 4 + length:])
    return {"command": map_change["command"], "payload": rebuilt.hex()}


def decorations_scenario():
    scenario = fixture()
    for step in scenario["steps"]:
        if step.get("when") == -9:
            step["send"] = [with_decorations(a) if a.get("command") == 0 else a for a in step["send"]]
    data = wm.template_data([(1, 0, 0, 8, 8)], [[(0, 0, 1)]], [0])
    scenario["steps"].append({"when": -44, "when_payload": "%04x" % TEMPLATE_ID,
                              "send": [wm.decoration_template(TEMPLATE_ID, data, wm.solid_png(8, 8, MAGENTA))]})
    return scenario


def object_animation_scenario():
    scenario = copy.deepcopy(fixture())
    npc = {"id": NPC_ID, "name": "Lao", "x": 280, "y": 192}
    scenario["steps"].append({"when": 0, "times": 1, "send": [
        wm.list_npc([npc]),
        wm.attach_animation(OWN_PLAYER_ID, ANIMATION_ID, -1),
        wm.attach_animation(NPC_ID, ANIMATION_ID, -1),
    ]})
    data = wm.animation_data_bytes([(0, 0, 0, 12, 12)], [[(-6, -40, 0, 0, 0)]], [0])
    scenario["steps"].append({"when": 74, "when_payload": "00%04x" % ANIMATION_ID,
                              "send": [wm.animation_data(ANIMATION_ID, data, wm.solid_png(12, 12, MAGENTA))]})
    return scenario


def write(name, scenario):
    with open(os.path.join(HERE, "scenarios", name + ".json"), "w", encoding="utf-8") as out:
        json.dump(scenario, out, indent=2, ensure_ascii=False)
        out.write("\n")


if __name__ == "__main__":
    write("effects_decorations", decorations_scenario())
    write("effects_object_animation", object_animation_scenario())
