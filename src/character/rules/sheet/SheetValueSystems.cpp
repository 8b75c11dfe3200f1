/*
 * Copies numbers from an entity's character sheet into components of their own. Each system
 * collects entities on the Character component, lets its Filter drop those it can't serve, and
 * writes one value in React. Durability, magazine and power are written each time, stack size and
 * craft speed only when they have moved. The backpack system alone reaches past the entity, to a
 * container found by the entity's id. The systems share no state, and none reads what another
 * writes.
 */
#include "character/rules/sheet/SheetValueSystems.h"

#include "character/Character.h"
#include "character/rules/Saturate.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/Umpire/UmpireMatcher.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "services/logging/D.h"

#include <cmath>

namespace Ecs::Umpire {

namespace {

// Moves under this are noise of the float sums, not a changed bonus.
constexpr double MinimalChange = 0.001;

// Refers to the live sheet without copying it. The entity must have its Character component, which
// each system's Filter checks before React runs, and the Reference must be set.
const Character& Sheet(const UmpireEntity& entity) { return *entity.character().Reference; }

// Written as "not less than" so that a NaN difference counts as moved. A difference of 0.0005 is
// ignored, one of 0.5 is not.
bool Moved(double sheet, double copy) { return !(std::abs(sheet - copy) < MinimalChange); }

} // namespace

ClothMaxDurabilityModificationSystem::ClothMaxDurabilityModificationSystem(UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::Character())) {}

// The Filter has already dropped entities without this component, so the replace refreshes an
// existing value and never gives a creature a new one.
void ClothMaxDurabilityModificationSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) entity->ReplaceClothMaxDurability(Sheet(*entity).ClothDurability);
}

ToolMaxDurabilityModificationSystem::ToolMaxDurabilityModificationSystem(UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::Character())) {}

void ToolMaxDurabilityModificationSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) entity->ReplaceToolMaxDurability(Sheet(*entity).ToolDurability);
}

WeaponMaxDurabilityModificationSystem::WeaponMaxDurabilityModificationSystem(UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::Character())) {}

void WeaponMaxDurabilityModificationSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) entity->ReplaceWeaponMaxDurability(Sheet(*entity).WeaponDurability);
}

WeaponMaxMagazineModificationSystem::WeaponMaxMagazineModificationSystem(UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::Character())) {}

void WeaponMaxMagazineModificationSystem::React(std::vector<UmpireEntity*>& entities) {
    // The sheet's extra ammo goes in as it stands; no weapon's own magazine is added here.
    for (UmpireEntity* entity : entities) entity->ReplaceWeaponMaxMagazine(Sheet(*entity).AdditionalAmmo);
}

AdditionalStackSizeModificationSystem::AdditionalStackSizeModificationSystem(UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::Character())) {}

void AdditionalStackSizeModificationSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) {
        const float value = Sheet(*entity).AdditionalStackSize;
        // The copy is a whole number: a sheet value of 2.5 leaves 2, and the next pass sees a gap
        // of 0.5 and writes 2 again. A sheet value of 3 against a copy of 3 is skipped.
        if (Moved(value, entity->additionalStackSize().Value))
            entity->ReplaceAdditionalStackSize(SaturatingInt32(value));
    }
}

StationCraftSpeedModificationSystem::StationCraftSpeedModificationSystem(UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::Character())) {}

void StationCraftSpeedModificationSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) {
        const float value = Sheet(*entity).AdditionalStationCraftSpeed;
        // Compared with the last written value, not the last seen one, so small steps add up:
        // three moves of 0.0004 make 0.0012 and are written.
        if (Moved(value, entity->additionalStationCraftSpeed().Value))
            entity->ReplaceAdditionalStationCraftSpeed(value);
    }
}

ChangePlayerBackpackSizeSystem::ChangePlayerBackpackSizeSystem(const ChangePlayerBackpackSizeSystemNeeds& needs,
                                                               UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::Character())), Keeps(needs) {}

namespace {

// The cells of the backpack's pool that hold something.
std::int32_t Occupied(const StorekeeperEntity& backpack) {
    // A backpack without a pool counts as empty, so the sheet's size then applies unchanged.
    if (!backpack.hasCellsPool() || !backpack.cellsPool().Array) return 0;
    std::int32_t occupied = 0;
    for (const auto& cell : *backpack.cellsPool().Array)
        if (!cell->IsEmpty()) ++occupied;
    return occupied;
}

} // namespace

void ChangePlayerBackpackSizeSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) {
        // The Filter asks only for a Character, and the backpack can't be looked up without the
        // owner's id.
        if (!entity->hasId()) continue;
        StorekeeperEntity* backpack = Storekeeper::StorekeeperContextExtension::FindContainer(
            _storekeeper, entity->id().Value, Storekeeper::EContainerType::Backpack);
        if (!backpack) continue;
        std::int32_t size = SaturatingInt32(Sheet(*entity).InventorySlots);
        // The resize packs the goods to the front, and only shown cells are saved: never fewer cells
        // than goods, or some would be lost at the next save (the dog's sheet has no slots without a
        // bag, while a save may hold goods it carried).
        if (const std::int32_t occupied = Occupied(*backpack); size < occupied) {
            D::Warning("[ChangePlayerBackpackSizeSystem]", "The backpack of", entity->id().Value.ToString(), "keeps",
                       occupied, "cells for its goods instead of", size);
            // With 0 slots on the sheet and 3 filled cells, the size becomes 3. Empty cells don't
            // count, so a backpack can still shrink down to its goods.
            size = occupied;
        }
        backpack->ReplaceResize(size);
    }
}

CalculatePlayerPowerSystem::CalculatePlayerPowerSystem(UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::Character())) {}

// The multiplier scales attack alone. Attack 20 x 1.5 + health 100 + defense 6 gives 136, a third
// of that is 45.33, and the power is 46.
void CalculatePlayerPowerSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) {
        const Character& sheet = Sheet(*entity);
        // In float, as the sheet is: 45.33 becomes 46, 45 stays 45.
        const float sum = sheet.Attack * sheet.AttackMultiplier + sheet.HealthMaximum + sheet.Defense;
        entity->ReplacePower(SaturatingInt32(std::ceil(static_cast<double>(sum / 3.0f))));
    }
}

} // namespace Ecs::Umpire
