#pragma once

// The update information table: the news of each application version, shown once after updating
// to it, and the end-of-content reward, the coins given once per content version to the player who
// has played through everything there is.

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ui::UpdateGameVersionInfo {

struct CompleteGameReward {
    // The content version the reward belongs to; it names the counter "GameCompleteReward.{0}".
    std::int32_t Version = 0;
    // Coins.
    std::int32_t Reward = 0;
};

// The news of one application version.
struct UpdateGameVersionInfoEntry {
    // One item of the news: its title, icon and the lines under it (text keys).
    struct ItemEntry {
        std::string Header;
        std::string IconId;
        std::vector<std::string> Values;

        friend bool operator==(const ItemEntry&, const ItemEntry&) = default;
    };

    // The application version the news is for, compared exactly.
    std::string Version;
    // The text key of the window's title.
    std::string Header;
    std::vector<ItemEntry> Descriptions;

    friend bool operator==(const UpdateGameVersionInfoEntry&, const UpdateGameVersionInfoEntry&) = default;
};

class UpdateGameVersionInfoDatabase final {
public:
    static constexpr std::string_view FileName = "update_game_version_info.json";

    ::Ui::UpdateGameVersionInfo::CompleteGameReward CompleteGameReward;
    // The news, one entry per version, in table order.
    std::vector<UpdateGameVersionInfoEntry> All;

    // The first entry of that version; none when the table has none.
    const UpdateGameVersionInfoEntry* Get(std::string_view version) const;
    bool Has(std::string_view version) const { return Get(version) != nullptr; }

    // {"CompleteGameReward": {"Version", "Reward"}, "All"?: [{"Version", "Header", "Descriptions"?:
    // [{"Header", "IconId", "Values"?: [text key]}]}]}; a missing or unknown field, a reward below
    // zero or an entry without a version throws a data error naming the file and the field.
    static std::shared_ptr<UpdateGameVersionInfoDatabase> Read(const nlohmann::json& document,
                                                               const std::string& fileName);
    static std::shared_ptr<UpdateGameVersionInfoDatabase> Load(const std::filesystem::path& file);
};

} // namespace Ui::UpdateGameVersionInfo
