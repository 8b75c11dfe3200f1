#include "world/results/LocationResults.h"

#include "core/strings/StringExtensions.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "ecs/Structure/StructureMatcher.h"
#include "items/storekeeper/EContainerType.h"
#include "items/storekeeper/ICell.h"
#include "platform/ecs/EntityIndex.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace Saves {

namespace {

using Ecs::Storekeeper::EContainerType;
using Ecs::Structures::EStructureType;

bool IsLootContainer(EContainerType type) {
    return type == EContainerType::Shelf || type == EContainerType::Loot || type == EContainerType::Resource;
}

bool IsExplorable(EStructureType type) {
    return type == EStructureType::Barricade || type == EStructureType::Door || type == EStructureType::Stash ||
           type == EStructureType::Resource;
}

const Ecs::Quests::QuestId StoryQuest{"Quest.4"};
const Stations::StationId RaidChest{"Station.RaidChest"};
const Stations::StationId RaidVipChest{"Station.RaidVipChest"};

} // namespace

std::int32_t LootFoundResult::CountLocationLoot() {
    // Summed in 64 bits and held at the int32 limit: the quantities come from the save file.
    std::int64_t count = 0;
    for (StorekeeperEntity* container : _storekeeper.GetGroup(StorekeeperMatcher::ContainerType())) {
        if (container->isEmpty() || !IsLootContainer(container->containerType().Value)) continue;
        if (!container->hasCells() || container->cells().Array == nullptr) continue;
        for (const Zelk::Storekeeper::CellPtr& cell : *container->cells().Array)
            if (cell != nullptr && !cell->IsEmpty()) count += cell->Quantity();
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<std::int32_t>::max()));
}

float LootFoundResult::CollectedPercentage() {
    const LocationMapSave* save = _location.GetSavedMap();
    // A record the world map made before any count has no total yet: the share would be 0 / 0.
    if (save == nullptr || save->LootTotal < 1) return 0;
    const float left = static_cast<float>(CountLocationLoot()) / static_cast<float>(save->LootTotal);
    const float share = std::clamp(1.0f - left, 0.0f, 1.0f);
    Percent(share);
    return share;
}

float LocationExplorerResult::GetValue() {
    std::int32_t total = 0;
    std::int32_t worked = 0;
    for (StructureEntity* structure : _structures.GetGroup(StructureMatcher::Structure())) {
        if (!IsExplorable(structure->structure().Type)) continue;
        ++total;
        if (structure->hasSignal() && structure->signal().Value > 0.5) ++worked;
    }
    const float value = static_cast<float>(worked) / static_cast<float>(std::max(total, 1));
    Percent(value);
    return value;
}

float ForceValueResult::GetValue() {
    const QuestEntity* quest = GetEntityWithQuestId(_quests.Context(), StoryQuest);
    const float value = quest != nullptr && quest->isReadyToComplete() ? 100.0f : 0.0f;
    Percent(value);
    return value;
}

float DoorsOpenedResult::GetValue() {
    std::int32_t total = 0;
    std::int32_t open = 0;
    for (StructureEntity* structure : _structures.GetGroup(StructureMatcher::Structure())) {
        if (structure->structure().Type != EStructureType::Barricade) continue;
        ++total;
        if (!structure->isLocked()) ++open;
    }
    // Not a number without barricades, which ranks as the worst.
    Percent(static_cast<float>(open) / static_cast<float>(total));
    return static_cast<float>(open);
}

ChestsOpenedResult::Chests ChestsOpenedResult::CountChests() {
    Chests chests;
    for (const Stations::StationId* station : {&RaidChest, &RaidVipChest}) {
        for (StructureEntity* chest : GetEntitiesWithStation(_structures, *station)) {
            ++chests.Total;
            if (!chest->isLocked()) ++chests.Unlocked;
        }
    }
    return chests;
}

void ChestsOpenedResult::OnSplashStateChanged(Ui::ESplashState state) {
    if (state == Ui::ESplashState::HideEnd) _openedOnArrival = CountChests().Unlocked;
}

float ChestsOpenedResult::GetValue() {
    const Chests chests = CountChests();
    // Not a number when every chest was open on arrival, which ranks as the worst.
    const float value =
        static_cast<float>(chests.Unlocked - _openedOnArrival) / static_cast<float>(chests.Total - _openedOnArrival);
    Percent(value);
    return value;
}

std::string IncidentQuestProgressResult::GetKey() {
    const std::string location = Ecs::Shared::SharedContextExtensions::GetPlayerLocation(_shared.Context()).Value();
    const std::optional<ActiveIncident> incident = _incidents.FindActiveIncident(location);
    if (!incident) return _localization.Find("Ui.LocationResult.Complete").Str();
    if (incident->Quest) {
        const auto& conditions = GetEntitiesWithConditionOwner(_quests.Context(), *incident->Quest);
        if (conditions.Count() > 0) {
            const QuestEntity& condition = **conditions.begin();
            const double value = condition.hasValue() ? condition.value().Value : 0.0;
            const double start = condition.hasStartValue() ? condition.startValue().Value : 0.0;
            const double demand = condition.hasDemand() ? condition.demand().Value : 0.0;
            if (condition.hasProgress()) Percent(static_cast<float>(condition.progress().Value));
            return Zelk::Extensions::StringExtensions::FormatFrom("{0}/{1}", value - start, demand);
        }
    }
    // An incident whose quest has no condition yet reads as one without a quest.
    return _localization.Find("Ui.LocationResult.Uncomplete").Str();
}

} // namespace Saves
