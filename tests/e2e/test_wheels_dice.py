"""The wheels and the dice game end to end, with the scenario
wheels_dice.json (tests/server/event_messages.py): the world of
world_walk.json; once the map is confirmed the server opens the lucky
wheel (54/0) and answers its prize request with eight prizes; the first
spin button's request (54 01) gets eight results; later the shell wheel
opens (77/0) and, once it has asked for its prizes, the dice game opens
with an 8 s countdown; its roll request brings the top-up list (-90/0)
with a claimable first row, whose claim the server marks claimed (-90/2).

A person plays it by taps and screenshots only, on a 300 x 250 canvas:

- the lucky wheel asks for its prizes (54 03) as it opens;
- a tap on the first spin button sends 54 01;
- the eight results end the spin in the treasure reveal, whose result rows
  show;
- the shell wheel asks for its prizes (77 01) as it opens;
- on the dice game a tap on "Đặt cược", Return on the menu's first entry
  ("Tài") and 25000 typed into the amount dialog with Return send the bet
  80 00 01 000061a8 01 00;
- the dice game asks for the totals (80 00 03) while its countdown runs and
  for the roll (80 00 02) once, after the countdown;
- the top-up list then opens; a tap on its first row's "Nhận" sends
  -90 01 05, and the server's -90/2 turns the caption into "Đã Nhận".

Screenshots of each screen are kept in the artifacts folder for a look."""

import os
import sys
import time

from harness import (frames_of, keep_screenshot, on_the_bots_boss_map, play_in_world, press_key, rgb, scenario_file,
                     shade, share, tap, wait_for, xdotool)

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402

# The lucky wheel on the 300 x 250 canvas: the 260 x 215 panel at (20, 18);
# its button column at x 240, the first spin button 2 button gaps (43)
# below the ticket counter at y 76.
SPIN_BUTTON = (240, 162)
# The treasure reveal lays its results out three to a row on bands of
# these two colours.
REVEAL_BANDS = [shade(rgb(0xF2D2A1)), shade(rgb(0xD2B384))]
WHOLE_CANVAS = (0, 0, 300, 250)
# The dice game's panel at (20, 18), 260 wide: "Đặt cược" at a quarter of
# its width, 190 below its top.
BET_BUTTON = (85, 208)
BET_25000_ON_OVER = "00" "01" "000061a8" "01" "00"
# The top-up list, 200 x 180 at (50, 35): the first row's button at
# (200, 118), its white caption centred there; "Đã Nhận" reaches further
# left than "Nhận".
CLAIM_BUTTON = (200, 118)
CLAIM_CAPTION = (186, 110, 30, 16)
CLAIMED_LEFT = (172, 110, 12, 16)
WHITE_TEXT = "r > 0.9 && g > 0.9 && b > 0.9"


def band_share(client, shot, colour):
    r, g, b = colour
    fx = "abs(r*255-%d)<=2 && abs(g*255-%d)<=2 && abs(b*255-%d)<=2" % (r, g, b)
    return share(client.screenshot(shot), WHOLE_CANVAS, fx)


def reveal_shows(client, shot, before):
    return all(band_share(client, shot, colour) > base + 0.005 for colour, base in zip(REVEAL_BANDS, before))


def lucky_wheel(args, checks, server, client, window, shot):
    asked = wait_for(lambda: "03" in frames_of(server, 54), timeout=40)
    checks.expect(asked, "the lucky wheel opens and asks for its prizes (54 03)")
    if not asked:
        return False
    time.sleep(1.0)  # the prizes set out and painted
    keep_screenshot(client, args, "wheels-lucky.png")
    before = [band_share(client, shot, colour) for colour in REVEAL_BANDS]
    xdotool("windowfocus", "--sync", window)
    tap(window, *SPIN_BUTTON)
    spun = wait_for(lambda: "01" in frames_of(server, 54))
    checks.expect(frames_of(server, 54) == ["03", "01"],
                  "a tap on the first spin button sends 54 01 (got %s)" % frames_of(server, 54))
    if not spun:
        return False
    revealed = wait_for(lambda: reveal_shows(client, shot, before), timeout=20)
    checks.expect(revealed, "the spin ends in the treasure reveal holding the results")
    keep_screenshot(client, args, "wheels-lucky-reveal.png")
    return revealed


def bet(checks, server, window):
    """25,000 on "Tài" through the bet menu and the amount dialog."""
    tap(window, *BET_BUTTON)
    time.sleep(0.6)
    press_key(window, "Return")
    time.sleep(0.6)
    xdotool("type", "--delay", "60", "25000")
    time.sleep(0.3)
    press_key(window, "Return")
    placed = wait_for(lambda: BET_25000_ON_OVER in frames_of(server, 80))
    checks.expect(placed, "the bet of 25,000 on \"Tài\" is sent as 80 %s (got %s)"
                  % (BET_25000_ON_OVER, frames_of(server, 80)))


def shell_and_dice(args, checks, server, client, window):
    shell = wait_for(lambda: "01" in frames_of(server, 77), timeout=30)
    checks.expect(frames_of(server, 77) == ["01"], "the shell wheel opens and asks for its prizes (77 01)")
    keep_screenshot(client, args, "wheels-shell.png")
    if not shell:
        return False
    time.sleep(2.5)  # the dice game opens a second after the shell wheel's request
    keep_screenshot(client, args, "wheels-dice-open.png")
    bet(checks, server, window)
    # Countdown 8 s, the roll asked 3 s after it ends, totals every 5 s.
    rolled = wait_for(lambda: "0002" in frames_of(server, 80), timeout=30)
    keep_screenshot(client, args, "wheels-dice.png")
    checks.expect(rolled, "the dice game asks for the roll once its countdown is over (80 00 02)")
    time.sleep(1.5)
    sent = frames_of(server, 80)
    checks.expect(sent.count("0002") == 1, "the roll is asked for once (got %s)" % sent)
    polls = sent[:sent.index("0002")].count("0003") if rolled else 0
    checks.expect(polls >= 1, "the totals are polled while the countdown runs (got %s)" % sent)
    return rolled


def top_up(args, checks, server, client, window, shot):
    def white_in(box):
        return share(client.screenshot(shot), box, WHITE_TEXT)

    offered = wait_for(lambda: white_in(CLAIM_CAPTION) > 0.02 and white_in(CLAIMED_LEFT) == 0, timeout=20)
    checks.expect(offered, "the top-up list opens with \"Nhận\" on its claimable row")
    keep_screenshot(client, args, "wheels-top-up.png")
    if not offered:
        return
    tap(window, *CLAIM_BUTTON)
    claimed = wait_for(lambda: frames_of(server, -90))
    checks.expect(claimed == ["0105"], "a tap on \"Nhận\" sends -90 01 05 (got %s)" % claimed)
    marked = wait_for(lambda: white_in(CLAIMED_LEFT) > 0.02)
    checks.expect(marked, "the server's -90/2 shows the row as \"Đã Nhận\"")
    keep_screenshot(client, args, "wheels-top-up-claimed.png")


def play(args, checks, server, client, folder):
    window = client.wait_window("Bot7")
    checks.expect(window is not None, "window appears")
    if window is None:
        return
    shot = os.path.join(folder.path, "wheels.png")
    if lucky_wheel(args, checks, server, client, window, shot) and shell_and_dice(args, checks, server, client,
                                                                                    window):
        top_up(args, checks, server, client, window, shot)
    checks.expect(client.process.poll() is None, "the client runs on")
    client.close_and_check_exit(checks)


def main():
    # Longer in the world than a bot off its boss map, without a way there,
    # may stay.
    play_in_world("wheels and dice", GameServer(on_the_bots_boss_map(scenario_file("wheels_dice"))), "300|250", play)


main()
