"""A bot that cannot travel, end to end, against the scripted server's hunt
world (tests/server/hunt_world.py), each bot under a launcher that starts
the process again whenever it ends (with a new account file, as a launcher
writes one before each start). None of them may end in a loop of restarts
or ask the server for the same teleport for ever:

(a) an account whose tier field is "11x" names no boss map: after 90 s the
    first process still runs on its first connection, has asked for no
    teleport, renews its status file, and has said why once on standard
    error;
(b) the login lands on map 2, which no waypoint line names: after 90 s the
    first process still runs on its first connection, and never asked an
    NPC of id 0 or for a negative menu or entry;
(c) the server never answers the teleport: the travel is given up within
    70 s of its first request, and no teleport is asked for the next 60 s;
(d) at the boss, a notice for map 40 every 10 s for two minutes (the files
    lead there, nothing on map 33 does): the first travel is given up, and
    from then on the bot fires at its boss at its normal rate;
(e) at the boss, a notice for map 40, then the player dies and is revived
    in the village: the travel to 40 is given up there, and the bot goes
    back to map 33 by the teleport and fires at the boss.

The five run side by side, each with its own server and data folder, so
that the test takes the longest of them, not their sum."""

import os
import statistics
import sys
import threading
import time

from harness import Checks, Client, hunt_folder, parse_args

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "server"))
from game_server import GameServer  # noqa: E402
import hunt_world as hw  # noqa: E402
import world_messages as wm  # noqa: E402
from hunt_world import later  # noqa: E402

STATUS = "Quorin_Data/Data/data7"
STATUS_TEXT = b"1.234.567/0|"
TIER_LINE = b"account 7: the boss tier \"11x\" is none of 3x to 10x; the bot has no boss map\n"
CONFIRM_BOSS_MAP = "%04x00" % hw.BOSS_MAP
LANDING_MAP = 2
NOTICE_40 = "Siêu Kravel đang xuất hiện tại %s" % hw.MAP_NAMES[hw.UNCACHED_MAP]
FIRE = "%04x0101%04x" % (hw.BASIC, hw.BOSS_ID)


class Launcher:
    """Starts the bot of account 7 and starts it again whenever it ends, as
    the launcher does, writing its account file before every start."""

    def __init__(self, binary, folder, tier):
        self.binary, self.folder, self.tier = binary, folder, tier
        self.launches = []
        self.stderr = b""
        self.client = None
        self.running = True
        self.start()
        self.thread = threading.Thread(target=self.watch, daemon=True)
        self.thread.start()

    def start(self):
        self.folder.write_account(7, user="thuyen", password="bí-mật-7", tier=self.tier, zone=2,
                                  hp_limit=hw.KS_LIMIT)
        self.client = Client(self.binary, self.folder, ["7|Bot"])
        self.launches.append(time.monotonic())

    def watch(self):
        while self.running:
            time.sleep(0.2)
            if self.running and self.client.process.poll() is not None:
                self.stderr += self.client.process.communicate()[1]
                self.start()

    def first_still_runs(self):
        return len(self.launches) == 1 and self.client.process.poll() is None

    def stop(self):
        self.running = False
        self.thread.join()
        if self.client.process.poll() is None:
            self.client.process.kill()
        self.stderr += self.client.process.communicate()[1]


def frames(server, conn=0):
    return [f for f in server.frames() if f["conn"] == conn]


def connections(server):
    return len([e for e in server.entries if e["event"] == "accept"])


def teleports(log):
    return [f for f in log if f["command"] in (-20, -11)]


def fires(log):
    return [f["ms"] for f in log if f["command"] == 2 and f["payload"] == FIRE]


def gaps(times):
    return [b - a for a, b in zip(times, times[1:])]


def wait_until_ms(server, ms, launcher, timeout):
    """Until the server's clock of connection 0 passes `ms` (the bot's
    requests keep coming), or the time runs out."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        log = frames(server)
        if log and log[-1]["ms"] >= ms:
            return True
        time.sleep(0.2)
    return False


def bad_menu_requests(log):
    """-20 to NPC 0, or with a negative menu or entry."""
    bad = []
    for f in log:
        if f["command"] != -20:
            continue
        payload = bytes.fromhex(f["payload"])
        npc, menu, entry = int.from_bytes(payload[0:2], "big"), payload[2], payload[3]
        if npc == 0 or menu >= 0x80 or entry >= 0x80:
            bad.append(f["payload"])
    return bad


class Run:
    """One bot under its launcher against its own server."""

    def __init__(self, args, scenario, travel_files, tier="3x"):
        self.server = GameServer(scenario)
        self.folder = hunt_folder(self.server.start(), travel_files, hw.KS_LIMIT)
        self.launcher = Launcher(args.client, self.folder, tier)
        self.results = []

    def expect(self, condition, message):
        self.results.append((bool(condition), message))

    def close(self):
        self.launcher.stop()
        self.folder.remove()
        self.server.stop()


def stays_in_the_world(run, label, seconds=90):
    """The common checks of (a) and (b): the first process runs on its first
    connection after `seconds` and asked for no teleport."""
    time.sleep(seconds)
    log = frames(run.server)
    run.expect(run.launcher.first_still_runs(), "%s: the first process still runs after %d s (%d launches)"
               % (label, seconds, len(run.launcher.launches)))
    run.expect(connections(run.server) == 1, "%s: on its first connection (%d connections)"
               % (label, connections(run.server)))
    run.expect(any(f["command"] == 0 for f in log), "%s: the bot is in the world" % label)
    run.expect(not teleports(log), "%s: no teleport asked (got %s)" % (label, teleports(log)[:2]))
    return log


def unknown_tier(args):
    run = Run(args, hw.village_scenario(), hw.travel_files(), tier="11x")
    try:
        stays_in_the_world(run, "tier 11x")
        status = run.folder.file(STATUS)
        fresh = os.path.exists(status) and time.time() - os.stat(status).st_mtime < 3
        run.expect(fresh, "tier 11x: the status file is renewed")
        if fresh:
            with open(status, "rb") as f:
                run.expect(f.read() == STATUS_TEXT, "tier 11x: the status file reads %r" % STATUS_TEXT)
    finally:
        run.close()
    told = run.launcher.stderr.count(TIER_LINE)
    run.expect(told == 1, "tier 11x: standard error says why once (%d times in %r)"
               % (told, run.launcher.stderr[-300:]))
    return run.results


def landing_off_every_line(args):
    scenario = hw.village_scenario()
    for step in scenario["steps"]:
        if step["when"] == -9:
            step["send"] = step["send"][:2] + [
                hw.map_change(LANDING_MAP, 0, 200, hw.GROUND_Y, "Bãi Đá"),
                wm.list_npc([{"id": hw.TELEPORTER_ID, "name": "Dịch Chuyển", "caption": "Đi", "x": 400,
                              "y": hw.GROUND_Y, "kind": 1, "image": (18, 1)}])]
    run = Run(args, scenario, hw.travel_files())
    try:
        log = stays_in_the_world(run, "map 2")
        run.expect(not bad_menu_requests(log), "map 2: no request to NPC 0 or for a negative menu or entry")
    finally:
        run.close()
    return run.results


def teleport_never_answered(args):
    run = Run(args, hw.village_scenario(), hw.travel_files())
    try:
        first = None
        deadline = time.monotonic() + 60
        while first is None and time.monotonic() < deadline:
            first = next((f for f in frames(run.server) if f["command"] == -20), None)
            time.sleep(0.2)
        run.expect(first is not None, "unanswered: the bot asks for the teleport")
        if first is None:
            return run.results
        wait_until_ms(run.server, first["ms"] + 130000, run.launcher, timeout=150)
        log = frames(run.server)
        asked = [f["ms"] - first["ms"] for f in log if f["command"] == -20]
        run.expect(asked[-1] <= 70000, "unanswered: given up within 70 s of the first request (last %d ms after it, "
                   "%d requests)" % (asked[-1], len(asked)))
        silent = log[-1]["ms"] - first["ms"] - asked[-1]
        run.expect(silent >= 60000, "unanswered: no teleport asked for the next 60 s (%d ms watched)" % silent)
        run.expect(run.launcher.first_still_runs() and connections(run.server) == 1,
                   "unanswered: the first process still runs on its first connection")
    finally:
        run.close()
    return run.results


def at_the_boss(args, sent_at_the_boss, extra_steps=()):
    scenario = hw.boss_scenario()
    scenario["steps"].append({"when": 0, "when_payload": CONFIRM_BOSS_MAP, "times": 1, "send": sent_at_the_boss})
    scenario["steps"] += list(extra_steps)
    return Run(args, scenario, hw.travel_files())


def confirmed_at(run, nth=0, timeout=60):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        confirms = [f for f in frames(run.server) if f["command"] == 0 and f["payload"] == CONFIRM_BOSS_MAP]
        if len(confirms) > nth:
            return confirms[nth]["ms"]
        time.sleep(0.2)
    return None


def repeated_notice(args):
    notices = [later(hw.notice(NOTICE_40, kind=2), 3000 + 10000 * n) for n in range(12)]
    run = at_the_boss(args, notices)
    try:
        confirmed = confirmed_at(run)
        run.expect(confirmed is not None, "repeated: the bot reaches the boss map")
        if confirmed is None:
            return run.results
        end = confirmed + 3000 + 10000 * 11 + 2000
        wait_until_ms(run.server, end, run.launcher, timeout=150)
        log = frames(run.server)
        shots = fires(log)
        before = [ms for ms in shots if confirmed < ms < confirmed + 3000]
        run.expect(before, "repeated: the bot fires before the first notice")
        # The first travel goes for 20 s; the hunt is back after it.
        after = [ms for ms in shots if confirmed + 26000 <= ms <= end]
        spaces = gaps(after)
        longest = max(spaces) if spaces else None
        run.expect(spaces and longest < 3000, "repeated: after the first give-up the fires never stop "
                   "(%d fires in %d s, longest gap %s ms, median %s ms)"
                   % (len(after), (end - confirmed - 26000) // 1000, longest,
                      statistics.median(spaces) if spaces else None))
        asked = [f for f in teleports(log) if f["ms"] > confirmed]
        run.expect(not asked, "repeated: no teleport asked at the boss (got %s)" % asked[:2])
    finally:
        run.close()
    return run.results


def revived_in_the_village(args):
    killed = later(wm.update_mp_hp(hw.CHARACTERS[0], wm.PLAYER, 1000, 0, -1000, mana=(500, 500, 0)), 6000)
    back_to_the_boss = [
        {"when": 6, "when_payload": "00", "times": 1, "send": hw._enter_village()},
        {"when": -11, "when_payload": "ffe200", "skip": 1, "times": 1,
         "send": [hw.map_change(hw.BOSS_MAP, 2, 100, hw.GROUND_Y, hw.MAP_NAMES[hw.BOSS_MAP])]},
        {"when": 0, "when_payload": CONFIRM_BOSS_MAP, "skip": 1, "times": 1, "send": hw._boss_appears()},
    ]
    run = at_the_boss(args, [later(hw.notice(NOTICE_40, kind=2), 3000), killed], back_to_the_boss)
    try:
        confirmed = confirmed_at(run)
        run.expect(confirmed is not None, "revived: the bot reaches the boss map")
        if confirmed is None:
            return run.results
        again = confirmed_at(run, nth=1, timeout=60)
        run.expect(again is not None, "revived: the bot travels back to map 33")
        if again is None:
            return run.results
        wait_until_ms(run.server, again + 8000, run.launcher, timeout=30)
        log = frames(run.server)
        revive = next((f["ms"] for f in log if f["command"] == 6), None)
        back = [ms for ms in fires(log) if ms > again]
        run.expect(len(back) >= 3, "revived: back on map 33 (%d ms after the revive) the bot fires at the boss "
                   "(%d fires)" % (again - revive if revive else -1, len(back)))
        run.expect(not bad_menu_requests(log), "revived: no request for a negative menu or entry (got %s)"
                   % bad_menu_requests(log)[:2])
        run.expect(run.launcher.first_still_runs(), "revived: the first process still runs")
    finally:
        run.close()
    return run.results


def main():
    args = parse_args()
    checks = Checks("bot travel")
    cases = [unknown_tier, landing_off_every_line, teleport_never_answered, repeated_notice,
             revived_in_the_village]
    results = {}

    def play(case):
        try:
            results[case.__name__] = case(args)
        except Exception as error:  # a case that breaks reports it and lets the others finish
            results[case.__name__] = [(False, "%s broke: %r" % (case.__name__, error))]

    threads = [threading.Thread(target=play, args=(case,)) for case in cases]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    for case in cases:
        for condition, message in results.get(case.__name__, [(False, "%s gave no result" % case.__name__)]):
            checks.expect(condition, message)
    checks.finish()


main()
