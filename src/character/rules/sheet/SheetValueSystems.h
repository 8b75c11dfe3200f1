#pragma once

// Copies of effective-sheet numbers that rules outside the character rules read from components
// of their own (durability, magazine, stack size, craft speed, backpack size, power), refreshed
// whenever the sheet is set.

#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Umpire {

// Replaced on every sheet change, even with an unchanged value.
class ClothMaxDurabilityModificationSystem final : public ::Ecs::AReactiveSystem<UmpireEntity> {
public:
    explicit ClothMaxDurabilityModificationSystem(UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override { return entity->hasCharacter() && entity->hasClothMaxDurability(); }
    void React(std::vector<UmpireEntity*>& entities) override;
};

class ToolMaxDurabilityModificationSystem final : public ::Ecs::AReactiveSystem<UmpireEntity> {
public:
    explicit ToolMaxDurabilityModificationSystem(UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override { return entity->hasCharacter() && entity->hasToolMaxDurability(); }
    void React(std::vector<UmpireEntity*>& entities) override;
};

class WeaponMaxDurabilityModificationSystem final : public ::Ecs::AReactiveSystem<UmpireEntity> {
public:
    explicit WeaponMaxDurabilityModificationSystem(UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override { return entity->hasCharacter() && entity->hasWeaponMaxDurability(); }
    void React(std::vector<UmpireEntity*>& entities) override;
};

class WeaponMaxMagazineModificationSystem final : public ::Ecs::AReactiveSystem<UmpireEntity> {
public:
    explicit WeaponMaxMagazineModificationSystem(UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override { return entity->hasCharacter() && entity->hasWeaponMaxMagazine(); }
    void React(std::vector<UmpireEntity*>& entities) override;
};

// Replaced only when the sheet moved 0.001 or more from the integer copy, with the sheet value
// truncated (saturated at the 32-bit limits), so a fractional bonus replaces it on every change.
class AdditionalStackSizeModificationSystem final : public ::Ecs::AReactiveSystem<UmpireEntity> {
public:
    explicit AdditionalStackSizeModificationSystem(UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override { return entity->hasCharacter() && entity->hasAdditionalStackSize(); }
    void React(std::vector<UmpireEntity*>& entities) override;
};

// Replaced only when the sheet moved 0.001 or more from the copy.
class StationCraftSpeedModificationSystem final : public ::Ecs::AReactiveSystem<UmpireEntity> {
public:
    explicit StationCraftSpeedModificationSystem(UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override {
        return entity->hasCharacter() && entity->hasAdditionalStationCraftSpeed();
    }
    void React(std::vector<UmpireEntity*>& entities) override;
};

// What ChangePlayerBackpackSizeSystem keeps.
struct ChangePlayerBackpackSizeSystemNeeds {
    StorekeeperContext& _storekeeper;
};

// Resizes the creature's backpack to the sheet's inventory slots, truncated; a creature without a
// backpack is left alone. Never to fewer cells than its pool holds goods in, logged.
class ChangePlayerBackpackSizeSystem final : public ::Ecs::AReactiveSystem<UmpireEntity>,
                                             private Platform::Di::Keeps<ChangePlayerBackpackSizeSystemNeeds> {
public:
    ChangePlayerBackpackSizeSystem(const ChangePlayerBackpackSizeSystemNeeds& needs, UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override { return entity->hasCharacter(); }
    void React(std::vector<UmpireEntity*>& entities) override;
};

// The player's power: the smallest integer not below (attack x multiplier + maximum health +
// defense) / 3, saturated at the 32-bit limits.
class CalculatePlayerPowerSystem final : public ::Ecs::AReactiveSystem<UmpireEntity> {
public:
    explicit CalculatePlayerPowerSystem(UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override { return entity->hasCharacter() && entity->isPlayer(); }
    void React(std::vector<UmpireEntity*>& entities) override;
};

} // namespace Ecs::Umpire
