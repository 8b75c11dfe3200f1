#pragma once

#include "character/CharacterDatabase.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Umpire {

// What IncreaseLevelSystem keeps.
struct IncreaseLevelSystemNeeds {
    GameContext& _game;
    CharacterDatabase& _characters;
};

// Raises a creature one level when its experience reaches the effective sheet's maximum: the base
// sheet becomes the table's next row and the maximum is taken off the experience. Replacing the
// experience collects the creature again, so a large gain gives one level a frame.
class IncreaseLevelSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                                  private Platform::Di::Keeps<IncreaseLevelSystemNeeds> {
public:
    IncreaseLevelSystem(const IncreaseLevelSystemNeeds& needs, UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override { return entity->hasExperience() && entity->hasCharacter(); }
    void React(std::vector<UmpireEntity*>& entities) override;
};

} // namespace Ecs::Umpire
