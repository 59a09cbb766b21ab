"""The bot's hunt, end to end, against the scripted server's hunt world
(tests/server/hunt_world.py): one process "7|Bot" of tier 3x logs in,
enters the village, travels by the teleport NPC's menu (-20, -11) to boss
map 33, hears the boss notice, asks for the boss's details (4, rank 3),
stands at the boss and fires hot key 2; it keeps its flagged skill until
-83 brings the boss under the account's limit, then fires it and the
basic skill after it. The player's hit points go to 0 (-83): the bot asks
for the plain revive (6 00), is back in the village and travels again;
the server answers the teleport with a map the client has no data of
(35) and goes silent: the client asks for it (34) and the process ends
itself with exit code 0 some 20 seconds later. Meanwhile the status file
is read every 100 ms: always whole, renewed every second.

A second run: at the boss, a next-boss notice and a boss notice name maps
that no travel file leads to; the bot stays and keeps firing.

A third run: at the boss, a boss notice names map 40, which the travel
files put beyond the boss map (0 1 33 40) but which no teleport lists and
no exit of map 33 leads to. The bot stops firing and sets out, sends
nothing for 20 seconds, gives the travel up and fires at its boss again;
it never asks for a teleport.

A fourth run: accounts 5 and 6 of party group 3 in one data folder; the
leader (5) writes the party file and makes the party, the member (6) asks
to join with the leader's character id.

Every request is checked as the server logged it, byte for byte: the
one-off ones in their exact order, the periodic ones (-70, -18, -25, and
the fires) at their cadence. One screenshot at the boss is kept for a
look."""

import os
import statistics
import sys
import time

from harness import Checks, Client, DataFolder, hunt_folder, mark_pictures_present, parse_args, png, point_at_server, \
    share, wait_for

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402
import hunt_world as hw  # noqa: E402
from hunt_world import later  # noqa: E402

STATUS = "Quorin_Data/Data/data%d"
STATUS_TEXT = "1.234.567/0|"
BOSS_PICTURE = 1000 + hw.BOSS_IMAGE
MAGENTA = (255, 0, 255)
IS_MAGENTA = "r>0.9&&g<0.1&&b>0.9"

TRAVEL = [(-20, "%04x0101" % hw.TELEPORTER_ID), (-11, "ffe200")]
CONFIRM_VILLAGE = (0, "%04x00" % hw.VILLAGE)
CONFIRM_BOSS_MAP = (0, "%04x00" % hw.BOSS_MAP)
ONE_OFF = [CONFIRM_VILLAGE] + TRAVEL + [CONFIRM_BOSS_MAP, (4, "%04x" % hw.BOSS_ID), (6, "00"), CONFIRM_VILLAGE] \
    + TRAVEL + [(34, "%04x" % hw.UNCACHED_MAP)]
ONE_OFF_COMMANDS = {0, -20, -11, 4, 6, 34}
# The notices that name maps without a way come this long after the boss
# map is confirmed; the fires are watched this long after them.
NOTICES_MS = 3000
WATCH_AFTER_MS = 8000
# A travel that sends nothing and reaches no other map is given up after
# the watchdog's stall limit; the hunt is back well within this.
STALL_LIMIT_MS = 20000
BACK_WITHIN_MS = 30000


def fire(skill):
    """Request 2: the skill at the boss (category 1, one target)."""
    return "%04x0101%04x" % (skill, hw.BOSS_ID)


def hunt_scenario():
    scenario = hw.hunt_scenario()
    picture = {"command": -101, "payload": "%04x" % BOSS_PICTURE + png(24, 96, lambda x, y: MAGENTA).hex()}
    scenario["steps"].append({"when": -51, "when_payload": "%04x" % BOSS_PICTURE, "times": 1, "send": [picture]})
    return scenario


def frames(server, conn=0):
    return [f for f in server.frames() if f["conn"] == conn]


def first(frames_, command, payload=None, after_ms=-1):
    return next((f for f in frames_ if f["command"] == command and (payload is None or f["payload"] == payload)
                 and f["ms"] > after_ms), None)


def gaps(times):
    return [b - a for a, b in zip(times, times[1:])]


def bot_zone_queries(frames_):
    """The bot's own -70: the loading screen's comes right after its 0."""
    return [f["ms"] for i, f in enumerate(frames_) if f["command"] == -70
            and not (i > 0 and frames_[i - 1]["command"] == 0)]


def check_cadence(checks, label, times, period, slack):
    """Periodic requests: never closer than the period, and on the whole
    at it."""
    spaces = gaps(times)
    checks.expect(len(spaces) >= 3, "%s: several requests (got %d)" % (label, len(times)))
    if not spaces:
        return
    checks.expect(min(spaces) >= period - 50, "%s: at most one per %d ms (closest %d ms)"
                  % (label, period, min(spaces)))
    median = statistics.median(spaces)
    checks.expect(median <= period + slack, "%s: about every %d ms (median %d ms)" % (label, period, median))


class StatusWatch:
    """Reads the status file every 100 ms: its contents and which file
    (inode) held them, by the test's clock."""

    def __init__(self, folder, account):
        self.path = folder.file(STATUS % account)
        self.reads = []

    def poll(self):
        try:
            with open(self.path, "rb") as f:
                self.reads.append((time.monotonic(), os.fstat(f.fileno()).st_ino, f.read()))
        except FileNotFoundError:
            pass


def check_status(checks, watch, world_from, world_to):
    contents = {content for _, _, content in watch.reads}
    checks.expect(contents == {STATUS_TEXT.encode()}, "the status file always reads whole: %r (got %s)"
                  % (STATUS_TEXT, sorted(contents)))
    renewals, last = [], None
    for at, inode, _ in watch.reads:
        if world_from <= at <= world_to and inode != last:
            renewals.append(at)
        last = inode
    spaces = gaps(renewals)
    # Once a second over the time in the world, less one renewal at each end.
    seconds = world_to - world_from
    checks.expect(len(renewals) >= max(5, int(seconds) - 2),
                  "the status file is renewed while in the world (%d times in %.1f s)" % (len(renewals), seconds))
    if spaces:
        # A map load holds the bot step for a moment.
        checks.expect(max(spaces) < 2.6, "renewed every second (longest wait %.2f s)" % max(spaces))
        checks.expect(0.85 <= statistics.median(spaces) <= 1.3,
                      "renewed about once a second (median %.2f s)" % statistics.median(spaces))


def check_fires(checks, log, boss_confirmed):
    wounded = boss_confirmed + hw.WOUND_BOSS_MS
    boss_dead = boss_confirmed + hw.KILL_BOSS_MS
    fires = [f for f in log if f["command"] == 2]
    hot_key_two = [f["ms"] for f in fires if f["payload"] == fire(hw.BASIC) and f["ms"] < wounded]
    checks.expect(len(hot_key_two) >= 3, "hot key 2 fires at the boss (%d times)" % len(hot_key_two))
    if len(hot_key_two) >= 2:
        checks.expect(min(gaps(hot_key_two)) >= 950, "hot key 2 at most once a second (closest %d ms)"
                      % min(gaps(hot_key_two)))
    early = [f for f in fires if f["payload"] == fire(hw.RESERVED) and f["ms"] < wounded]
    checks.expect(not early, "the flagged skill waits while the boss is over the limit")
    after = [f for f in fires if wounded <= f["ms"] < boss_dead]
    checks.expect(after and after[0]["payload"] == fire(hw.RESERVED) and after[0]["ms"] - wounded < 1000,
                  "the flagged skill goes at once under the limit (got %s)" % after[:1])
    if len(after) >= 3:
        checks.expect(after[1]["payload"] == fire(hw.BASIC) and after[1]["ms"] - after[0]["ms"] >= 650,
                      "the basic skill follows at the next run (got %s)" % after[1])
        checks.expect(after[2]["payload"] == fire(hw.RESERVED), "then the flagged skill again while the limit holds")
    late = [f for f in fires if f["ms"] > boss_dead + 1000]
    checks.expect(not late, "no fire at a dead boss (got %s)" % late[:2])
    others = {f["payload"] for f in fires} - {fire(hw.BASIC), fire(hw.RESERVED)}
    checks.expect(not others, "every fire is at the boss with the two skills (got %s)" % sorted(others))


def hunt(args, checks):
    server = GameServer(hunt_scenario())
    folder = hunt_folder(server.start(), hw.travel_files(), hw.KS_LIMIT)
    client = Client(args.client, folder, ["7|Bot"])
    watch = StatusWatch(folder, 7)
    try:
        checks.expect(client.wait_window("Bot7") is not None, "window appears")
        world_from = world_to = None
        shot = os.path.join(args.artifacts or folder.path, "bot-hunt-boss.png")
        boss_drawn = False
        deadline = time.monotonic() + 90
        while client.process.poll() is None and time.monotonic() < deadline:
            time.sleep(0.1)
            watch.poll()
            log = frames(server)
            if world_from is None and first(log, *CONFIRM_VILLAGE):
                world_from = time.monotonic()
            if world_to is None and len([f for f in log if (f["command"], f["payload"]) == TRAVEL[1]]) >= 2:
                world_to = time.monotonic()
            if not boss_drawn and first(log, 4) and world_to is None:
                boss_drawn = share(client.screenshot(shot), (0, 0) + client.geometry(), IS_MAGENTA) > 0.002
        code = client.wait(timeout=10)
        checks.expect(code == 0, "the stuck process ends itself with exit code 0 (got %s)" % code)
        checks.expect(boss_drawn, "the boss stands in the world (screenshot %s)" % shot)

        log = frames(server)
        one_off = [(f["command"], f["payload"]) for f in log if f["command"] in ONE_OFF_COMMANDS
                   and (f["command"] != 0 or f["payload"] in (CONFIRM_VILLAGE[1], CONFIRM_BOSS_MAP[1]))]
        checks.expect(one_off == ONE_OFF, "the one-off requests in order:\n  %s\n  (got %s)" % (ONE_OFF, one_off))
        checks.expect(log and (log[-1]["command"], log[-1]["payload"]) == ONE_OFF[-1],
                      "the last request asks for the map (got %s)" % (log[-1:],))

        boss_confirmed = first(log, *CONFIRM_BOSS_MAP)
        if boss_confirmed:
            check_fires(checks, log, boss_confirmed["ms"])
            revive = first(log, 6, "00")
            killed = boss_confirmed["ms"] + hw.KILL_PLAYER_MS
            checks.expect(revive and 0 <= revive["ms"] - killed < 1500,
                          "dead off a village: the revive is asked within half a second's step (got %s)" % revive)
        zone_queries = [ms for ms in bot_zone_queries(log)]
        check_cadence(checks, "-70 zone population", zone_queries, 1500, 300)

        second_teleport = [f for f in log if (f["command"], f["payload"]) == TRAVEL[1]][1:2]
        closed = [e for e in server.entries if e["event"] == "closed" and e["conn"] == 0]
        if second_teleport and closed:
            silent = closed[0]["ms"] - second_teleport[0]["ms"]
            checks.expect(closed[0]["by"] == "client" and 19000 <= silent <= 23000,
                          "the process ends 19 to 23 s after the server went silent (%d ms)" % silent)
        if world_from and world_to:
            check_status(checks, watch, world_from, world_to)
        else:
            checks.expect(False, "the bot reached the world and the second teleport")
    finally:
        client.kill()
        folder.remove()
        server.stop()


def notices_at_the_boss(args, checks, label, notices, watch_ms, check):
    """The boss scenario with `notices` sent after the boss map is confirmed
    (their after_ms count from then). Once the bot has been watched for
    watch_ms after the last notice: it still runs, check(log, confirmed ms,
    heard ms) holds on the server's log, and it never asked for a teleport
    after reaching its boss."""
    scenario = hw.boss_scenario()
    scenario["steps"].append({"when": 0, "when_payload": CONFIRM_BOSS_MAP[1], "times": 1, "send": notices})
    server = GameServer(scenario)
    folder = hunt_folder(server.start(), hw.travel_files(), hw.KS_LIMIT)
    client = Client(args.client, folder, ["7|Bot"])
    try:
        confirmed = wait_for(lambda: first(frames(server), *CONFIRM_BOSS_MAP), timeout=60)
        checks.expect(confirmed is not None, "%s: the bot reaches the boss map" % label)
        if not confirmed:
            return
        heard = confirmed["ms"] + max(notice["after_ms"] for notice in notices)
        wait_for(lambda: client.process.poll() is not None or frames(server)[-1]["ms"] > heard + watch_ms,
                 timeout=watch_ms // 1000 + 60)
        checks.expect(client.process.poll() is None, "%s: the bot is still running" % label)
        log = frames(server)
        check(log, confirmed["ms"], heard)
        travel = [f for f in log if f["command"] in (-20, -11) and f["ms"] > confirmed["ms"]]
        checks.expect(not travel, "%s: no teleport asked after the notices (got %s)" % (label, travel[:2]))
    finally:
        client.kill()
        folder.remove()
        server.stop()


def basic_fires(log):
    return [f["ms"] for f in log if f["command"] == 2 and f["payload"] == fire(hw.BASIC)]


def notices_without_a_way(args, checks):
    """On the boss map, a next-boss notice (its map, 34, is on no travel
    line) and a boss notice naming map 50, which no line leads to: the bot
    stays at its boss and keeps firing, and asks for no teleport."""
    notices = [later(hw.notice("Kravel đã xuất hiện hãy cùng nhau tiêu diệt", kind=2), NOTICES_MS),
               later(hw.notice("Siêu Kravel đang xuất hiện tại %s" % hw.MAP_NAMES[hw.UNREACHABLE_MAP], kind=2),
                     NOTICES_MS + 500)]

    def check(log, confirmed, heard):
        fires = [ms for ms in basic_fires(log) if ms > heard]
        checks.expect(len(fires) >= WATCH_AFTER_MS // 1000 - 2 and fires and fires[-1] > heard + WATCH_AFTER_MS - 2000,
                      "no way: hot key 2 goes on firing at the boss after the notices (%d fires)" % len(fires))

    notices_at_the_boss(args, checks, "no way", notices, WATCH_AFTER_MS, check)


def notice_for_a_map_out_of_reach(args, checks):
    """On the boss map 33, a boss notice naming map 40: the travel files
    have a way there, but nothing on map 33 moves the bot on. The travel
    sends nothing and is given up after 20 seconds; the bot fires at its
    boss again and asks for no teleport to map 40."""
    notices = [later(hw.notice("Siêu Kravel đang xuất hiện tại %s" % hw.MAP_NAMES[hw.UNCACHED_MAP], kind=2),
                     NOTICES_MS)]

    def check(log, confirmed, heard):
        fires = basic_fires(log)
        checks.expect(any(confirmed < ms <= heard for ms in fires), "out of reach: the bot fires before the notice")
        # A fire already on its way when the notice lands may still arrive.
        travelling = [ms for ms in fires if heard + 1000 < ms < heard + STALL_LIMIT_MS]
        checks.expect(not travelling, "out of reach: the bot leaves its boss to follow the notice (fires at %s)"
                      % [ms - heard for ms in travelling])
        back = [ms for ms in fires if heard + STALL_LIMIT_MS <= ms <= heard + BACK_WITHIN_MS]
        checks.expect(len(back) >= 3, "out of reach: within %d s of the notice hot key 2 fires at the boss again "
                      "(%d fires, first %s ms after the notice)"
                      % (BACK_WITHIN_MS // 1000, len(back), back[0] - heard if back else None))

    notices_at_the_boss(args, checks, "out of reach", notices, BACK_WITHIN_MS, check)


def party(args, checks):
    server = GameServer(hw.village_scenario())
    folder = DataFolder()
    point_at_server(folder, server.start())
    folder.write("Data/Size.ini", "240|220")
    mark_pictures_present(folder)
    os.makedirs(folder.file("Party"))
    os.makedirs(folder.file("Quorin_Data/Data"))
    clients = []
    try:
        for account, slot in ((5, 0), (6, 1)):
            folder.write_account(account, user="bot%d" % account, password="pw%d" % account, slot=slot, group=3)
            clients.append(Client(args.client, folder, ["%d|Bot" % account]))
        leader = hw.CHARACTERS[0]

        def conn_of(player_id):
            chosen = first(server.frames(), -9, hw.select_payload(player_id))
            return chosen["conn"] if chosen else None

        def party_requests(player_id):
            conn = conn_of(player_id)
            return [f for f in frames(server, conn) if f["command"] == -25] if conn is not None else []

        wait_for(lambda: len(party_requests(hw.CHARACTERS[1])) >= 5 and len(party_requests(leader)) >= 5, timeout=40)
        for player_id, who in ((leader, "the leader makes"), (hw.CHARACTERS[1], "the member asks to join")):
            sent = party_requests(player_id)
            payloads = {f["payload"] for f in sent}
            checks.expect(payloads == {"04%04x" % leader}, "%s the party of the leader's id (got %s)" % (who, payloads))
            check_cadence(checks, "-25 of %d" % player_id, [f["ms"] for f in sent], 1000, 200)
        party_file = folder.file("Party/pt3")
        checks.expect(os.path.exists(party_file) and open(party_file).read() == str(leader),
                      "the leader's party file holds its id")
        village = frames(server, conn_of(leader))
        check_cadence(checks, "-18 colas in the village", [f["ms"] for f in village if f["command"] == -18], 500, 150)
        buys = {f["payload"] for f in village if f["command"] == -18}
        checks.expect(buys == {"0000050014"}, "twenty colas of shop 0, item 5 (got %s)" % buys)
        for account in (5, 6):
            checks.expect(wait_for(lambda: os.path.exists(folder.file(STATUS % account)), timeout=5),
                          "account %d has its status file" % account)
    finally:
        for client in clients:
            client.kill()
        folder.remove()
        server.stop()


def main():
    args = parse_args()
    checks = Checks("bot hunt")
    try:
        hunt(args, checks)
        notices_without_a_way(args, checks)
        notice_for_a_map_out_of_reach(args, checks)
        party(args, checks)
    finally:
        checks.finish()


main()
