#pragma once

#include "persistence/binary/NetDataReader.h"
#include "persistence/binary/NetDataWriter.h"
#include "world/stations/keys/BlueprintId.h"

#include <string_view>

namespace Stations {

// One craft order of a station's queue. Its end is Timestamp + the recipe's Duration -
// BoostedDuration. Stored as the blueprint id (a string with a 32-bit byte count), the two doubles
// and the flag as one byte, in field order.
struct BlueprintQueueElement {
    ::Blueprints::BlueprintId Blueprint{};
    double Timestamp{};       // start of the order, Unix seconds of the game clock
    double BoostedDuration{}; // seconds taken off the recipe's duration
    bool IsComplete{};

    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const {
        writer.Put(std::string_view{Blueprint.Value()});
        writer.Put(Timestamp);
        writer.Put(BoostedDuration);
        writer.Put(IsComplete);
    }
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) {
        Blueprint = ::Blueprints::BlueprintId(reader.GetString());
        Timestamp = reader.GetDouble();
        BoostedDuration = reader.GetDouble();
        IsComplete = reader.GetBool();
    }
};

} // namespace Stations
