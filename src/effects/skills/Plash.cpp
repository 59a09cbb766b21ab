#include "effects/skills/Plash.h"

#include <exception>

#include "net/myReader.h"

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
