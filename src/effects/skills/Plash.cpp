#include "effects/skills/Plash.h"

#include <exception>
#include <utility>

#include "net/myReader.h"
#include "world/MainObject.h"
#include "world/MainSkill.h"

Plash::Plash(std::shared_ptr<MainSkill> skillRecord, const std::shared_ptr<MainObject>& from,
             mVector<std::shared_ptr<Object_Effect_Skill>> hits)
    : skill(std::move(skillRecord)), attacker(from), targets(std::move(hits)) {
    if (!from) return;
    x = from->x;
    y = from->y;
    const auto first = targets.elementAt(0);
    const auto target = first ? MainObject::get_Object(first->objId, first->objCategory) : nullptr;
    if (!target || target->x == from->x) return;
    from->face = target->x > from->x ? MainObject::kFaceRight : MainObject::kFaceLeft;
}

void Plash::readDataPlash(myReader& r) {
    try {
        const int16_t id = r.readShort();
        const int8_t count = r.readSByte();
        if (count < 0 || count > r.available()) return;
        auto data = std::make_shared<Plashdata>();
        for (int i = 0; i < count; ++i) data->frames.push_back(r.readSByte());
        const std::string key = std::to_string(id);
        hashPlash.remove(key);
        hashPlash.put(key, std::move(data));
    } catch (const std::exception&) {
    }
}
