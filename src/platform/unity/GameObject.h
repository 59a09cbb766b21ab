#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/unity/Component.h"
#include "platform/unity/Object.h"
#include "platform/unity/Transform.h"

namespace UnityEngine {

// A named holder of components. Every game object made is listed in
// `All()` for as long as it lives.
//
//   auto player = std::make_shared<GameObject>("Audio Player");
//   AudioSource* source = player->AddComponent<AudioSource>();
class GameObject : public Object {
public:
    std::string tag = "Untagged";
    bool active = true;
    Transform* transform = nullptr;
    std::vector<std::unique_ptr<Component>> components;

    explicit GameObject(const std::string& objectName = "New Game Object");
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const char* className() const override { return "GameObject"; }

    template <class T>
    T* AddComponent() {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>();
        T* added = component.get();
        attach(std::move(component));
        return added;
    }

    // The first component of that kind, or null.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    static const std::vector<GameObject*>& All() { return all(); }

private:
    void attach(std::unique_ptr<Component> component);
    static std::vector<GameObject*>& all();
};

}  // namespace UnityEngine
