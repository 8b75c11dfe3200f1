/*
 * Three reactive systems that answer a change of a player's experience by updating the shared
 * records of opened things. The first records catalogue entries and raises a flag per type in
 * Updated; the third reads those flags, works out the tab marks and lowers them again. The first
 * therefore has to run before the third for a mark to appear on the same change; otherwise the
 * flag waits for the next one. The blueprint system keeps its own record and depends on neither.
 */
#include "world/building/ui/BuildingUnlockSystems.h"

#include "character/Character.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/Umpire/UmpireMatcher.h"
#include "ui/hud/keys/EHudOrganizerButton.h"
#include "ui/hud/keys/EOpenedState.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"
#include "world/stations/databases/BlueprintDatabase.h"
#include "world/stations/model/Blueprint.h"

#include <optional>

namespace Ecs::Building {

using ::Ecs::Shared::EOpenedState;

namespace {

bool IsPlayerWithExperience(UmpireEntity* entity) { return entity->isPlayer() && entity->hasExperience(); }

// Empty when the player has no character or its reference is null; the callers then skip that
// player.
std::optional<std::int32_t> LevelOf(UmpireEntity& player) {
    if (!player.hasCharacter() || !player.character().Reference) return std::nullopt;
    return player.character().Reference->Level;
}

// The record of opened entries, made empty when the save gave none.
::Ecs::Shared::OpenedBuildingStates& OpenedBuildings(SharedContext& shared) {
    // Both parts are made together, because the caller writes to Updated straight after the
    // record.
    if (!shared.hasOpenedBuildings())
        shared.SetOpenedBuildings(::Ecs::Shared::OpenedBuildingStates{}, ::Ecs::Shared::BuildingTypeUpdates{});
    return shared.openedBuildings().Dictionary;
}

} // namespace

IncreaseLevelSetOpenedBuildingsSystem::IncreaseLevelSetOpenedBuildingsSystem(const OpenedBuildingsSystemNeeds& needs)
    : AReactiveSystem(needs._umpire.CreateCollector(UmpireMatcher::Experience())), Keeps(needs) {}

bool IncreaseLevelSetOpenedBuildingsSystem::Filter(UmpireEntity* entity) { return IsPlayerWithExperience(entity); }

void IncreaseLevelSetOpenedBuildingsSystem::React(std::vector<UmpireEntity*>& entities) {
    SharedContext& shared = _shared.Context();
    for (UmpireEntity* player : entities) {
        const std::optional<std::int32_t> level = LevelOf(*player);
        if (!level) continue;
        for (const BuildingItemEntry& entry : _database.Buildings) {
            // Experience also changes within a level, so the same entries match again on later
            // reactions; the Contains test below keeps those repeats from doing anything.
            if (entry.RequiredLevel != *level || entry.Visibility != EBuildingVisibility::Visible) continue;
            auto& opened = OpenedBuildings(shared);
            // An id recorded in whatever state is left alone, so an entry that has moved on from
            // Opened does not become new again.
            if (opened.Contains(entry.Id) || entry.Type == EBuildingType::Furniture) continue;
            opened.Set(entry.Id, EOpenedState::Opened);
            // Raised only for a newly recorded entry, so types without news cost the tab system no
            // scan.
            shared.openedBuildings().Updated.Set(entry.Type, true);
            ::Ecs::Shared::SharedContextExtensions::SetHudMark(shared, ::Ecs::Shared::EHudOrganizerButton::Building,
                                                               true);
        }
    }
}

ChangeExperienceSetOpenedBlueprintsSystem::ChangeExperienceSetOpenedBlueprintsSystem(
    const OpenedBlueprintsSystemNeeds& needs)
    : AReactiveSystem(needs._umpire.CreateCollector(UmpireMatcher::Experience())), Keeps(needs) {}

bool ChangeExperienceSetOpenedBlueprintsSystem::Filter(UmpireEntity* entity) { return IsPlayerWithExperience(entity); }

void ChangeExperienceSetOpenedBlueprintsSystem::React(std::vector<UmpireEntity*>& entities) {
    SharedContext& shared = _shared.Context();
    for (UmpireEntity* player : entities) {
        const std::optional<std::int32_t> level = LevelOf(*player);
        if (!level) continue;
        // Made as soon as a player with a level comes by, even if no blueprint matches.
        if (!shared.hasOpenedBlueprints()) shared.SetOpenedBlueprints(::Ecs::Shared::OpenedBlueprintStates{});
        auto& opened = shared.openedBlueprints().Dictionary;
        bool added = false;
        for (const ::Blueprints::BlueprintRef& blueprint : _blueprints.All()) {
            if (!blueprint || blueprint->BlueprintType != ::Blueprints::EBlueprintType::Item) continue;
            // A blueprint without levels is dropped before its required level is asked for.
            if (blueprint->Levels.empty() || blueprint->RequiredLevel() != *level) continue;
            // Insert reports whether the id was new; one new id is enough to mark the button after
            // the loop.
            if (opened.Insert(blueprint->Id, EOpenedState::Opened)) added = true;
        }
        if (added)
            ::Ecs::Shared::SharedContextExtensions::SetHudMark(shared, ::Ecs::Shared::EHudOrganizerButton::Blueprints,
                                                               true);
    }
}

ChangeExperienceSetOpenedFiltersSystem::ChangeExperienceSetOpenedFiltersSystem(const OpenedBuildingsSystemNeeds& needs)
    : AReactiveSystem(needs._umpire.CreateCollector(UmpireMatcher::Experience())), Keeps(needs) {}

bool ChangeExperienceSetOpenedFiltersSystem::Filter(UmpireEntity* entity) { return IsPlayerWithExperience(entity); }

// The changed entities only serve as a trigger; the work is driven by the flags in the shared
// record.
void ChangeExperienceSetOpenedFiltersSystem::React(std::vector<UmpireEntity*>&) {
    SharedContext& shared = _shared.Context();
    if (!shared.hasOpenedBuildings()) return;
    if (!shared.hasOpenedFilters()) shared.SetOpenedFilters(::Ecs::Shared::BuildingTypeSet{});
    auto& component = shared.openedBuildings();
    auto& filters = shared.openedFilters().HashSet;
    for (EBuildingType type : Types) {
        if (type == EBuildingType::Furniture) continue;
        // Null means the type was never flagged, which counts the same as a lowered flag.
        const bool* updated = component.Updated.Find(type);
        if (updated == nullptr || !*updated) continue;
        // The mark is taken off first and put back only if an Opened entry of the type is found.
        // With two Defence entries recorded and one still Opened, the tab is marked; with neither
        // Opened, it ends up unmarked.
        filters.Remove(type);
        for (const auto& [id, state] : component.Dictionary.Entries()) {
            if (state != EOpenedState::Opened) continue;
            // A recorded id that the catalogue does not know gives null and cannot mark a tab.
            const BuildingItemEntry* entry = _database.TryFind(id);
            if (entry != nullptr && entry->Type == type) {
                filters.Add(type);
                break;
            }
        }
        // Once lowered, the type is left alone on further experience changes until another entry
        // raises the flag.
        component.Updated.Set(type, false);
    }
}

} // namespace Ecs::Building
