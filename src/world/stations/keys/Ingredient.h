#pragma once

#include "items/storekeeper/ItemId.h"
#include "persistence/binary/NetDataReader.h"
#include "persistence/binary/NetDataWriter.h"
#include "services/logging/D.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace Blueprints {

namespace Detail {

// The stored form holds 0..65535. A quantity outside it is written at the nearest end and logged
// with its item, never wrapped: 70,000 would read back as 4,464.
inline std::uint16_t StoredQuantity(std::int32_t quantity, const std::string& item, std::string_view field) {
    if (quantity >= 0 && quantity <= UINT16_MAX) return static_cast<std::uint16_t>(quantity);
    const std::uint16_t stored = quantity < 0 ? std::uint16_t{0} : std::uint16_t{UINT16_MAX};
    D::Error("[Ingredient] " + std::string(field) + " " + std::to_string(quantity) + " of \"" + item +
             "\" is out of 0..65535; " + std::to_string(stored) + " is saved");
    return stored;
}

} // namespace Detail

// An item and a quantity of it. Stored as the item id (a string with a 32-bit byte count) and the
// quantity as an unsigned 16-bit number.
struct Ingredient {
    ::Zelk::Storekeeper::ItemId Item{};
    std::int32_t Quantity{};

    std::pair<std::string, std::int32_t> Get() const { return {Item.Value(), Quantity}; }

    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const {
        writer.Put(std::string_view{Item.Value()});
        writer.Put(Detail::StoredQuantity(Quantity, Item.Value(), "Quantity"));
    }
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) {
        Item = ::Zelk::Storekeeper::ItemId(reader.GetString());
        Quantity = reader.GetUShort();
    }
};

// A result row: crafting always gives Quantity, the least of the range; Max is shown only.
struct RangeIngredient : Ingredient {
    std::int32_t Max{};

    std::int32_t Min() const { return Quantity; }

    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const {
        Ingredient::Serialize(writer);
        writer.Put(Detail::StoredQuantity(Max, Item.Value(), "Max"));
    }
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) {
        Ingredient::Deserialize(reader);
        Max = reader.GetUShort();
    }
};

} // namespace Blueprints
