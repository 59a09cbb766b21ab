"""A monster attacks the own player for a while, end to end, with the
scenario monster_attack.json (built by tests/server/monster_attack.py): two
monsters walk in beside the player, the attacker (its own attack the smoke
rain, effect type 13) hits the player 24 times over six seconds and then
kills the bystander (a magenta picture), which leaves the screenshot.

Every attack makes a skill effect, which the world never draws: the
attack's own (effect type -1, strips of effect images 0 and 1) or the
attacker's smoke rain (effect images 40 to 44). The server's log holds no
picture request (-51) for any of those strips, while the monsters' own
pictures are asked for. Checked from outside only: the server's log and screenshots."""

import os
import sys
import time

from harness import frames_of, play_in_world, scenario_file, share, wait_for

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402
import monster_attack as ma  # noqa: E402

IS_MAGENTA = "r>0.9&&g<0.1&&b>0.9"


def pictures_asked(server):
    return [int(p, 16) for p in frames_of(server, -51) if len(p) == 4]


def play(args, checks, server, client, folder):
    window = client.wait_window("Bot7")
    checks.expect(window is not None, "window appears")
    if window is None:
        return
    shot = os.path.join(args.artifacts or folder.path, "monster-attack.png")
    width, height = client.geometry()

    def bystander_share():
        return share(client.screenshot(shot), (0, 0, width, height), IS_MAGENTA)

    monsters = (ma.ATTACKER_PICTURE, ma.BYSTANDER_PICTURE)
    asked = wait_for(lambda: all(p in pictures_asked(server) for p in monsters) or None, timeout=30)
    checks.expect(asked, "both monsters' pictures are asked for (got %s)" % pictures_asked(server))
    drawn = wait_for(lambda: bystander_share() > 0.002, timeout=ma.ATTACK_AFTER_MS / 1000 + 2)
    checks.expect(drawn, "the bystander is drawn before the attacks")
    attacks_s = (ma.ATTACK_AFTER_MS + ma.ATTACKS * ma.ATTACK_EVERY_MS) / 1000
    gone = wait_for(lambda: bystander_share() == 0, timeout=attacks_s + 20)
    checks.expect(gone, "after the attacks on the player the last one kills the bystander")
    # Time for anything the last attack would still ask for.
    time.sleep(1.5)
    strips = sorted(set(pictures_asked(server)) & set(ma.STRIP_PICTURES))
    checks.expect(strips == [], "no picture request for the attacks' strips (got %s)" % strips)
    client.close_and_check_exit(checks)


def main():
    play_in_world("monster attack", GameServer(scenario_file("monster_attack")), "240|220", play)


main()
