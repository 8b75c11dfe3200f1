#pragma once

#include "persistence/dataservice/IBinarySerializableObject.h"

#include <cstdint>

namespace Saves {

// The time of day of the game world, in whole seconds since midnight.
struct GlobalTimeSave final : Zelk::DataService::IBinarySerializableObject {
    static constexpr const char* Key = "GlobalTime";
    static constexpr std::int32_t CurrentVersion = 1;

    std::int32_t Version = CurrentVersion;
    std::int32_t Time = 0;

    // Whole seconds of a clock time: truncated toward zero. A time that no int32 holds is first taken
    // modulo one day, and a time that is not a number at all stores noon.
    static std::int32_t StoredSeconds(float timestamp);

    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override;
    // The version is read and not looked at.
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override;
};

} // namespace Saves
