"""The hunt world's message builders lay fields out as the protocol says,
and its scenario answers each request once where the hunt needs it.

Run: python3 -m unittest test_hunt_world (from this folder)."""

import json
import os
import unittest

import hunt_world as hw
from world_messages import payload_bytes


class Layouts(unittest.TestCase):
    def test_a_map_change_with_data_then_from_the_cache(self):
        full = payload_bytes(hw.map_change(33, 2, 100, 240, "Đảo"))
        self.assertEqual(full[:30].hex(), "0021" "02" "00" "0064" "00f0" "000003e8" "000003e8" "000001f4" "000001f4"
                         "01" "00" + "%08x" % (3 + hw.MAP_WIDTH * hw.MAP_HEIGHT))
        self.assertEqual(full[30:33].hex(), "%02x%02x00" % (hw.MAP_WIDTH, hw.MAP_HEIGHT))
        name = "Đảo".encode()
        self.assertEqual(full[-(len(name) + 2 + 15):].hex(),
                         "00000004" "00000000" "00" "00" "0000" "ff" "00" "00" + "%04x" % len(name) + name.hex())
        cached = payload_bytes(hw.map_change_cached(40, 0, 100, 240))
        self.assertEqual(cached.hex(), "0028" "00" "00" "0064" "00f0" "000003e8" "000003e8" "000001f4" "000001f4"
                         "01" "00" "ff" "00" "00")

    def test_hot_keys_and_the_flagged_skill(self):
        keys = payload_bytes(hw.hot_keys([[None, 1, None, None, None, 30]]))
        self.assertEqual(keys.hex(), "00" "000a" "ff" "010001" "ff" "ff" "ff" "01001e")
        record = bytes(range(20))
        self.assertEqual(hw.flagged(record)[-5], 1)
        self.assertEqual(hw.flagged(record)[:-5] + hw.flagged(record)[-4:], record[:-5] + record[-4:])

    def test_characters_notices_and_tables(self):
        self.assertEqual(payload_bytes(hw.char_list([(7, "A")])).hex(),
                         "01" "0007" "000141" "02" "0023" "0065" "00ca" "ffff" "06" "000000000000" "00")
        self.assertEqual(payload_bytes(hw.notice("B", kind=2)).hex(), "02" "000142" "05" "0000")
        self.assertEqual(payload_bytes(hw.map_names({1: "C"})).hex(), "06" "0002" "0000" "000143" "0004")
        self.assertEqual(payload_bytes(hw.village_maps([1])).hex(), "0a" "01" "0001")
        self.assertEqual(payload_bytes(hw.currencies(1234567)).hex(),
                         "03" "04" "000000000012d687" "00000000" "0000" "0000" "00" "00" "00" "00"
                         "00000000" "00000000" "00000000")


    def test_a_change_without_data_goes_from_the_vitals_to_the_background(self):
        change = payload_bytes(hw.map_change_without_data(70, 1, 120, 150, "D", 5))
        self.assertEqual(change.hex(), "0046" "01" "00" "0078" "0096" "000003e8" "000003e8" "000001f4" "000001f4"
                         "00" "05" "00" "0000" "ff" "00" "00" "000144")


class Scenario(unittest.TestCase):
    def test_the_climb_scenario_file_is_the_one_its_builder_makes(self):
        import offline_climb
        with open(os.path.join(hw.HERE, "scenarios", "offline_climb.json"), encoding="utf-8") as f:
            self.assertEqual(json.load(f), offline_climb.climb_scenario())

    def test_the_two_teleports_get_their_own_answers(self):
        answers = [s for s in hw.hunt_scenario()["steps"] if s["when"] == -11]
        self.assertEqual([(s.get("skip", 0), s["times"], s["send"][0]["command"]) for s in answers],
                         [(0, 1, 0), (1, 1, 35)])


if __name__ == "__main__":
    unittest.main()
