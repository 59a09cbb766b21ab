#pragma once
#include <cstdint>

class MsgDialog;

// The three commands both event exchange dialogs offer: close (an X
// button), "Đổi quà" (exchange, the enter key) and "Trang trí" (decorate,
// the left key), placed where each dialog wants them.
struct ExchangeCommands {
    static constexpr int32_t kDecorate = 0;
    static constexpr int32_t kExchange = 1;

    struct Places {
        int32_t closeX, closeY, exchangeX, exchangeY, decorateX, decorateY;
    };
    // Rebuilds the dialog's command list: close, exchange, decorate.
    static void setUp(MsgDialog& dialog, const Places& places);
};
