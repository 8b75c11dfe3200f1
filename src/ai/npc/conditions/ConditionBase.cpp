/*
 * Gives conditions their access to the running scene and picks the creature they are about.
 * ConditionScene asks the shared FsmDependencies on each call and caches nothing, so a condition
 * built once keeps working when the contexts behind it change. The two free functions turn the
 * agent's senses, or the id it is vigilant about, into an entity of the game context.
 */
#include "ai/npc/conditions/ConditionBase.h"

#include "ai/navigation/NavGraphPathExtensions.h"
#include "creatures/CreatureSight.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/Time.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/Queries.h"

namespace Ecs::Fsm {

void ConditionScene::Missing(const char* name) {
    throw Platform::Exception(std::string("[FsmTransitionCondition] No ") + name + " context in the scene");
}

GameContext& ConditionScene::Game() const { return Required(_dependencies.Game, "Game"); }

CommandContext& ConditionScene::Command() const { return Required(_dependencies.Command, "Command"); }

float ConditionScene::Now() const {
    // Times compared with this one, such as the start of a pause, have to be taken from the same
    // clock.
    return static_cast<float>(_dependencies.Resolve<Platform::Engine::ITime>().RealtimeSinceStartup());
}

Games::CreatureSight ConditionScene::Sight() const {
    return Games::CreatureSight(_dependencies.Resolve<Platform::Physics::IPhysics>(),
                                _dependencies.Resolve<Platform::Physics::LayerTable>());
}

Extensions::NavGraphPathExtensions& ConditionScene::Navigation() const {
    return _dependencies.Resolve<Extensions::NavGraphPathExtensions>();
}

Platform::Nav::NavigationService* ConditionScene::NavigationService() const {
    return _dependencies.Resolve<Platform::Nav::ActiveNavigation>().Service();
}

GameEntity* MostWeightedTarget(GameContext& game, const GameEntity& agent) {
    using Games::GameContextExtensions;
    // With both senses the helper gets the whole agent; the calls below are reached only when at
    // least one list is absent, and each reads its list only after checking that it is there.
    if (agent.hasVisionList() && agent.hasHearingList())
        return GameContextExtensions::FindTargetWithMostWeight(game, agent);
    const InstanceId id = agent.id().Value;
    if (agent.hasVisionList()) return GameContextExtensions::GetTargetWithMostWeight(game, id, agent.visionList().List);
    if (agent.hasHearingList())
        return GameContextExtensions::GetTargetWithMostWeight(game, id, agent.hearingList().List);
    return nullptr;
}

GameEntity* VigilantTargetOf(GameContext& game, const GameEntity& agent) {
    return agent.hasVigilantTarget() ? GetEntityWithId(game, agent.vigilantTarget().Id) : nullptr;
}

} // namespace Ecs::Fsm
