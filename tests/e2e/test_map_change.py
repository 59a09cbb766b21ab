"""The map change into the world, end to end, with the scenario
map_change_fixture.json: after the login road the character's choice (-9)
is answered with message 0 for map 3 (20 x 15 tiles, blocked tiles, two
items of a template the client lacks, three gates, no weather, a name); the
template request (48) with the template; the first confirmation (request 0)
with message 35 for the same map, which the client now holds in its cache.

The server's log must show, byte for byte and in order, the template
request once, the confirmation of map 3 and the bare zone-count request
(-70), then for the cached map only the confirmation and -70 again. The
game screen must be current on map 3 (read from the client's memory: no
picture shows the map id), and the drawn map is photographed once and
checked at a pixel of its flat fill."""

import os
import sys

from harness import (Checks, Client, ClientImage, ProcessMemory, near, parse_args, rgb, scenario_file, wait_for,
                     wait_for_game_screen, world_folder)

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402

MAP_ID = 3
TEMPLATE_ID = 7
MAP_FILL = 0x9AC9FF
# The requests of a map change; picture and table requests are left aside.
MAP_REQUESTS = {48, 0, -70, 34, 9}
EXPECTED = [(48, "62%04x" % TEMPLATE_ID), (0, "%04x00" % MAP_ID), (-70, ""), (0, "%04x00" % MAP_ID), (-70, "")]


def map_requests(frames):
    """(command, payload) of the map-change requests after the character's
    choice. The bot asks for the zone's population (-70) every 1.5 s on
    its own; the loading screen's -70 is the one right after its 0."""
    chosen = next((i for i, f in enumerate(frames) if f["command"] == -9), None)
    if chosen is None:
        return []
    after = frames[chosen + 1:]
    return [(f["command"], f["payload"]) for i, f in enumerate(after) if f["command"] in MAP_REQUESTS
            and (f["command"] != -70 or (i > 0 and after[i - 1]["command"] == 0))]


def main():
    args = parse_args()
    checks = Checks("map change")
    image = ClientImage(args.client)
    offsets = image.member_offsets({("LoadMap", "mapID")})
    server = GameServer(scenario_file("map_change_fixture"))
    folder = world_folder(server.start(), "240|220", account_id=5)
    client = Client(args.client, folder, ["5|Bot"])
    try:
        window = client.wait_window("Bot5")
        checks.expect(window is not None, "window appears")
        if window is None:
            return
        requests = wait_for(lambda: (lambda r: r if len(r) >= len(EXPECTED) else None)(map_requests(server.frames())),
                            timeout=30) or map_requests(server.frames())
        checks.expect(requests[:len(EXPECTED)] == EXPECTED,
                      "template once, then 0 and -70 for map 3, then only 0 and -70 for the cached map (got %s)"
                      % requests)
        memory = ProcessMemory(image, client.process.pid)
        in_world = wait_for_game_screen(memory, timeout=10)
        checks.expect(in_world, "the game screen is current")
        current_map = memory.static_pointer("MotherCanvas::loadMap")
        map_id = memory.int32(current_map + offsets.get(("LoadMap", "mapID"), 0))
        checks.expect(map_id == MAP_ID, "the current map is map 3 (got %d)" % map_id)
        # The window shows a new picture every 16th frame: wait for the first
        # one of the world.
        shot = os.path.join(args.artifacts or folder.path, "map-change.png")
        width, height = client.geometry()

        def fill_shown():
            colour = client.pixel(client.screenshot(shot), width // 2, height // 2)
            return colour if near(colour, rgb(MAP_FILL), 2) else None

        colour = wait_for(fill_shown, timeout=5) or client.pixel(shot, width // 2, height // 2)
        checks.expect(near(colour, rgb(MAP_FILL), 2), "the map's flat fill shows (got %s)" % (colour,))
        client.close_and_check_exit(checks)
    finally:
        client.kill()
        folder.remove()
        server.stop()
        checks.finish()


main()
