"""The crew and master-disciple windows end to end, with the scenario
crew_master.json (tests/server/crew_messages.py): the world of
world_walk.json (the own player Thuyen, id 7) on a 240 x 220 canvas. A
person plays it by taps, keys and screenshots only:

- once the map is confirmed (request 0) the server gives the player the
  crew "Song" as its captain (-52 00 and 05); a tap on the HUD's crew button
  sends the crew command's ask, -52 09;
- the server answers with the crew information, the members and a chat
  holding one join request (-52 02, 03, 09): the crew window opens on its
  chat tab;
- a crew line typed there and sent with Return reaches the server as
  -52 00 (the line) 00, byte-exact;
- a tap on the join request opens its question and Return accepts it:
  -52 07 (the asker's name, the request's id);
- the server then sends a crew invitation, a crew challenge and a disciple
  request; the window's close button goes back to the game, a tap on the
  HUD's message icon opens the inbox, and each row opened and answered with
  Return leaves -52 0c (the inviter's id), -108 12 (the pupil's name and
  id) and 101 01 (the rival's id, the option) in the server's log, once
  each (the questions that stay open are closed by their "Đóng", or by
  "Xóa" where they have none);
- the challenge's answer brings the crew-war line-up (101 06): a tap on
  its first row, Down and Return put that member second, and its "Xong"
  sends the line-up as 101 06 in the new order;
- the quick menu's master-disciple row sends -108 02 then 03, and the
  group information (the player is the master) opens the master-disciple
  window.

Screenshots of the crew window, the inbox, the line-up and the
master-disciple window are kept in the artifacts folder for a look."""

import os
import struct
import sys
import time

from harness import (QUICK_MENU_BUTTON, CrewScreen, chat_button_picture, crew_pictures, enter_world_hud, frames_of,
                     play_in_world, press_key, quick_menu_picture, rgb, scenario_file, shade, tap, wait_for, xdotool)

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402
import crew_messages as crew  # noqa: E402

LINE = "hop o lang"
TAB_PAPER = shade(rgb(0xF9E5AE))    # the window's paper
TITLE_BAND = shade(rgb(0xF3B74E))   # the inbox's title
# The crew window on the 240 x 220 canvas: the chat's first line at y 47;
# the close button centred at (227, 31).
JOIN_REQUEST = (80, 52)
WINDOW_CLOSE = (227, 31)
# The message icon of the HUD, under the player panel.
MESSAGE_ICON = (49, 58)
# The inbox: 180 x 180 at (30, 20); its title band; rows 34 high from y 55.
INBOX_TITLE = [(55, 38), (185, 38)]
ROW_X = 120
# The buttons of an invitation's question of one line: "Đóng" under the
# answers, and the second answer ("Xóa") of a question without "Đóng".
ANSWER_CLOSE = (120, 143)
ANSWER_DELETE = (170, 143)
# The line-up: 200 x 180 at (20, 20), the first row's cells from y 55.
RANK_CELL = shade(rgb(0x8F7C5C))
LINE_UP_CELLS = [(55, 78), (185, 78)]
LINE_UP_FIRST = (135, 68)
# Its "Xong", the left soft key.
LINE_UP_DONE = (37, 208)
# The quick menu's master-disciple row.
MASTER_ROW = 4


def row_y(row):
    return 55 + 34 * row + 17


def utf(text):
    data = text.encode("utf-8")
    return struct.pack(">H", len(data)) + data


def expect_frame(checks, server, command, expected, what):
    got = wait_for(lambda: expected in frames_of(server, command))
    checks.expect(got, "%s sends %d %s (got %s)" % (what, command, expected, frames_of(server, command)))
    return bool(got)


def crew_window(checks, server, window, screen):
    opened = screen.open_crew_window(checks, server, window)
    screen.keep("crew-window.png")
    if not opened:
        return False
    xdotool("type", "--delay", "40", LINE)
    time.sleep(0.5)
    checks.expect(frames_of(server, -52) == ["09"], "nothing more is sent while typing")
    press_key(window, "Return")
    expect_frame(checks, server, -52, "00" + utf(LINE).hex() + "00", "Return on the crew line")

    tap(window, *JOIN_REQUEST)
    time.sleep(0.5)
    press_key(window, "Return")
    accepted = expect_frame(checks, server, -52, crew.accepted_join(crew.ASKER_NAME, crew.REQUEST_ID),
                            "accepting the join request")
    sent = frames_of(server, -52)
    expected = ["09", "00" + utf(LINE).hex() + "00", crew.accepted_join(crew.ASKER_NAME, crew.REQUEST_ID)]
    checks.expect(sent[:3] == expected, "the crew requests go out in order, once each (got %s)" % sent)
    time.sleep(0.5)
    tap(window, *WINDOW_CLOSE)
    closed = wait_for(lambda: not screen.window_shown())
    checks.expect(closed, "the close button goes back to the game")
    return bool(accepted and closed)


def answer(window, checks, server, row, command, expected, what, dismiss):
    """Opens an inbox row, accepts with Return, then taps `dismiss` (a
    button of the question that stays open) unless it is None."""
    tap(window, ROW_X, row_y(row))
    time.sleep(0.5)
    press_key(window, "Return")
    expect_frame(checks, server, command, expected, "accepting the " + what)
    time.sleep(0.5)
    if dismiss:
        tap(window, *dismiss)
        time.sleep(0.5)


def inbox(checks, server, window, screen):
    tap(window, *MESSAGE_ICON)
    opened = wait_for(lambda: screen.shows(INBOX_TITLE, TITLE_BAND))
    checks.expect(opened, "a tap on the message icon opens the inbox")
    if not opened:
        return False
    screen.keep("crew-inbox.png")
    # Row 0 is the incoming tab's; the invitations follow in their order.
    answer(window, checks, server, 1, -52, "0c%08x" % crew.INVITER_ID, "crew invitation", ANSWER_CLOSE)
    answer(window, checks, server, 3, -108, "12" + utf(crew.PUPIL_NAME).hex() + "%08x" % crew.PUPIL_ID,
           "disciple request", ANSWER_DELETE)
    answer(window, checks, server, 2, 101, crew.accepted_challenge(crew.RIVAL_ID, crew.RIVAL_OPTION),
           "crew challenge", None)
    answers = [f["command"] for f in server.frames() if (f["command"], f["payload"][:2]) in
               ((-52, "0c"), (-108, "12"), (101, "01"))]
    checks.expect(answers == [-52, -108, 101], "the answers go out in order, once each (got %s)" % answers)
    return True


def line_up(checks, server, window, screen):
    shown = wait_for(lambda: screen.shows(LINE_UP_CELLS, RANK_CELL))
    checks.expect(shown, "the challenge's answer opens the line-up")
    screen.keep("crew-line-up.png")
    if not shown:
        return
    tap(window, *LINE_UP_FIRST)
    time.sleep(0.5)
    press_key(window, "Down")
    press_key(window, "Return")
    time.sleep(0.5)
    tap(window, *LINE_UP_DONE)
    (first_id, _, _), (second_id, _, _) = crew.LINE_UP
    expect_frame(checks, server, 101, "0602%04x%04x" % (second_id, first_id), "\"Xong\" after the move")


def master_window(checks, server, window, screen):
    x, y, w, h = QUICK_MENU_BUTTON
    tap(window, x + w // 2, y + h // 2)
    time.sleep(1.0)  # it slides in
    for _ in range(MASTER_ROW):
        press_key(window, "Down")
    press_key(window, "Return")
    asked = wait_for(lambda: frames_of(server, -108)[-2:] == ["02", "03"])
    checks.expect(asked, "the master-disciple row sends -108 02 then 03 (got %s)" % frames_of(server, -108))
    opened = wait_for(lambda: screen.window_shown() and screen.shows([CrewScreen.BEYOND_TWO_TABS], TAB_PAPER))
    checks.expect(opened, "the group information opens the master-disciple window (two tabs)")
    screen.keep("crew-master.png")


def play(args, checks, server, client, folder):
    shot = os.path.join(folder.path, "crew.png")
    window = enter_world_hud(checks, client, server, shot)
    if window is None:
        return
    screen = CrewScreen(client, shot, args.artifacts)
    if crew_window(checks, server, window, screen) and inbox(checks, server, window, screen):
        line_up(checks, server, window, screen)
    master_window(checks, server, window, screen)
    checks.expect(client.process.poll() is None, "the client runs on")
    client.close_and_check_exit(checks)


def prepare(folder):
    chat_button_picture(folder)
    crew_pictures(folder)
    quick_menu_picture(folder)


def main():
    play_in_world("crew", GameServer(scenario_file("crew_master")), "240|220", play, prepare)


main()
