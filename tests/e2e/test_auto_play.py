"""The game's own auto-play, end to end, against the scripted server: after
the login road of the hunt world (its basic skill and an attack skill, here
free of mana) the character enters map 9 with two monsters, the near one
90 px to its right and the far one 320 px. The stored hot keys
(-33 slot 0) put the attack skill on key 1 and the basic skill on key 2;
the stored auto-attack setting (-33 slot 5) chooses all skills.

One press of the key of hot key 2 (5) starts a skill and with it the auto
attack (the HUD's auto-attack switch starts on): the server's log then
shows request 2 with both hot-key skills at the near monster, again and
again, and never at the far one. The server answers the first shot with a
drop at the player's feet (a monster's drop would fall wherever its
wandering took it, at times beyond the pick-up reach); the auto-play asks
for it once (request 12) and the server gives it to the player.

A tap on the HUD's auto-attack button then switches the attack off: no
more shots; a second tap switches it on and the shots go on with no skill
started."""

import os
import sys
import time

from harness import Checks, Client, ClientImage, ProcessMemory, parse_args, tap, wait_for, wait_for_game_screen, \
    world_folder, xdotool

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402
import hunt_world as hw  # noqa: E402
import world_messages as wm  # noqa: E402
from world_messages import Writer, action  # noqa: E402

OWN_ID = hw.CHARACTERS[0]
HUNT_MAP = 9
START_X = 200
NEAR_ID, FAR_ID, TEMPLATE_ID, MONSTER_IMAGE = 21, 22, 40, 77
NEAR_X, FAR_X = START_X + 90, START_X + 320
DROP_ID, EQUIPMENT = 100, 3


def stored_setting(slot, data):
    """-33: a setting slot the server keeps for the player."""
    return action(-33, Writer().byte(slot).short(len(data)).raw(data))


def scenario():
    key, steps = hw._login_road()
    # The hunt world's skills without their mana cost: the server here never
    # gives mana back, and the shots are to stop only by the button.
    steps = [s for s in steps if not (s["when"] == -7 and s.get("when_payload") == "03")]
    steps.append({"when": -7, "when_payload": "03", "send": [hw.skill_list([
        wm.skill_record(hw.BASIC, "Chém", cooldown=0, mana=0), wm.skill_record(hw.SLASH, "Xoáy", cooldown=0, mana=0)])]})
    monsters = [(wm.MONSTER, NEAR_ID, NEAR_X, hw.GROUND_Y), (wm.MONSTER, FAR_ID, FAR_X, hw.GROUND_Y)]
    steps += [
        {"when": -9, "when_payload": hw.select_payload(OWN_ID), "times": 1, "send": [
            hw.char_sheet(OWN_ID, hw.NAMES[OWN_ID]), hw.currencies(hw.XU),
            hw.map_change(HUNT_MAP, 0, START_X, hw.GROUND_Y, "Bãi Cua"),
        ]},
        {"when": 0, "when_payload": "%04x00" % HUNT_MAP, "times": 1, "send": [
            wm.monster_template(TEMPLATE_ID, "Cua", MONSTER_IMAGE, max_hp=100000),
            wm.object_move(monsters),
        ]},
        {"when": -33, "when_payload": "0000",
         "send": [hw.hot_keys([[None, hw.SLASH, hw.BASIC, None, None, None], [None] * 6])]},
        # All skills, no buffs, no revive item.
        {"when": -33, "when_payload": "0005", "send": [stored_setting(5, bytes([1, 0, 0]))]},
        {"when": 2, "times": 1,
         "send": [wm.item_drop([(DROP_ID, EQUIPMENT, 12, 0, "Kiếm")], OWN_ID, wm.PLAYER, OWN_ID)]},
        {"when": 12, "times": 1, "send": [wm.get_item_map(DROP_ID, EQUIPMENT, OWN_ID)]},
    ]
    for monster_id, x in ((NEAR_ID, NEAR_X), (FAR_ID, FAR_X)):
        steps.append({"when": 4, "when_payload": "%04x" % monster_id, "times": 1, "send": [
            wm.monster_info(monster_id, TEMPLATE_ID, x, hw.GROUND_Y, level=3, hp=100000, max_hp=100000)]})
    return {"key": key, "steps": steps}


def fire(skill, target):
    """Request 2: the skill at one monster (category 1, one target)."""
    return "%04x0101%04x" % (skill, target)


def requests(server, command):
    return [f for f in server.frames() if f["command"] == command]


def main():
    args = parse_args()
    checks = Checks("auto play")
    server = GameServer(scenario())
    folder = world_folder(server.start(), "240|220", account_id=5)
    client = Client(args.client, folder, ["5|Bot"])
    try:
        window = client.wait_window("Bot5")
        checks.expect(window is not None, "window appears")
        if window is None:
            return
        memory = ProcessMemory(ClientImage(args.client), client.process.pid)
        in_world = wait_for_game_screen(memory)
        checks.expect(in_world, "the game screen is current")
        if not in_world:
            return
        checks.expect(wait_for(lambda: len(requests(server, 4)) >= 2, timeout=10),
                      "both monsters' details are asked for")
        checks.expect(any(f["payload"] == "0005" for f in requests(server, -33)),
                      "the stored auto-attack setting is asked for")
        # Nothing fires before the player starts a skill.
        time.sleep(2)
        checks.expect(not requests(server, 2), "no attack before a skill starts (got %s)" % requests(server, 2)[:2])
        xdotool("windowfocus", "--sync", window)
        xdotool("keydown", "--window", window, "5")
        time.sleep(0.3)
        xdotool("keyup", "--window", window, "5")

        def both_skills():
            payloads = {f["payload"] for f in requests(server, 2)}
            return {fire(hw.SLASH, NEAR_ID), fire(hw.BASIC, NEAR_ID)} <= payloads
        checks.expect(wait_for(both_skills, timeout=10),
                      "auto attack fires both hot-key skills at the near monster (got %s)"
                      % sorted({f["payload"] for f in requests(server, 2)}))
        time.sleep(4)
        fires = requests(server, 2)
        print("fires:", len(fires))
        slashes = [f for f in fires if f["payload"] == fire(hw.SLASH, NEAR_ID)]
        checks.expect(len(slashes) >= 2, "the attack skill that no key started goes again and again (%d times)"
                      % len(slashes))
        others = {f["payload"] for f in fires} - {fire(hw.SLASH, NEAR_ID), fire(hw.BASIC, NEAR_ID)}
        checks.expect(not others, "every shot is at the near monster with a hot-key skill (got %s)" % sorted(others))
        wait_for(lambda: requests(server, 12), timeout=10)
        picks = [f["payload"] for f in requests(server, 12)]
        checks.expect(picks == ["%04x%02x" % (DROP_ID, EQUIPMENT)], "the drop is asked for once (got %s)" % picks)

        # The HUD's auto-attack button: a tap switches the attack off, a
        # second one on again with no skill started. The button draws
        # nothing without its picture, so its place is read.
        button = (memory.static_int32("Interface_Game::autoButtonX") + 11,
                  memory.static_int32("Interface_Game::autoButtonY") + 8)
        before_tap = len(requests(server, 2))
        checks.expect(wait_for(lambda: len(requests(server, 2)) > before_tap, timeout=3),
                      "the shots still go on before the tap")
        tap(window, *button)
        time.sleep(1.5)
        stopped_at = len(requests(server, 2))
        time.sleep(2)
        checks.expect(len(requests(server, 2)) == stopped_at,
                      "a tap on the auto-attack button stops the attack (%d more shots)"
                      % (len(requests(server, 2)) - stopped_at))
        tap(window, *button)
        checks.expect(wait_for(lambda: len(requests(server, 2)) > stopped_at, timeout=5),
                      "a second tap lets it fire again")
        shot = os.path.join(args.artifacts or folder.path, "auto-play.png")
        client.screenshot(shot)
        client.close_and_check_exit(checks)
    finally:
        client.kill()
        folder.remove()
        server.stop()
        checks.finish()


if __name__ == "__main__":
    main()
