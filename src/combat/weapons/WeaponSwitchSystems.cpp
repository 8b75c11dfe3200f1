/*
 * Carries a weapon change from the request to the models, the body and the listeners. A next
 * weapon picks the agent's animation set and state, and the player's is also requested for the
 * inventory double; the end of a change swaps the visible models. Stance, hand targets, fists and
 * listeners follow their own components. The systems do not call one another: a component replaced
 * by one is what sets off another. Each React relies on its Filter for the components it reads
 * unchecked.
 */
#include "combat/weapons/WeaponSwitchSystems.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/ecs/Collector.h"
#include "platform/ecs/Group.h"
#include "services/logging/D.h"

#include <memory>
#include <string>
#include <utility>

namespace Ecs::Games::Weapons {

using Platform::Ecs::GroupEvent;
using Shared::EWeaponType;

// Switch ---------------------------------------------------------------------------------------------

AgentSwitchWeaponFsmSystem::AgentSwitchWeaponFsmSystem(const AgentSwitchWeaponFsmSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::WeaponNext(), GroupEvent::Added)), Keeps(needs) {}

// The checks all come before the first replacement, so an agent that fails one keeps both its old
// animation set and its old state.
void AgentSwitchWeaponFsmSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* agent : entities) {
        const auto& id = agent->weaponNext().Id;
        const ItemsEntity* item = GetEntityWithItemInstanceId(_items, id);
        if (item == nullptr) {
            D::Exception("Итем с айди: " + id.ToString() + " не существует");
            continue;
        }
        if (!item->hasWeapon() || !item->weapon().Item) {
            // Nothing to take up: the agent keeps its weapon and state.
            D::Error("[AgentSwitchWeaponFsmSystem]", id.ToString(), "is no weapon");
            continue;
        }
        const auto& row = *item->weapon().Item;
        const WeaponAnimationRecordRef record = _animations.Get(row.AnimationType);
        if (!record) {
            D::Exception("Анимация с типом: " + ToString(row.AnimationType) + " не существует");
            continue;
        }
        // The new set must be in place when AgentChangeWeaponStateSystem handles the request made
        // on the next line, because the state's Enter finds its clips through it.
        agent->ReplaceAnimationWeapon(record->Type);
        agent->ReplaceNextAnimationWeaponState(row.TypeId);
    }
}

// Inventory double -----------------------------------------------------------------------------------

InventoryPlayerAnimationStateWeaponSystem::InventoryPlayerAnimationStateWeaponSystem(GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::WeaponNext(), GroupEvent::Added)) {}

void InventoryPlayerAnimationStateWeaponSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* model : entities) {
        // The value stays the same; the replacement matters because it announces the component
        // again, and AgentChangeWeaponStateSystem reacts to that.
        model->ReplaceNextAnimationWeaponState(model->nextAnimationWeaponState().Value);
    }
}

InventoryPlayerSynchronizeWeaponSystem::InventoryPlayerSynchronizeWeaponSystem(
    const InventoryPlayerSynchronizeWeaponSystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(GameMatcher::WeaponNext(), GroupEvent::Added)), Keeps(needs) {}

void InventoryPlayerSynchronizeWeaponSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* player : entities) {
        GameEntity* model = _game.inventoryPlayerEntity();
        // There is one double for the whole context, so if it is missing for one player, the rest
        // of the list has nothing to do either.
        if (model == nullptr) return;
        const auto& next = player->weaponNext();
        model->ReplaceActivateWeapon(next.Id.Id, next.Id.Target, next.Type);
    }
}

// Model visibility -----------------------------------------------------------------------------------

AgentAfterWeaponChangeSystem::AgentAfterWeaponChangeSystem(const AgentAfterWeaponChangeSystemNeeds& needs,
                                                           GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::WeaponChangingState(), GroupEvent::Removed)), Keeps(needs) {}

void AgentAfterWeaponChangeSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* agent : entities) {
        // The Filter asks only for the model table, so an agent with empty hands can get this far;
        // its models stay as they are.
        if (!agent->hasWeaponActive()) continue;
        const auto& kind = agent->weaponActive().Id.Target;
        if (!_items.Has(kind)) {
            D::Error("[AgentAfterWeaponChangeSystem] No item", kind.ToString(), "for the weapon in hand");
            continue;
        }
        // The models are keyed by the type id from the items database, not by the item's own id.
        const std::string typeId = _items.Get(kind).TypeId.Value();
        // A copy: a model's calls may change the table.
        const auto models = agent->weapons().Database;
        for (const auto& [name, model] : models.Entries()) {
            if (name == typeId) continue;
            if (IWeaponBehaviour* shown = model.Get()) shown->Unequip();
        }
        // With knife, axe and bat in the table and the axe in hand, knife and bat are put away
        // first and the axe is shown after the loop. Showing it inside the loop could let a second
        // name for the same model hide it again. A weapon without an entry leaves all the others
        // put away.
        if (const WeaponBehaviourRef* held = models.Find(typeId)) {
            if (IWeaponBehaviour* model = held->Get()) model->Equip();
        }
    }
}

// Stance ---------------------------------------------------------------------------------------------

namespace {

// Groups and events are paired by position, so both lists must keep the same length and order.
// Removals count too: losing the enemies component has to bring the idle mixer back.
std::unique_ptr<Platform::Ecs::Collector<GameEntity>> StanceCollector(GameContext& game) {
    return std::make_unique<Platform::Ecs::Collector<GameEntity>>(
        std::vector<Platform::Ecs::GroupBase*>{&game.GetGroup(GameMatcher::NearestEnemies()),
                                               &game.GetGroup(GameMatcher::AnimationWeaponState()),
                                               &game.GetGroup(GameMatcher::AnimationState())},
        std::vector<GroupEvent>{GroupEvent::AddedOrRemoved, GroupEvent::AddedOrRemoved, GroupEvent::AddedOrRemoved});
}

} // namespace

AgentChangeStanceSystem::AgentChangeStanceSystem(const AgentChangeStanceSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(StanceCollector(game)), Keeps(needs) {}

void AgentChangeStanceSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* agent : entities) {
        // An agent still busy with its action is passed over without being queued. The next change
        // of its animation state collects it again.
        if (agent->animationState().Status != Humans::Enums::EStateStatus::Success) continue;
        if (!agent->hasAnimationWeapon()) continue;
        const WeaponAnimationRecordRef record = _animations.Get(agent->animationWeapon().Current);
        if (!record) continue;
        // A missing component and an empty list both mean no enemies. One entry in the list
        // selects Stance, none selects Idle.
        const bool enemies = agent->hasNearestEnemies() && !agent->nearestEnemies().List.empty();
        LinearMixerTransitionRef candidate = enemies ? record->Stance : record->Idle;
        // A mixer without animations stands for no stance.
        if (candidate && candidate->IsEmpty()) candidate = nullptr;
        // Only the mixer is compared, not the stance type. An agent that has no stance component
        // yet goes on even with a null candidate and so receives the component.
        if (agent->hasCharacterStance() && agent->characterStance().Value == candidate) continue;
        agent->ReplaceCharacterStance(candidate, ECharacterStanceType::Stance);
    }
}

// Inverse kinematics ---------------------------------------------------------------------------------

AgentSetHandIkSystem::AgentSetHandIkSystem(GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::IkHandTargets(), GroupEvent::AddedOrRemoved)) {}

void AgentSetHandIkSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* agent : entities) {
        IIKHandsBehaviour* hands = agent->ikHands().Component.Get();
        if (hands == nullptr) continue;
        // The collector also reports removed targets, so they may be gone by now. Two empty
        // targets then release the hands from the old weapon.
        if (agent->hasIkHandTargets()) {
            hands->SetIkHands(agent->ikHandTargets().LeftHandTarget, agent->ikHandTargets().RightHandTarget);
        } else {
            hands->SetIkHands({}, {});
        }
    }
}

AgentSetFistsIkSystem::AgentSetFistsIkSystem(GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::IkActiveFists(), GroupEvent::AddedOrRemoved)) {}

// The Filter wants IkActiveFists present, so its removal passes without a call and the body keeps
// the last value it was given.
void AgentSetFistsIkSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* agent : entities) {
        if (IIKFistsBehaviour* fists = agent->ikFists().Component.Get())
            fists->SetActiveFists(agent->ikActiveFists().Value);
    }
}

// Player ---------------------------------------------------------------------------------------------

PlayerChangeWeaponSystem::PlayerChangeWeaponSystem(const PlayerChangeWeaponSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::WeaponActive(), GroupEvent::Added)), Keeps(needs) {}

void PlayerChangeWeaponSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* player : entities) {
        ItemsEntity* item = GetEntityWithItemInstanceId(_items, player->weaponActive().Id);
        // An item that went meanwhile is no weapon to show.
        if (item == nullptr) continue;
        // Listeners run one after another within this call and share the same item entity. The
        // pointers are not tested, so the list must not hold null.
        for (IWeaponChangeListener* listener : _listeners) listener->OnWeaponChange(*item);
    }
}

} // namespace Ecs::Games::Weapons
