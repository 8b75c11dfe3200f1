/*
 * Turns auto attack into attack commands. AgentAutoAttackSystem does so for the entities in the
 * auto attack group and PlayerAutoAttackSystem for the player, each time only if the attacker is
 * free, has a target and holds a weapon without an error. The commands are also the memory between
 * frames: IsDealtWith searches them, so a target whose attack is still pending gets no second
 * command. CheckIsAutoAttackSystem issues nothing and only voices what is wrong with the weapon.
 */
#include "combat/autoattack/AutoAttackSystems.h"

#include "commands/keys/Ecs/Humans/Enums/EHumanState.h"
#include "commands/keys/Plan/EActionType.h"
#include "core/ids/InstanceIdGenerator.h"
#include "creatures/GameContextExtensions.h"
#include "creatures/keys/EMessageType.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "items/storekeeper/Weapons/EWeaponErrorState.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/Time.h"

#include <initializer_list>

namespace Ecs::Games {

using Ecs::Storekeeper::ItemsContextExtension;
using Humans::Enums::EHumanState;
using Plan::EActionType;
using ::Storekeeper::Weapons::EWeaponErrorState;

namespace {

// Whether a command already deals with the target: one of the actions, as a request or as a
// planned state. With an owner, only that owner's commands count.
bool IsDealtWith(CommandContext& commands, ::InstanceId target, std::initializer_list<EActionType> requests,
                 std::initializer_list<EHumanState> states, const ::InstanceId* owner) {
    for (CommandEntity* command : GetEntitiesWithTarget(commands, target)) {
        // A command without an owner is passed over too when an owner is asked for.
        if (owner != nullptr && !(command->hasOwner() && command->owner().Id == *owner)) continue;
        if (command->hasInteractAction()) {
            for (EActionType request : requests) {
                if (command->interactAction().Type == request) return true;
            }
        }
        // A command may carry a request, a planned state or both, and a match in either is enough.
        if (command->hasAction()) {
            for (EHumanState state : states) {
                if (command->action().Type == state) return true;
            }
        }
    }
    return false;
}

// The weapon in hand as an item, when it has one and that item exists.
const ItemsEntity* WeaponItem(ItemsContext& items, const GameEntity& agent) {
    return agent.hasWeaponActive() ? GetEntityWithItemInstanceId(items, agent.weaponActive().Id) : nullptr;
}

void SayError(GameEntity& agent, const char* key, float duration) {
    GameContextExtensions::Speak(agent, EMessageType::Error, key, false, duration);
}

} // namespace

// Creates the request under a fresh id. Its Attack action and target are what IsDealtWith matches
// afterwards, which stops the systems from repeating it while the command exists.
CommandEntity& IssueAttackCommand(CommandContext& commands, ::InstanceId owner, ::InstanceId target) {
    CommandEntity& command = *commands.CreateEntity();
    command.AddId(Gaming::InstanceIdGenerator::GetNext());
    command.AddOwner(owner);
    command.AddInteractAction(EActionType::Attack);
    command.AddTarget(target);
    return command;
}

AgentAutoAttackSystem::AgentAutoAttackSystem(const AgentAutoAttackSystemNeeds& needs)
    : Keeps(needs), _attackers(needs._game.GetGroup(GameMatcher::AutoAttack())) {}

void AgentAutoAttackSystem::Execute() {
    // A copy: dropping a target and making commands change what the groups hold.
    _attackers.GetEntities(_buffer);
    for (GameEntity* agent : _buffer) {
        // Tested again for each agent, since the buffer is a snapshot and an earlier turn of the
        // loop may have changed this one.
        if (agent->isEnabled() && agent->isAutoAttack()) Attack(*agent);
    }
    // Emptied so that no entity pointers are kept until the next frame.
    _buffer.clear();
}

void AgentAutoAttackSystem::Attack(GameEntity& agent) {
    if (agent.isAttacks() || agent.isWeaponReloading() || !agent.hasAttackTarget() || agent.isDead()) return;
    const ::InstanceId target = agent.attackTarget().Id;
    // No owner is given, so anyone's command on this target holds the agent back. Of two agents
    // with the same target, the second waits while the first one's command exists.
    if (IsDealtWith(_commands, target, {EActionType::Attack, EActionType::ChangeWeapon, EActionType::WeaponReload},
                    {EHumanState::Attack, EHumanState::ChangeWeapon, EHumanState::WeaponReload}, nullptr)) {
        return;
    }
    const ItemsEntity* weapon = WeaponItem(_items, agent);
    // This comes before the target check, so an agent without a usable weapon keeps even a dead
    // target.
    if (weapon == nullptr || ItemsContextExtension::CheckWeaponError(*weapon) != EWeaponErrorState::None) return;
    // A target whose body is gone is dropped as a dead one is.
    const GameEntity* body = GetEntityWithId(_game, target);
    if (body == nullptr || body->isDead()) {
        // Without a target the agent stops at the first test of this method until it is given a
        // new one.
        agent.RemoveAttackTarget();
        return;
    }
    IssueAttackCommand(_commands, agent.id().Value, target);
}

PlayerAutoAttackSystem::PlayerAutoAttackSystem(const PlayerAutoAttackSystemNeeds& needs) : Keeps(needs) {}

void PlayerAutoAttackSystem::Execute() {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr) return;
    if (player->isAttacks() || player->isWeaponReloading() || !player->isAutoAttack() || player->isDead()) return;
    const double now = _time.RealtimeSinceStartup();
    if (!player->hasAttackTarget()) {
        // Despite its name, the field holds the earliest time for the next message, not the time
        // of the last. A message spoken at 10 sets it to 10 plus MessagePause, and calls before
        // that moment stay silent.
        if (_lastMessageTimestamp > now) return;
        _lastMessageTimestamp = now + MessagePause;
        SayError(*player, TargetNotFoundMessage, SpeechDuration);
        return;
    }
    const ::InstanceId target = player->attackTarget().Id;
    const ::InstanceId self = player->id().Value;
    const ItemsEntity* weapon = WeaponItem(_items, *player);
    if (weapon == nullptr) return;
    // Only the player's own commands count here, so an agent attacking the same target does not
    // block the player. Unlike for agents, a reload command is not in the lists.
    if (IsDealtWith(_commands, target, {EActionType::Attack, EActionType::ChangeWeapon},
                    {EHumanState::Attack, EHumanState::ChangeWeapon}, &self)) {
        return;
    }
    // Stops without a word; the spoken reason comes from CheckIsAutoAttackSystem.
    if (ItemsContextExtension::CheckWeaponError(*weapon) != EWeaponErrorState::None) return;
    IssueAttackCommand(_commands, self, target);
}

// Collects on the auto attack component, so the weapon is judged when that changes and not on
// every frame.
CheckIsAutoAttackSystem::CheckIsAutoAttackSystem(const CheckIsAutoAttackSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::AutoAttack())), Keeps(needs) {}

void CheckIsAutoAttackSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* player : entities) {
        const ItemsEntity* weapon = WeaponItem(_items, *player);
        if (weapon == nullptr) continue;
        switch (ItemsContextExtension::CheckWeaponError(*weapon)) {
        case EWeaponErrorState::Broken:
            SayError(*player, WeaponIsBrokenMessage, SpeechDuration);
            break;
        case EWeaponErrorState::NotEnoughBullets:
            SayError(*player, NotEnoughBulletsMessage, SpeechDuration);
            break;
        // A weapon without an error, or with one that has no message here, stays silent.
        default:
            break;
        }
    }
}

} // namespace Ecs::Games
