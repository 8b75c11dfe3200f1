/*
 * Decides whether a lootbox chest may be taken and, if so, queues the drone message for it. The
 * check finds the chest directly from the command's target and changes nothing on it, while the
 * pick-up reaches it through the command's action and marks it. Each asks for an empty lootbox
 * itself, so the pick-up does not rely on the check having run. A refusal reaches the rest of the
 * command through its failure status.
 */
#include "commands/states/pickup/LootboxStates.h"

#include "commands/states/HumanStateRules.h"
#include "commands/states/actions/ActionStateSupport.h"
#include "creatures/GameContextExtensions.h"
#include "economy/lootbox/LootboxFactory.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/storekeeper/EGrade.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/analytics/IAnalytics.h"
#include "ui/guidance/help/HelpMessageHelper.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <string>

namespace Ecs::Humans::States {

namespace {

using Rules = HumanStateRules;

void SayNoSlot(GameEntity& agent) {
    Games::GameContextExtensions::Speak(agent, Games::EMessageType::Error, "Burglar.Message.NoEnoughSpace", false,
                                        LootboxPickupHumanState::SpeechDuration);
}

} // namespace

void LootboxCheckHumanState::Enter(GameEntity& agent, CommandEntity& command) {
    if (_lootboxes.HasEmptyLootbox()) return;
    const StructureEntity* chest = command.hasTarget() ? GetEntityWithId(_structures, command.target().Id) : nullptr;
    const std::string scene = _analytics.HasValue("SceneName") ? _analytics.GetValue("SceneName") : std::string();
    // A missing chest or one without a grade is still reported, under the grade None.
    const std::string grade = chest != nullptr && chest->hasGrade()
                                  ? Zelk::Storekeeper::ToString(chest->grade().Value)
                                  : Zelk::Storekeeper::ToString(Zelk::Storekeeper::EGrade::None);
    _analytics.Create("Scene" + scene).SubEvent("Chests").SetParameter("NoSlot", grade).Flush();
    SayNoSlot(agent);
    Rules::Fail(command);
}

void LootboxPickupHumanState::Enter(GameEntity& agent, CommandEntity& command) {
    StructureEntity* chest = ActionStateSupport::StructureOf(_actions, _structures, command);
    if (chest == nullptr) {
        Rules::Fail(command);
        return;
    }
    // Set before the slot test, so a chest refused for lack of a slot is signalled as well.
    chest->ReplaceSignal(1.0);
    if (!_lootboxes.HasEmptyLootbox()) {
        SayNoSlot(agent);
        Rules::Fail(command);
        return;
    }
    Structures::StructureContextExtension::SetOperate(*chest, true, Structures::EStructureOperate::Locked);
    Structures::StructureContextExtension::SetOperate(*chest, true, Structures::EStructureOperate::Used);

    // Plain ids are copied because the callback may run much later, when references to the
    // entities could be stale. It also captures this state, which therefore has to outlive the
    // queued message.
    const InstanceId chestId = chest->id().Value;
    const InstanceId agentId = agent.id().Value;
    if (DeferredMessageEntity* help = _help.ShowOnce(Shared::EHelpMessageType::Burglar)) {
        // The drone comes when the player closes the help message.
        help->ReplaceCallback([this, chestId, agentId](DeferredMessageEntity*) { CallDrone(chestId, agentId); });
    } else {
        CallDrone(chestId, agentId);
    }
}

void LootboxPickupHumanState::CallDrone(InstanceId chest, InstanceId agent) {
    DeferredMessageEntity* drone = nullptr;
    // The drone pointer is valid only after a successful call, so a refused message returns before
    // it is touched.
    if (!DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(
            _messages, DeferredMessage::EDeferredMessageType::Drone, drone, true)) {
        return;
    }
    // The message names the chest as its Owner and the agent as its Target.
    drone->AddOwner(chest);
    drone->AddTarget(agent);
}

} // namespace Ecs::Humans::States
