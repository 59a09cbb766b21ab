"""The bot's login road end to end: the client, started as the launcher
starts it, logs in by itself against the scripted game server
(tests/server/game_server.py) and enters with the account's character.

Every request the server received is compared byte for byte with the road's
order: the key request, the data tables of every login, the data-version
check, the changed tables the version answer asked for, the login with the
account and its character slot, then the choice of that character and its
skills. The account screens draw the characters from their parts and ask
for each part they do not know once (request -82); those requests are
checked apart from the road, whose order they do not belong to. A second
start in the same data folder reads the stored tables back
instead of asking for them; an account without characters lands on
character creation; a server that never answers the check leaves the login
screen waiting. Screens are read from the client's memory
(harness.ProcessMemory) and photographed for a person to look at."""

import json
import os
import sys
import time

from harness import (Checks, Client, ClientImage, DataFolder, ProcessMemory, mark_pictures_present,
                     parse_args, point_at_server, wait_for)

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402

USER = "thuyen-truong"
PASSWORD = "bí-mật-42"
# The client's fixed identity text, the last field of its login request.
CLIENT_IDENTITY = "pirate-desktop-linux"
# The scenario's first character (id 7); the second is pending deletion.
SLOT, CHARACTER_ID = 0, 7

KEY_REQUEST = (-27, "")
# Asked at every login: five always, five not held yet in the process.
LOGIN_TABLES = [(-7, "%02x" % kind) for kind in (4, 10, 8, 21, 30, 26, 11, 13, 19, 17)]
VERSION_CHECK = (-6, "")
# What the scenario's version answer finds changed against an empty store:
# attribute names, map names, quest-item names, upgrades, crew items.
CHANGED_TABLES = [(-7, kind) for kind in ("02", "06", "07", "0c", "1d")]
CHOICE = [(-9, "%04x01%04x" % (CHARACTER_ID, CHARACTER_ID)), (-7, "03")]
PART_REQUEST = -82
PICTURE_REQUEST = -51
# The parts the listed characters wear: head 101, hair 202, weapon 500.
LISTED_PARTS = sorted(["0065", "00ca", "01f4"])
# The parts of the five class looks of character creation.
CLASS_PARTS = {"%04x" % part for part in (0, 1, 3, 4, 24, 26, 27, 5, 28, 30, 31, 180, 32, 34, 35, 6, 36, 38, 39, 7)}


def utf(text):
    data = text.encode("utf-8")
    return "%04x" % len(data) + data.hex()


def login_request(slot):
    """Account login (type 0), zoom 1, version, device kind 2, the slot, an
    empty reserved text and the client's identity."""
    return (-2, "00" + utf(USER) + utf(PASSWORD) + "01" + utf("1.2.4") + "02" + "%02x" % (slot & 0xFF) + utf("") +
            utf(CLIENT_IDENTITY))


def shown(requests):
    """Requests for a message: the login's payload, which holds the account,
    is left out."""
    return [(command, "<account>" if command == -2 else payload) for command, payload in requests]


def scenario(name):
    with open(os.path.join(HERE, "..", "server", "scenarios", name), encoding="utf-8") as f:
        return json.load(f)


def requests_of(server, conn):
    return [(f["command"], f["payload"]) for f in server.frames() if f["conn"] == conn]


def road(requests):
    """The requests without the part and picture requests of the drawing
    (the test folder holds no pictures, so the client asks for those it
    draws)."""
    return [r for r in requests if r[0] not in (PART_REQUEST, PICTURE_REQUEST)]


def parts(requests):
    return sorted(payload for command, payload in requests if command == PART_REQUEST)


def check_listed_parts(checks, server, conn, label):
    """The listed characters' parts are asked for, each once."""
    asked = wait_for(lambda: parts(requests_of(server, conn)) == LISTED_PARTS)
    checks.expect(asked is not None, "%s: the listed characters' parts are asked for once each (got %s)"
                  % (label, parts(requests_of(server, conn))))


def prepared_folder(server_port):
    folder = DataFolder()
    point_at_server(folder, server_port)
    folder.write("Data/Size.ini", "300|250")
    mark_pictures_present(folder)
    return folder


class Run:
    """One client process in a data folder, with its memory reader."""

    def __init__(self, args, image, folder):
        folder.write_account(7, user=USER, password=PASSWORD, server=0, slot=SLOT)
        self.image = image
        self.client = Client(args.client, folder, ["7|Bot"])
        self.window = self.client.wait_window("Bot7")
        self.memory = ProcessMemory(image, self.client.process.pid) if self.window else None

    def current_is(self, owner):
        """The current screen is the object a static (pointer) holds."""
        screen = self.memory.static_pointer(owner)
        return screen != 0 and self.memory.static_pointer("GameCanvas::currentScreen") == screen

    def screenshot(self, args, name):
        if not args.artifacts:
            return
        time.sleep(1.0)  # the next painting frames
        self.client.screenshot(os.path.join(args.artifacts, name))

    def finish(self, checks, label):
        self.client.close_and_check_exit(checks, label)
        output = self.client.stdout + self.client.stderr
        checks.expect(USER.encode() not in output and PASSWORD.encode() not in output,
                      "%s: neither the user name nor the password is printed" % label)


def first_and_second_start(args, checks, image):
    server = GameServer(scenario("login_road_tables_and_characters.json"))
    port = server.start()
    folder = prepared_folder(port)
    try:
        run = Run(args, image, folder)
        checks.expect(run.window is not None, "first start: window appears")
        if run.window is None:
            return
        try:
            chosen = wait_for(lambda: CHOICE[-1] in requests_of(server, 0))
            checks.expect(chosen is not None, "first start: the character is chosen")
            expected = [KEY_REQUEST] + LOGIN_TABLES + [VERSION_CHECK] + CHANGED_TABLES + [login_request(SLOT)] + CHOICE
            got = road(requests_of(server, 0))
            checks.expect(got == expected, "first start: the road's requests, byte-exact, in order\n  got %s\n"
                          "  expected %s" % (shown(got), shown(expected)))
            check_listed_parts(checks, server, 0, "first start")
            checks.expect(run.current_is("ListChar_Screen::instance"), "first start: the character list is shown")
            checks.expect(run.memory.static_int8("ListChar_Screen::selectedCharSlot") == SLOT,
                          "first start: the account's slot is the chosen one")
            run.screenshot(args, "login-road-characters.png")
            checks.expect(os.path.exists(folder.file("data/x1MAIN_dataAttri")) and
                          os.path.exists(folder.file("data/x1MAIN_VerdataAttri")),
                          "first start: the changed tables and their versions are stored")
        finally:
            run.finish(checks, "first start")

        run = Run(args, image, folder)
        checks.expect(run.window is not None, "second start: window appears")
        if run.window is None:
            return
        try:
            chosen = wait_for(lambda: CHOICE[-1] in requests_of(server, 1))
            checks.expect(chosen is not None, "second start: the character is chosen")
            expected = [KEY_REQUEST] + LOGIN_TABLES + [VERSION_CHECK, login_request(SLOT)] + CHOICE
            got = road(requests_of(server, 1))
            checks.expect(got == expected, "second start: the stored tables are read back, none is asked for "
                          "after the version check\n  got %s\n  expected %s" % (shown(got), shown(expected)))
            check_listed_parts(checks, server, 1, "second start")
        finally:
            run.finish(checks, "second start")
    finally:
        folder.remove()
        server.stop()


def no_characters(args, checks, image):
    server = GameServer(scenario("login_road_no_characters.json"))
    folder = prepared_folder(server.start())
    try:
        run = Run(args, image, folder)
        checks.expect(run.window is not None, "no characters: window appears")
        if run.window is None:
            return
        try:
            created = wait_for(lambda: run.current_is("CreateChar_Screen::instance"))
            checks.expect(created is not None, "no characters: character creation opens")
            got = road(requests_of(server, 0))
            checks.expect(got and got[-1] == login_request(SLOT),
                          "no characters: nothing is sent after the login (got %s)" % shown(got[-1:]))
            asked = parts(requests_of(server, 0))
            checks.expect(set(asked) <= CLASS_PARTS and len(set(asked)) == len(asked),
                          "no characters: only the class looks' parts are asked for, once each (got %s)" % asked)
            run.screenshot(args, "login-road-creation.png")
        finally:
            run.finish(checks, "no characters")
    finally:
        folder.remove()
        server.stop()


def unanswered_check(args, checks, image):
    server = GameServer({"key": [7, 70, 140]})
    folder = prepared_folder(server.start())
    try:
        run = Run(args, image, folder)
        checks.expect(run.window is not None, "unanswered: window appears")
        if run.window is None:
            return
        try:
            checks.expect(wait_for(lambda: VERSION_CHECK in requests_of(server, 0)) is not None,
                          "unanswered: the version check is sent")
            checks.expect(run.current_is("GameCanvas::loginScreen"), "unanswered: the login screen waits")
            run.screenshot(args, "login-road-login.png")
            got = road(requests_of(server, 0))
            checks.expect(got == [KEY_REQUEST] + LOGIN_TABLES + [VERSION_CHECK],
                          "unanswered: no login without the version answer (got %s)" % shown(got))
        finally:
            run.finish(checks, "unanswered")
    finally:
        folder.remove()
        server.stop()


def main():
    args = parse_args()
    checks = Checks("login road")
    image = ClientImage(args.client)
    first_and_second_start(args, checks, image)
    no_characters(args, checks, image)
    unanswered_check(args, checks, image)
    checks.finish()


main()
