"""The bot's hunt as the scripted server plays it: the messages of the map
changes (0, 35), the character sheet (-10), the currencies (-12), the
stored hot keys (-33), server notices (-31), the zone population (-70) and
the data tables the hunt needs (map names, villages, skills), and the hunt
scenario built from them and the world message builders.

The hunt world: village map 1 with a teleport NPC, boss map 33 ("Đảo
Kravel") reached from it by the teleport's menu, map 40 that the client
never gets the data of, and map 50 ("Hang Tối") that no travel file leads
to. The travel files that lead from 1 to 33 are laid out by
`travel_files`.

    import hunt_world
    scenario = hunt_world.hunt_scenario()

Written from the protocol description, not from the client's code."""

import json
import os

import world_messages as wm
from world_messages import Writer, action

HERE = os.path.dirname(os.path.abspath(__file__))

VILLAGE, BOSS_MAP, UNCACHED_MAP, UNREACHABLE_MAP = 1, 33, 40, 50
MAP_NAMES = {VILLAGE: "Làng Cát", BOSS_MAP: "Đảo Kravel", UNCACHED_MAP: "Biển Sâu", UNREACHABLE_MAP: "Hang Tối"}
# The map the tests walk on: 60 x 15 tiles of kind 2 (walkable) of tileset 0.
MAP_WIDTH, MAP_HEIGHT, WALKABLE_TILE = 60, 15, 1
GROUND_Y = 240

# The characters of the list: slot 0 and slot 1.
CHARACTERS = {0: 7, 1: 8}
NAMES = {7: "Thuyen", 8: "HoaTieu"}
XU = 1234567

TELEPORTER_ID = 31
BOSS_ID, BOSS_TEMPLATE, BOSS_IMAGE = 50, 40, 77
BOSS_X = 700
BOSS_RANK = 3
BOSS_HP, BOSS_MAX_HP = 900000, 1000000
# The skills: the basic skill (the first of the list, which the game puts on
# hot key 2), an attack skill, and the skill kept for the kill-steal moment.
BASIC, SLASH, RESERVED = 1, 12, 30
KS_LIMIT = 5000

# After the map change into the boss map is confirmed.
WOUND_BOSS_MS = 6000
KILL_BOSS_MS = 8500
KILL_PLAYER_MS = 9500


# --- messages ---

def char_list(characters):
    """-4: the account's characters, (id, name) each: class 2, level 35,
    head 101, hair 202, no crew, six slots with nothing worn, not being
    deleted."""
    w = Writer().byte(len(characters))
    for character_id, name in characters:
        w.short(character_id).utf(name).byte(2).short(35).short(101).short(202).short(-1).byte(6)
        w.raw(bytes(6)).byte(0)
    return action(-4, w)


def map_change(map_id, zone, x, y, name, hp=1000, max_hp=1000, mp=500, max_mp=500, map_type=0):
    """0: a map change with the map's data: an open map, no items, no
    gates, no weather."""
    tiles = Writer().byte(MAP_WIDTH).byte(MAP_HEIGHT).byte(0)
    for _ in range(MAP_WIDTH * MAP_HEIGHT):
        tiles.byte(WALKABLE_TILE)
    items = Writer().short(0).short(0)
    w = Writer().short(map_id).byte(zone).byte(0).short(x).short(y).int(max_hp).int(hp).int(max_mp).int(mp)
    w.byte(1).byte(map_type)
    w.int(len(tiles.data)).raw(tiles.data).int(len(items.data)).raw(items.data).byte(0)
    w.byte(0).short(0).byte(-1).byte(0).byte(0).utf(name)
    return action(0, w)


def map_change_without_data(map_id, zone, x, y, name, map_type, hp=1000, max_hp=1000, mp=500, max_mp=500):
    """0: a map change without the map's data, which starts the offline map
    of its type (5 climb, 8 sky voyage, 12 axe voyage): no background, no
    weather."""
    w = Writer().short(map_id).byte(zone).byte(0).short(x).short(y).int(max_hp).int(hp).int(max_mp).int(mp)
    w.byte(0).byte(map_type)
    w.byte(0).short(0).byte(-1).byte(0).byte(0).utf(name)
    return action(0, w)


def map_change_cached(map_id, zone, x, y, hp=1000, max_hp=1000, mp=500, max_mp=500, map_type=0):
    """35: a map change to a map whose data the client keeps."""
    w = Writer().short(map_id).byte(zone).byte(0).short(x).short(y).int(max_hp).int(hp).int(max_mp).int(mp)
    w.byte(1).byte(map_type).byte(-1).byte(0).byte(0)
    return action(35, w)


# The character sheet after the name: as the login road's sheet, at level
# 60, past the village guide's boxes.
_SHEET_TAIL = bytes.fromhex("000003e8000001f4000003e8000001f4003c000000000000000000000002000000000000000000000000000000")


def char_sheet(player_id, name):
    """-10: the own player's sheet (1000 hp, 500 mp, level 60)."""
    return action(-10, Writer().short(player_id).utf(name).raw(_SHEET_TAIL))


def currencies(xu, ruby=0):
    """-12 action 3 on the bag: Xu, Ruby, the three counters and balances."""
    w = Writer().byte(3).byte(4).raw(xu.to_bytes(8, "big", signed=True)).int(ruby)
    w.short(0).short(0).byte(0).byte(0).byte(0).byte(0).int(0).int(0).int(0)
    return action(-12, w)


def hot_keys(rows):
    """-33 slot 0: the stored hot keys, rows of six skill ids (None empty)."""
    data = Writer()
    for row in rows:
        for skill in row:
            if skill is None:
                data.byte(-1)
            else:
                data.byte(1).short(skill)
    return action(-33, Writer().byte(0).short(len(data.data)).raw(data.data))


def notice(text, kind=0, colour=5, seconds=0):
    """-31: a server notice."""
    return action(-31, Writer().byte(kind).utf(text).byte(colour).short(seconds))


def chat_bubble(object_id, category, text):
    """17: a speech bubble over a world object."""
    return action(17, Writer().short(object_id).byte(category).utf(text))


def chat_line(tab, text):
    """18: a line in a named chat tab."""
    return action(18, Writer().utf(tab).utf(text))


def zone_population(bar, players):
    """-70: the zone bar and the players in the current zone."""
    return action(-70, Writer().byte(bar).byte(players))


def map_names(names, version=4):
    """-7 kind 6: the map names by id (missing ids have no name)."""
    count = max(names) + 1
    w = Writer().byte(6).short(count)
    for map_id in range(count):
        w.utf(names.get(map_id, ""))
    return action(-7, w.short(version))


def village_maps(maps):
    """-7 kind 10: the server's village maps."""
    return action(-7, Writer().byte(10).shorts(maps))


def skill_list(records):
    """-7 kind 3: the own player's skills."""
    w = Writer().byte(3).byte(len(records))
    for record in records:
        w.raw(record)
    return action(-7, w)


def flagged(record):
    """A skill record with its flag byte set: the skill kept for bosses. The
    flag is the byte before the attribute count, five bytes from the end
    of a record without attributes or hidden effect."""
    flagged_record = bytearray(record)
    flagged_record[-5] = 1
    return bytes(flagged_record)


def later(built, after_ms):
    built = dict(built)
    built["after_ms"] = after_ms
    return built


# --- the travel files the operator supplies ---

def travel_files():
    """TextData files (relative path, text): village 1's teleport lists the
    boss map 33 (its entry 1: the village has no training zone)."""
    return {
        "TextData/ListMapLang.txt": "%d" % VILLAGE,
        "TextData/ListMapTruocLang.txt": "",
        "TextData/ListMapHaveZoneTrain.txt": "",
        "TextData/AutoLinkMapsWaypoint.txt": "# village %d\n0 %d %d %d\n" % (VILLAGE, VILLAGE, BOSS_MAP,
                                                                       UNCACHED_MAP),
    }


# --- the scenario ---

def _login_road():
    """The login road of world_walk.json with the hunt's map names,
    villages and skills and a list of two characters."""
    with open(os.path.join(HERE, "scenarios", "world_walk.json"), encoding="utf-8") as f:
        walk = json.load(f)
    steps = [s for s in walk["steps"] if s["when"] not in (-9, -2) and s.get("when_payload") != "06"]
    steps.append({"when": -7, "when_payload": "06", "send": [map_names(MAP_NAMES)]})
    steps.append({"when": -7, "when_payload": "0a", "send": [village_maps([VILLAGE])]})
    steps.append({"when": -7, "when_payload": "03", "send": [skill_list([
        wm.skill_record(BASIC, "Chém", cooldown=0), wm.skill_record(SLASH, "Xoáy", cooldown=0),
        flagged(wm.skill_record(RESERVED, "Kết liễu", cooldown=0))])]})
    steps.append({"when": -2, "send": [char_list([(i, NAMES[i]) for i in CHARACTERS.values()])]})
    return walk["key"], steps


def _enter_village(player_id=None):
    """The village map with its teleport NPC."""
    sent = []
    if player_id is not None:
        sent += [char_sheet(player_id, NAMES[player_id]), currencies(XU)]
    sent.append(map_change(VILLAGE, 0, 200, GROUND_Y, MAP_NAMES[VILLAGE]))
    sent.append(wm.list_npc([{"id": TELEPORTER_ID, "name": "Dịch Chuyển", "caption": "Đi", "x": 400,
                              "y": GROUND_Y, "kind": 1, "image": (18, 1)}]))
    return sent


def select_payload(player_id):
    """The character choice (-9) of the character of that id."""
    return "%04x01%04x" % (player_id, player_id)


def village_scenario():
    """Login, then the village: both characters of the list can enter."""
    key, steps = _login_road()
    for player_id in CHARACTERS.values():
        steps.append({"when": -9, "when_payload": select_payload(player_id), "times": 1,
                      "send": _enter_village(player_id)})
    steps.append({"when": -33, "when_payload": "0000",
                  "send": [hot_keys([[None, None, BASIC, SLASH, RESERVED, None], [None] * 6])]})
    return {"key": key, "steps": steps}


def _to_the_boss_map():
    return {"when": -11, "when_payload": "ffe200", "times": 1,
            "send": [map_change(BOSS_MAP, 2, 100, GROUND_Y, MAP_NAMES[BOSS_MAP])]}


def _boss_details():
    return {"when": 4, "when_payload": "%04x" % BOSS_ID, "send": [
        wm.monster_info(BOSS_ID, BOSS_TEMPLATE, BOSS_X, GROUND_Y, level=30, hp=BOSS_HP, max_hp=BOSS_MAX_HP,
                        rank=BOSS_RANK)]}


def _boss_appears():
    return [notice("Siêu Kravel đang xuất hiện tại %s" % MAP_NAMES[BOSS_MAP], kind=2),
            wm.monster_template(BOSS_TEMPLATE, "Siêu Kravel", BOSS_IMAGE, level=30, max_hp=BOSS_MAX_HP),
            wm.object_move([(wm.MONSTER, BOSS_ID, BOSS_X, GROUND_Y)])]


def boss_scenario():
    """Travel to the boss map and a boss that never falls: the hunt as it
    goes on for hours."""
    scenario = village_scenario()
    scenario["steps"] += [
        _to_the_boss_map(),
        {"when": 0, "when_payload": "%04x00" % BOSS_MAP, "times": 1, "send": _boss_appears()},
        _boss_details(),
        {"when": -70, "send": [zone_population(0, 3)]},
    ]
    return scenario


# The lasting hunt: the boss's crowd of ordinary monsters, and another
# player who talks.
CRAB_TEMPLATE, CRAB_IMAGE = 41, 78
CRAB_IDS = (60, 61, 62, 63)
OTHER_PLAYER = 90
# Every repeat comes round within this period.
ROUND_MS = 20000


def _every(built, first_ms, period_ms=ROUND_MS):
    built = dict(built)
    built["after_ms"] = first_ms
    built["every_ms"] = period_ms
    return built


def _round_of_the_hunt():
    """What the boss map repeats, by each connection's own timer: the boss
    notice, the boss wounded and healed (never below the kill-steal limit,
    so it never falls), its monsters killed and back, the other player in
    and out with a speech bubble, a world chat line and a plain notice."""
    crabs = [(wm.MONSTER, crab, BOSS_X - 200 + 80 * n, GROUND_Y) for n, crab in enumerate(CRAB_IDS)]
    sent = [
        _every(notice("Siêu Kravel đang xuất hiện tại %s" % MAP_NAMES[BOSS_MAP], kind=2), 1000, 3 * ROUND_MS),
        _every(wm.object_move([(wm.MONSTER, BOSS_ID, BOSS_X, GROUND_Y)]), 2000),
        _every(wm.update_mp_hp(BOSS_ID, wm.MONSTER, BOSS_MAX_HP, BOSS_HP - 100000, -100000), 4000),
        _every(wm.update_mp_hp(BOSS_ID, wm.MONSTER, BOSS_MAX_HP, BOSS_HP, 100000), 14000),
        _every(wm.object_move(crabs), 3000),
        _every(wm.object_move([(wm.PLAYER, OTHER_PLAYER, BOSS_X - 300, GROUND_Y)]), 5000),
        _every(chat_bubble(OTHER_PLAYER, wm.PLAYER, "Boss còn nhiều máu quá"), 7000),
        _every(chat_line("Thế giới", "Ai đi Đảo Kravel không?"), 8000, ROUND_MS // 2),
        _every(notice("Máy chủ sẽ bảo trì lúc 3 giờ sáng"), 9000, ROUND_MS + ROUND_MS // 2),
        _every(wm.remove_char(OTHER_PLAYER), 16000),
    ]
    sent += [_every(wm.monster_die(crab), 12000) for crab in CRAB_IDS]
    sent += [_every(_crab_details(n, crab), 3500) for n, crab in enumerate(CRAB_IDS)]
    sent.append(_every(_hit_on_the_boss(OTHER_PLAYER, SLASH), 6000, ROUND_MS // 4))
    return sent


def _crab_details(n, crab):
    return wm.monster_info(crab, CRAB_TEMPLATE, BOSS_X - 200 + 80 * n, GROUND_Y, level=28, hp=5000, max_hp=5000)


def _hit_on_the_boss(attacker, skill):
    return wm.fire(attacker, wm.PLAYER, 1000, 500, skill, [
        {"id": BOSS_ID, "category": wm.MONSTER, "damage": 1000, "hp": BOSS_HP}])


def lasting_hunt_scenario(seconds):
    """The boss scenario kept going for `seconds` (and a margin for the
    start): the boss map repeats its round for as long as each connection
    lives, so a fleet of bots hunts without end."""
    scenario = boss_scenario()
    scenario["lifetime_s"] = int(seconds) + 300
    scenario["steps"] += [
        {"when": 0, "when_payload": "%04x00" % BOSS_MAP, "times": 1,
         "send": [wm.monster_template(CRAB_TEMPLATE, "Cua Đá", CRAB_IMAGE, level=28, max_hp=5000)]
         + _round_of_the_hunt()},
        {"when": -5, "when_payload": "%04x" % OTHER_PLAYER, "send": [
            wm.char_info(OTHER_PLAYER, "ThuyThu", level=40, max_hp=2000, hp=2000)]},
    ]
    scenario["steps"] += [{"when": 4, "when_payload": "%04x" % crab, "send": [_crab_details(n, crab)]}
                          for n, crab in enumerate(CRAB_IDS)]
    # Every fire of the basic skill at the boss lands.
    scenario["steps"].append({"when": 2, "when_payload": "%04x0101%04x" % (BASIC, BOSS_ID),
                              "send": [_hit_on_the_boss(CHARACTERS[0], BASIC)]})
    return scenario


def hunt_scenario():
    """The hunt of character 7: the village, the teleport to the boss map,
    the boss notice and the boss, its wounds, the player's death and the
    revive in the village, then a second teleport that the server answers
    with a map the client has no data of, and silence."""
    scenario = village_scenario()
    scenario["steps"] += [
        # The first teleport goes to the boss map, the second to a map
        # the client must ask for, which never comes.
        _to_the_boss_map(),
        {"when": -11, "when_payload": "ffe200", "skip": 1, "times": 1,
         "send": [map_change_cached(UNCACHED_MAP, 0, 100, GROUND_Y)]},
        {"when": 0, "when_payload": "%04x00" % BOSS_MAP, "times": 1, "send": _boss_appears() + [
            later(wm.update_mp_hp(BOSS_ID, wm.MONSTER, BOSS_MAX_HP, KS_LIMIT - 1000, -1000), WOUND_BOSS_MS),
            later(wm.update_mp_hp(BOSS_ID, wm.MONSTER, BOSS_MAX_HP, 0, -(KS_LIMIT - 1000)), KILL_BOSS_MS),
            later(wm.update_mp_hp(CHARACTERS[0], wm.PLAYER, 1000, 0, -1000, mana=(500, 500, 0)), KILL_PLAYER_MS),
        ]},
        _boss_details(),
        {"when": -70, "send": [zone_population(0, 3)]},
        # The plain revive: back in the village.
        {"when": 6, "when_payload": "00", "times": 1, "send": _enter_village()},
    ]
    return scenario
