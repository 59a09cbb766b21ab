"""The crew chat and the crew chest end to end, with the scenario
crew_chest_chat.json (tests/server/crew_messages.py): the world of
world_walk.json (the own player Thuyen, id 7) on a 240 x 220 canvas. A
person plays it by taps and screenshots only:

- once the map is confirmed (request 0) the server gives the player the
  crew "Song" as its captain, the crew item templates and a crew inventory
  of one crew item (-7 18, -52 19); a tap on the HUD's crew button sends
  the crew command's ask, -52 09;
- the server answers with the crew information, the members and a chat
  history longer than the chat tab, the player's own message last: the
  crew window opens on its chat tab showing that newest message (its
  frame in the own colour at the bottom of the lines), not the oldest;
- a tap on the members tab, then on the player's own card, opens the
  captain's member card; its "Kho băng" shows the crew inventory over the
  crew window, its one item chosen: its "Sử dụng" sends the crew item's
  use, -52 0e (the item's id, kind 8), byte-exact; the inventory's close
  button goes back to the crew window.

Screenshots of the chat, the card and the crew inventory are kept in the
artifacts folder for a look."""

import os
import sys
import time

from harness import (CrewScreen, chat_button_picture, crew_pictures, enter_world_hud, frames_of, play_in_world, rgb,
                     scenario_file, shade, tap, wait_for)

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402
import crew_messages as crew  # noqa: E402

OWN_FRAME = shade(rgb(0x83AEBF))     # frame kind 1: the player's own message
TITLE_BAND = shade(rgb(0xF3B74E))   # the crew inventory's title
# The chat tab: lines from y 47 down to its input line at y 165; the newest
# message's frame, at the right end of its lines, just above it.
NEWEST_FRAME = (205, 140)
# The members tab of the strip, and the first member card (the player's).
MEMBERS_TAB = (96, 33)
OWN_CARD = (120, 60)
# The captain's card: 160 x 175 centred on the canvas, its first button
# "Kho băng" at the left of the upper row.
CREW_STORE_BUTTON = (85, 160)
# The crew inventory: its title band, at the bottom centre the chosen
# item's "Sử dụng", its close button at the right end of the title.
STORE_TITLE = [(70, 66), (170, 66)]
USE_BUTTON = (120, 207)
STORE_CLOSE = (215, 68)


def chat(checks, screen):
    newest = wait_for(lambda: screen.shows([NEWEST_FRAME], OWN_FRAME))
    screen.keep("crew-chat-newest.png")
    checks.expect(newest, "the chat shows its newest message, the player's own, at the bottom")
    return bool(newest)


def chest(checks, server, window, screen):
    tap(window, *MEMBERS_TAB)
    time.sleep(0.5)
    tap(window, *OWN_CARD)
    time.sleep(1.0)  # the card opens out
    screen.keep("crew-own-card.png")
    tap(window, *CREW_STORE_BUTTON)
    shown = wait_for(lambda: screen.shows(STORE_TITLE, TITLE_BAND))
    screen.keep("crew-chest.png")
    checks.expect(shown, "\"Kho băng\" shows the crew inventory")
    if not shown:
        return
    item_id = crew.CREW_ITEM[0]
    tap(window, *USE_BUTTON)
    used = wait_for(lambda: crew.used_crew_item(item_id) in frames_of(server, -52))
    checks.expect(used, "its item's \"Sử dụng\" sends -52 %s (got %s)" % (crew.used_crew_item(item_id),
                                                                         frames_of(server, -52)))
    checks.expect(frames_of(server, -52).count(crew.used_crew_item(item_id)) == 1, "once")
    tap(window, *STORE_CLOSE)
    back = wait_for(lambda: screen.window_shown() and not screen.shows(STORE_TITLE, TITLE_BAND))
    checks.expect(back, "the crew inventory's close goes back to the crew window")


def play(args, checks, server, client, folder):
    shot = os.path.join(folder.path, "crew-chest-chat.png")
    window = enter_world_hud(checks, client, server, shot)
    if window is None:
        return
    screen = CrewScreen(client, shot, args.artifacts)
    if screen.open_crew_window(checks, server, window) and chat(checks, screen):
        chest(checks, server, window, screen)
    checks.expect(client.process.poll() is None, "the client runs on")
    client.close_and_check_exit(checks)


def prepare(folder):
    chat_button_picture(folder)
    crew_pictures(folder)


def main():
    play_in_world("crew chest and chat", GameServer(scenario_file("crew_chest_chat")), "240|220", play, prepare)


main()
