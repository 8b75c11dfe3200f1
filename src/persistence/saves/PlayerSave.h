#pragma once

// Least form of the stored player record "Player.SaveData": its leading fields (the version byte,
// the preset and the two locations) in their stored layout, which is all the scene monitor and the
// player loader read, and its drop-box reward lists, which the loader puts back but the bytes do not
// carry yet. The player save completes it; until then nothing writes the record through it.

#include "persistence/dataservice/IBinarySerializableObject.h"
#include "persistence/saves/records/FeatureSubSaves.h"
#include "startup/scenes/keys/LocationId.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Saves {

class PlayerSave final : public Zelk::DataService::IBinarySerializableObject {
public:
    static constexpr const char* Key = "Player.SaveData";
    static constexpr std::uint8_t CurrentVersion = 10;

    std::uint8_t Version = CurrentVersion;
    std::string Preset;
    Plan::LocationId Location;
    Plan::LocationId LastLocation;
    std::vector<GuaranteedDropboxRewardsSave> GuaranteedDropboxRewards;
    std::vector<CountDropboxRewardsSave> CountDropboxRewards;

    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override {
        writer.Put(CurrentVersion);
        writer.Put(std::string_view(Preset));
        writer.Put(std::string_view(Location.ToString()));
        writer.Put(std::string_view(LastLocation.ToString()));
    }

    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override {
        Version = reader.GetByte();
        Preset = reader.GetString();
        Location = Plan::LocationId(reader.GetString());
        LastLocation = Plan::LocationId(reader.GetString());
    }
};

} // namespace Saves
