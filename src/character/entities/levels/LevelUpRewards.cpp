/*
 * Turns the JSON array of level-up rewards into typed entries and registers each one under its id.
 * Read walks entries, their reward rows and the items of each row, and small helpers fetch and
 * check one field at a time. A location text grows along the way, so the first fault throws with
 * the exact place in its message. The public constructor and From both end in the same private
 * constructor, which reads everything before it registers anything.
 */
#include "character/entities/levels/LevelUpRewards.h"

#include "platform/core/Exception.h"

#include <limits>
#include <string_view>
#include <utility>

namespace Ecs::Umpire {

namespace {

// Builds texts such as: Level-up rewards entry 0 "Player" row 1 item 0: "Quantity" is not a whole
// number.
[[noreturn]] void Fault(const std::string& where, std::string_view what) {
    throw Platform::DataException("Level-up rewards " + where + ": " + std::string(what));
}

// The result refers into the given row, so that JSON must outlive its use.
const nlohmann::json& Field(const nlohmann::json& row, const char* name, const std::string& where) {
    const auto found = row.find(name);
    if (found == row.end()) Fault(where, std::string("has no \"") + name + "\"");
    return *found;
}

// Only integer storage passes: a JSON 5 is read, while 5.0 is held as a float and rejected.
std::int32_t Int32(const nlohmann::json& row, const char* name, const std::string& where) {
    const nlohmann::json& value = Field(row, name, where);
    if (!value.is_number_integer()) Fault(where, std::string("\"") + name + "\" is not a whole number");
    // Read wide and range-checked, so an out-of-range number never wraps into a level.
    if (value.is_number_unsigned()) {
        // The parser stores non-negative integers unsigned. 3000000000 stops here; narrowed
        // directly to 32 bits it would become -1294967296.
        if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
            Fault(where, std::string("\"") + name + "\" is out of range");
    } else {
        const auto wide = value.get<std::int64_t>();
        if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max())
            Fault(where, std::string("\"") + name + "\" is out of range");
    }
    return static_cast<std::int32_t>(value.get<std::int64_t>());
}

const nlohmann::json& Array(const nlohmann::json& row, const char* name, const std::string& where) {
    const nlohmann::json& value = Field(row, name, where);
    if (!value.is_array()) Fault(where, std::string("\"") + name + "\" is not an array");
    return value;
}

LevelUpRewardEntry ReadRow(const nlohmann::json& row, const std::string& where) {
    if (!row.is_object()) Fault(where, "is not an object");
    LevelUpRewardEntry entry;
    entry.Level = Int32(row, "Level", where);
    entry.Coins = Int32(row, "Coins", where);
    const nlohmann::json& items = Array(row, "Items", where);
    entry.Items.reserve(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string itemWhere = where + " item " + std::to_string(i);
        const nlohmann::json& item = items[i];
        if (!item.is_object()) Fault(itemWhere, "is not an object");
        const nlohmann::json& id = Field(item, "Item", itemWhere);
        if (!id.is_string() || id.get_ref<const std::string&>().empty()) Fault(itemWhere, "\"Item\" is not an item id");
        entry.Items.push_back({::Zelk::Storekeeper::ItemId(id.get<std::string>()), Int32(item, "Quantity", itemWhere)});
    }
    return entry;
}

} // namespace

// Scans in stored order, so rows need no sorting. The returned reference points into Rewards and
// lasts no longer than the entry's unchanged vector.
const LevelUpRewardEntry& LevelUpRewardsTypes::Entry::GetRewards(std::int32_t level) const {
    for (const LevelUpRewardEntry& row : Rewards)
        if (row.Level == level) return row;
    throw Platform::Exception("This level[" + std::to_string(level) + "] does not exist");
}

LevelUpRewards::Data LevelUpRewards::Read(const nlohmann::json& all) {
    if (!all.is_array()) Fault("table", "is not an array");
    Data data;
    data.All.reserve(all.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        const nlohmann::json& row = all[i];
        std::string where = "entry " + std::to_string(i);
        if (!row.is_object()) Fault(where, "is not an object");
        const nlohmann::json& id = Field(row, "Id", where);
        if (!id.is_string() || id.get_ref<const std::string&>().empty()) Fault(where, "\"Id\" is not a text");
        Entry entry;
        // From here on faults can name the id; earlier ones have only the index, since the id
        // itself was not yet known to be valid.
        entry.Id = id.get<std::string>();
        where += " \"" + entry.Id + "\"";
        const nlohmann::json& rewards = Array(row, "Rewards", where);
        entry.Rewards.reserve(rewards.size());
        for (std::size_t r = 0; r < rewards.size(); ++r)
            entry.Rewards.push_back(ReadRow(rewards[r], where + " row " + std::to_string(r)));
        data.All.push_back(std::move(entry));
    }
    return data;
}

LevelUpRewards::LevelUpRewards(CharacterDatabase& characters)
    : LevelUpRewards(FromArray{}, characters.LevelUpRewards()) {}

// The Data sits on the heap and is const, so its vector cannot grow and move the entries whose
// addresses are registered below.
LevelUpRewards::LevelUpRewards(FromArray, const nlohmann::json& all)
    : ADatabase("Ecs.Umpire.LevelUpRewards"), _data(std::make_unique<const Data>(Read(all))) {
    // The entries stay where they are, so the table can hand out pointers to them.
    for (const Entry& entry : _data->All) Add(entry.Id, &entry);
}

} // namespace Ecs::Umpire
