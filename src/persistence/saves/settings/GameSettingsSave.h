#pragma once

// The player's options as stored under "ApplicationSettings", and as the old JSON record
// "GameSettings" kept them. Notifications are not stored: they are on after every load.

#include "economy/offers/keys/EQuestionnaireRewardState.h"
#include "persistence/dataservice/IBinarySerializableObject.h"
#include "persistence/saves/keys/EFpsSetting.h"
#include "persistence/saves/keys/EGraphicSetting.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>

namespace Saves {

struct GameSettingsSave final : Zelk::DataService::IBinarySerializableObject {
    static constexpr std::int32_t CurrentVersion = 2;

    std::int32_t Version = CurrentVersion;
    bool Sound = false;
    bool Music = false;
    std::int32_t Language = 0;
    Ecs::Shared::EGraphicSetting Graphic = Ecs::Shared::EGraphicSetting::Low;
    Ecs::Shared::EFpsSetting Fps = Ecs::Shared::EFpsSetting::Default;
    Ecs::Shared::EQuestionnaireRewardState Reward = Ecs::Shared::EQuestionnaireRewardState::New;

    // Narrow fields keep their low bits.
    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const override;
    // A newer version is logged and read with this layout.
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader) override;
};

// The old JSON form: the keys "Version", "Sound", "Music", "Language", "Graphic", "Fps" and
// "Reward", enumerations as numbers; a missing key keeps the default.
void to_json(nlohmann::ordered_json& json, const GameSettingsSave& save);
void from_json(const nlohmann::ordered_json& json, GameSettingsSave& save);

} // namespace Saves
