/*
 * Turns the NPC counters and placed buildings of a location into bytes and back. Each Deserialize
 * must take the fields in the order and widths its Serialize put them, since nothing in the bytes
 * names a field. Reading fills a local record and moves it over this one as the last step, so a
 * refused read leaves the old values.
 */
#include "persistence/saves/location/PopulationSaves.h"

#include "persistence/saves/RecordBytes.h"

namespace Saves {

using QuorvelLib::Utils::NetDataReader;
using QuorvelLib::Utils::NetDataWriter;

void NpcSave::Serialize(NetDataWriter& writer) const {
    writer.Put(Version);
    writer.Put(std::string_view{Group});
    writer.Put(std::string_view{Id});
    writer.Put(Max);
    writer.Put(Available);
    writer.Put(Team);
}

// The version byte is kept as read and goes out again with the next Serialize; it does not choose
// a layout here.
void NpcSave::Deserialize(NetDataReader& reader) {
    ReadRecord("NpcSave", [&] {
        NpcSave read;
        read.Version = reader.GetByte();
        read.Group = reader.GetString();
        read.Id = reader.GetString();
        read.Max = reader.GetShort();
        read.Available = reader.GetShort();
        read.Team = reader.GetInt();
        *this = std::move(read);
    });
}

void BuildingSave::Serialize(NetDataWriter& writer) const {
    writer.Put(std::string_view{Id});
    writer.Put(std::string_view{Name});
    writer.Put(X);
    writer.Put(Y);
    writer.Put(Z);
    writer.Put(Angle);
    writer.Put(IsBuiltin);
    writer.Put(IsAdditional);
}

void BuildingSave::Deserialize(NetDataReader& reader) {
    ReadRecord("BuildingSave", [&] {
        BuildingSave read;
        read.Id = reader.GetString();
        read.Name = reader.GetString();
        read.X = reader.GetFloat();
        read.Y = reader.GetFloat();
        read.Z = reader.GetFloat();
        read.Angle = reader.GetFloat();
        read.IsBuiltin = reader.GetBool();
        read.IsAdditional = reader.GetBool();
        // The floats are checked before the move below, so a NaN or infinite coordinate or angle
        // does not reach the record.
        RequireFinite(read.X, "BuildingSave", "X");
        RequireFinite(read.Y, "BuildingSave", "Y");
        RequireFinite(read.Z, "BuildingSave", "Z");
        RequireFinite(read.Angle, "BuildingSave", "Angle");
        *this = std::move(read);
    });
}

} // namespace Saves
