#pragma once

// The crates in the player's slots as stored under "LootboxSave". Not the chest's own record of a
// location (Saves::LootboxSave): this one is the project's slots.

#include "ui/framework/styles/keys/ELootCrateState.h"
#include "world/stations/keys/Ingredient.h"
#include "world/structures/keys/Lootbox/LootCrateId.h"

#include <nlohmann/json.hpp>

#include <vector>

namespace Ecs::Lootbox {

struct LootboxSaveEntry {
    LootCrateId Id;
    Ui::Styles::ELootCrateState State = Ui::Styles::ELootCrateState::Empty;
    // The end of the running opening; -1 when the slot had none.
    double Timestamp = -1.0;
    std::vector<Blueprints::Ingredient> Items;
};

struct LootboxSave {
    static constexpr const char* Key = "LootboxSave";
    std::vector<LootboxSaveEntry> List;
};

// Field names as keys in field order; the id as its text, the state as its integer. Reading keeps
// the default of a missing key and refuses, with Platform::DataException, a value of the wrong kind
// or a state outside the enumeration.
void to_json(nlohmann::ordered_json& json, const LootboxSaveEntry& entry);
void from_json(const nlohmann::ordered_json& json, LootboxSaveEntry& entry);
void to_json(nlohmann::ordered_json& json, const LootboxSave& save);
void from_json(const nlohmann::ordered_json& json, LootboxSave& save);

} // namespace Ecs::Lootbox
