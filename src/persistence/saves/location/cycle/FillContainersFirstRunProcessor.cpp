/*
 * Waits until a player entity exists, then goes through the location's container preset and rolls
 * its items into the matching container entities. Build starts the wait as a task, Fill picks the
 * preset and the character sheet, FillContainer draws whether an item appears, and Quantity
 * decides how many. The draws share one random source, so adding or reordering a draw changes the
 * results that follow it.
 */
#include "persistence/saves/location/cycle/FillContainersFirstRunProcessor.h"

#include "character/Character.h"
#include "core/tasks/TaskExtensions.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/storekeeper/IStackManipulators.h"
#include "platform/core/Random.h"
#include "platform/tasks/Scheduler.h"
#include "services/logging/D.h"
#include "world/structures/plan/PresetProviders.h"

#include <algorithm>
#include <limits>
#include <string>

namespace Saves {

using Ecs::Storekeeper::EContainerType;

namespace {

// A chance drawn just at its edge still passes.
constexpr float ProbabilityTolerance = 0.0001f;

} // namespace

void FillContainersFirstRunProcessor::Build() {
    Platform::Tasks::Task<> fill = FillWhenPlayerExists();
    // Only a fill still waiting needs the lifetime token; a finished one has nothing left to
    // cancel.
    if (!fill.IsDone()) fill.Own(_lifetime.Token());
    Zelk::Extensions::TaskExtensions::HandleExceptions(std::move(fill));
}

Platform::Tasks::Task<> FillContainersFirstRunProcessor::FillWhenPlayerExists() {
    while (_umpire.playerEntity() == nullptr) co_await _scheduler.WaitForFrames(1, _lifetime.Token());
    // Fill dereferences the player entity without a check, so it may run only after this loop has
    // seen one.
    Fill();
}

void FillContainersFirstRunProcessor::Fill() {
    const Plan::LocationContainersDatabase::Preset* preset = _presets.GetLocationContainerPreset();
    if (preset == nullptr) return;
    UmpireEntity& player = *_umpire.playerEntity();
    static const Ecs::Umpire::Character FreshSheet;
    const Ecs::Umpire::Character* sheet =
        player.hasCharacter() && player.character().Reference ? player.character().Reference.get() : nullptr;
    if (sheet == nullptr) {
        // Without a sheet the player has no luck: the counts follow the plain rules.
        D::Error("[FillContainersFirstRunProcessor] The player has no character sheet; containers are filled without "
                 "its luck");
        sheet = &FreshSheet;
    }
    for (const Plan::LocationContainersDatabase::Container& row : preset->Containers) {
        // Preset rows are matched to entities by name; a row with no entity in the scene is
        // skipped and the others still fill.
        StorekeeperEntity* container = GetEntityWithName(_storekeeper, row.Id);
        if (container == nullptr) continue;
        FillContainer(*container, row, *sheet);
    }
}

void FillContainersFirstRunProcessor::FillContainer(StorekeeperEntity& container,
                                                    const Plan::LocationContainersDatabase::Container& row,
                                                    const Ecs::Umpire::Character& sheet) {
    if (row.Items.empty()) return;
    if (!container.hasContainer()) return;
    // A container without a type counts as None, which sends Quantity to its evenly drawn range.
    const EContainerType type = container.hasContainerType() ? container.containerType().Value : EContainerType::None;
    bool put = false;
    for (const Plan::LocationContainersDatabase::Item& item : row.Items) {
        const float r = _random.Value();
        // With a probability of 0.5, a draw of 0.50005 still adds the item, since 0.49995 is not
        // above 0.5, while a draw of 0.6 skips it.
        if (item.Probability < r - ProbabilityTolerance) continue;
        // An item that passed its chance gives at least one piece, even where the preset's minimum
        // is 0.
        const std::int32_t quantity = std::max(Quantity(item, type, sheet), 1);
        if (_stacks.Put(container.container().Id, item.Id, quantity)) {
            put = true;
        } else {
            D::Warning("[FillContainersFirstRunProcessor] " + std::to_string(quantity) + " " + item.Id.Value() +
                       " did not fit into " + row.Id);
        }
    }
    // The container is flagged once after all items, and not at all when nothing was put in.
    if (put) container.isChanged(true);
}

std::int32_t FillContainersFirstRunProcessor::Quantity(const Plan::LocationContainersDatabase::Item& item,
                                                       EContainerType type, const Ecs::Umpire::Character& sheet) {
    // Full fortune gives the maximum for every container type and uses up no random draw.
    if (sheet.Fortune >= 1.0f) return item.Max;
    switch (type) {
    case EContainerType::Resource:
        // The count is one of the two ends, never between: with Min 2, Max 8 and a chance of 0.25,
        // a draw of 0.1 gives 8 and a draw of 0.7 gives 2.
        return _random.Value() < sheet.MaxResourcesChance ? item.Max : item.Min;
    case EContainerType::Loot:
        return _random.Value() < sheet.MaxFreeLootChance ? item.Max : item.Min;
    default:
        // Inclusive of Max, without overflowing at the top of the range.
        return item.Max < std::numeric_limits<std::int32_t>::max() ? _random.Range(item.Min, item.Max + 1)
                                                                   : _random.Range(item.Min, item.Max);
    }
}

} // namespace Saves
