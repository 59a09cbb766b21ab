#pragma once
// Shared fixtures of the item tests: a small attribute table, potion and
// material templates, and command owners that hand out labelled commands.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "items/ItemCommands.h"
#include "items/MainInfoItem.h"
#include "items/MainMaterial.h"
#include "items/Potion.h"
#include "messages/ObjectData.h"
#include "platform/T.h"
#include "ui/iCommand.h"

namespace itemtest {

// Options 0..4: integer, tenths %, hundredths %, tenths s, integer with a
// stone colour 0 (stones then carry tag 4); option 5 coloured 3.
inline void attributeTable() {
    ObjectData::attributeNames = {MainInfoItem("Tấn công", 1, 0), MainInfoItem("Chí mạng", 2, 1),
                                  MainInfoItem("Né", 3, 2),       MainInfoItem("Hồi chiêu", 4, 10),
                                  MainInfoItem("Phòng thủ", 0, 0), MainInfoItem("Xuyên giáp", 3, 0)};
}

inline std::shared_ptr<Potion> potionTemplate(int16_t id, int8_t potionKind, int16_t infoId = -1,
                                              const std::string& caption = "Uống") {
    auto templ = Potion::Update_Potion_Tem(Potion::kPotion, id, int16_t(id + 100), "Bình " + std::to_string(id), "", 0,
                                           500, 2, potionKind, 3000, 250, 0, caption);
    templ->infoId = infoId;
    ObjectData::potionTemplates.put(std::to_string(id), templ);
    return templ;
}

inline void materialTemplate(int8_t id, int8_t materialKind) {
    ObjectData::materialTemplates.put(std::to_string(id),
                                      std::make_shared<MainMaterial>(id, "Đá " + std::to_string(id), materialKind,
                                                                     int16_t(id + 10), 100, 1, 0));
}

// Hands out a command for every (id, sub-id) except those it lacks; the
// caption tells which was handed out.
class Owner : public ItemCommandOwner {
public:
    std::vector<std::pair<int32_t, int32_t>> lacking;
    int32_t mode = -1;
    bool hasPut = true;

    std::shared_ptr<iCommand> itemCommand(int32_t id, int32_t subId) override {
        for (const auto& l : lacking) {
            if (l == std::pair{id, subId}) return nullptr;
        }
        return std::make_shared<iCommand>(std::to_string(id) + "/" + std::to_string(subId), id, subId, nullptr);
    }
    std::shared_ptr<iCommand> putCommand() override {
        return hasPut ? std::make_shared<iCommand>("put", 99, -1, nullptr) : nullptr;
    }
    int32_t screenMode() const override { return mode; }
};

// The captions of a command list.
inline std::vector<std::string> captions(const mVector<std::shared_ptr<iCommand>>& list) {
    std::vector<std::string> out;
    for (const auto& command : list.list) out.push_back(command ? command->caption : "<none>");
    return out;
}

}  // namespace itemtest
