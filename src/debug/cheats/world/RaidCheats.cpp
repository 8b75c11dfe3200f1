/*
 * Works on the raid that the raid queue points at: the queue entity holds a list of raid ids and
 * an index, and the raids sharing the current id differ by difficulty. Starting a raid finds the
 * one with the wanted difficulty, moves the current flag to it and fires the travel signal. Fuel
 * and the raid window are reached through the structures that share the queue's station id. The
 * level cycle instead looks for structures by their action id, and switches its new actions on
 * after a delay.
 */
#include "debug/cheats/world/RaidCheats.h"

#include "debug/cheats/CheatDrawers.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Map/MapContext.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Raid/RaidContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureMatcher.h"
#include "items/storekeeper/IStackManipulators.h"
#include "platform/di/SignalBus.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/ecs/EntityRef.h"
#include "platform/tween/TweenManager.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "world/map/ui/raid/RaidPanel.h"
#include "world/structures/actions/ActionsContextExtensions.h"
#include "world/structures/actions/ActionsDatabase.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Ui::Cheats {

using Ecs::Raids::ERaidDifficult;

namespace RaidCheatsParts {

constexpr const char* Tag = "[RaidCheats]";

// The queue's current raid id, or null when there is no queue or its index lies outside the list.
const Ecs::Raids::RaidId* CurrentQueue(RaidEntity& queue) {
    // The pointer returned leads into the queue's own list, so it must be used before that list is
    // replaced. With three raids in the list, indexes 0 to 2 give an entry, while -1 and 3 give
    // null.
    if (!queue.hasRaidQueue() || !queue.hasCurrentRaid()) return nullptr;
    const auto& list = queue.raidQueue().List;
    const std::int32_t index = queue.currentRaid().Index;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

// Copied out of the index so that callers can change flags on the raids while they walk the
// result.
std::vector<RaidEntity*> RaidsOf(RaidContext& raids, const Ecs::Raids::RaidId& queue) {
    std::vector<RaidEntity*> found;
    for (RaidEntity* raid : GetEntitiesWithRaid(raids, queue)) found.push_back(raid);
    return found;
}

// Whether an action aimed at the structure already is the level cycle.
bool HasLevelCycle(ActionsContext& actions, const StructureEntity& structure) {
    // Reads the structure's id without a test, so the caller has to make sure there is one.
    for (ActionsEntity* action : GetEntitiesWithActionTarget(actions, structure.id().Value))
        if (action->hasAction() && action->action().Type == Plan::EActionType::RaidStationLevelCycle) return true;
    return false;
}

} // namespace RaidCheatsParts

void RaidCheats::Create(CheatPanelDrawer& drawer) {
    drawer.BeginFolder("Raid", "UiIcons.Raid");
    drawer.AddButton("Открыть окно рейда", [this] { OpenRaidWindow(); });
    drawer.BeginHorizontalGroup("Raids1");
    drawer.BuildButton([this] { TravelToDefault(); }).SetLabel("Raid\nDefault").SetFontSize(28).Apply();
    drawer.BuildButton([this] { StartRaid(ERaidDifficult::Easy); }).SetLabel("Raid\nEasy").SetFontSize(28).Apply();
    drawer.BuildButton([this] { StartRaid(ERaidDifficult::Medium); }).SetLabel("Raid\nMedium").SetFontSize(28).Apply();
    drawer.BuildButton([this] { StartRaid(ERaidDifficult::Hard); }).SetLabel("Raid\nHard").SetFontSize(28).Apply();
    drawer.EndGroup();
    drawer.BeginHorizontalGroup("Raids2");
    drawer.BuildButton([this] { ChangeFuel(true); }).SetLabel("Fuel +1").SetFontSize(28).Apply();
    drawer.BuildButton([this] { ChangeFuel(false); }).SetLabel("Fuel -1").SetFontSize(28).Apply();
    drawer.EndGroup();
    drawer.BeginHorizontalGroup("Raids2");
    drawer.BuildButton([this] { SetAllComplete(true); }).SetLabel("Make All\nComplete").SetFontSize(28).Apply();
    drawer.BuildButton([this] { SetAllComplete(false); }).SetLabel("Make All\nUncomplete").SetFontSize(28).Apply();
    drawer.EndGroup();
    drawer.BuildButton([this] { SetLevelCycle(); }).SetLabel("Set Level Cycle").SetFontSize(28).Apply();
    drawer.EndFolder();
}

// Opens the window for the first structure found with the queue's station id and stops there, so
// one press opens at most one window.
void RaidCheats::OpenRaidWindow() {
    RaidEntity* queue = _raids.Context().raidQueueEntity();
    if (queue == nullptr || !queue->hasStationId()) return;
    for (StructureEntity* structure : GetEntitiesWithStation(_structures, queue->stationId().Value)) {
        _windowOpener.OpenWindow<Ui::Raid::RaidWindow, StructureEntity*>(structure,
                                                                         Tarvesk::Windows::EOpenWindowType::Default);
        return;
    }
}

// The flag changes only the wording of the log line, not the search. Both failures, no current
// raid and no raid of that difficulty, are logged here, so callers just stop on null.
RaidEntity* RaidCheats::FindRaid(ERaidDifficult difficulty, bool withDifficultyInLog) {
    RaidEntity* queue = _raids.Context().raidQueueEntity();
    const Ecs::Raids::RaidId* current = queue != nullptr ? RaidCheatsParts::CurrentQueue(*queue) : nullptr;
    if (current == nullptr) {
        D::Log(RaidCheatsParts::Tag, "The raid queue has no current raid");
        return nullptr;
    }
    // A raid without a difficulty is passed over.
    for (RaidEntity* raid : RaidCheatsParts::RaidsOf(_raids.Context(), *current))
        if (raid->hasDifficult() && raid->difficult().Value == difficulty) return raid;
    if (withDifficultyInLog)
        D::Log(RaidCheatsParts::Tag,
               "Не найден пресет для [" + current->Value() + "." + Ecs::Raids::ToString(difficulty) + "]");
    else
        D::Log(RaidCheatsParts::Tag, "Не найден пресет для [" + current->Value() + "]");
    return nullptr;
}

// Goes through two lookups: the raid's location name finds a map entity, and that entity's own
// location name goes into the signal. If either is missing, it returns without firing or logging.
void RaidCheats::TravelTo(const RaidEntity& raid) {
    if (!raid.hasLocation()) return;
    MapEntity* point = GetEntityWithName(_map.Context(), raid.location().Name.Value());
    if (point == nullptr || !point->hasLocation()) return;
    _signals.Fire(Ui::Hud::OnGotoLocation{point->location().Name});
}

// The search comes before any flag is changed, so when no raid is found the previous one stays
// current.
void RaidCheats::StartRaid(ERaidDifficult difficulty) {
    RaidEntity* raid = FindRaid(difficulty, true);
    if (raid == nullptr) return;
    // Current is one entity's flag: the raid that held it gives it up.
    if (RaidEntity* previous = _raids.Context().currentEntity(); previous != nullptr && previous != raid)
        previous->isCurrent(false);
    // Set before the travel signal is fired, so a handler that asks for the current raid finds the
    // new one.
    raid->isCurrent(true);
    TravelTo(*raid);
}

// Travels to the Easy raid's location but leaves the current flag where it was, unlike StartRaid.
// The log line leaves out the difficulty because the button names none.
void RaidCheats::TravelToDefault() {
    if (RaidEntity* raid = FindRaid(ERaidDifficult::Easy, false)) TravelTo(*raid);
}

void RaidCheats::ChangeFuel(bool add) {
    RaidEntity* queue = _raids.Context().raidQueueEntity();
    if (queue == nullptr || !queue->hasStationId()) return;
    const Zelk::Storekeeper::ItemId fuel{std::string(Fuel)};
    // Every structure with this station id and a container gets the change, so two such structures
    // would each gain or lose one unit.
    for (StructureEntity* structure : GetEntitiesWithStation(_structures, queue->stationId().Value)) {
        if (!structure->hasContainer()) continue;
        // A full container takes nothing and an empty one gives nothing; either answer is fine here.
        if (add)
            // Either answer is fine here (above).
            static_cast<void>(_stacks.Put(structure->container().Id, fuel, 1));
        else
            _stacks.Remove(structure->container().Id, fuel, 1);
    }
}

// Sets or clears the flag on the current id's raids of every difficulty; raids under other ids in
// the queue are left alone.
void RaidCheats::SetAllComplete(bool complete) {
    RaidEntity* queue = _raids.Context().raidQueueEntity();
    const Ecs::Raids::RaidId* current = queue != nullptr ? RaidCheatsParts::CurrentQueue(*queue) : nullptr;
    if (current == nullptr) {
        D::Log(RaidCheatsParts::Tag, "The raid queue has no current raid");
        return;
    }
    for (RaidEntity* raid : RaidCheatsParts::RaidsOf(_raids.Context(), *current)) raid->isComplete(complete);
}

// Gives each placed station a level cycle action unless one already targets it, so pressing the
// button again adds no second one.
void RaidCheats::SetLevelCycle() {
    using Ecs::Structures::ActionsContextExtensions;
    const Ecs::Structures::ActionId station{std::string(StationAction)};
    // The matches are gathered first, so the group is not being walked while actions are created,
    // and the database is not asked when there is no station.
    std::vector<StructureEntity*> stations;
    for (StructureEntity* structure : _structures.GetGroup(StructureMatcher::ActionId()).GetEntities())
        if (structure->actionId().Value == station) stations.push_back(structure);
    if (stations.empty()) return;
    const auto& action = _actionsDatabase.GetAction(station, Ecs::Structures::EOwnerType::Structure);
    // Guards the front() call below, which needs at least one entry.
    if (action.Actions.empty()) {
        D::Warning(RaidCheatsParts::Tag, "The station's action set is empty");
        return;
    }
    const auto& type = _actionsDatabase.GetActionType(Plan::EActionType::RaidStationLevelCycle);
    const Ecs::Structures::NavmeshSnap snap{_navigation, _activeNavigation};
    for (StructureEntity* structure : stations) {
        // A structure not placed yet has nowhere to put an action.
        if (!structure->hasId() || !structure->hasMatrix()) continue;
        // Must come after the test for an id, which this lookup reads.
        if (RaidCheatsParts::HasLevelCycle(_actions, *structure)) continue;
        // Only the first entry of the station's action set is used for the new action.
        ActionsEntity& created =
            ActionsContextExtensions::CreateActionWithOffset(_actions, *structure, action.Actions.front(), type, snap);
        // The entity may be gone by then (the scene unloaded, the structure removed): the reference
        // lets go of it when it is destroyed, and the call finds nothing to switch on.
        auto target = std::make_shared<Platform::Ecs::EntityRef<ActionsEntity>>(
            std::string(RaidCheatsParts::Tag), &created, Platform::Ecs::EOnDestroyed::LetGo);
        // The callback holds the shared pointer by value, so the reference lives on after this
        // method returns, and copies of the callback all look at the same one.
        _tweens.DelayedCall(
            ActivationDelay,
            [target] {
                // The entity must be both still there and enabled before it is made active.
                if (ActionsEntity* live = target->Get(); live != nullptr && live->isEnabled()) live->isActive(true);
            },
            true);
    }
}

} // namespace Ui::Cheats
