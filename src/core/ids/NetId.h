#pragma once

#include "core/ids/IIdGenerator.h"
#include "persistence/binary/INetSerializable.h"

#include <cstdint>
#include <string>

namespace Gaming {

// A compact 8-bit id with a binary form, printed as "NetId[" and the number and "]".
class NetId : public QuorvelLib::Utils::INetSerializable {
public:
    constexpr NetId() = default;
    constexpr explicit NetId(std::uint8_t value) : _value(value) {}
    NetId(const NetId&) = default;
    NetId& operator=(const NetId&) = default;

    constexpr operator std::uint8_t() const { return _value; }
    std::string ToString() const { return "NetId[" + std::to_string(_value) + "]"; }
    std::size_t Hash() const { return _value; }

    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override { writer.Put(_value); }
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override { _value = reader.GetByte(); }

    friend bool operator==(const NetId& a, const NetId& b) { return a._value == b._value; }

private:
    std::uint8_t _value = 0;
};

// Hands out 100, 101 ... 255, 0, 1 ...; each generator has its own counter.
class NetIdGenerator : public Zelk::IdGenerator::IIdGenerator<NetId> {
public:
    NetId Next() override { return NetId(_index++); }

private:
    std::uint8_t _index = 100;
};

} // namespace Gaming
