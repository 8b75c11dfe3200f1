#pragma once

#include "core/ids/IIdGenerator.h"
#include "persistence/binary/NetDataReader.h"
#include "persistence/binary/NetDataWriter.h"

#include <cstdint>
#include <string>

namespace Gaming {

// A compact 16-bit id with a binary form, printed as "Map" and the number.
class MapId {
public:
    constexpr MapId() = default;
    constexpr explicit MapId(std::int16_t value) : _value(value) {}

    constexpr operator std::int16_t() const { return _value; }
    std::string ToString() const { return "Map" + std::to_string(_value); }
    std::size_t Hash() const { return static_cast<std::size_t>(static_cast<std::int64_t>(_value)); }

    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const { writer.Put(_value); }
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) { _value = reader.GetShort(); }

    friend constexpr bool operator==(const MapId&, const MapId&) = default;

private:
    std::int16_t _value = 0;
};

// Hands out 10, 11, 12 ... with 16-bit arithmetic; each generator has its own counter.
class MapIdGenerator : public Zelk::IdGenerator::IIdGenerator<MapId> {
public:
    MapId Next() override {
        const MapId id(_index);
        _index = static_cast<std::int16_t>(static_cast<std::uint16_t>(_index) + 1u);
        return id;
    }

private:
    std::int16_t _index = 10;
};

} // namespace Gaming
