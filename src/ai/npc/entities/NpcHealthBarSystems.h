#pragma once

#include "core/time/Clock.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <cstddef>
#include <vector>

namespace Ecs::Npc {

// What NpcShowHealthBarInHostileSystem keeps.
struct NpcShowHealthBarInHostileSystemNeeds {
    WorldCanvasContext& _worldCanvas;
};

// The health bar of an NPC shows whether it is hostile: its Hostile bit follows the Hostile flag.
class NpcShowHealthBarInHostileSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                              private Platform::Di::Keeps<NpcShowHealthBarInHostileSystemNeeds> {
public:
    NpcShowHealthBarInHostileSystem(const NpcShowHealthBarInHostileSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override { return entity->hasNpc(); }
    void React(std::vector<GameEntity*>& entities) override;
};

// What NpcShowHealthBarHostileTeamSystem keeps.
struct NpcShowHealthBarHostileTeamSystemNeeds {
    WorldCanvasContext& _worldCanvas;
};

// The HostileToPlayer bit of an NPC's health bar: whether its hostile teams hold the player's team.
class NpcShowHealthBarHostileTeamSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                                private Platform::Di::Keeps<NpcShowHealthBarHostileTeamSystemNeeds> {
public:
    NpcShowHealthBarHostileTeamSystem(const NpcShowHealthBarHostileTeamSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override { return entity->hasHostileTeams() && entity->hasNpc(); }
    void React(std::vector<GameEntity*>& entities) override;
};

// What NpcShowHealthBarAfterTackingDamageSystem keeps.
struct NpcShowHealthBarAfterTackingDamageSystemNeeds {
    WorldCanvasContext& _worldCanvas;
    IClock& _clock;
};

// Any creature that takes damage marks its health bar (when it has one) with TackingDamage and the
// game time of the hit; the bar hides the mark again a while after the last hit.
class NpcShowHealthBarAfterTackingDamageSystem final
    : public Ecs::AReactiveSystem<UmpireEntity>,
      private Platform::Di::Keeps<NpcShowHealthBarAfterTackingDamageSystemNeeds> {
public:
    NpcShowHealthBarAfterTackingDamageSystem(const NpcShowHealthBarAfterTackingDamageSystemNeeds& needs,
                                             UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override { return entity->hasAppliedDamage(); }
    void React(std::vector<UmpireEntity*>& entities) override;

private:
    // Bars marked at once before their pool grows: a crowd's first blows.
    static constexpr std::size_t MarksMadeAhead = 16;
};

// What NpcHideHealthBarAfterEndTimeTackingDamageSystem keeps.
struct NpcHideHealthBarAfterEndTimeTackingDamageSystemNeeds {
    WorldCanvasContext& _worldCanvas;
    IClock& _clock;
};

// A health bar marked by a hit loses the mark PauseTime seconds of game time after the last hit;
// every new hit moves the time on, so the window starts again.
class NpcHideHealthBarAfterEndTimeTackingDamageSystem final
    : public Ecs::AExecuteSystem,
      private Platform::Di::Keeps<NpcHideHealthBarAfterEndTimeTackingDamageSystemNeeds> {
public:
    static constexpr float PauseTime = 5.0f;

    explicit NpcHideHealthBarAfterEndTimeTackingDamageSystem(
        const NpcHideHealthBarAfterEndTimeTackingDamageSystemNeeds& needs);

    void Execute() override;

private:
    Platform::Ecs::Group<WorldCanvasEntity>& _marked;
    std::vector<WorldCanvasEntity*> _buffer;
};

} // namespace Ecs::Npc
