/*
 * Turns a parsed JSON document into reward lists and looks a list up by its id. Read checks and
 * converts in a single pass and throws at the first fault, so a caller gets a complete table or
 * none. Lists and rewards keep the document's order, so the data alone decides which list comes
 * first. Unique ids, positive counts and finite times hold for what Read returns; a
 * default-constructed table is empty, and its public vector can be changed without these checks.
 */
#pragma once

// The play-time reward table: the reward lists, of which the first is the one every new player gets.

#include "economy/offers/keys/PlayTimeReward/PlayTimeRewardEntry.h"
#include "platform/core/Exception.h"
#include "services/databases/ContentTable.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Ui::PlayTimeReward {

struct PlayTimeRewardsEntry {
    std::string ListId;
    // May be empty: Read wants a "Rewards" array but sets no least length for it.
    std::vector<PlayTimeRewardEntry> Rewards;
};

class PlayTimeRewardsDatabase {
public:
    static constexpr std::string_view FileName = "play_time_rewards.json";

    std::vector<PlayTimeRewardsEntry> PlayTimeRewards;

    // The first list of that id (ordinal comparison); none when no list has it. The game itself
    // starts every player on the first list.
    const PlayTimeRewardsEntry* Find(std::string_view listId) const {
        const auto found = std::find_if(PlayTimeRewards.begin(), PlayTimeRewards.end(),
                                        [listId](const PlayTimeRewardsEntry& entry) { return entry.ListId == listId; });
        // Points into PlayTimeRewards, so the result is valid only until that vector is changed or
        // the table is destroyed.
        return found == PlayTimeRewards.end() ? nullptr : &*found;
    }

    // {"PlayTimeRewards": [{"ListId", "Rewards": [{"PlayTime", "ItemId", "ItemCount"}]}]}, at least
    // one list with an id. Throws Platform::DataException naming the file and the place of a fault.
    static std::shared_ptr<PlayTimeRewardsDatabase> Read(const nlohmann::json& document, const std::string& fileName) {
        // Always throws, so the code after a refuse call may rely on the condition just checked.
        const auto refuse = [&fileName](const std::string& where, const std::string& why) {
            throw Platform::DataException(fileName + ": " + where + ": " + why);
        };
        const auto lists = document.is_object() ? document.find("PlayTimeRewards") : document.end();
        // The order of the tests matters: the iterator may be dereferenced only once it is known
        // not to be the end.
        if (!document.is_object() || lists == document.end() || !lists->is_array() || lists->empty())
            refuse("\"PlayTimeRewards\"", "expected a list of at least one reward list");
        auto database = std::make_shared<PlayTimeRewardsDatabase>();
        // A look-up takes the first list of an id: a second one would never be given.
        std::unordered_map<std::string, std::size_t> firstListOfId;
        for (std::size_t i = 0; i < lists->size(); ++i) {
            const nlohmann::json& list = (*lists)[i];
            const std::string where = "list [" + std::to_string(i) + "]";
            // Presence is tested before each read because operator[] on a const JSON object must
            // not be given a missing key.
            if (!list.is_object() || !list.contains("ListId") || !list["ListId"].is_string() ||
                list["ListId"].get_ref<const std::string&>().empty())
                refuse(where, "expected an object with a \"ListId\" text");
            // For a missing key, value() hands Found a null instead of throwing, so the message
            // covers both an absent and a mistyped field.
            if (!list.contains("Rewards") || !list["Rewards"].is_array())
                refuse(where, "expected a \"Rewards\" list, found " +
                                  ::Databases::Content::Found(list.value("Rewards", nlohmann::json())));
            PlayTimeRewardsEntry entry{list["ListId"].get<std::string>(), {}};
            // try_emplace leaves an existing index alone, so the message can name the earlier
            // list: with the same id in lists 0 and 2, the fault is placed at list [2] and "first
            // in list [0]".
            if (const auto [first, added] = firstListOfId.try_emplace(entry.ListId, i); !added)
                refuse(where + ", field \"ListId\"", "duplicate id \"" + entry.ListId + "\"" + ", first in list [" +
                                                         std::to_string(first->second) + "]");
            for (std::size_t r = 0; r < list["Rewards"].size(); ++r) {
                const nlohmann::json& reward = list["Rewards"][r];
                const std::string at = where + ", reward [" + std::to_string(r) + "]";
                // A count written as 2.0 is refused here, since is_number_integer looks at how the
                // number is stored and not at its value.
                if (!reward.is_object() || !reward.contains("PlayTime") || !reward["PlayTime"].is_number() ||
                    !reward.contains("ItemId") || !reward["ItemId"].is_string() || !reward.contains("ItemCount") ||
                    !reward["ItemCount"].is_number_integer())
                    refuse(at, "expected \"PlayTime\" (number), \"ItemId\" (text) and \"ItemCount\" (whole number)");
                const double playTime = reward["PlayTime"].get<double>();
                // An unsigned value above the signed 64-bit range wraps to a negative one, such as
                // 18446744073709551615 to -1, and is then refused by the lower bound below.
                const std::int64_t count = reward["ItemCount"].get<std::int64_t>();
                // Written as a negated comparison so that NaN is refused too. The upper bound
                // keeps the cast to float below within range.
                if (!(playTime >= 0.0) || playTime > std::numeric_limits<float>::max())
                    refuse(at, "\"PlayTime\" must be 0 or more");
                if (count < 1 || count > std::numeric_limits<std::int32_t>::max())
                    refuse(at, "\"ItemCount\" must be a positive 32-bit number");
                entry.Rewards.push_back({static_cast<float>(playTime),
                                         Zelk::Storekeeper::ItemId(reward["ItemId"].get<std::string>()),
                                         static_cast<std::int32_t>(count)});
            }
            // The entry can be moved away because firstListOfId holds its own copy of the id.
            database->PlayTimeRewards.push_back(std::move(entry));
        }
        return database;
    }
};

} // namespace Ui::PlayTimeReward
