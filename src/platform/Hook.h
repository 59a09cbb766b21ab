#pragma once
#include <stdexcept>
#include <string>

// What start-up asks of every hook, whatever its signature.
class HookBase {
public:
    HookBase(const HookBase&) = delete;
    HookBase& operator=(const HookBase&) = delete;

    bool isSet() const { return set_; }
    const char* name() const { return name_; }

protected:
    explicit constexpr HookBase(const char* name) : name_(name) {}
    ~HookBase() = default;

    bool set_ = false;

private:
    const char* name_;
};

template <class Signature>
class Hook;

// A call out of the base into the game. The base cannot name the game's
// classes, so the entry sets each hook at start-up and start-up checks that
// none is missing before the first frame. A call through an unset hook is a
// fault of that wiring and throws instead of quietly doing nothing.
//
// Hooks are constant-initialised, so a program may set them from its own
// static initialisers.
template <class Result, class... Args>
class Hook<Result(Args...)> final : public HookBase {
public:
    using Function = Result (*)(Args...);

    explicit constexpr Hook(const char* name) : HookBase(name) {}

    void set(Function function) {
        function_ = function;
        set_ = function != nullptr;
    }

    Result operator()(Args... args) const {
        if (!function_) throw std::logic_error(std::string("hook not set: ") + name());
        return function_(args...);
    }

private:
    Function function_ = nullptr;
};
