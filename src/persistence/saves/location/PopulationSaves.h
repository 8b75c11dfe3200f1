#pragma once

#include "persistence/dataservice/IBinarySerializableObject.h"

#include <cstdint>
#include <string>

// Least forms of the NPC counters and the placed buildings of a location record: their layouts,
// which the record depends on; the NPC population and base building fill and read them.
namespace Saves {

// The NPCs of one spawn group: how many at most, how many spawns are left, and their team.
struct NpcSave : Zelk::DataService::IBinarySerializableObject {
    std::uint8_t Version = 1;
    std::string Group;
    std::string Id;
    std::int16_t Max = 0;
    std::int16_t Available = 0;
    std::int32_t Team = 0;

    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override;
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override;
};

// One building placed on the location.
struct BuildingSave : Zelk::DataService::IBinarySerializableObject {
    std::string Id;
    std::string Name;
    float X = 0;
    float Y = 0;
    float Z = 0;
    float Angle = 0;
    bool IsBuiltin = false;
    bool IsAdditional = false;

    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override;
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override;
};

} // namespace Saves
