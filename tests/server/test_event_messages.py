"""The event message builders and the scenario made from them."""

import json
import os
import unittest

import event_messages as events

HERE = os.path.dirname(os.path.abspath(__file__))


class EventMessages(unittest.TestCase):
    def test_the_committed_scenario_is_what_the_builders_make(self):
        with open(os.path.join(HERE, "scenarios", "daily_events.json"), encoding="utf-8") as f:
            self.assertEqual(json.load(f), events.daily_events_scenario())

    def test_the_committed_wheels_scenario_is_what_the_builders_make(self):
        with open(os.path.join(HERE, "scenarios", "wheels_dice.json"), encoding="utf-8") as f:
            self.assertEqual(json.load(f), events.wheels_dice_scenario())

    def test_a_wheel_result_carries_its_amount_and_item_type(self):
        built = events.lucky_wheel(1, results=[(4, "A", 12, 300, 2)])
        self.assertEqual(built["payload"], "01" "01" "04" "000141" "000c" "0000012c" "02")

    def test_decoration_rows_carry_their_value_counts(self):
        built = events.decoration_event(6, 3, [(70, 2, 0, 0, 3, 5, 0, 12)])
        self.assertEqual(built["payload"][:12], "0603" "0001" "0008")
        self.assertEqual(len(bytes.fromhex(built["payload"])), 2 + 2 + 2 + 16)

    def test_achievement_rows_end_with_icon_and_state(self):
        built = events.achievements("T", [("a", "b", 1, 3, 7, events.CLAIMABLE)])
        self.assertTrue(built["payload"].endswith("00000001" "00000003" "0007" "01"))


if __name__ == "__main__":
    unittest.main()
