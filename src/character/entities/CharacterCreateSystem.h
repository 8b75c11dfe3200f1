#pragma once

#include "character/CharacterDatabase.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <cstdint>
#include <vector>

namespace Ecs::Umpire {

// What CharacterCreateSystem keeps.
struct CharacterCreateSystemNeeds {
    UmpireContext& _umpire;
    CharacterDatabase& _characters;
};

// Gives a creature its Umpire entity when its Game entity receives a Character: the player from
// the table and the project-level Shared save, any other creature from the table row of its level.
class CharacterCreateSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                    private Platform::Di::Keeps<CharacterCreateSystemNeeds> {
public:
    CharacterCreateSystem(const CharacterCreateSystemNeeds& needs, GameContext& game,
                          ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(GameEntity* entity) override { return entity->hasCharacter(); }
    void React(std::vector<GameEntity*>& entities) override;

private:
    void CreatePlayer(GameEntity& entity);
    void CreateCreature(GameEntity& entity);
    // The Umpire entity from the table row of the creature's character, with its id and name.
    UmpireEntity& CreateFromTable(GameEntity& entity, std::int32_t rowIndex);

    SharedContext& _shared;
};

} // namespace Ecs::Umpire
