#pragma once

#include "character/Character.h"
#include "services/databases/ADatabase.h"
#include "services/databases/SpreadsheetSettings.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Umpire {

// One character of the table: row i is its sheet for level i + 1. Rows are shared, so a
// creature's base sheet can be the row itself after a level-up.
struct CharacterEntry {
    std::string Id;
    std::vector<std::shared_ptr<::Ecs::Umpire::Character>> Character;
};

// The quantities a new player starts with.
struct CharacterStatus {
    std::int32_t Thirst = 0;
    std::int32_t Hunger = 0;
    std::int32_t Immune = 0;
    std::int32_t Psyche = 0;
    std::int32_t Health = 0;
    std::int32_t Stamina = 0;
};

// The character table: the sheets of the player and of every creature that is not built from NPC
// parameters, one row per level. The sub-tables of levels, penalties and mutations are carried
// as read (each an array) for the rules that read them.
class CharacterDatabase : public ::Databases::ADatabase<std::string, const CharacterEntry*>,
                          public Zelk::Storekeeper::DownloadSpreadsheetScriptableObject {
public:
    static constexpr std::string_view FileName = "characters.json";

    // Reads and checks a table file; throws on the first fault, naming the file and the row. Ranges:
    // ids not empty and unique; an entry's row i has "Level" i + 1; "HealthMaximum" above 0;
    // cooldowns, inventory slots and speeds 0 or more.
    static std::unique_ptr<CharacterDatabase> Load(const std::filesystem::path& file);
    static std::unique_ptr<CharacterDatabase> Parse(std::string_view text, const std::string& fileName);

    const std::vector<CharacterEntry>& Characters() const { return _characters; }
    const nlohmann::json& LevelUpRewards() const { return _levelUpRewards; }
    const nlohmann::json& Penalties() const { return _penalties; }
    const nlohmann::json& Mutations() const { return _mutations; }
    const nlohmann::json& MutationsBranches() const { return _mutationsBranches; }
    const CharacterStatus& CharacterStartStatus() const { return _characterStartStatus; }
    const std::vector<std::string>& BuiltinAuras() const { return _builtinAuras; }

    // The entry of that id (ordinal), or none.
    const CharacterEntry* Find(std::string_view id) const;
    // The row at the level index, or none past the last row. Throws for an unknown id or a
    // negative index.
    std::shared_ptr<Character> Find(std::string_view id, std::int32_t levelIndex) const;
    // The row at the level index, or the last row past it. Throws for an unknown id or a
    // negative index.
    std::shared_ptr<Character> GetCharacterSafe(std::string_view id, std::int32_t levelIndex) const;
    // The level of the last row: where the character stops growing.
    std::int32_t GetCharacterMaxLevel(std::string_view id) const;

private:
    CharacterDatabase();

    const CharacterEntry& Entry(std::string_view id) const;
    void Fill(nlohmann::json document, const std::string& fileName);

    std::vector<CharacterEntry> _characters;
    nlohmann::json _levelUpRewards = nlohmann::json::array();
    nlohmann::json _penalties = nlohmann::json::array();
    nlohmann::json _mutations = nlohmann::json::array();
    nlohmann::json _mutationsBranches = nlohmann::json::array();
    CharacterStatus _characterStartStatus;
    std::vector<std::string> _builtinAuras;
};

} // namespace Ecs::Umpire
