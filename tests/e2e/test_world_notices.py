"""Server notices (message -31) against the running client, with the
scenario world_notices.json: after the login road and the character choice
the server sends a named notice, an urgent one, an event notice wider than
its lane, and then a burst of 40.

The client cannot show the world screen yet (the map change into the world
comes later), so the notices cannot be seen: the HUD's notice queue is read
from the client's memory instead (harness.ProcessMemory). It must hold the
urgent notice first and only the newest ordinary ones, 20 in all, and the
client must run on after the burst and close normally. Once the map change
is in, the scenario starts with the map change into the world and the lanes
are checked in a screenshot."""

import json
import os
import struct
import sys
import time

from harness import Checks, Client, ClientImage, DataFolder, ProcessMemory, mark_pictures_present, parse_args, \
    point_at_server, wait_for

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402

QUEUE_LIMIT = 20
URGENT = "Máy chủ bảo trì lúc 23 giờ"
BURST = ["Tin nhanh %d" % i for i in range(40)]
# A std::shared_ptr is 16 bytes; the standard library's deque keeps 512
# bytes of them per block.
POINTER_PAIR = 16
PER_BLOCK = 512 // POINTER_PAIR


def scenario():
    with open(os.path.join(HERE, "..", "server", "scenarios", "world_notices.json"), encoding="utf-8") as f:
        return json.load(f)


def deque_elements(memory, address):
    """Addresses of the elements of a std::deque of shared pointers: its map
    and size, then the start and finish iterators (cur, first, last, node)."""
    fields = struct.unpack("<10Q", memory.read(address, 80))
    start_cur, start_last, start_node = fields[2], fields[4], fields[5]
    finish_cur, finish_node = fields[6], fields[9]
    elements, node, cur, last = [], start_node, start_cur, start_last
    while True:
        end = finish_cur if node == finish_node else last
        elements.extend(range(cur, end, POINTER_PAIR))
        if node == finish_node or len(elements) > 1000:
            return elements
        node += 8
        cur = memory.pointer(node)
        last = cur + POINTER_PAIR * PER_BLOCK


def queued_texts(memory):
    """The texts of the HUD's queued server notices, front first (the queue is
    the first member of the notice lanes; the text the first member of a
    notice)."""
    queue = memory.address_of("Interface_Game::notices")
    return [memory.string(memory.pointer(element)) for element in deque_elements(memory, queue)]


def main():
    args = parse_args()
    checks = Checks("world notices")
    image = ClientImage(args.client)
    server = GameServer(scenario())
    folder = DataFolder()
    point_at_server(folder, server.start())
    folder.write("Data/Size.ini", "240|220")
    mark_pictures_present(folder)
    folder.write_account(7, user="thuyen-truong", password="bí-mật-42", server=0, slot=0)
    client = Client(args.client, folder, ["7|Bot"])
    try:
        window = client.wait_window("Bot7")
        checks.expect(window is not None, "window appears")
        if window is None:
            return
        memory = ProcessMemory(image, client.process.pid)
        chosen = wait_for(lambda: any(f["command"] == -9 for f in server.frames()), timeout=20)
        checks.expect(chosen is not None, "the character is chosen, which starts the notices")
        expected = [URGENT] + BURST[-(QUEUE_LIMIT - 1):]
        texts = wait_for(lambda: (lambda t: t if t and t[-1] == BURST[-1] else None)(queued_texts(memory)),
                         timeout=15) or queued_texts(memory)
        checks.expect(len(texts) == QUEUE_LIMIT, "the queue holds %d notices (got %d)" % (QUEUE_LIMIT, len(texts)))
        checks.expect(texts == expected, "the urgent notice first, then the newest of the burst (got %s ... %s)"
                      % (texts[:2], texts[-1:]))
        time.sleep(1.0)
        checks.expect(client.process.poll() is None, "the client runs on after the burst")
        if args.artifacts:
            client.screenshot(os.path.join(args.artifacts, "world-notices.png"))
        client.close_and_check_exit(checks)
    finally:
        client.kill()
        folder.remove()
        server.stop()
        checks.finish()


main()
