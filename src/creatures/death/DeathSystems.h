#pragma once

// A character's death carried to its body and the game: the body marked dead (or alive again),
// the save requests, the death window and the free revive of the player.

#include "creatures/death/DeathKillerNameProvider.h"
#include "creatures/death/DeathScreenServices.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Games {

// What CharacterDieSystem keeps.
struct CharacterDieSystemNeeds {
    GameContext& _game;
    StructureContext& _structures;
    CommandContext& _commands;
};

// The body of a character that died stops attacking, thinking and acting. A creature run by a
// brain state machine is left to its own states; a creature of another team than the player's
// also frees its spawn point and loses its senses and pursuit.
class CharacterDieSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                                 private Platform::Di::Keeps<CharacterDieSystemNeeds> {
public:
    CharacterDieSystem(const CharacterDieSystemNeeds& needs, UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override { return entity->isDead() && entity->hasCharacter(); }
    void React(std::vector<UmpireEntity*>& entities) override;
};

// What CharacterReviveSystem keeps.
struct CharacterReviveSystemNeeds {
    GameContext& _game;
};

// A character alive again has its body alive and run by its state machine again; the senses a
// death stripped stay off.
class CharacterReviveSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                                    private Platform::Di::Keeps<CharacterReviveSystemNeeds> {
public:
    CharacterReviveSystem(const CharacterReviveSystemNeeds& needs, UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override { return !entity->isDead(); }
    void React(std::vector<UmpireEntity*>& entities) override;
};

// What DeathSaveSystem keeps.
struct DeathSaveSystemNeeds {
    Saves::ISaveBridge& _saves;
};

// The player's death or revival asks for a save; several in one frame make one request.
class DeathSaveSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                              private Platform::Di::Keeps<DeathSaveSystemNeeds> {
public:
    DeathSaveSystem(const DeathSaveSystemNeeds& needs, UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override { return entity->isPlayer(); }
    void React(std::vector<UmpireEntity*>& entities) override;
};

// What EnemyDeathSaveSystem keeps.
struct EnemyDeathSaveSystemNeeds {
    Saves::ISaveBridge& _saves;
};

// Any other death asks for a save; several in one frame make one request.
class EnemyDeathSaveSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                                   private Platform::Di::Keeps<EnemyDeathSaveSystemNeeds> {
public:
    EnemyDeathSaveSystem(const EnemyDeathSaveSystemNeeds& needs, UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override { return !entity->isPlayer(); }
    void React(std::vector<UmpireEntity*>& entities) override;
};

// What OpenDeathWindowSystem keeps.
struct OpenDeathWindowSystemNeeds {
    Ui::Death::IDeathProcessor& _death;
    std::vector<IDeathKillerNameProvider*> _providers;
};

// The player's real death (not an arena's) shows the death with the killer's name: the first
// provider that knows it names it, else "Unknown".
class OpenDeathWindowSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                                    private Platform::Di::Keeps<OpenDeathWindowSystemNeeds> {
public:
    static constexpr const char* UnknownKiller = "Unknown";

    OpenDeathWindowSystem(const OpenDeathWindowSystemNeeds& needs, UmpireContext& umpire);

    // The first provider's name, else "Unknown".
    std::string KillerName(UmpireEntity& dead);

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;
};

// What FreeReviveBuffAvailableSystem keeps.
struct FreeReviveBuffAvailableSystemNeeds {
    Ui::Revive::IFreeRevive& _freeRevive;
};

// The player's real death arms the free revive again when the sheet grants one.
class FreeReviveBuffAvailableSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                                            private Platform::Di::Keeps<FreeReviveBuffAvailableSystemNeeds> {
public:
    FreeReviveBuffAvailableSystem(const FreeReviveBuffAvailableSystemNeeds& needs, UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;
};

// Waves of enemies have no step of their own.
class EnemyWaveSystem final : public Ecs::AExecuteSystem {
public:
    void Execute() override {}
};

} // namespace Ecs::Games
