#pragma once

#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Umpire {

// Resets the effective sheet to the base sheet whenever the base sheet is added or replaced; the
// buff-apply rule, bound after it, then rebuilds the effective sheet with the buffs.
class CharacterZeroingSystem final : public Platform::Ecs::ReactiveSystem<UmpireEntity> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;

    explicit CharacterZeroingSystem(UmpireContext& umpire);

    using ReactiveSystem::Execute;

protected:
    bool Filter(UmpireEntity* entity) override { return entity->hasBaseCharacter() && entity->hasCharacter(); }
    void Execute(std::vector<UmpireEntity*>& entities) override;
};

} // namespace Ecs::Umpire
