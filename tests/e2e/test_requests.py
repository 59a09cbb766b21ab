"""Requests from the running client against the scripted game server
(tests/server/game_server.py): at start the client connects to the server
that its settings table names for the account's server index and sends the
data-table requests and the data-version check; when the server asks for the
position (message 61) the client answers, and when it sends the reason of a
coming disconnection (message -84) the client acknowledges it. Every request
arrives byte-exact and is decoded here, on the server's side, with a reader
of the protocol's field types. The server then drops the connection, and the
client shows the disconnect box with the server's reason.

The box is read from outside, as the canvas test does: the client's static
variables by their symbols, and the fields of the box by the member offsets
of the client's debug information, from /proc/<pid>/mem (this test is the
client's parent process). Nothing is added to the client for it."""

import json
import os
import struct
import sys
import time

from harness import TEST_ACCOUNT_KEY, Checks, Client, ClientImage, DataFolder, mark_pictures_present, parse_args, ProcessMemory, wait_for

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402

SERVER_INDEX = 1
# The data tables asked for at the first login, in order.
TABLE_KINDS = [4, 10, 8, 21, 30, 26, 11, 13, 19, 17]
EXIT = 13
PICTURE_REQUEST = -51
KIND_NORMAL, KIND_WAITING_CONNECT = 0, 8
# The reason the scenario sends with message -84.
REASON = "Máy chủ bảo trì, vui lòng quay lại sau."


class RequestReader:
    """The server's reading of a request payload: B, S, I and U fields."""

    def __init__(self, payload_hex):
        self.data = bytes.fromhex(payload_hex)
        self.position = 0

    def take(self, count):
        if self.position + count > len(self.data):
            raise ValueError("request shorter than its fields")
        chunk = self.data[self.position:self.position + count]
        self.position += count
        return chunk

    def byte(self):
        return struct.unpack(">b", self.take(1))[0]

    def short(self):
        return struct.unpack(">h", self.take(2))[0]

    def int(self):
        return struct.unpack(">i", self.take(4))[0]

    def utf(self):
        return self.take(struct.unpack(">H", self.take(2))[0]).decode("utf-8")

    def done(self):
        return self.position == len(self.data)


class Box:
    """The message box in the canvas's dialog slot, as far as the test reads
    it: kind, text lines and command ids."""

    MEMBERS = {("MainDialog", "dialogKind"), ("MainDialog", "textLines"), ("MsgDialog", "commands"),
               ("iCommand", "id")}

    def __init__(self, image):
        self.offsets = image.member_offsets(Box.MEMBERS)

    def ready(self):
        return len(self.offsets) == len(Box.MEMBERS)

    def read(self, memory):
        # The slot holds the box's shared pointer first.
        box = memory.static_pointer("GameCanvas::currentDialog")
        if box == 0:
            return None
        at = self.offsets
        lines = [memory.string(line) for line in memory.vector(box + at[("MainDialog", "textLines")], 32)]
        commands = memory.vector(box + at[("MsgDialog", "commands")], 16)
        ids = [memory.int32(memory.pointer(slot) + at[("iCommand", "id")]) for slot in commands]
        return {"address": box, "kind": memory.int32(box + at[("MainDialog", "dialogKind")]),
                "text": "".join("".join(lines).split()), "ids": ids}


def load_scenario():
    with open(os.path.join(HERE, "..", "server", "scenarios", "requests_then_drop.json"), encoding="utf-8") as f:
        return json.load(f)


def check_requests(checks, frames):
    """The login road's requests up to the data-version check, then the
    answers to the position request and to the disconnection reason. The
    picture requests of the drawing are set aside: the test folder holds no
    pictures."""
    frames = [frame for frame in frames if frame["command"] != PICTURE_REQUEST]
    commands = [frame["command"] for frame in frames]
    checks.expect(commands[:1] == [-27] and not frames[0]["keyed"], "the key request opens the connection")
    tables = frames[1:1 + len(TABLE_KINDS)]
    checks.expect([f["command"] for f in tables] == [-7] * len(TABLE_KINDS),
                  "ten data-table requests follow the key (got %s)" % commands)
    kinds = []
    for frame in tables:
        reader = RequestReader(frame["payload"])
        kinds.append(reader.byte())
        checks.expect(reader.done() and frame["keyed"], "data-table request %s is one byte, keyed" % kinds[-1])
    checks.expect(kinds == TABLE_KINDS, "the tables are asked for in order (got %s)" % kinds)
    check = frames[1 + len(TABLE_KINDS)] if len(frames) > 1 + len(TABLE_KINDS) else None
    checks.expect(check is not None and check["command"] == -6 and check["payload"] == "",
                  "then the data-version check, empty")
    checks.expect(-2 not in commands, "no login before the data versions are answered")
    answers = [f for f in frames if f["command"] == 61]
    checks.expect(len(answers) == 1, "the position request is answered once")
    if answers:
        reader = RequestReader(answers[0]["payload"])
        texts = [reader.utf(), reader.utf()]
        checks.expect(texts == ["", ""] and reader.done() and answers[0]["payload"] == "00000000",
                      "the position answer is two empty texts, byte-exact")
    acknowledged = [f for f in frames if f["command"] == -84]
    checks.expect(len(acknowledged) == 1 and acknowledged[0]["payload"] == "",
                  "the disconnection reason is acknowledged once, empty")
    checks.expect(commands[-3:] == [-6, 61, -84], "in the order the server asked (got %s)" % commands[-3:])


def requests_and_dropped_connection(args, checks):
    image = ClientImage(args.client)
    box = Box(image)
    checks.expect(box.ready(), "the box's members are found in the debug information")
    if not box.ready():
        return
    server = GameServer(load_scenario())
    port = server.start()
    folder = DataFolder()
    # Server 0 points nowhere: only the account's server index leads to the
    # scripted server.
    folder.write("Data/client.ini", "account_key=%s\nserver.0.0=127.0.0.1:1\nserver.0.%d=127.0.0.1:%d\n"
                 % (TEST_ACCOUNT_KEY, SERVER_INDEX, port))
    folder.write("Data/Size.ini", "300|250")
    folder.write_account(7, server=SERVER_INDEX)
    mark_pictures_present(folder)
    client = Client(args.client, folder, ["7|Bot"])
    try:
        window = client.wait_window("Bot7")
        checks.expect(window is not None, "window appears")
        if window is None:
            return
        memory = ProcessMemory(image, client.process.pid)

        def shown(kind=None, other_than=None):
            try:
                current = box.read(memory)
            except OSError:  # the box was replaced while being read
                return None
            if not current or (kind is not None and current["kind"] != kind):
                return None
            return None if other_than and current["address"] == other_than["address"] else current

        waiting = wait_for(lambda: shown(kind=KIND_WAITING_CONNECT))
        checks.expect(waiting is not None, "the connecting box shows while the data versions are checked")
        closed = wait_for(lambda: any(e["event"] == "closed" for e in server.entries))
        checks.expect(closed is not None, "the server drops the connection after the acknowledgement")
        check_requests(checks, server.frames())

        lost = wait_for(lambda: shown(other_than=waiting)) if waiting else None
        checks.expect(lost is not None, "a new box replaces the connecting box")
        if lost:
            checks.expect(memory.static_pointer("GameCanvas::currentScreen") ==
                          memory.static_pointer("GameCanvas::loginScreen"), "the login screen is current")
            expected = (KIND_NORMAL, [EXIT])
            checks.expect((lost["kind"], lost["ids"]) == expected,
                          "the disconnect box offers %s (got kind %s with %s)" % (expected, lost["kind"], lost["ids"]))
            checks.expect(lost["text"] == "".join(REASON.split()), "it shows the server's reason")
        if args.artifacts:
            time.sleep(1.0)  # the next painting frame
            client.screenshot(os.path.join(args.artifacts, "disconnect-box.png"))
        checks.expect(client.process.poll() is None, "the client runs on after the drop")
        client.close_and_check_exit(checks)
    finally:
        client.kill()
        folder.remove()
        server.stop()


def main():
    args = parse_args()
    checks = Checks("requests")
    requests_and_dropped_connection(args, checks)
    checks.finish()


main()
