/*
 * Runs one gathering command: Enter picks a tool and records the starting stock, UntilComplete
 * turns a pending GatherHit flag into a strike, and Exit releases the action and settles the
 * structure's state. The resource is looked up anew whenever it is needed, from the command's
 * target to the action, from there to the structure, its container and the first cell, so a change
 * made by a strike is seen at once. Between calls the command carries PerformedByTool, Index,
 * Signal and the failure status. Enter has to come first, because UntilComplete seeks the tool by
 * the PerformedByTool id and measures progress against Index.
 */
#include "commands/states/pickup/GatheringListener.h"

#include "character/Character.h"
#include "commands/listeners/Tools.h"
#include "commands/states/HumanStateRules.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "items/entities/consumables/ConsumableEvaluators.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/storekeeper/ICell.h"
#include "items/storekeeper/IStackManipulators.h"
#include "persistence/saves/ISaveBridge.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/logging/D.h"
#include "ui/hud/ActionLogMessageBuilder.h"

#include <cmath>
#include <limits>
#include <memory>
#include <span>
#include <string>

namespace Ecs::Handlers {

namespace {

using Games::EMessageType;
using Humans::Enums::EStateStatus;
using Rules = Humans::States::HumanStateRules;
using Zelk::Storekeeper::ICell;

void Say(GameEntity& agent, const char* key) {
    Games::GameContextExtensions::Speak(agent, EMessageType::Error, key, false, GatheringListener::SpeechDuration);
}

// A missing cell counts as empty, so the result of GetFirstCell can be passed in unchecked.
bool IsEmpty(const ICell* cell) { return cell == nullptr || cell->IsEmpty(); }

} // namespace

// --- Look-ups ---

GatheringListener::Entities GatheringListener::GetEntities(const CommandEntity& command) const {
    Entities found;
    // The structure is reached only through the action, so a found Structure implies a found
    // Action, while an Action may come back without a Structure.
    found.Action = command.hasTarget() ? GetEntityWithId(_actions, command.target().Id) : nullptr;
    if (found.Action != nullptr && found.Action->hasActionTarget()) {
        found.Structure = GetEntityWithId(_structures, found.Action->actionTarget().Id);
    }
    return found;
}

ICell* GatheringListener::GetFirstCell(const CommandEntity& command) const {
    const StructureEntity* structure = GetEntities(command).Structure;
    if (structure == nullptr || !structure->hasContainer()) return nullptr;
    const StorekeeperEntity* container = GetEntityWithContainer(_containers, structure->container().Id);
    if (container == nullptr || !container->hasCells() || !container->cells().Array ||
        container->cells().Array->empty()) {
        return nullptr;
    }
    // The array can hold an empty pointer in front, so the result may be null even past the checks
    // above.
    return container->cells().Array->front().get();
}

// --- Entry ---

void GatheringListener::Enter(GameEntity& agent, CommandEntity& command) {
    if (command.hasParentInteractAction()) {
        const ToolsForAction tools = _tools.GetToolsFor(command.parentInteractAction().Type);
        const FoundTool found = _finder.FindTool(agent.id().Value, tools.Tools);
        if (found.Found) {
            // UntilComplete looks for this very instance later, so the run stays bound to the tool
            // chosen here.
            command.ReplacePerformedByTool(found.Instance.Target);
            StartPickUp(command);
        } else {
            NoTool(agent, command, &tools);
        }
    } else {
        NoTool(agent, command, nullptr);
    }

    // Set whatever the tool: Exit undoes them, and the planner's later steps read them.
    const ICell* cell = GetFirstCell(command);
    // Index keeps the quantity at the start, the divisor for ChangeSignal. Zero stands for a
    // missing or empty cell and keeps ChangeSignal from dividing by it.
    command.ReplaceIndex(IsEmpty(cell) ? 0 : cell->Quantity());
    Rules::AddPause(agent, command.hasDuration() ? command.duration().Value : 0.0f, _time);
    agent.isBlockCrouch(true);
    if (ActionsEntity* action = GetEntities(command).Action) action->isUsed(true);
}

void GatheringListener::StartPickUp(CommandEntity& command) const {
    StructureEntity* structure = GetEntities(command).Structure;
    if (structure == nullptr || !structure->hasStructureState()) return;
    // A resource already signalled keeps its state.
    if (structure->hasSignal() && structure->signal().IsActive()) return;
    structure->ReplaceStructureState(Structures::EStructureState::PickUp);
}

void GatheringListener::NoTool(GameEntity& agent, CommandEntity& command, const ToolsForAction* tools) {
    // The failure and the speech come before the offer, so they take effect even when no offer can
    // be queued. Null tools mean the command names no parent action; an empty list means the
    // action is known but no tool belongs to it.
    command.ReplaceStateStatus(EStateStatus::Failure);
    Say(agent, "Message.Locked");
    if (tools == nullptr || tools->Tools.empty()) {
        // The offer names the first tool of the list; with none there is nothing to craft.
        const std::string verb = command.hasParentInteractAction()
                                     ? std::to_string(static_cast<int>(command.parentInteractAction().Type))
                                     : std::string("no action");
        D::Error("[GatheringListener] No tool fits " + verb + ", so no craft offer is queued");
        return;
    }
    DeferredMessageEntity* message = nullptr;
    // The message pointer is filled in by the call, so the data is attached only when the call
    // reports success.
    if (DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(
            _messages, DeferredMessage::EDeferredMessageType::OpenNeedCraftItem, message, false)) {
        auto data = std::make_shared<DeferredMessage::OpenNeedCraftItemData>();
        data->ItemId = tools->Tools.front();
        data->SuitableItemId = tools->MostSuitable;
        data->Count = 1;
        message->AddOpenNeedCraftItemData(data);
    }
}

// --- Strikes ---

bool GatheringListener::UntilComplete(GameEntity& agent, CommandEntity& command, bool /*complete*/,
                                      double /*progress*/) {
    // A command that failed in Enter ends here, before a pending hit is looked at, so it takes
    // nothing from the resource.
    if (Rules::IsFailed(command)) return true;
    const FoundTool found =
        command.hasPerformedByTool() ? _finder.FindTool(agent.id().Value, command.performedByTool().Id) : FoundTool{};
    if (!found.Found) {
        // Broken, or no longer carried.
        Rules::Fail(command);
        return true;
    }

    ActionsEntity* action = GetEntities(command).Action;
    if (agent.isGatherHit()) {
        // Cleared before the strike, so one raised flag pays for one strike only, and cleared for
        // an empty resource too, so no old hit is left waiting.
        agent.isGatherHit(false);
        // A strike at a used-up resource takes, costs and wears nothing.
        if (!IsEmpty(GetFirstCell(command)) && !Strike(agent, command, action, found)) return true;
    }

    // Read again after the strike, which may have taken the last item; the run then ends in this
    // same call. A strike refused for lack of room has already returned, so the signal keeps its
    // earlier value in that case.
    const ICell* cell = GetFirstCell(command);
    ChangeSignal(command, cell, action);
    return Rules::IsFailed(command) || IsEmpty(cell);
}

bool GatheringListener::Strike(GameEntity& agent, CommandEntity& command, ActionsEntity* action,
                               const FoundTool& tool) {
    // The inventory goes first: costs, rewards and wear follow only once the items have been
    // accepted.
    if (!AddInventory(agent, command, action)) return false;
    if (action == nullptr) return true;
    CompleteAction(agent, *action);
    ItemsEntity* instance = GetEntityWithItemInstanceId(_items, tool.Instance);
    // The order of the conditions matters: the wear is applied before the cell is tested, so the
    // last item wears the tool as well. If the tool gives out on that last item, the cell is
    // already empty and the command does not fail.
    if (instance != nullptr && action->hasDurabilityPrice() &&
        ::Ecs::Storekeeper::ItemsContextExtension::DamageItem(*instance, action->durabilityPrice().Value) &&
        !IsEmpty(GetFirstCell(command))) {
        // The items of this strike are given; the work stops with the tool.
        Rules::Fail(command);
    }
    return true;
}

std::int32_t GatheringListener::Share(const GameEntity& agent) const {
    const UmpireEntity* sheet = GetEntityWithId(_umpire, agent.id().Value);
    float additional = 0.0f;
    if (sheet != nullptr && sheet->hasCharacter() && sheet->character().Reference) {
        additional = sheet->character().Reference->AdditionalResources;
    }
    // The fraction is dropped after adding one: 1.7 additional gives trunc(2.7) = 2 items, and an
    // agent without a character sheet gets 1.
    const float share = std::trunc(additional + 1.0f);
    // A sheet value out of range gives at least the one item taken, and never overflows.
    if (!(share >= 1.0f)) return 1;
    // As a float the largest int32 rounds up to 2147483648, so this comparison catches every value
    // the cast below could not represent.
    if (share >= static_cast<float>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(share);
}

bool GatheringListener::AddInventory(GameEntity& agent, CommandEntity& command, ActionsEntity* action) {
    const ICell* cell = GetFirstCell(command);
    const StructureEntity* structure = GetEntities(command).Structure;
    // A filled cell proves that the structure has a container, which is why its id is read further
    // down without another check. With nothing to take the answer is true, as this is no lack of
    // room.
    if (IsEmpty(cell) || structure == nullptr) return true;
    // Copied out of the cell, because removing the item below may empty it.
    const Zelk::Storekeeper::ItemId item = cell->Item().Target;
    const std::int32_t share = Share(agent);
    // The whole share must fit: what the inventory cannot take would be lost with the resource's item.
    // The room test also passes for a stack of which only some fits, which the add then refuses whole.
    if (!_inventory.IsEnoughSpace(item, share) || !_inventory.Add(item, share).Fits()) {
        Rules::Fail(command);
        Say(agent, "Message.FullInventory");
        return false;
    }
    if (action != nullptr && action->isLog()) _log.CreatePickupLog(agent, item, share, EMessageType::FreeLoot);
    // The resource loses one item whatever the share is: with a share of 3 the player gains 3 and
    // the container loses 1.
    _stacks.Remove(structure->container().Id, item, 1);
    // Saved after both sides of the move, so the gain is not saved ahead of the loss.
    _save.Save(false);
    return true;
}

void GatheringListener::CompleteAction(const GameEntity& agent, const ActionsEntity& action) {
    // Costs are consumed before rewards are granted, and a missing array skips only its own half.
    if (action.hasConsumeParameters() && action.consumeParameters().Array) {
        _consumables.Consume(agent.id().Value, Factor, std::span(*action.consumeParameters().Array));
    }
    if (action.hasRewardParameters() && action.rewardParameters().Array) {
        _consumables.Evaluate(agent.id().Value, Factor, std::span(*action.rewardParameters().Array));
    }
}

void GatheringListener::ChangeSignal(CommandEntity& command, const ICell* cell, ActionsEntity* action) const {
    const std::int32_t held = command.hasIndex() ? command.index().Value : 0;
    // With 5 held at the start and 3 left the signal is 1 - 3/5 = 0.4. An empty or missing cell
    // gives 0.
    double signal = 0.0;
    // A resource that held nothing at the start has no progress to show.
    if (!IsEmpty(cell) && held > 0) signal = 1.0 - static_cast<double>(cell->Quantity()) / static_cast<double>(held);
    command.ReplaceSignal(signal);
    if (action != nullptr) action->ReplaceSignal(signal);
}

// --- End ---

void GatheringListener::Exit(GameEntity& agent, CommandEntity& command, bool success) {
    const Entities entities = GetEntities(command);
    // The action and the crouch block are released on success and failure alike, as Enter sets
    // them in both cases; the structure's lock is lifted only on success.
    if (entities.Action != nullptr) entities.Action->isUsed(false);
    if (entities.Structure != nullptr) ChangeState(*entities.Structure, success);
    agent.isBlockCrouch(false);
    if (success && entities.Structure != nullptr) entities.Structure->isLocked(false);
}

void GatheringListener::ChangeState(StructureEntity& structure, bool success) {
    // A structure that has no state component is not given one here.
    if (!structure.hasStructureState()) return;
    structure.ReplaceStructureState(success ? Structures::EStructureState::PickUpEnd
                                            : Structures::EStructureState::Idle);
}

} // namespace Ecs::Handlers
