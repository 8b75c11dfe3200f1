#pragma once

// Visits every ability variable once a frame; nothing changes them yet.

#include "combat/keys/Abilities/AbilityVariable.h"
#include "ecs/AbilityState/AbilityStateEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Systems.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Systems.h"

#include <string>
#include <vector>

namespace Ecs::Abilities {

class VariablesUpdateSystem final : public ::Ecs::ASystem<Platform::Ecs::IExecuteSystem> {
public:
    explicit VariablesUpdateSystem(::Contexts& contexts);

    void Execute() override;
    // One variable of a state; left as it is.
    void Update(const std::string& name, const AbilityVariable& variable);

private:
    Platform::Ecs::Group<AbilityStateEntity>& _group;
    // Kept between frames so that a frame allocates nothing.
    std::vector<AbilityStateEntity*> _buffer;
};

} // namespace Ecs::Abilities
