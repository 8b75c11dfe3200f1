#pragma once

#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Umpire {

// Resets the effective sheet to the base sheet whenever the base sheet is added or replaced; the
// buff-apply rule, bound after it, then rebuilds the effective sheet with the buffs.
class CharacterZeroingSystem final : public Ecs::AReactiveSystem<UmpireEntity> {
public:
    explicit CharacterZeroingSystem(UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override { return entity->hasBaseCharacter() && entity->hasCharacter(); }
    void React(std::vector<UmpireEntity*>& entities) override;
};

} // namespace Ecs::Umpire
