#pragma once

#include "core/time/Clock.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Npc {

// The health bar of an NPC shows whether it is hostile: its Hostile bit follows the Hostile flag.
class NpcShowHealthBarInHostileSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    NpcShowHealthBarInHostileSystem(GameContext& game, WorldCanvasContext& worldCanvas);

protected:
    bool Filter(GameEntity* entity) override { return entity->hasNpc(); }
    void React(std::vector<GameEntity*>& entities) override;

private:
    WorldCanvasContext& _worldCanvas;
};

// The HostileToPlayer bit of an NPC's health bar: whether its hostile teams hold the player's team.
class NpcShowHealthBarHostileTeamSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    NpcShowHealthBarHostileTeamSystem(GameContext& game, WorldCanvasContext& worldCanvas);

protected:
    bool Filter(GameEntity* entity) override { return entity->hasHostileTeams() && entity->hasNpc(); }
    void React(std::vector<GameEntity*>& entities) override;

private:
    WorldCanvasContext& _worldCanvas;
};

// Any creature that takes damage marks its health bar (when it has one) with TackingDamage and the
// game time of the hit; the bar hides the mark again a while after the last hit.
class NpcShowHealthBarAfterTackingDamageSystem final : public Ecs::AReactiveSystem<UmpireEntity> {
public:
    NpcShowHealthBarAfterTackingDamageSystem(UmpireContext& umpire, WorldCanvasContext& worldCanvas, IClock& clock);

protected:
    bool Filter(UmpireEntity* entity) override { return entity->hasAppliedDamage(); }
    void React(std::vector<UmpireEntity*>& entities) override;

private:
    WorldCanvasContext& _worldCanvas;
    IClock& _clock;
};

} // namespace Ecs::Npc
