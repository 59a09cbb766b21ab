"""Daily events end to end, with the scenario daily_events.json
(tests/server/event_messages.py): the world of world_walk.json; once the
map is confirmed (request 0) the server opens the day's achievements
(37/0, row 1 claimable). Its claim (37 01 01) is answered with the row's
new state (37/1, claimed) and then the login gift (60); the gift's claim
(60) with the end of the dialogs and the exchange event (47/1, 47/2,
47/3); the exchange (47 01) with the end of that dialog and the decoration
event (75/1, 75/3, 75/2).

A person plays it by taps and screenshots only, on a 300 x 250 canvas:

- the achievements show their rows; a tap on the claimable row sends
  37 01 01; once the server has marked it claimed, a second tap on it only
  selects it and sends nothing;
- the login gift's band shows; a tap on its button sends 60 00;
- the exchange event shows; a tap on "Đổi quà" sends 47 01;
- the decoration event shows; a tap on "Trang trí" sends 75 06 00.

Screenshots of each dialog are kept in the artifacts folder for a look."""

import os
import sys
import time

from harness import near, play_in_world, rgb, scenario_file, shade, share, tap, wait_for, xdotool

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402
import event_messages as events  # noqa: E402

# The 300 x 250 canvas, centre (150, 125).
# Achievements: 260 x 180 at (20, 48); rows 46 high from y 86; their fill
# from x 50, the selected row's lighter.
ROW_FILL = shade(rgb(0xA28D68))
SELECTED_FILL = shade(rgb(0xE0CF98))


def row_point(row):
    """Inside the row's fill, above the list's clip at y 204."""
    return (55, 86 + 46 * row + 12)


def row_tap(row):
    return (150, 86 + 46 * row + 23)


# A claimable row's status "Nhận quà" in the green claim font, right-aligned
# at x 220 in the lower half of the row; a claimed row's status is brown.
GREEN_TEXT = "g > r + 0.2 && g > b + 0.2"


def status_box(row):
    return (145, 86 + 46 * row + 20, 80, 16)


# The login gift of two cells: 120 x 97 at (90, 72); its title band from
# x 110 at y 84; its button at the bottom centre.
GIFT_BAND = shade(rgb(0xF3B74E))
GIFT_BAND_POINT = (113, 86)
GIFT_BUTTON = (150, 237)
# The exchange event: 160 x 150 at (70, 35); "Đổi quà" below it, left of
# the centre. The decoration event: 220 x 200 at (40, 25); "Trang trí" at
# the bottom right of the screen.
EXCHANGE_BUTTON = (113, 215)
DECORATE_BUTTON = (263, 237)
# A button's upper half, left of its caption.
BUTTON_TOP = shade(rgb(0x87715B))


def button_point(centre):
    return (centre[0] - 13, centre[1] - 7)


def frames_of(server, command):
    return [f["payload"] for f in server.frames() if f["command"] == command]


def pixel(client, shot, point):
    return client.pixel(client.screenshot(shot), *point)


def shows(client, shot, point, colour):
    return near(pixel(client, shot, point), colour, 2)


def keep(client, args, name):
    if args.artifacts:
        time.sleep(0.6)  # the next painting frame
        client.screenshot(os.path.join(args.artifacts, name))


def differs(client, shot, point, before):
    return not near(pixel(client, shot, point), before, 2)


def achievements(args, checks, server, client, window, shot):
    shown = wait_for(lambda: shows(client, shot, row_point(2), ROW_FILL), timeout=40)
    checks.expect(shown, "the achievements open with their rows once the world runs")
    keep(client, args, "daily-achievements.png")
    if not shown:
        return False
    box = status_box(events.CLAIM_ROW)
    checks.expect(share(client.screenshot(shot), box, GREEN_TEXT) > 0, "the claimable row offers its gift")
    xdotool("windowfocus", "--sync", window)
    tap(window, *row_tap(events.CLAIM_ROW))
    claimed = wait_for(lambda: frames_of(server, 37))
    checks.expect(claimed == ["01%02x" % events.CLAIM_ROW],
                  "a tap on the claimable row sends 37 01 01 (got %s)" % claimed)
    marked = wait_for(lambda: shows(client, shot, row_point(events.CLAIM_ROW), SELECTED_FILL)
                      and share(client.screenshot(shot), box, GREEN_TEXT) == 0)
    checks.expect(marked, "the tapped row is selected and the server's answer shows it claimed")
    keep(client, args, "daily-achievements-claimed.png")
    # Whatever is open by now (the row, or the login gift over it), a tap
    # there claims nothing more.
    tap(window, *row_tap(events.CLAIM_ROW))
    time.sleep(0.4)
    checks.expect(frames_of(server, 37) == ["01%02x" % events.CLAIM_ROW],
                  "once claimed, a second tap on the row sends nothing")
    return bool(claimed and marked)


# The dialogs after the achievements, in order: what shows that it is open,
# what it is called, its screenshot, the button tapped, the request that
# tap must leave and its payload.
def answers(client, shot):
    gift_band = lambda: shows(client, shot, GIFT_BAND_POINT, GIFT_BAND)
    return [
        (gift_band, "the login gift opens with its band", "daily-login-gift.png", GIFT_BUTTON, 60, "00"),
        (lambda: not gift_band() and shows(client, shot, button_point(EXCHANGE_BUTTON), BUTTON_TOP),
         "the exchange event replaces the login gift and shows its buttons", "daily-exchange.png",
         EXCHANGE_BUTTON, 47, "01"),
        (lambda: shows(client, shot, button_point(DECORATE_BUTTON), BUTTON_TOP),
         "the decoration event shows its buttons", "daily-decoration.png", DECORATE_BUTTON, 75,
         "%02x00" % events.DECORATION_EVENT),
    ]


def answer(args, checks, server, client, window, shown, what, picture, button, command, expected):
    opened = wait_for(shown)
    checks.expect(opened, what)
    keep(client, args, picture)
    if not opened:
        return False
    tap(window, *button)
    sent = wait_for(lambda: frames_of(server, command))
    checks.expect(sent == [expected], "its button sends %d %s (got %s)" % (command, expected, sent))
    return bool(sent)


def play(args, checks, server, client, folder):
    window = client.wait_window("Bot7")
    checks.expect(window is not None, "window appears")
    if window is None:
        return
    shot = os.path.join(folder.path, "daily.png")
    confirmed = wait_for(lambda: any(f["command"] == 0 for f in server.frames()), timeout=40)
    checks.expect(confirmed, "the client enters the world and confirms its map")
    if not confirmed:
        return
    if not achievements(args, checks, server, client, window, shot):
        return
    for step in answers(client, shot):
        if not answer(args, checks, server, client, window, *step):
            return
    checks.expect(client.process.poll() is None, "the client runs on")
    client.close_and_check_exit(checks)


def main():
    play_in_world("daily events", GameServer(scenario_file("daily_events")), "300|250", play)


main()
