/*
 * Carries out the steps of a pick-up as small states that work in Exit and share one command. Each
 * gives up at once when the command has failed, so a failure in one step holds back the later
 * ones. The space check can stop the command before anything is handed over; the pick-up then
 * gives the first cell's items away and marks the structure used. Logs and statistics read the
 * container's items, so they have to run before the state that clears it.
 */
#include "commands/states/pickup/PickUpStates.h"

#include "ai/navigation/NavGraphPathExtensions.h"
#include "commands/listeners/Tools.h"
#include "commands/states/HumanStateRules.h"
#include "commands/states/actions/ActionStateSupport.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureTexts.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/entities/storage/GiveStrategies.h"
#include "items/storekeeper/ICell.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/logging/D.h"
#include "ui/hud/ActionLogMessageBuilder.h"
#include "world/structures/containers/Shelves.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <memory>
#include <span>
#include <string>

namespace Ecs::Humans::States {

namespace {

using Games::EMessageType;
using Rules = HumanStateRules;
using Support = ActionStateSupport;
using Zelk::Storekeeper::ICell;

// The first cell of the container; null when the container has none or holds no cell object there.
ICell* FirstCell(const StorekeeperEntity& container) {
    if (!container.hasCells() || !container.cells().Array || container.cells().Array->empty()) return nullptr;
    return container.cells().Array->front().get();
}

// True even when the first entry is a null pointer, so a caller that needs the cell itself still
// has to test FirstCell.
bool HasCells(const StorekeeperEntity* container) {
    return container != nullptr && container->hasCells() && container->cells().Array &&
           !container->cells().Array->empty();
}

void SayFull(GameEntity& agent, float duration) {
    Games::GameContextExtensions::Speak(agent, EMessageType::Error, "Message.FullInventory", false, duration);
}

} // namespace

// --- Shared ---

StorekeeperEntity* PickUpSupport::ContainerOf(StorekeeperContext& containers, const StructureEntity& structure) {
    // Null covers both a structure without a container and an id that no container entity carries.
    return structure.hasContainer() ? GetEntityWithContainer(containers, structure.container().Id) : nullptr;
}

void PickUpSupport::MarkUsed(StructureEntity& structure, Extensions::NavGraphPathExtensions& navigation) {
    Structures::StructureContextExtension::SetOperate(structure, true, Structures::EStructureOperate::Used);
    Platform::Engine::ABehaviour* behaviour =
        structure.hasBehaviour() ? structure.behaviour().Component.Get() : nullptr;
    // The cast of a null behaviour gives null, so a structure without one skips this block and is
    // still marked and signalled. Only a behaviour that implements IPickUpBehaviour is told of the
    // pick-up and has the navmesh recalculated around it.
    if (auto* pickUp = dynamic_cast<Structures::IPickUpBehaviour*>(behaviour)) {
        pickUp->OnPickUp();
        navigation.DisableCollidersAndRecalculateNavmesh(*behaviour);
    }
    structure.ReplaceSignal(1.0);
}

// --- Pick-up ---

void PickUpWithExtensiveLoggingHumanState::Exit(GameEntity& agent, CommandEntity& command) {
    if (Rules::IsFailed(command)) return;
    const ActionsEntity* action = Support::ActionOf(_actions, command);
    StructureEntity* structure = Support::StructureOf(_actions, _structures, command);
    // A missing action or structure ends the step quietly; the command is not failed for it.
    if (action == nullptr || structure == nullptr) return;
    StorekeeperEntity* container = PickUpSupport::ContainerOf(_containers, *structure);
    const ICell* cell = container != nullptr ? FirstCell(*container) : nullptr;

    // Starts as the agent and is handed to TryGive, which can name somebody else as the one who
    // took the items; Log compares it with the agent afterwards.
    InstanceId carrier = agent.id().Value;
    // An empty structure has nothing to hand over; it is still searched.
    if (cell != nullptr && !cell->IsEmpty()) {
        if (!_give.TryGive(agent.id().Value, cell->Item().Target, cell->Quantity(), carrier)) {
            // Nobody could take it: it stays in the structure, and nothing after this counts it
            // or clears it away.
            Rules::Fail(command);
            SayFull(agent, SpeechDuration);
            return;
        }
    }
    // Reached only when the items were handed over or there were none, so a refused structure is
    // neither marked used nor signalled.
    PickUpSupport::MarkUsed(*structure, _navigation);
    if (action->isLog() && container != nullptr) Log(agent, carrier, *action, *container);
}

void PickUpWithExtensiveLoggingHumanState::Log(GameEntity& agent, InstanceId carrier, const ActionsEntity& action,
                                               const StorekeeperEntity& container) {
    // The pick-up line goes to whoever took the items, while the costs are always logged for the
    // agent who did the work. A carrier without a game entity falls back to the agent.
    GameEntity* taker = &agent;
    if (carrier != agent.id().Value) {
        if (GameEntity* other = GetEntityWithId(_game, carrier)) taker = other;
    }
    // The buffer is a member reused between calls, so it is emptied first or the items of an
    // earlier pick-up would be logged again. The span below views this buffer and must not be kept
    // past the next call.
    _taken.clear();
    // This goes over all item entities of the container, not just the first cell, after the
    // hand-over; it relies on them still being listed there.
    for (const ItemsEntity* item : GetEntitiesWithContainerId(_items, container.container().Id)) {
        if (!item->hasItemId() || !item->hasQuantity()) continue;
        _taken.emplace_back(item->itemId().Id, item->quantity().Value);
    }
    _log.CreatePickupLog(*taker, std::span<const std::pair<Zelk::Storekeeper::ItemId, std::int32_t>>(_taken));
    _log.CreateConsumeLog(agent, action);
}

void NpcPickUpHumanState::Exit(GameEntity&, CommandEntity& command) {
    if (Rules::IsFailed(command)) return;
    if (StructureEntity* structure = Support::StructureOf(_actions, _structures, command)) {
        // Nothing is given to anyone here: the structure is only marked used, whatever its
        // container holds.
        PickUpSupport::MarkUsed(*structure, _navigation);
    }
}

void GatherEndHumanState::Exit(GameEntity&, CommandEntity& command) {
    if (Rules::IsFailed(command)) return;
    if (StructureEntity* structure = Support::StructureOf(_actions, _structures, command)) {
        PickUpSupport::MarkUsed(*structure, _navigation);
    }
}

// --- Container ---

void ClearContainerHumanState::Exit(GameEntity&, CommandEntity& command) {
    if (Rules::IsFailed(command)) return;
    const StructureEntity* structure = Support::StructureOf(_actions, _structures, command);
    StorekeeperEntity* container = structure != nullptr ? PickUpSupport::ContainerOf(_containers, *structure) : nullptr;
    if (container == nullptr) return;
    // Raised before the cell is looked at, so the container counts as changed even when it has no
    // first cell.
    container->isChanged(true);
    // Removing the cell's own quantity empties it; further cells are left alone.
    if (ICell* cell = FirstCell(*container)) cell->Remove(cell->Quantity());
}

void StatisticsPickupHumanState::Exit(GameEntity&, CommandEntity& command) {
    if (Rules::IsFailed(command)) return;
    const StructureEntity* structure = Support::StructureOf(_actions, _structures, command);
    if (structure == nullptr || !structure->hasContainer()) return;
    for (const ItemsEntity* item : GetEntitiesWithContainerId(_items, structure->container().Id)) {
        if (!item->hasItemId() || !item->hasQuantity()) continue;
        // The item's id is part of the counter's name and the whole quantity is added: three items
        // of id "wood" raise "Loot.wood.PickUp" by 3.
        _statistics.IncrementValue("Loot." + item->itemId().Id.Value() + ".PickUp", item->quantity().Value);
    }
}

// --- Inventory space ---

void CheckInventorySpacesHumanState::Exit(GameEntity& agent, CommandEntity& command) {
    if (Rules::IsFailed(command)) return;
    const StructureEntity* structure = Support::StructureOf(_actions, _structures, command);
    StorekeeperEntity* container = structure != nullptr ? PickUpSupport::ContainerOf(_containers, *structure) : nullptr;
    // With no container or no cells there is nothing to fit, so the command goes on. A null first
    // cell is treated differently and fails it, without speech or report.
    if (!HasCells(container)) return;
    const ICell* cell = FirstCell(*container);
    if (cell == nullptr) {
        Rules::Fail(command);
        return;
    }
    const std::int32_t index = command.hasIndex() ? command.index().Value : 0;
    // An Index of 1 or more replaces the cell's quantity. With 20 items in the cell, an Index of 5
    // asks for room for 5, while an Index of 0 or none asks for all 20.
    const std::int32_t quantity = index >= 1 ? index : cell->Quantity();
    if (_inventory.IsEnoughSpace(cell->Item().Target, quantity)) return;

    // Failing first stops the later steps of the command; the speech and the report only explain
    // the refusal.
    Rules::Fail(command);
    TellPlayer(agent, command);
    Report(agent, *structure);
}

void CheckInventorySpacesHumanState::TellPlayer(GameEntity& agent, const CommandEntity& command) {
    if (!command.hasParentInteractAction()) {
        SayFull(agent, SpeechDuration);
        return;
    }
    const Plan::EActionType verb = command.parentInteractAction().Type;
    const Handlers::ToolsForAction tools = _tools.GetToolsFor(verb);
    // With a fitting tool at hand, space is the only thing to complain about. Without one the
    // craft offer takes the place of the speech, unless there is no tool to offer.
    if (_finder.FindTool(agent.id().Value, tools.Tools).Found) {
        SayFull(agent, SpeechDuration);
        return;
    }
    if (tools.Tools.empty()) {
        // The offer names the first tool of the list; with none there is nothing to craft, and the
        // player still hears why the pick-up failed.
        D::Error("[CheckInventorySpacesHumanState] No tool fits " + std::to_string(static_cast<int>(verb)) +
                 ", so no craft offer is queued");
        SayFull(agent, SpeechDuration);
        return;
    }
    DeferredMessageEntity* message = nullptr;
    // Message is filled in by the call and may be used only when it succeeds.
    if (DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(
            _messages, DeferredMessage::EDeferredMessageType::OpenNeedCraftItem, message, false)) {
        auto data = std::make_shared<DeferredMessage::OpenNeedCraftItemData>();
        data->ItemId = tools.Tools.front();
        data->SuitableItemId = tools.MostSuitable;
        data->Count = 1;
        message->AddOpenNeedCraftItemData(data);
    }
}

void CheckInventorySpacesHumanState::Report(GameEntity& agent, const StructureEntity& structure) {
    // Raised before it is read below, so the count sent already includes this refusal.
    _statistics.IncrementValue(Counter, 1);
    // The three facts of a refusal go out as separate NoSpace events with one parameter each, not
    // as one event with three.
    _analytics.Create("Progress").SubEvent("NoSpace").SetParameter("Full", _statistics.GetEntry(Counter).Count).Flush();

    // Stands for an agent without a Spine container as well as for one whose first cell there is
    // missing or empty; otherwise the worn item's id is sent.
    std::string backpack = "Empty";
    if (const StorekeeperEntity* spine = Ecs::Storekeeper::StorekeeperContextExtension::FindContainer(
            _containers, agent.id().Value, Ecs::Storekeeper::EContainerType::Spine)) {
        const ICell* worn = FirstCell(*spine);
        if (worn != nullptr && !worn->IsEmpty()) backpack = worn->Item().Target.Value();
    }
    _analytics.Create("Progress").SubEvent("NoSpace").SetParameter("Backpack", backpack).Flush();

    const std::string reason =
        structure.hasStructure() ? Structures::Texts::StructureTypeText(structure.structure().Type) : std::string();
    _analytics.Create("Progress").SubEvent("NoSpace").SetParameter("Reason", reason).Flush();
}

} // namespace Ecs::Humans::States
