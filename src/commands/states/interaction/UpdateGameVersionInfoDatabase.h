#pragma once

// The update information table, so far only its end-of-content reward: the coins given once per
// content version to the player who has played through everything there is.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Ui::UpdateGameVersionInfo {

struct CompleteGameReward {
    // The content version the reward belongs to; it names the counter "GameCompleteReward.{0}".
    std::int32_t Version = 0;
    // Coins.
    std::int32_t Reward = 0;
};

class UpdateGameVersionInfoDatabase final {
public:
    static constexpr std::string_view FileName = "update_game_version_info.json";

    ::Ui::UpdateGameVersionInfo::CompleteGameReward CompleteGameReward;

    // {"CompleteGameReward": {"Version", "Reward"}}; a missing or unknown field, or a reward below
    // zero, throws a data error naming the file and the field.
    static std::shared_ptr<UpdateGameVersionInfoDatabase> Read(const nlohmann::json& document,
                                                               const std::string& fileName);
    static std::shared_ptr<UpdateGameVersionInfoDatabase> Load(const std::filesystem::path& file);
};

} // namespace Ui::UpdateGameVersionInfo
