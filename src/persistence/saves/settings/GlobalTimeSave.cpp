/*
 * Turns a clock time into whole seconds and stores it as a record of one version byte followed by
 * the time, read back in the same order.
 */
#include "persistence/saves/settings/GlobalTimeSave.h"

#include "persistence/saves/RecordBytes.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Saves {

namespace {

constexpr double SecondsPerDay = 86400.0;
constexpr std::int32_t Noon = 43200;

} // namespace

std::int32_t GlobalTimeSave::StoredSeconds(float timestamp) {
    if (!std::isfinite(timestamp)) return Noon;
    // The remainder keeps the sign: 3e9 stores 19200 and -3e9 stores -19200.
    double seconds = static_cast<double>(timestamp);
    // Below 2^31 every float converts exactly; beyond it the cast would be undefined.
    if (seconds >= 2147483648.0 || seconds < -2147483648.0) seconds = std::fmod(seconds, SecondsPerDay);
    return static_cast<std::int32_t>(std::trunc(seconds));
}

void GlobalTimeSave::Serialize(QuorvelLib::Utils::NetDataWriter& writer) const {
    writer.Put(static_cast<std::uint8_t>(static_cast<std::uint32_t>(Version)));
    writer.Put(Time);
}

void GlobalTimeSave::Deserialize(QuorvelLib::Utils::NetDataReader& reader) {
    ReadRecord("GlobalTimeSave", [&] {
        // Reading goes into a fresh record, so a read that throws never reaches the assignment and
        // this object keeps its old values.
        GlobalTimeSave read;
        read.Version = reader.GetByte();
        read.Time = reader.GetInt();
        *this = std::move(read);
    });
}

} // namespace Saves
