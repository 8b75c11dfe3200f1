#include "character/entities/CharacterCreateSystem.h"

#include "character/entities/UmpireContextExtension.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <string>

namespace Ecs::Umpire {

namespace {

void SetMovementParameters(GameEntity& entity, const Character& sheet) {
    const float speed = sheet.MovementSpeed;
    entity.ReplaceMovementParameters(speed, speed * -0.75f, speed * 1.25f);
}

[[noreturn]] void MissingPlayerState(const std::string& what) {
    throw Platform::Exception("Cannot create the player's character: " + what,
                              "The project-level Shared context must hold the loaded player before a scene starts.");
}

} // namespace

CharacterCreateSystem::CharacterCreateSystem(const CharacterCreateSystemNeeds& needs, GameContext& game,
                                             ::Shared::SharedContextProvider& shared)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Character())), Keeps(needs), _shared(shared.Context()) {}

void CharacterCreateSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        if (entity->isPlayer())
            CreatePlayer(*entity);
        else
            CreateCreature(*entity);
    }
}

void CharacterCreateSystem::CreatePlayer(GameEntity& entity) {
    // The save is read before anything is created, so a missing piece leaves no half-made entity.
    SharedEntity* sharedPlayer = _shared.playerEntity();
    if (!sharedPlayer) MissingPlayerState("the Shared context has no player entity");
    if (!sharedPlayer->hasSaveCharacter()) MissingPlayerState("the Shared player has no SaveCharacter");
    if (!sharedPlayer->hasMutations()) MissingPlayerState("the Shared player has no Mutations");
    if (!_shared.hasArenaState()) MissingPlayerState("the Shared context has no ArenaState");
    const auto& saved = sharedPlayer->saveCharacter();
    // The saved level is outside input: max(level, 1) - 1 can't overflow where level - 1 could.
    UmpireEntity& umpire = CreateFromTable(entity, std::max(saved.Level, 1) - 1);
    umpire.isPlayer(true);
    umpire.AddName("Player");

    umpire.ReplaceHealth(saved.Health);
    umpire.ReplaceExperience(saved.Experience);
    umpire.ReplacePsyche(saved.Psyche);
    umpire.ReplaceStamina(saved.Stamina);
    umpire.ReplaceThirst(saved.Thirst);
    umpire.ReplaceHunger(saved.Hunger);

    // The stored levels are requested again; a copy, since applying a request takes it out of the
    // list, and the stored list must keep them until the next save writes the held ones.
    const auto& stored = sharedPlayer->mutations().List;
    umpire.ReplaceImposedMutations(stored ? std::make_shared<std::vector<Ecs::Shared::MutationElement>>(*stored)
                                          : std::make_shared<std::vector<Ecs::Shared::MutationElement>>());
    umpire.ReplaceInventoryWeight(0);
    umpire.ReplacePower(0);

    SetMovementParameters(entity, *umpire.character().Reference);
    if (saved.Health < 0.1f) umpire.isDead(true);
    umpire.ReplaceMaxLevel(_characters.GetCharacterMaxLevel(entity.character().Name));
    if (_shared.arenaState().Value == Ecs::Shared::EArenaState::ExitOnDeath) umpire.isFakeDeath(true);
}

void CharacterCreateSystem::CreateCreature(GameEntity& entity) {
    // The Game level is the row index itself; a creature without one takes the first row.
    UmpireEntity& umpire = CreateFromTable(entity, entity.hasLevel() ? entity.level().Value : 0);
    umpire.AddMaxLevel(_characters.GetCharacterMaxLevel(entity.character().Name));
    SetMovementParameters(entity, *umpire.character().Reference);
}

UmpireEntity& CharacterCreateSystem::CreateFromTable(GameEntity& entity, std::int32_t rowIndex) {
    const std::string& name = entity.character().Name;
    // An unknown name or a bad index fails here, before anything is created.
    const auto row = _characters.GetCharacterSafe(name, rowIndex);
    UmpireEntity& umpire = UmpireContextExtension::CreateCharacter(_umpire, *row);
    umpire.AddId(entity.id().Value);
    umpire.AddCharacterId(name);
    return umpire;
}

} // namespace Ecs::Umpire
