/*
 * Tests the player's state, possessions and whereabouts, drawing on several contexts: the game
 * entity for life, combat and position, the umpire entity for level and health, the inventory for
 * energy and the shared context for scene-wide facts. What an absent player means differs from
 * test to test: it may fail outright, count as zero in a comparison or count as being out of
 * combat. Check that choice before changing a null test, since scenarios see it as an ordinary
 * answer.
 */
#include "progression/dialogues/scenario/conditions/PlayerConditions.h"

#include "ai/fsm/FsmContextExtensions.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/physics/Collider.h"
#include "progression/dialogues/scenario/ScenarioFsmContextExtensions.h"

namespace Ecs::Scenario {

bool HasPlayerCondition::Test(ScenarioFsmEntity&, ScenarioFsmStateEntity&) const { return Player() != nullptr; }

bool CheckIsAliveCondition::Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity&) const {
    // The variable holds the entity itself, so no lookup by id is needed, unlike in
    // IsHiddenForeverCondition.
    const GameEntity* target = ScenarioFsmContextExtensions::GetVariable<GameEntity*>(brain, Target);
    return target != nullptr && !target->isDead();
}

bool CheckPlayerLevelCondition::Check(ScenarioFsmEntity&, ScenarioFsmStateEntity&, ScenarioFsmStateEntity*) const {
    const UmpireEntity* player = UmpirePlayer();
    // Without a player or character the level is 0 and is still compared, so Equal with Level 0
    // holds when nobody is there.
    const std::int32_t level = player != nullptr && player->hasCharacter() && player->character().Reference
                                   ? player->character().Reference->Level
                                   : 0;
    return Fsm::FsmContextExtensions::Test(Condition, static_cast<float>(level), static_cast<float>(Level));
}

bool PlayerHealthCondition::Check(ScenarioFsmEntity&, ScenarioFsmStateEntity&, ScenarioFsmStateEntity*) const {
    const UmpireEntity* player = UmpirePlayer();
    const float health = player != nullptr && player->hasHealth() ? player->health().Value : 0.0f;
    const float maximum = player != nullptr && player->hasCharacter() && player->character().Reference
                              ? player->character().Reference->HealthMaximum
                              : 0.0f;
    // As the health bar: no maximum is no health, never NaN.
    const float ratio = maximum > 0.0f ? health / maximum : 0.0f;
    // The threshold is a fraction, not health points: 30 health of 120 gives 0.25. A player
    // without health reads as 0 and is compared like any other.
    return Fsm::FsmContextExtensions::Test(Condition, ratio, HealthClamped01Threshold);
}

bool CheckEnergyCondition::Check(ScenarioFsmEntity&, ScenarioFsmStateEntity&, ScenarioFsmStateEntity*) const {
    // Energy is counted as an item in the inventory, so this test does not need a player entity.
    const std::int32_t energy = Required(Dependencies().Inventory, "Inventory").Count(Trade::TradeItemIdKeys::Energy);
    return Fsm::FsmContextExtensions::Test(Condition, static_cast<float>(energy), static_cast<float>(Energy));
}

bool IsNotInCombatCondition::Check(ScenarioFsmEntity&, ScenarioFsmStateEntity&, ScenarioFsmStateEntity*) const {
    const GameEntity* player = Player();
    // With no player there is nobody to target, so the answer is true and not a failure.
    if (player == nullptr) return true;
    const ::InstanceId id = player->id().Value;
    for (const GameEntity* entity : Required(Dependencies().Game, "Game").GetEntities()) {
        // A dead creature may still carry its target and must not keep the player in combat. The
        // target is read only once hasVigilantTarget has confirmed it.
        if (entity->hasVigilantTarget() && !entity->isDead() && entity->vigilantTarget().Id == id) return false;
    }
    return true;
}

bool IsHiddenForeverCondition::Test(ScenarioFsmEntity& brain, ScenarioFsmStateEntity&) const {
    const auto id = ScenarioFsmContextExtensions::GetBlackboardValue<::InstanceId>(brain, TargetIdKey);
    // The blackboard keeps an id, so the creature is looked up anew on each test and one that no
    // longer exists comes back as null.
    const GameEntity* target = GetEntityWithId(Required(Dependencies().Game, "Game"), id);
    return target != nullptr && target->isHiddenForever();
}

bool HasMotorcycleCondition::Test(ScenarioFsmEntity&, ScenarioFsmStateEntity&) const {
    SharedContext& shared = Required(Dependencies().Shared, "Shared");
    // The component must exist and its value must be true; its presence alone is not enough.
    return shared.hasMotorcycle() && shared.motorcycle().Value;
}

bool HasReviveNoticeCondition::Test(ScenarioFsmEntity&, ScenarioFsmStateEntity&) const {
    return GetEntityWithName(Required(Dependencies().Shared, "Shared"), NoticeName) != nullptr;
}

namespace Scene {

bool CheckCurrentLocationCondition::Test(ScenarioFsmEntity&, ScenarioFsmStateEntity&) const {
    return Shared::SharedContextExtensions::CurrentLocationIs(Required(Dependencies().Shared, "Shared"), LocationId);
}

bool PlayerInColliderCondition::Check(ScenarioFsmEntity&, ScenarioFsmStateEntity&, ScenarioFsmStateEntity*) const {
    const GameEntity* player = Player();
    // This comes before the structure lookup, so without a player a wrong structure name does not
    // throw.
    if (player == nullptr) return false;
    const StructureEntity* structure =
        GetEntityWithName(Required(Dependencies().Structure, "Structure"), StructureName);
    // A wrong name is raised as an error because a plain false would look like a player standing
    // on the other side.
    if (structure == nullptr) throw Platform::Exception("Can't find structure with name '" + StructureName + "'!");
    // Stays false when the structure has no collider or the player no position, so both cases
    // count as outside.
    bool inside = false;
    const Platform::Physics::ACollider* collider =
        structure->hasCollider() ? structure->collider().Component.Get() : nullptr;
    if (collider != nullptr && player->hasPosition()) {
        const Platform::Vector3 position = player->position().Vector;
        // A position inside the collider is its own closest point. The square of the smallest
        // float is 0 in single precision, so "below it" never held: inside is a distance of 0.
        inside = (collider->ClosestPoint(position) - position).SqrMagnitude() == 0.0f;
    }
    // Compares the two flags: a player outside gives true when OnIn is false and false when OnIn
    // is true.
    return inside == OnIn;
}

} // namespace Scene

} // namespace Ecs::Scenario
