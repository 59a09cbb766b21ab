#pragma once

// The English text set: fills the fields of T for the English world.
class T_E {
public:
    static void loadT_E();
};
