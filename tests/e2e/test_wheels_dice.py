"""The wheels and the dice game end to end, with the scenario
wheels_dice.json (tests/server/event_messages.py): the world of
world_walk.json; once the map is confirmed the server opens the lucky
wheel (54/0) and answers its prize request with eight prizes; the first
spin button's request (54 01) gets eight results; later the shell wheel
opens (77/0) and, once it has asked for its prizes, the dice game opens
with an 8 s countdown.

A person plays it by taps and screenshots only, on a 300 x 250 canvas:

- the lucky wheel asks for its prizes (54 03) as it opens;
- a tap on the first spin button sends 54 01;
- the eight results end the spin in the treasure reveal, whose result rows
  show;
- the shell wheel asks for its prizes (77 01) as it opens;
- the dice game asks for the totals (80 00 03) while its countdown runs and
  for the roll (80 00 02) once, after the countdown.

Screenshots of each screen are kept in the artifacts folder for a look."""

import os
import sys
import time

from harness import (Checks, Client, frames_of, keep_screenshot, parse_args, rgb, scenario_file, shade, share, tap,
                     wait_for, world_folder, xdotool)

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


def shell_and_dice(args, checks, server, client):
    shell = wait_for(lambda: "01" in frames_of(server, 77), timeout=30)
    checks.expect(frames_of(server, 77) == ["01"], "the shell wheel opens and asks for its prizes (77 01)")
    keep_screenshot(client, args, "wheels-shell.png")
    if not shell:
        return
    # Countdown 8 s, the roll asked 3 s after it ends, totals every 5 s.
    rolled = wait_for(lambda: "0002" in frames_of(server, 80), timeout=30)
    keep_screenshot(client, args, "wheels-dice.png")
    checks.expect(rolled, "the dice game asks for the roll once its countdown is over (80 00 02)")
    time.sleep(1.5)
    sent = frames_of(server, 80)
    checks.expect(sent.count("0002") == 1, "the roll is asked for once (got %s)" % sent)
    polls = sent[:sent.index("0002")].count("0003") if rolled else 0
    checks.expect(polls >= 1, "the totals are polled while the countdown runs (got %s)" % sent)


def play(args, checks, server, client, folder):
    window = client.wait_window("Bot7")
    checks.expect(window is not None, "window appears")
    if window is None:
        return
    shot = os.path.join(folder.path, "wheels.png")
    if lucky_wheel(args, checks, server, client, window, shot):
        shell_and_dice(args, checks, server, client)
    checks.expect(client.process.poll() is None, "the client runs on")
    client.close_and_check_exit(checks)


def main():
    args = parse_args()
    checks = Checks("wheels and dice")
    server = GameServer(scenario_file("wheels_dice"))
    folder = world_folder(server.start(), "300|250")
    client = Client(args.client, folder, ["7|Bot"])
    try:
        play(args, checks, server, client, folder)
    finally:
        client.kill()
        folder.remove()
        server.stop()
    checks.finish()


main()
