// Event, minigame and dialog requests.
#include "messages/GlobalService.h"
#include "net/RequestFields.h"

using namespace request;

// The helper fields yields a function that build runs on the new message's writer. Values go out
// in argument order without names, so changing the order or a wrapper type changes the request the
// server reads.
void GlobalService::Choice_Dialog_server(int16_t dialogId, int8_t row) { build(-11, fields(S{dialogId}, B{row})); }

void GlobalService::Dynamic_Menu(int16_t npcId, int8_t menuId, int8_t entry) {
    build(-20, fields(S{npcId}, B{menuId}, B{entry}));
}

void GlobalService::quest(int8_t action, int16_t questId) { build(-23, fields(B{action}, S{questId})); }

void GlobalService::Giaotiep_FormServer(int8_t action, int16_t objectId, int8_t category) {
    build(59, fields(B{action}, S{objectId}, B{category}));
}

void GlobalService::Hanh_Trinh(int8_t action, int16_t itemId) { build(79, fields(B{action}, S{itemId})); }

// The wire order is the reverse of the parameters: Archi_Daily(3, 1) writes 1, then 3.
void GlobalService::Archi_Daily(int8_t row, int8_t value) { build(37, fields(B{value}, B{row})); }

// The second argument is dropped: EventMoon(5, 9) writes 5, then 2.
void GlobalService::EventMoon(int16_t npcId, int8_t /*unused*/) { build(41, fields(S{npcId}, B{2})); }

void GlobalService::cmd_Event(int8_t choice) { build(47, fields(B{choice})); }

void GlobalService::cmd_TrangTri(int8_t kind, int8_t choice) { build(75, fields(B{kind}, B{choice})); }

void GlobalService::Quayso(int8_t action) { build(54, fields(B{action})); }

void GlobalService::QuayGoal(int8_t action) { build(82, fields(B{action})); }

void GlobalService::Quay_oc_sen(int8_t action) { build(77, fields(B{action})); }

// Command 80 carries three layouts: these five fields, the two of the overload below and the three
// of VotBanhChung. The number of arguments alone picks between the TaiXiu overloads.
void GlobalService::TaiXiu(int8_t game, int8_t bet, int32_t stake, int8_t side, int8_t preset) {
    build(80, fields(B{game}, B{bet}, I{stake}, B{side}, B{preset}));
}

void GlobalService::TaiXiu(int8_t game, int8_t step) { build(80, fields(B{game}, B{step})); }

void GlobalService::VotBanhChung(int8_t event, int8_t kind, int8_t value) {
    build(80, fields(B{event}, B{kind}, B{value}));
}

void GlobalService::Daily_Login(int8_t index) { build(60, fields(B{index})); }

void GlobalService::Send_Nhan_NapTheScr(int8_t value, int8_t row) { build(-90, fields(B{value}, B{row})); }

// The cost goes out as a short, where the similar requests -90 and -96 end with a byte, so the
// layouts are not interchangeable.
void GlobalService::Send_Nhan_TichLuyCongDon(int8_t value, int16_t cost) { build(-97, fields(B{value}, S{cost})); }

void GlobalService::Send_Nhan_TichTieuScr(int8_t value, int8_t row) { build(-96, fields(B{value}, B{row})); }

// The caller must choose a command whose payload is a single byte. Send_Type(54, 1), for example,
// builds the same request as Quayso(1).
void GlobalService::Send_Type(int8_t command, int8_t type) { build(command, fields(B{type})); }

void GlobalService::Send_Type_ID(int8_t command, int8_t type, int8_t id) { build(command, fields(B{type}, B{id})); }
