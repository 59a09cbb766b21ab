"""The first-run picture pack end to end: a client without its pictures
starts on the download screen, asks the download server for the pack
(request -38) and receives a group of three pictures, one of them under a
name that would leave the record folder, and a picture by id on the way.
At the end of the pack both store queues are written as records (the
refused name nowhere), the version record is kept, and the game starts.

A second start in the same folder asks for no pack, and its login backdrop
draws the coast picture that came with the pack."""

import os
import sys
import time

from harness import (Checks, Client, ClientImage, DataFolder, PICTURES_PRESENT_RECORD, ProcessMemory, parse_args,
                     png, point_at_server, share, wait_for)

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402

COAST = (200, 16, 32)
# The front coast row of the login backdrop, tiled from its left edge.
COAST_PICTURE = png(48, 80, lambda x, y: COAST)
BY_ID_PICTURE = png(4, 4, lambda x, y: (10, 200, 30))
# Name, bytes: the day and the night coast of the login backdrop, and a
# name that climbs out of the record folder.
PACK = [("bg_login0.png", COAST_PICTURE), ("../e2e_escape.png", COAST_PICTURE), ("bg_login2.png", COAST_PICTURE)]
PICTURE_ID = 1077
RECORDS = {"x1Main_Image_bg_login0.png": COAST_PICTURE, "x1Main_Image_bg_login2.png": COAST_PICTURE,
           "x1SUB_image%d" % PICTURE_ID: BY_ID_PICTURE}
VERSION_RECORD = "data/x1Main_Load_Image_Android_OK"
STORING = 3


def utf(text):
    data = text.encode("utf-8")
    return "%04x" % len(data) + data.hex()


def pack_scenario():
    send = [{"command": -41, "payload": utf("bg") + "%04x" % len(PACK)}]
    for number, (name, picture) in enumerate(PACK):
        send.append({"command": -39, "payload": utf(name) + picture.hex()})
        if number == 0:
            send.append({"command": -101, "payload": "%04x" % PICTURE_ID + BY_ID_PICTURE.hex()})
    send.append({"command": -40, "payload": ""})
    return {"key": [5, 6, 7], "steps": [{"when": -38, "send": send}]}


def pack_requests(server):
    return len([f for f in server.frames() if f["command"] == -38])


def login_connections(server):
    """Connections that opened with the key request but never asked for the
    pack: the game's own."""
    frames = server.frames()
    asked = {f["conn"] for f in frames if f["command"] == -38}
    return {f["conn"] for f in frames if f["command"] == -27} - asked


def read_records(folder):
    found = {}
    data = folder.file("data")
    for name in os.listdir(data) if os.path.isdir(data) else []:
        if name in RECORDS:
            with open(os.path.join(data, name), "rb") as record:
                found[name] = record.read()
    return found


def escaped(folder):
    """Files named after the refused picture, in the folder or beside it."""
    found = [os.path.join(root, name) for root, _, files in os.walk(folder.path) for name in files
             if "e2e_escape" in name]
    beside = os.path.join(os.path.dirname(folder.path), "e2e_escape.png")
    return found + ([beside] if os.path.exists(beside) else [])


def first_start(args, checks, server, folder):
    client = Client(args.client, folder, ["7|Bot"])
    try:
        checks.expect(client.wait_window("Bot7") is not None, "first start: window appears")
        stored = wait_for(lambda: read_records(folder) == RECORDS and os.path.exists(folder.file(VERSION_RECORD)),
                          timeout=30)
        checks.expect(stored, "first start: the pack's pictures and the picture by id are stored "
                      "byte for byte (found %s)" % sorted(read_records(folder)))
        checks.expect(pack_requests(server) == 1, "first start: the pack was asked for once")
        memory = ProcessMemory(ClientImage(args.client), client.process.pid)
        checks.expect(memory.static_int8("UpdateImageScreen::downloadState") == STORING,
                      "first start: the download screen ended storing (state 3)")
        checks.expect(memory.static_int32("UpdateImageScreen::downloadTotal") == 2,
                      "first start: two named pictures were written")
        with open(folder.file(VERSION_RECORD), "rb") as record:
            checks.expect(record.read() == PICTURES_PRESENT_RECORD, "first start: the pack's version is recorded")
        checks.expect(not escaped(folder), "first start: the refused name wrote nothing (%s)" % escaped(folder))
        checks.expect(wait_for(lambda: login_connections(server), timeout=15),
                      "first start: the game starts and logs in after the pack")
        client.close_and_check_exit(checks, "first start")
    finally:
        client.kill()


def second_start(args, checks, server, folder):
    client = Client(args.client, folder, ["7|Bot"])
    before = len(login_connections(server))
    try:
        checks.expect(client.wait_window("Bot7") is not None, "second start: window appears")
        checks.expect(wait_for(lambda: len(login_connections(server)) > before, timeout=15),
                      "second start: goes straight to the login")
        time.sleep(2)
        checks.expect(pack_requests(server) == 1, "second start: the pack is not asked for again")
        shot = os.path.join(args.artifacts or folder.path, "first-run-pack-second-start.png")
        width, height = client.geometry()
        red = "r>0.7&&g<0.2&&b<0.25"
        coast = wait_for(lambda: share(client.screenshot(shot), (0, 0, width, height), red) > 0.05, timeout=10)
        checks.expect(coast, "second start: the login backdrop draws the pack's coast picture (%s)" % shot)
        client.close_and_check_exit(checks, "second start")
    finally:
        client.kill()


def main():
    args = parse_args()
    checks = Checks("first-run pack")
    server = GameServer(pack_scenario())
    port = server.start()
    folder = DataFolder()
    try:
        folder.write("Data/client.ini", "account_key=E2eKey123456\ndownload.0.even=127.0.0.1:%d\n"
                     "download.0.odd=127.0.0.1:%d\n" % (port, port))
        point_at_server(folder, port)
        folder.write_account(7)
        first_start(args, checks, server, folder)
        folder.write_account(7)  # the launcher leaves the account file again
        second_start(args, checks, server, folder)
    finally:
        server.stop()
        folder.remove()
    checks.finish()


main()
