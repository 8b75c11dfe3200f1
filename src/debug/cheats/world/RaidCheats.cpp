#include "debug/cheats/world/RaidCheats.h"

#include "debug/cheats/CheatDrawers.h"
#include "ecs/Map/MapContext.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Raid/RaidContext.h"
#include "ecs/Structure/StructureContext.h"
#include "items/storekeeper/IStackManipulators.h"
#include "platform/di/SignalBus.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "world/map/ui/raid/RaidPanel.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Ui::Cheats {

using Ecs::Raids::ERaidDifficult;

namespace RaidCheatsParts {

constexpr const char* Tag = "[RaidCheats]";

// The queue's current raid id, or null when there is no queue or its index lies outside the list.
const Ecs::Raids::RaidId* CurrentQueue(RaidEntity& queue) {
    if (!queue.hasRaidQueue() || !queue.hasCurrentRaid()) return nullptr;
    const auto& list = queue.raidQueue().List;
    const std::int32_t index = queue.currentRaid().Index;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

std::vector<RaidEntity*> RaidsOf(RaidContext& raids, const Ecs::Raids::RaidId& queue) {
    std::vector<RaidEntity*> found;
    for (RaidEntity* raid : GetEntitiesWithRaid(raids, queue)) found.push_back(raid);
    return found;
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
    drawer.EndFolder();
}

void RaidCheats::OpenRaidWindow() {
    RaidEntity* queue = _raids.Context().raidQueueEntity();
    if (queue == nullptr || !queue->hasStationId()) return;
    for (StructureEntity* structure : GetEntitiesWithStation(_structures, queue->stationId().Value)) {
        _windowOpener.OpenWindow<Ui::Raid::RaidWindow, StructureEntity*>(structure,
                                                                         Tarvesk::Windows::EOpenWindowType::Default);
        return;
    }
}

RaidEntity* RaidCheats::FindRaid(ERaidDifficult difficulty, bool withDifficultyInLog) {
    RaidEntity* queue = _raids.Context().raidQueueEntity();
    const Ecs::Raids::RaidId* current = queue != nullptr ? RaidCheatsParts::CurrentQueue(*queue) : nullptr;
    if (current == nullptr) {
        D::Log(RaidCheatsParts::Tag, "The raid queue has no current raid");
        return nullptr;
    }
    for (RaidEntity* raid : RaidCheatsParts::RaidsOf(_raids.Context(), *current))
        if (raid->hasDifficult() && raid->difficult().Value == difficulty) return raid;
    if (withDifficultyInLog)
        D::Log(RaidCheatsParts::Tag,
               "Не найден пресет для [" + current->Value() + "." + Ecs::Raids::ToString(difficulty) + "]");
    else
        D::Log(RaidCheatsParts::Tag, "Не найден пресет для [" + current->Value() + "]");
    return nullptr;
}

void RaidCheats::TravelTo(const RaidEntity& raid) {
    if (!raid.hasLocation()) return;
    MapEntity* point = GetEntityWithName(_map.Context(), raid.location().Name.Value());
    if (point == nullptr || !point->hasLocation()) return;
    _signals.Fire(Ui::Hud::OnGotoLocation{point->location().Name});
}

void RaidCheats::StartRaid(ERaidDifficult difficulty) {
    RaidEntity* raid = FindRaid(difficulty, true);
    if (raid == nullptr) return;
    // Current is one entity's flag: the raid that held it gives it up.
    if (RaidEntity* previous = _raids.Context().currentEntity(); previous != nullptr && previous != raid)
        previous->isCurrent(false);
    raid->isCurrent(true);
    TravelTo(*raid);
}

void RaidCheats::TravelToDefault() {
    if (RaidEntity* raid = FindRaid(ERaidDifficult::Easy, false)) TravelTo(*raid);
}

void RaidCheats::ChangeFuel(bool add) {
    RaidEntity* queue = _raids.Context().raidQueueEntity();
    if (queue == nullptr || !queue->hasStationId()) return;
    const Zelk::Storekeeper::ItemId fuel{std::string(Fuel)};
    for (StructureEntity* structure : GetEntitiesWithStation(_structures, queue->stationId().Value)) {
        if (!structure->hasContainer()) continue;
        // A full container takes nothing and an empty one gives nothing; either answer is fine here.
        if (add)
            static_cast<void>(_stacks.Put(structure->container().Id, fuel, 1));
        else
            _stacks.Remove(structure->container().Id, fuel, 1);
    }
}

void RaidCheats::SetAllComplete(bool complete) {
    RaidEntity* queue = _raids.Context().raidQueueEntity();
    const Ecs::Raids::RaidId* current = queue != nullptr ? RaidCheatsParts::CurrentQueue(*queue) : nullptr;
    if (current == nullptr) {
        D::Log(RaidCheatsParts::Tag, "The raid queue has no current raid");
        return;
    }
    for (RaidEntity* raid : RaidCheatsParts::RaidsOf(_raids.Context(), *current)) raid->isComplete(complete);
}

} // namespace Ui::Cheats
