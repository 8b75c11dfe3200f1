#pragma once

#include "character/CharacterDatabase.h"
#include "platform/di/Injection.h"
#include "services/databases/ADatabase.h"
#include "world/stations/keys/Ingredient.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ecs::Umpire {

// What reaching one level gives.
struct LevelUpRewardEntry {
    std::int32_t Level = 0;
    std::int32_t Coins = 0;
    std::vector<::Blueprints::Ingredient> Items;
};

namespace LevelUpRewardsTypes {

// The rewards of one character, by level; the player's are under "Player".
struct Entry {
    std::string Id;
    std::vector<LevelUpRewardEntry> Rewards;

    // The first row for that level; throws when the entry has none.
    const LevelUpRewardEntry& GetRewards(std::int32_t level) const;
};

// The table as the character configuration stores it.
struct Data {
    std::vector<Entry> All;
};

} // namespace LevelUpRewardsTypes

using ILevelUpRewards = ::Databases::IDatabase<std::string, const LevelUpRewardsTypes::Entry*>;

// The level-up rewards table, read from the array the character table carries. Every field is
// checked here, so a damaged row fails the start with its entry named instead of being read later.
class LevelUpRewards final : public ::Databases::ADatabase<std::string, const LevelUpRewardsTypes::Entry*> {
public:
    using Entry = LevelUpRewardsTypes::Entry;
    using Data = LevelUpRewardsTypes::Data;
    using Injection = Platform::Di::Interfaces<ILevelUpRewards>;

    explicit LevelUpRewards(CharacterDatabase& characters);
    // The table over an array of the caller's.
    static LevelUpRewards From(const nlohmann::json& all) { return LevelUpRewards(FromArray{}, all); }

    // Reads the stored array; throws a data error naming the entry and the field at the first fault.
    static Data Read(const nlohmann::json& all);

private:
    struct FromArray {};
    LevelUpRewards(FromArray, const nlohmann::json& all);

    std::unique_ptr<const Data> _data;
};

} // namespace Ecs::Umpire
