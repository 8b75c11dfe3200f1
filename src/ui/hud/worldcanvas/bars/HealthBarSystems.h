#pragma once

// The systems that make a health bar for every creature but the player and keep its numbers,
// colour, name and flag bits up to date. Run order is binding order; the Hostile, HostileToPlayer
// and TackingDamage bits are the NPC systems' (ai/npc/entities).

#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Combat {
class AttackHelper;
}

namespace Ecs::WorldCanvas {

class HealthVisibleProcessor;
class IHealthBarBuilder;

// What the three visibility systems keep.
struct HealthVisibleSystemNeeds {
    HealthVisibleProcessor& _processor;
};

// A creature that came into or left the camera's view has its bar's Visible bit worked out again.
class HealthVisibleWorldCanvasSystem final : public ::Ecs::AReactiveSystem<GameEntity>,
                                             private Platform::Di::Keeps<HealthVisibleSystemNeeds> {
public:
    HealthVisibleWorldCanvasSystem(const HealthVisibleSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity*) override { return true; }
    void React(std::vector<GameEntity*>& entities) override;
};

// So does a creature that was shown or hidden.
class HealthVisibleByVisibilityWorldCanvasSystem final : public ::Ecs::AReactiveSystem<GameEntity>,
                                                         private Platform::Di::Keeps<HealthVisibleSystemNeeds> {
public:
    HealthVisibleByVisibilityWorldCanvasSystem(const HealthVisibleSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity*) override { return true; }
    void React(std::vector<GameEntity*>& entities) override;
};

// And one that changed floor; when the player did, every NPC's bar is worked out once instead, and
// the rest of the batch needs nothing more.
class HealthVisibleByFloorWorldCanvasSystem final : public ::Ecs::AReactiveSystem<GameEntity>,
                                                    private Platform::Di::Keeps<HealthVisibleSystemNeeds> {
public:
    HealthVisibleByFloorWorldCanvasSystem(const HealthVisibleSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity*) override { return true; }
    void React(std::vector<GameEntity*>& entities) override;
};

// What HealthRefreshWorldCanvasSystem keeps.
struct HealthRefreshWorldCanvasSystemNeeds {
    WorldCanvasContext& _worldCanvas;
};

// A creature's changed health goes into its bar's numbers (current, maximum) and Dead bit.
class HealthRefreshWorldCanvasSystem final : public ::Ecs::AReactiveSystem<UmpireEntity>,
                                             private Platform::Di::Keeps<HealthRefreshWorldCanvasSystemNeeds> {
public:
    HealthRefreshWorldCanvasSystem(const HealthRefreshWorldCanvasSystemNeeds& needs, UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;
};

// What HealthBarColorByTeamWorldCanvasSystem keeps.
struct HealthBarColorByTeamWorldCanvasSystemNeeds {
    GameContext& _game;
    WorldCanvasContext& _worldCanvas;
};

// A creature that changed team has its bar recoloured, red or light green.
class HealthBarColorByTeamWorldCanvasSystem final
    : public ::Ecs::AReactiveSystem<GameEntity>,
      private Platform::Di::Keeps<HealthBarColorByTeamWorldCanvasSystemNeeds> {
public:
    HealthBarColorByTeamWorldCanvasSystem(const HealthBarColorByTeamWorldCanvasSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity*) override { return true; }
    void React(std::vector<GameEntity*>& entities) override;
};

// What PlayerSuspectedWorldCanvasSystem keeps.
struct PlayerSuspectedWorldCanvasSystemNeeds {
    GameContext& _game;
    WorldCanvasContext& _worldCanvas;
    Combat::AttackHelper& _attack;
};

// Every frame, the bar of each creature that hears and sees shows whether it is wary (and not yet
// hostile) and whether the player's attack on it would be an execution. The bits go into the
// creature's health bar, not into whichever of its elements (a speech line) comes first.
class PlayerSuspectedWorldCanvasSystem final : public ::Ecs::AExecuteSystem,
                                               private Platform::Di::Keeps<PlayerSuspectedWorldCanvasSystemNeeds> {
public:
    explicit PlayerSuspectedWorldCanvasSystem(const PlayerSuspectedWorldCanvasSystemNeeds& needs);
    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& _perceiving;
    std::vector<GameEntity*> _buffer;
};

// What HealthCreateWorldCanvasSystem keeps.
struct HealthCreateWorldCanvasSystemNeeds {
    GameContext& _game;
    WorldCanvasContext& _worldCanvas;
    std::vector<IHealthBarBuilder*> _builders;
};

// A creature's first character sheet makes its bar ("HealthBar", on the second layer, 2 units above
// it), which the builders then complete. The player gets none, nor a creature without a Game
// entity; a creature that has a bar already keeps it.
class HealthCreateWorldCanvasSystem final : public ::Ecs::AReactiveSystem<UmpireEntity>,
                                            private Platform::Di::Keeps<HealthCreateWorldCanvasSystemNeeds> {
public:
    static constexpr const char* Prefab = "HealthBar";
    static constexpr float Height = 2.0f;
    static constexpr int FlagCount = 9;

    HealthCreateWorldCanvasSystem(const HealthCreateWorldCanvasSystemNeeds& needs, UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;
};

// What UpdateDogHealthBarSystem keeps.
struct UpdateDogHealthBarSystemNeeds {
    GameContext& _game;
    WorldCanvasContext& _worldCanvas;
};

// The dog renamed (in its inventory or by a dialogue): its bar shows the new name.
class UpdateDogHealthBarSystem final : public ::Ecs::AReactiveSystem<SharedEntity>,
                                       private Platform::Di::Keeps<UpdateDogHealthBarSystemNeeds> {
public:
    UpdateDogHealthBarSystem(const UpdateDogHealthBarSystemNeeds& needs, ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;
};

// What HealthNearPlayerWorldCanvasSystem keeps.
struct HealthNearPlayerWorldCanvasSystemNeeds {
    GameContext& _game;
    WorldCanvasContext& _worldCanvas;
};

// Every frame, each living creature's bar on screen shows whether the creature is among those that
// hear or see the player. Other elements on screen are passed over.
class HealthNearPlayerWorldCanvasSystem final : public ::Ecs::AExecuteSystem,
                                                private Platform::Di::Keeps<HealthNearPlayerWorldCanvasSystemNeeds> {
public:
    explicit HealthNearPlayerWorldCanvasSystem(const HealthNearPlayerWorldCanvasSystemNeeds& needs);
    void Execute() override;

private:
    Platform::Ecs::Group<WorldCanvasEntity>& _onScreen;
    std::vector<WorldCanvasEntity*> _buffer;
};

} // namespace Ecs::WorldCanvas
