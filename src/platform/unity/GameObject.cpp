#include "platform/unity/GameObject.h"

#include <algorithm>

namespace UnityEngine {

GameObject::GameObject(const std::string& objectName) {
    name = objectName;
    AddComponent<Transform>();
    all().push_back(this);
}

GameObject::~GameObject() {
    auto& list = all();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void GameObject::attach(std::unique_ptr<Component> component) {
    component->gameObject = this;
    if (auto* asTransform = dynamic_cast<Transform*>(component.get())) transform = asTransform;
    component->transform = transform;
    components.push_back(std::move(component));
}

std::vector<GameObject*>& GameObject::all() {
    // Never destroyed: game objects held in static fields leave the list in
    // their destructors, and those fields, made before the list, would be
    // destroyed after it.
    static auto* list = new std::vector<GameObject*>();
    return *list;
}

}  // namespace UnityEngine
