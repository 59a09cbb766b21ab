"""The world message builders lay fields out as the protocol says.

Run: python3 -m unittest test_world_messages (from this folder)."""

import unittest

import world_messages as wm
from world_messages import payload_bytes


class Layouts(unittest.TestCase):
    def test_monster_details_end_with_the_rank_only_when_given(self):
        plain = payload_bytes(wm.monster_info(7, 40, 300, 200, level=12, hp=450, max_hp=500, range_index=3))
        self.assertEqual(plain.hex(), "0007" "0028" "012c" "00c8" "000c" "000001c2" "000001f4" "0003" "0005" "00")
        ranked = wm.monster_info(7, 40, 300, 200, rank=3)
        self.assertEqual(payload_bytes(ranked)[-2:], b"\x00\x03")
        self.assertEqual(ranked["command"], 4)

    def test_character_details_carry_a_look_or_a_class(self):
        looked = payload_bytes(wm.char_info(6, "A", kind=3, look=(120, 2, 9, 1), tail=()))
        self.assertEqual(looked[-6:].hex(), "0078" "02" "0009" "01")
        npc = payload_bytes(wm.char_info(31, "B", category=wm.NPC, caption="C", menu_text="D", bar_style=4,
                                         tail=(300,)))
        self.assertEqual(npc[-11:].hex(), "01" "00" "000143" "000144" "04" "012c")

    def test_offline_prompts_carry_each_picture_with_its_length(self):
        prompts = payload_bytes(wm.offline_prompts(0, [b"\x01\x02", b"\x03"], 10000))
        self.assertEqual(prompts.hex(), "00" "02" "00000002" "0102" "00000001" "03" "00002710")
        self.assertEqual(payload_bytes(wm.offline_verdict(2)).hex(), "02")

    def test_drops_and_npcs(self):
        drop = payload_bytes(wm.item_drop([(100, 4, 12, 5, "Máu")], 7, wm.MONSTER, 1))
        self.assertEqual(drop.hex(), "01" "0064" "04" "000c" "05" "0004" + "Máu".encode().hex() + "0007" "01" "0001")
        npcs = payload_bytes(wm.list_npc([{"id": 31, "name": "N", "x": 240, "y": 240,
                                          "parts": (11, 12, [300, -1])}]))
        self.assertEqual(npcs[-10:].hex(), "01" "000b" "000c" "02" "01" "012c" "00")

    def test_a_special_skill_carries_its_duration_and_facing_and_a_human_template_its_parts(self):
        record = payload_bytes(wm.skill_spec(21, wm.MONSTER, 10002, extra=1500, point=(380, 110), points=[(380, 110)],
                                           direction=2))
        self.assertEqual(record.hex(), "0015" "01" "2712" "05dc" "02" "017c" "006e" "01" "017c" "006e")
        human = payload_bytes(wm.monster_template(41, "H", 0, parts=(3, 4, [10, -1])))
        self.assertEqual(human[-12:].hex(), "00" "01" "00" "0003" "0004" "02" "01" "000a" "00")

    def test_a_skill_record_carries_its_effect_type_after_the_name(self):
        record = wm.skill_record(12, "Ab", effect_type=164)
        self.assertEqual(record[:16].hex(), "000c" "000c" "000c" "01" "03" "0002" + b"Ab".hex() + "00a4" "0005")
        self.assertEqual(wm.skill_record(12, "Ab")[12:14], b"\x00\x00")

    def test_fire_layouts_differ_by_the_extra_int(self):
        target = {"id": 7, "category": 1, "damage": 50, "hp": 10, "effects": [(1, 2, 3)]}
        old = payload_bytes(wm.fire(1, 0, 100, 20, 5, [target], old_layout=True))
        new = wm.fire(1, 0, 100, 20, 5, [target])
        self.assertEqual(new["command"], 100)
        self.assertEqual(len(payload_bytes(new)) - len(old), 4)

    def test_looks_carry_their_data_before_the_picture(self):
        block = wm.item_block([(7, 5, 5)], ["1;12;4;4;0;0;0;0"])
        self.assertEqual(block.hex(), "0001" "0007" "0005" "0005" "0001" "01" "78" "10" + b"1;12;4;4;0;0;0;0".hex())
        data = wm.template_data([(1, 0, 0, 8, 8)], [[(0, -2, 1)]], [0])
        self.assertEqual(data.hex(), "01" "0100000808" "0001" "01" "0000" "fffe" "01" "0001" "0000" "0000")
        template = payload_bytes(wm.decoration_template(12, data, b"PIC"))
        self.assertEqual(template.hex(), "000c" "%04x" % len(data) + data.hex() + b"PIC".hex())
        attach = payload_bytes(wm.attach_animation(7, 21, -1, kind=2, pause=3))
        self.assertEqual(attach.hex(), "01" "0007" "0015" "ffffffff" "02" "03")
        anim = wm.animation_data_bytes([(0, 0, 0, 8, 8)], [[(1, 2, 0, 1, 0)]], [0])
        self.assertEqual(anim.hex(), "01" "0000000808" "0001" "01" "0001" "0002" "00" "01" "00" "01" "0000" "00"
                         "00" "00" "00")
        self.assertEqual(payload_bytes(wm.animation_data(21, anim, b"P"))[:5].hex(), "00" "0015" "%04x" % len(anim))
        self.assertTrue(wm.solid_png(2, 2, (255, 0, 255)).startswith(b"\x89PNG"))


if __name__ == "__main__":
    unittest.main()
