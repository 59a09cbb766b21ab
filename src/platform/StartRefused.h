#pragma once
#include <stdexcept>

// A start-up failure the operator must mend by hand (a file that must be
// private, a file the bot cannot work without): the process ends before
// any window, and its message, which names the file, goes to the console.
class StartRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
