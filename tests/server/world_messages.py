"""Builders of the world messages the game server sends: other characters,
ships, combat, experience, skills and buffs, monsters, NPCs and ground
items. Written from the protocol description, not from the client's code.

Every builder returns a scenario action, {"command": c, "payload": hex},
which GameServer sends as one frame; `payload_bytes` gives the bytes.

    from world_messages import monster_info, object_move
    steps = [{"when": 0, "send": [object_move([(1, 7, 300, 200)]), monster_info(7, 40, 300, 200)]}]

Fields are big-endian: byte (signed 8 bits), short (16), int (32); a text
is a 16-bit byte count followed by UTF-8."""

import struct

PLAYER, MONSTER, NPC = 0, 1, 2


class Writer:
    def __init__(self):
        self.data = bytearray()

    def byte(self, value):
        self.data += struct.pack(">b", value)
        return self

    def short(self, value):
        self.data += struct.pack(">h", value)
        return self

    def int(self, value):
        self.data += struct.pack(">i", value)
        return self

    def utf(self, text):
        encoded = text.encode("utf-8")
        self.data += struct.pack(">H", len(encoded)) + encoded
        return self

    def raw(self, data):
        self.data += bytes(data)
        return self

    def shorts(self, values):
        """A byte count, then the shorts."""
        self.byte(len(values))
        for value in values:
            self.short(value)
        return self


def action(command, writer):
    return {"command": command, "payload": writer.data.hex()}


def payload_bytes(built):
    return bytes.fromhex(built["payload"])


def _tail(w, tail):
    """The part effects (body, leg, weapon) and the second hair that end -5
    and 19; servers of older builds leave some or all of them out."""
    for value in tail:
        w.short(value)


# --- player and character objects ---

def object_move(moves):
    """1: (category, id, x, y) per move."""
    w = Writer()
    for category, object_id, x, y in moves:
        w.byte(category).short(object_id).short(x).short(y)
    return action(1, w)


def char_info(object_id, name, category=PLAYER, kind=0, camp=-1, pk_mode=0, arrival=0, view_group=0, level=1,
              max_hp=100, hp=100, mastery=0, wanted=-1, perfect=0, look=None, class_id=1, caption="",
              menu_text="", bar_style=None, tail=(-1, -1, -1, -1)):
    """-5: details of a known character. Kinds 2 and 3 take `look` =
    (image id, look type, owner id, camp); the bar style is read whenever
    bytes remain after the class, so leave the tail out when it is None."""
    w = Writer().short(object_id).byte(category).byte(kind).byte(camp).byte(pk_mode).byte(arrival)
    w.byte(view_group).utf(name).short(level).int(max_hp).int(hp).short(mastery).int(wanted).byte(perfect)
    if kind in (2, 3):
        image_id, look_type, owner_id, look_camp = look
        w.short(image_id).byte(look_type).short(owner_id).byte(look_camp)
    else:
        w.byte(class_id).byte(0)
        if category == NPC:
            w.utf(caption).utf(menu_text)
        if bar_style is not None:
            w.byte(bar_style)
    _tail(w, tail)
    return action(-5, w)


def char_wearing(object_id, head, hair, parts, category=PLAYER, items=None, tail=(-1, -1, -1, -1)):
    """19: worn parts. `parts` are the part ids by slot (-1 empty); for the
    local player `items` maps a slot to its item record (bytes)."""
    w = Writer().short(object_id).byte(category).short(head).short(hair).byte(len(parts))
    for slot, part in enumerate(parts):
        item = (items or {}).get(slot)
        w.byte(1 if part >= 0 or item else 0)
        if item:
            w.raw(item)
        w.short(part)
    _tail(w, tail)
    return action(19, w)


def weapon_fashion(object_id, slot, look_id, category=PLAYER):
    """-104: slot 0 the fashion weapon, 6 the head."""
    return action(-104, Writer().short(object_id).byte(category).byte(slot).short(look_id))


def remove_char(player_id, how=None):
    """3: a player leaves; how 1 fades, 2 walks off an edge, 3 sails."""
    w = Writer().short(player_id)
    if how is not None:
        w.byte(how)
    return action(3, w)


def remove_obj(object_id, category):
    return action(13, Writer().short(object_id).byte(category))


def die_player(killer_id, killer_category, victim_id, victim_category, pk_points=0):
    return action(7, Writer().short(killer_id).byte(killer_category).short(victim_id).byte(victim_category)
                  .short(pk_points))


def revive_player(object_id, category, max_hp, max_mp):
    return action(6, Writer().short(object_id).byte(category).int(max_hp).int(max_mp))


def auto_revive(object_id=None, category=PLAYER, seconds=0):
    """-71: none cancels."""
    if object_id is None:
        return action(-71, Writer().byte(0))
    return action(-71, Writer().byte(1).short(object_id).byte(category).int(seconds))


def teleport(object_id, category, x, y):
    return action(26, Writer().short(object_id).byte(category).short(x).short(y))


def update_part_boat(object_id, parts, category=PLAYER):
    return action(-62, Writer().short(object_id).byte(category).shorts(parts))


def boats_in_map(ships):
    """-56: (owner id, x, y, part ids) per ship."""
    w = Writer().byte(len(ships))
    for owner, x, y, parts in ships:
        w.short(owner).short(x).short(y).shorts(parts)
    return action(-56, w)


def ship(result, text, item_id=None):
    """-53: result 0 carries the ship item's id."""
    w = Writer().byte(result).utf(text)
    if result == 0:
        w.short(item_id)
    return action(-53, w)


def ghost(value):
    return action(-55, Writer().byte(value))


# --- combat, experience, skills and buffs ---

def fire(attacker_id, attacker_category, hp, mp, skill_id, targets, old_layout=False):
    """2 (old layout) or 100: targets are dicts with id, category, damage,
    hp and optionally extra (100 only) and effects [(code, value, time)]."""
    w = Writer().short(attacker_id).byte(attacker_category).int(hp).int(mp).short(skill_id).byte(len(targets))
    for t in targets:
        w.short(t["id"]).byte(t["category"]).int(t["damage"])
        if not old_layout:
            w.int(t.get("extra", 0))
        w.int(t["hp"])
        effects = t.get("effects", [])
        w.byte(len(effects))
        for code, value, time in effects:
            w.short(code).short(value).short(time)
    return action(2 if old_layout else 100, w)


def set_xp(player_id, figure, gain):
    return action(10, Writer().short(player_id).short(figure).int(gain))


def set_xp_skill(player_id, gain):
    return action(70, Writer().short(player_id).int(gain))


def xp_map_train(progress, goal):
    return action(9, Writer().int(progress).int(goal))


def update_mp_hp(object_id, category, max_hp, hp, hp_change, mana=None):
    """-83: `mana` = (max mp, mp, change), left out for monsters."""
    w = Writer().short(object_id).byte(category).int(max_hp).int(hp).int(hp_change)
    if category != MONSTER:
        w.int(mana[0]).int(mana[1]).int(mana[2])
    return action(-83, w)


def update_mp_hp_eff(object_id, category, style, max_hp, hp, hp_change, mana=None):
    """55: as -83 with a number style (1 the big number)."""
    w = Writer().short(object_id).byte(category).byte(style).int(max_hp).int(hp).int(hp_change)
    if category != MONSTER:
        w.int(mana[0]).int(mana[1]).int(mana[2])
    return action(55, w)


def add_hp_eff_skill(object_id, category, hp, max_hp, status=-1, duration=0):
    return action(28, Writer().short(object_id).byte(category).int(hp).int(max_hp).short(status).short(duration))


def effect_obj(kind, object_id, category, value, extra=b""):
    """-15: `extra` holds the kind's further fields (see the kind table)."""
    return action(-15, Writer().byte(kind).short(object_id).byte(category).short(value).raw(extra))


def skill_spec(object_id, category, skill_id, extra=0, point=(0, 0), points=(), direction=0):
    """27: 10014 carries nothing more, 10016 two unused shorts and the
    points, other skills the point moved to and the points. `extra` is the
    duration in milliseconds, `direction` the facing (0 left, 2 right)."""
    w = Writer().short(object_id).byte(category).short(skill_id).short(extra).byte(direction)
    if skill_id == 10014:
        return action(27, w)
    w.short(point[0]).short(point[1]).byte(len(points))
    for x, y in points:
        w.short(x).short(y)
    return action(27, w)


def buff(mode, buff_id, caster_id, caster_category, visual, caster_effect, duration, target_category, targets,
         look=None):
    """20: targets are (id, attributes or None); the local player's entry
    carries [(attribute id, value)]. `look` = (head, body, leg)."""
    w = Writer().byte(mode).short(buff_id).short(caster_id).byte(caster_category).short(visual)
    w.short(caster_effect).int(duration).byte(target_category).byte(len(targets))
    for target_id, attributes in targets:
        w.short(target_id)
        if attributes is not None:
            w.byte(len(attributes))
            for attribute, value in attributes:
                w.byte(attribute).short(value)
    if look is None:
        w.byte(0)
    else:
        w.byte(3).short(look[0]).short(look[1]).short(look[2])
    return action(20, w)


def party_buff(bonuses):
    """32: (attribute id, value); attribute 25 is the cooldown share."""
    w = Writer().byte(len(bonuses))
    for attribute, value in bonuses:
        w.byte(attribute).short(value)
    return action(32, w)


def skill_map_train(player_id, skills):
    return action(22, Writer().short(player_id).shorts(skills))


def combo_skill(icons):
    return action(29, Writer().shorts(icons))


def skill_record(skill_id, name, skill_type=1, level=1, icon_id=None, cooldown=1000, mana=5, learn_id=None,
                 effect_type=0):
    """The skill record of the skill list and of -28; the effect type picks
    the caster's splash."""
    w = Writer().short(skill_id if learn_id is None else learn_id).short(skill_id)
    w.short(skill_id if icon_id is None else icon_id).byte(skill_type).byte(3).utf(name)
    w.short(effect_type).short(5).byte(1).short(0).int(100).short(mana).int(cooldown).byte(0).utf("")
    w.byte(level).short(0).byte(0).byte(0).byte(0).byte(0).byte(0)
    return bytes(w.data)


def learn_skill(mode, record=None, skill_id=None, value=None):
    """-28: modes 0 and 1 carry a skill record, 2 an id and a value, 3 an id."""
    w = Writer().byte(mode)
    if mode in (0, 1):
        w.raw(record)
    else:
        w.short(skill_id)
        if mode == 2:
            w.short(value)
    return action(-28, w)


def hidden_skill(skill, seconds, owner_id, owner_category, value, target_id=0, target_category=0, status=0,
                 amount=0):
    """57."""
    return action(57, Writer().byte(skill).short(seconds).short(owner_id).byte(owner_category).byte(0).int(value)
                  .short(target_id).byte(target_category).byte(status).int(amount))


def hidden_skill_count(skill, count):
    return action(58, Writer().byte(skill).byte(count))


# --- monsters, NPCs and ground items ---

def monster_template(template_id, name, image_id, level=1, max_hp=100, move_type=0, parts=None):
    """48 kind 1: one monster template drawn from one picture, or with
    `parts` = (head, hair, [part id or -1 by slot]) a human-shaped one drawn
    from worn parts."""
    w = Writer().byte(1).short(template_id).utf(name).short(level).short(60).int(max_hp)
    if parts is None:
        w.byte(move_type).byte(0).byte(0).short(image_id)
        return action(48, w)
    head, hair, slots = parts
    w.byte(move_type).byte(1).byte(0).short(head).short(hair).byte(len(slots))
    for part in slots:
        w.byte(1 if part >= 0 else 0)
        if part >= 0:
            w.short(part)
    return action(48, w)


def monster_info(monster_id, template_id, x, y, level=1, hp=100, max_hp=100, range_index=0, revive=5, elite=0,
                 rank=None):
    """4: the rank byte is optional (" Bậc N" after the name above 0)."""
    w = Writer().short(monster_id).short(template_id).short(x).short(y).short(level).int(hp).int(max_hp)
    w.short(range_index).short(revive).byte(elite)
    if rank is not None:
        w.byte(rank)
    return action(4, w)


def monster_none_focus(monster_id):
    return action(5, Writer().short(monster_id))


def monster_die(monster_id):
    return action(24, Writer().short(monster_id))


def list_npc(npcs):
    """16: dicts with id, name, caption, menu, x, y, and optionally kind,
    icon, block (w, h), and either parts (head, hair, [part or -1]) or
    image (image id, frame mode)."""
    w = Writer().byte(len(npcs))
    for n in npcs:
        block = n.get("block", (48, 48))
        w.short(n["id"]).utf(n["name"]).utf(n.get("caption", "")).utf(n.get("menu", ""))
        w.short(n["x"]).short(n["y"]).byte(n.get("kind", 1)).byte(n.get("icon", -1)).byte(block[0]).byte(block[1])
        if "parts" in n:
            head, hair, parts = n["parts"]
            w.byte(1).short(head).short(hair).byte(len(parts))
            for part in parts:
                if part >= 0:
                    w.byte(1).short(part)
                else:
                    w.byte(0)
        else:
            image, frames = n.get("image", (0, 1))
            w.byte(0).byte(image).byte(frames)
    return action(16, w)


def info_npc(npc_id, image_id, caption, block=(48, 48)):
    return action(-24, Writer().short(npc_id).short(image_id).utf(caption).byte(block[0]).byte(block[1]))


def update_name_npc(npc_id, caption):
    return action(31, Writer().short(npc_id).utf(caption))


def type_npc_event(npc_id, event):
    return action(41, Writer().short(npc_id).byte(event))


def item_drop(items, source_id, source_category, player_id):
    """11: items are (id, kind, icon id, colour, name); more than three are
    scattered round the source."""
    w = Writer().byte(len(items))
    for item_id, kind, icon, colour, name in items:
        w.short(item_id).byte(kind).short(icon).byte(colour).utf(name)
    w.short(source_id).byte(source_category).short(player_id)
    return action(11, w)


def get_item_map(item_id, category, picker_id):
    return action(12, Writer().short(item_id).byte(category).short(picker_id))


def get_item_map_little(item_id, category, boss_index):
    return action(33, Writer().short(item_id).byte(category).byte(boss_index))


def time_item_drop(item_id, category, seconds, owner):
    """42: seconds -1 for no countdown."""
    return action(42, Writer().short(item_id).byte(category).short(seconds).utf(owner))


# --- offline maps ---

def offline_prompts(kind, pictures, limit_ms):
    """-72 kind 0 (climb) or 3 (voyages): a prompt set of encoded pictures
    (bytes each) and the time allowed for it in ms."""
    w = Writer().byte(kind).byte(len(pictures))
    for picture in pictures:
        w.int(len(picture)).raw(picture)
    return action(-72, w.int(limit_ms))


def offline_verdict(kind):
    """-72 without fields: 1 climb failed, 2 climb passed, 4 voyage failed,
    5 voyage passed."""
    return action(-72, Writer().byte(kind))


# --- server-sent looks: map decorations and object animations ---

def solid_png(width, height, colour):
    """An opaque PNG of one (r, g, b) colour."""
    import zlib
    row = b"\x00" + bytes(colour) * width
    raw = row * height

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def item_block(items, decorations):
    """The item block of a map change: (template, column, row) per map
    item, then the decoration entries, one line of eight ";"-separated
    numbers each (map-item id, template, column, row, dx, dy, two spare)
    after an unused text."""
    w = Writer().short(len(items))
    for template, column, row in items:
        w.short(template).short(column).short(row)
    w.short(len(decorations))
    for line in decorations:
        w.byte(1).byte(ord("x")).byte(len(line)).raw(line.encode("ascii"))
    return w.data


def template_data(pieces, frames, sequence):
    """A decoration template's data: pieces (id, x, y, w, h), frames of
    parts (dx, dy, piece id), the sequence of frame numbers, two spare
    bytes."""
    w = Writer().byte(len(pieces))
    for piece in pieces:
        for value in piece:
            w.byte(value)
    w.short(len(frames))
    for parts in frames:
        w.byte(len(parts))
        for dx, dy, piece in parts:
            w.short(dx).short(dy).byte(piece)
    w.short(len(sequence))
    for frame in sequence:
        w.short(frame)
    return w.byte(0).byte(0).data


def decoration_template(template_id, data, picture):
    """-44: the template of a decoration: id, the data's length, the data,
    then the picture."""
    return action(-44, Writer().short(template_id).short(len(data)).raw(data).raw(picture))


def animation_data_bytes(rects, frames, sequence):
    """An object animation's data: picture rectangles (id, x, y, w, h as
    unsigned bytes), frames of parts (dx, dy, rectangle, flip, layer 0 top
    or 1 bottom), the sequence, a spare byte, three empty extra lists."""
    w = Writer().byte(len(rects))
    for rect in rects:
        w.raw(bytes(rect))
    w.short(len(frames))
    for parts in frames:
        w.byte(len(parts))
        for dx, dy, rect, flip, layer in parts:
            w.short(dx).short(dy).byte(rect).byte(flip).byte(layer)
    w.byte(len(sequence))
    for frame in sequence:
        w.short(frame)
    return w.byte(0).byte(0).byte(0).byte(0).data


def animation_data(animation_id, data, picture):
    """74 action 0: an animation's id, the data's length, the data, then
    the picture."""
    return action(74, Writer().byte(0).short(animation_id).short(len(data)).raw(data).raw(picture))


def attach_animation(object_id, animation_id, time_ms, kind=0, pause=0):
    """74 action 1: the animation on the first object with that id; time
    0 plays it once, above 0 loops it that long, -1 loops it with `pause`
    seconds between starts."""
    return action(74, Writer().byte(1).short(object_id).short(animation_id).int(time_ms).byte(kind).byte(pause))
