/*
 * Turns the character table's JSON into level sheets and answers look-ups by id and level index.
 * Load and Parse both end in Fill, which rejects unknown top-level fields, builds the entries
 * through ReadCharacters, moves the carried tables out of the document and registers each entry by
 * id last. The first fault throws, so a caller gets either a complete database or none. The
 * look-ups lean on what the reading step enforces: an entry has at least one row, and row i holds
 * level i + 1.
 */
#include "character/CharacterDatabase.h"

#include "platform/core/Exception.h"
#include "services/databases/ContentTable.h"

#include <unordered_map>
#include <utility>

namespace Ecs::Umpire {

namespace {

namespace Content = ::Databases::Content;

// The ranges of the sheet's numbers that the rules divide by, count with or move at; every other
// number may be anything finite (a penalty row may well be negative).
Content::Rule<float> SheetRule(std::string_view field) {
    // Positive excludes 0 itself, unlike the AtLeast(0) rule below, which lets a 0 through.
    if (field == "HealthMaximum") return Content::Positive<float>();
    static constexpr std::string_view NotNegative[] = {
        "AttackCooldown",  "AdrenalineRushCooldown", "InventorySlots",     "InventorySlotsMax",    "MovementCrouch",
        "MovementRegular", "MovementSpeed",          "RunSpeedMultiplier", "AttackSpeedMultiplier"};
    // Names are matched by exact text against the spelling in the field list, so a field renamed
    // there but not here drops to the unrestricted rule without any error.
    for (std::string_view name : NotNegative)
        if (name == field) return Content::AtLeast(0.0f);
    return {};
}

// Every sheet field is optional in the file and keeps a new sheet's value when left out; the
// level is each row's key, so two rows of one character can't claim the same level.
const ::Databases::TableSchema<Character>& RowSchema() {
    // Built on the first call and shared by every entry read afterwards.
    static const ::Databases::TableSchema<Character> schema = [] {
        ::Databases::TableSchema<Character> rows;
// The stringized name is both the key looked up in the file and the argument of SheetRule, so
// renaming a field in the list also changes the file format.
#define VARNHOLT_SHEET_FLOAT(name, initial, scale) rows.Optional(#name, &Character::name, SheetRule(#name));
#define VARNHOLT_SHEET_INT(name) rows.Id(#name, &Character::name);
        VARNHOLT_CHARACTER_FIELDS(VARNHOLT_SHEET_FLOAT, VARNHOLT_SHEET_INT)
#undef VARNHOLT_SHEET_FLOAT
#undef VARNHOLT_SHEET_INT
        return rows;
    }();
    return schema;
}

// Gives a prefix such as characters.json: field "Penalties": with the separator already at the
// end, so callers append only the message.
std::string FieldWhere(const std::string& fileName, std::string_view field) {
    return fileName + ": field \"" + std::string(field) + "\": ";
}

// Tells a missing field (nullptr) from one present with a JSON null (a valid pointer). The pointer
// refers into the object and lasts only while that object is left unchanged.
const nlohmann::json* Member(const nlohmann::json& object, std::string_view name) {
    auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

// The type to read is deduced from the target, so changing a member's type changes what the file
// may hold. On failure it throws before the target is written.
template <typename T>
void ReadInto(const nlohmann::json& json, T& out, const std::string& where) {
    auto value = ::Databases::Content::ReadValue<T>(json);
    if (!value) throw Platform::DataException(where + value.Error());
    out = std::move(value).Value();
}

// Taken out of the document, not copied: the table is kept as read.
nlohmann::json CarriedTable(nlohmann::json& document, std::string_view name, const std::string& fileName) {
    auto found = document.find(name);
    // A table left out reads as an empty array, so code that uses it can iterate without testing
    // for absence.
    if (found == document.end()) return nlohmann::json::array();
    if (!found->is_array())
        throw Platform::DataException(FieldWhere(fileName, name) + "expected array, found " +
                                      ::Databases::Content::Found(*found));
    return std::move(*found);
}

// Builds one entry per table row and checks the id before anything else, so that later messages
// can name the character as well as the row. Row numbers in messages count from 0.
std::vector<CharacterEntry> ReadCharacters(const nlohmann::json& table, const std::string& fileName) {
    const std::string where = FieldWhere(fileName, "Characters");
    if (!table.is_array())
        throw Platform::DataException(where + "expected array, found " + ::Databases::Content::Found(table));
    std::vector<CharacterEntry> entries;
    entries.reserve(table.size());
    std::unordered_map<std::string, std::size_t> rowOfId;
    for (std::size_t index = 0; index < table.size(); ++index) {
        const nlohmann::json& object = table[index];
        const std::string rowWhere = where + "row [" + std::to_string(index) + "]";
        if (!object.is_object())
            throw Platform::DataException(rowWhere + ": expected an object, found " +
                                          ::Databases::Content::Found(object));
        CharacterEntry entry;
        const nlohmann::json* id = Member(object, "Id");
        if (!id) throw Platform::DataException(rowWhere + ", field \"Id\": missing id");
        ReadInto(*id, entry.Id, rowWhere + ", field \"Id\": ");
        if (entry.Id.empty()) throw Platform::DataException(rowWhere + ", field \"Id\": empty id");
        // try_emplace leaves an existing key alone and reports false, which is how the second row
        // with the same id is caught. The key is a copy, so moving the entry away later does not
        // disturb it.
        if (!rowOfId.try_emplace(entry.Id, index).second)
            throw Platform::DataException(rowWhere + " (id \"" + entry.Id + "\"): duplicate id");
        for (const auto& item : object.items())
            if (item.key() != "Id" && item.key() != "Character")
                throw Platform::DataException(rowWhere + " (id \"" + entry.Id + "\"), field \"" + item.key() +
                                              "\": unknown field");
        // Only a missing field or an empty array is caught here; a value of another type goes on
        // to the row schema.
        const nlohmann::json* rows = Member(object, "Character");
        // Every look-up reads the last row of an entry, so an entry needs at least one.
        if (!rows || (rows->is_array() && rows->empty()))
            throw Platform::DataException(rowWhere + " (id \"" + entry.Id + "\"): the character \"" + entry.Id +
                                          "\" has no level rows");
        const std::string rowsName = fileName + " (character \"" + entry.Id + "\")";
        std::vector<Character> sheets = RowSchema().Rows(*rows, rowsName);
        entry.Character.reserve(sheets.size());
        for (std::size_t level = 0; level < sheets.size(); ++level) {
            // The look-ups read row i as the sheet of level i + 1.
            const std::int32_t expected = static_cast<std::int32_t>(level + 1);
            // Levels 1, 2, 4 fail at the third row: its index is 2, so level 3 is expected. Gaps,
            // repeats, a wrong order and a start at 0 are all caught by this one comparison.
            if (sheets[level].Level != expected)
                throw Platform::DataException(
                    ::Databases::Content::Where(rowsName, level, std::to_string(sheets[level].Level), "Level") +
                    "expected level " + std::to_string(expected) + ": levels start at 1 and go up by one a row");
            // Each row gets its own shared allocation, so a holder can keep a sheet without
            // keeping the vector it came from.
            entry.Character.push_back(std::make_shared<Character>(sheets[level]));
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

// Unlike the sheet's numbers, all six quantities are required once the object is present. One list
// of names and targets drives both the reading and the unknown-field check, so a new quantity
// needs a member and a row in that list.
CharacterStatus ReadStatus(const nlohmann::json& json, const std::string& fileName) {
    const std::string where = FieldWhere(fileName, "CharacterStartStatus");
    if (!json.is_object())
        throw Platform::DataException(where + "expected an object, found " + ::Databases::Content::Found(json));
    CharacterStatus status;
    const std::pair<const char*, std::int32_t*> fields[] = {{"Thirst", &status.Thirst}, {"Hunger", &status.Hunger},
                                                            {"Immune", &status.Immune}, {"Psyche", &status.Psyche},
                                                            {"Health", &status.Health}, {"Stamina", &status.Stamina}};
    for (const auto& [name, member] : fields) {
        const nlohmann::json* value = Member(json, name);
        if (!value) throw Platform::DataException(where + "\"" + name + "\" missing");
        ReadInto(*value, *member, where + "\"" + name + "\": ");
    }
    for (const auto& item : json.items()) {
        bool known = false;
        for (const auto& field : fields) known = known || item.key() == field.first;
        if (!known) throw Platform::DataException(where + "\"" + item.key() + "\": unknown field");
    }
    return status;
}

} // namespace

CharacterDatabase::CharacterDatabase() : ADatabase("Ecs.Umpire.CharacterDatabase") {}

// The constructor is private, which std::make_unique could not reach, hence the plain new. If Fill
// throws, the unique_ptr destroys the partly filled database.
std::unique_ptr<CharacterDatabase> CharacterDatabase::Load(const std::filesystem::path& file) {
    std::unique_ptr<CharacterDatabase> database(new CharacterDatabase());
    // generic_string writes the path with forward slashes on every platform, which keeps error
    // messages alike.
    database->Fill(::Databases::Content::ReadFile(file), file.generic_string());
    return database;
}

std::unique_ptr<CharacterDatabase> CharacterDatabase::Parse(std::string_view text, const std::string& fileName) {
    std::unique_ptr<CharacterDatabase> database(new CharacterDatabase());
    database->Fill(::Databases::Content::ParseText(text, fileName), fileName);
    return database;
}

// Takes the document by value because the carried tables are moved out of it.
void CharacterDatabase::Fill(nlohmann::json document, const std::string& fileName) {
    if (!document.is_object())
        throw Platform::DataException(fileName + ": expected an object, found " +
                                      ::Databases::Content::Found(document));
    static constexpr std::string_view known[] = {"Characters",  "LevelUpRewards",    "Penalties",
                                                 "Mutations",   "MutationsBranches", "CharacterStartStatus",
                                                 "BuiltinAuras"};
    // Runs before any table is read, so a misspelt optional table is reported instead of passing
    // as left out.
    for (const auto& item : document.items()) {
        bool isKnown = false;
        for (std::string_view name : known) isKnown = isKnown || item.key() == name;
        if (!isKnown) throw Platform::DataException(FieldWhere(fileName, item.key()) + "unknown field");
    }
    const nlohmann::json* characters = Member(document, "Characters");
    if (!characters) throw Platform::DataException(FieldWhere(fileName, "Characters") + "missing");
    _characters = ReadCharacters(*characters, fileName);
    _levelUpRewards = CarriedTable(document, "LevelUpRewards", fileName);
    _penalties = CarriedTable(document, "Penalties", fileName);
    _mutations = CarriedTable(document, "Mutations", fileName);
    _mutationsBranches = CarriedTable(document, "MutationsBranches", fileName);
    // The start status and the built-in auras are optional as a whole: without them the status
    // stays all zeros and the aura list stays empty.
    if (const nlohmann::json* status = Member(document, "CharacterStartStatus"))
        _characterStartStatus = ReadStatus(*status, fileName);
    if (const nlohmann::json* auras = Member(document, "BuiltinAuras"))
        ReadInto(*auras, _builtinAuras, FieldWhere(fileName, "BuiltinAuras"));
    // The entries are complete and never move again, so the table can point into them.
    for (const CharacterEntry& entry : _characters) Add(entry.Id, &entry);
}

const CharacterEntry* CharacterDatabase::Find(std::string_view id) const {
    const CharacterEntry* entry = nullptr;
    return TryGet(std::string(id), entry) ? entry : nullptr;
}

// The throwing form of Find, used by the look-ups that treat an unknown id as an error.
const CharacterEntry& CharacterDatabase::Entry(std::string_view id) const {
    const CharacterEntry* entry = Find(id);
    if (!entry) throw Platform::Exception("The character \"" + std::string(id) + "\" is not in db " + FullName() + "!");
    return *entry;
}

namespace {

// Checks the lower bound only, since the callers differ on what lies past the last row. It has to
// run before the cast to std::size_t, which would turn -1 into a huge index that looks like one
// past the end.
void CheckIndex(std::int32_t levelIndex) {
    if (levelIndex < 0)
        throw Platform::Exception("Index was out of range. Must be non-negative and less than the size of the "
                                  "collection. (Parameter 'index')");
}

} // namespace

// With three rows, index 2 gives the level 3 sheet and index 3 gives nullptr.
std::shared_ptr<Character> CharacterDatabase::Find(std::string_view id, std::int32_t levelIndex) const {
    const CharacterEntry& entry = Entry(id);
    CheckIndex(levelIndex);
    if (static_cast<std::size_t>(levelIndex) >= entry.Character.size()) return nullptr;
    return entry.Character[static_cast<std::size_t>(levelIndex)];
}

// With three rows, index 7 gives the level 3 sheet. back() relies on no entry being without rows.
std::shared_ptr<Character> CharacterDatabase::GetCharacterSafe(std::string_view id, std::int32_t levelIndex) const {
    const CharacterEntry& entry = Entry(id);
    CheckIndex(levelIndex);
    if (static_cast<std::size_t>(levelIndex) >= entry.Character.size()) return entry.Character.back();
    return entry.Character[static_cast<std::size_t>(levelIndex)];
}

// Equals the number of rows, because levels start at 1 and rise by one a row.
std::int32_t CharacterDatabase::GetCharacterMaxLevel(std::string_view id) const {
    return Entry(id).Character.back()->Level;
}

} // namespace Ecs::Umpire
