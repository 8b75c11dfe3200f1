#pragma once

// The backpack the player lost at death, left where it happened: record "PlayerCorpse", at most
// one at a time. The backpack itself is entry 0, then what it held.

#include "persistence/saves/keys/ItemSaveEntry.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Saves {

struct CorpseSave {
    static constexpr const char* Key = "PlayerCorpse";

    struct Vector {
        float x = 0;
        float y = 0;
        float z = 0;
        bool operator==(const Vector&) const = default;
    };

    std::string Map;    // the location scene of the death
    Vector Position;    // where the player died
    std::string Parent; // the name of the structure the player stood in
    std::vector<ItemSaveEntry> Items;
    std::int64_t Timestamp = 0; // Unix seconds of the death

    // "Loot in [map]:[(x, y, z)], parent:[name], items:count", the position with two decimals.
    std::string ToString() const;
    bool operator==(const CorpseSave&) const = default;
};

void to_json(nlohmann::ordered_json& json, const CorpseSave& save);
void from_json(const nlohmann::ordered_json& json, CorpseSave& save);

} // namespace Saves
