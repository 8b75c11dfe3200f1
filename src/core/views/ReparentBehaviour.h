#pragma once

#include "platform/engine/SceneObject.h"

#include <string>

namespace Ecs::Views {

// On an object template: the name of the scene object its instances go under.
class ReparentBehaviour final : public Platform::Engine::ABehaviour {
public:
    ReparentBehaviour() = default;
    explicit ReparentBehaviour(std::string parent) : Parent(std::move(parent)) {}

    std::string Parent;
};

} // namespace Ecs::Views
