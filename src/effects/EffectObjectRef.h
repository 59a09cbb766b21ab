#pragma once
#include <memory>

class MainObject;

// An object an effect follows or acts on. Screen and world lists keep it
// alive for the effect's life (an effect goes on at the last place of an
// object that left the world); an effect in the object's own list holds it
// weakly, so that the object and its effects do not keep each other.
class EffectObjectRef {
public:
    EffectObjectRef() = default;
    EffectObjectRef(std::shared_ptr<MainObject> object) : strong(object), weak(object) {}  // NOLINT

    std::shared_ptr<MainObject> get() const { return strong ? strong : weak.lock(); }
    void weaken() { strong.reset(); }
    void reset() {
        strong.reset();
        weak.reset();
    }
    explicit operator bool() const { return static_cast<bool>(get()); }

    friend bool operator==(const EffectObjectRef& a, const std::shared_ptr<MainObject>& b) { return a.get() == b; }

private:
    std::shared_ptr<MainObject> strong;
    std::weak_ptr<MainObject> weak;
};
