/*
 * Converts the player's options to and from two forms, a binary record and a JSON object. The
 * binary form carries no field names, so Serialize and Deserialize must handle the same fields in
 * the same order and widths; the JSON form finds fields by key. Both readers fill a local record
 * and assign it at the end, so an exception on the way leaves the target's old options in place.
 */
#include "persistence/saves/settings/GameSettingsSave.h"

#include "persistence/saves/JsonFields.h"
#include "persistence/saves/RecordBytes.h"
#include "services/logging/D.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Saves {

using QuorvelLib::Utils::NetDataReader;
using QuorvelLib::Utils::NetDataWriter;

namespace {

constexpr std::string_view RecordName = "GameSettingsSave";

// Converts through unsigned to keep the low eight bits: 258 becomes 2 and -1 becomes 255.
std::uint8_t LowByte(std::int32_t value) { return static_cast<std::uint8_t>(static_cast<std::uint32_t>(value)); }

} // namespace

void GameSettingsSave::Serialize(NetDataWriter& writer) const {
    writer.Put(LowByte(Version));
    writer.Put(Sound);
    writer.Put(Music);
    // Two bytes, matching GetUShort on reading. Values from 0 to 65535 come back unchanged; 65537
    // comes back as 1 and -1 as 65535.
    writer.Put(static_cast<std::uint16_t>(static_cast<std::uint32_t>(Language)));
    writer.Put(LowByte(static_cast<std::int32_t>(Graphic)));
    writer.Put(LowByte(static_cast<std::int32_t>(Fps)));
    writer.Put(LowByte(static_cast<std::int32_t>(Reward)));
}

void GameSettingsSave::Deserialize(NetDataReader& reader) {
    ReadRecord(RecordName, [&] {
        GameSettingsSave read;
        read.Version = reader.GetByte();
        // With CurrentVersion 2, a stored 3 is logged and a stored 1 is not; both are read on with
        // the fields below. The stored number stays in Version, so writing this object again
        // writes that number, not CurrentVersion.
        if (read.Version > CurrentVersion) D::Error("[SettingsSaveProcessor.ReadingError]");
        read.Sound = reader.GetBool();
        read.Music = reader.GetBool();
        read.Language = reader.GetUShort();
        read.Graphic = static_cast<Ecs::Shared::EGraphicSetting>(reader.GetByte());
        read.Fps = static_cast<Ecs::Shared::EFpsSetting>(reader.GetByte());
        read.Reward = static_cast<Ecs::Shared::EQuestionnaireRewardState>(reader.GetByte());
        // A cast from a byte accepts numbers that name no member, so these checks must come before
        // the record is assigned. The highest member is passed as the bound; a member added after
        // it needs the bound moved.
        RequireEnum(read.Graphic, Ecs::Shared::EGraphicSetting::High, RecordName, "Graphic");
        RequireEnum(read.Reward, Ecs::Shared::EQuestionnaireRewardState::Rewarded, RecordName, "Reward");
        *this = std::move(read);
    });
}

void to_json(nlohmann::ordered_json& json, const GameSettingsSave& save) {
    // An ordered object keeps the keys in the order listed here. Enumerations are cast to
    // integers, the form from_json reads back.
    json = nlohmann::ordered_json{{"Version", save.Version},
                                  {"Sound", save.Sound},
                                  {"Music", save.Music},
                                  {"Language", save.Language},
                                  {"Graphic", static_cast<std::int32_t>(save.Graphic)},
                                  {"Fps", static_cast<std::int32_t>(save.Fps)},
                                  {"Reward", static_cast<std::int32_t>(save.Reward)}};
}

void from_json(const nlohmann::ordered_json& json, GameSettingsSave& save) {
    using namespace JsonFields;
    if (!json.is_object()) Refuse("GameSettings", "", "is not an object");
    GameSettingsSave read;
    // One helper for integers and enumerations: the type of target is deduced, its reference
    // removed, and the number read is cast to it. A missing key leaves the default of the new
    // record.
    const auto integer = [&](std::string_view field, auto& target) {
        ReadField(json, field, [&](const Json& value) {
            target = static_cast<std::remove_reference_t<decltype(target)>>(Int(value, "GameSettings", field));
        });
    };
    integer("Version", read.Version);
    ReadField(json, "Sound", [&](const Json& value) { read.Sound = Bool(value, "GameSettings", "Sound"); });
    ReadField(json, "Music", [&](const Json& value) { read.Music = Bool(value, "GameSettings", "Music"); });
    integer("Language", read.Language);
    integer("Graphic", read.Graphic);
    integer("Fps", read.Fps);
    integer("Reward", read.Reward);
    save = std::move(read);
}

} // namespace Saves
