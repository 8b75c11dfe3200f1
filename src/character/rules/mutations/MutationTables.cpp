/*
 * Builds the mutation and branch tables from JSON that CharacterDatabase supplies, and answers
 * lookups on their rows. Each constructor walks its array and reads every object through Fields,
 * which checks types and names and adds the path to any error. The first error throws
 * DataException and ends the construction, so a table exists only if all its rows were read. Rows
 * go into a vector first and are added to the base table by pointer only afterwards.
 */
#include "character/rules/mutations/MutationTables.h"

#include "character/CharacterDatabase.h"
#include "platform/core/Exception.h"
#include "services/databases/ContentTable.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace Ecs::Umpire {

namespace {

namespace Content = ::Databases::Content;

// Reads one object's fields by name, refusing fields it does not know, so a misspelt column in the
// sheet export is an error rather than a silently missing effect.
class Fields {
public:
    // Keeps a reference to the JSON object, so that object must outlive the reader; the path is
    // copied.
    Fields(const nlohmann::json& object, std::string where) : _object(object), _where(std::move(where)) {
        if (!object.is_object()) Fail("expected an object, found " + Content::Found(object));
    }

    template <typename T>
    bool Read(std::string_view name, T& out, bool required) {
        // Noted even when the field turns out to be absent, since this list is what CheckUnknown
        // compares the object's keys with.
        _known.emplace_back(name);
        const auto found = _object.find(name);
        if (found == _object.end()) {
            if (required) Fail("field \"" + std::string(name) + "\": missing");
            // An absent optional field leaves out as the caller set it, so the caller's starting
            // value is the default.
            return false;
        }
        auto value = Content::ReadValue<T>(*found);
        if (!value) Fail("field \"" + std::string(name) + "\": " + value.Error());
        out = std::move(value).Value();
        return true;
    }

    // For a field that may hold more than one type: the caller gets the value unchecked, or null
    // when the field is absent.
    const nlohmann::json* Raw(std::string_view name) {
        _known.emplace_back(name);
        const auto found = _object.find(name);
        return found == _object.end() ? nullptr : &*found;
    }

    const nlohmann::json* Array(std::string_view name) {
        _known.emplace_back(name);
        const auto found = _object.find(name);
        if (found == _object.end()) return nullptr;
        // A field that is present but not an array is an error, while an absent one gives null and
        // counts as having no elements.
        if (!found->is_array())
            Fail("field \"" + std::string(name) + "\": expected array, found " + Content::Found(*found));
        return &*found;
    }

    // Has to be called after all reads of the object, because a field not asked for yet would be
    // reported as unknown.
    void CheckUnknown() const {
        for (const auto& item : _object.items())
            if (std::find(_known.begin(), _known.end(), item.key()) == _known.end())
                Fail("field \"" + item.key() + "\": unknown field");
    }

    [[noreturn]] void Fail(const std::string& what) const { throw Platform::DataException(_where + ": " + what); }
    const std::string& Where() const { return _where; }

private:
    const nlohmann::json& _object;
    std::string _where;
    std::vector<std::string> _known;
};

// Starts the path that nested readers extend: row 3 gives "characters.json: Mutations [3]", and
// its first level's second effect adds ".Levels [0].Effects [1]". Indices count from 0.
std::string RowWhere(const std::string& fileName, std::string_view table, std::size_t index) {
    return fileName + ": " + std::string(table) + " [" + std::to_string(index) + "]";
}

// Returns the array it was given, without a copy, so the rows read from it live only as long as
// the source JSON.
const nlohmann::json& TableArray(const nlohmann::json& all, const std::string& fileName, std::string_view table) {
    if (!all.is_array())
        throw Platform::DataException(fileName + ": " + std::string(table) + ": expected an array, found " +
                                      Content::Found(all));
    return all;
}

MutationEffect ReadEffect(const nlohmann::json& json, std::string where) {
    Fields fields(json, std::move(where));
    ::Storekeeper::EConsumableParameter parameter = ::Storekeeper::EConsumableParameter::None;
    float multiplier = 0;
    float add = 0;
    fields.Read("Parameter", parameter, true);
    // Multiplier and Add may both be left out and are then 0; only Parameter is required.
    fields.Read("Multiplier", multiplier, false);
    fields.Read("Add", add, false);
    fields.CheckUnknown();
    return MutationEffect(parameter, multiplier, add);
}

MutationEntry ReadLevel(const nlohmann::json& json, const std::string& where, const std::string& mutation) {
    Fields fields(json, where);
    MutationEntry entry;
    // Read wide, so a level beyond 32 bits is refused with the same message as one beyond a byte.
    std::int64_t level = 0;
    fields.Read("Level", level, true);
    // 0 and 255 pass, -1 and 256 are refused, so the narrowing below can't change the number.
    if (level < 0 || level > std::numeric_limits<std::uint8_t>::max())
        fields.Fail("the mutation \"" + mutation + "\" has the level " + std::to_string(level) +
                    ", outside 0 to 255, which its saved form can't hold");
    entry.Level = static_cast<std::int32_t>(level);
    std::string product;
    fields.Read("ProductId", product, false);
    entry.ProductId = Trade::ProductId(product);
    if (const nlohmann::json* effects = fields.Array("Effects")) {
        entry.Effects.reserve(effects->size());
        for (std::size_t i = 0; i < effects->size(); ++i)
            entry.Effects.push_back(ReadEffect((*effects)[i], where + ".Effects [" + std::to_string(i) + "]"));
    }
    // Held levels are read off the active effects: a level without one would be requested (and
    // paid for) again every frame and never held.
    if (entry.Effects.empty())
        fields.Fail("the level " + std::to_string(level) + " of the mutation \"" + mutation + "\" has no effects");
    // Comes after the check for effects, so a misspelt "Effects" column is reported as a level
    // without effects, not as an unknown field.
    fields.CheckUnknown();
    return entry;
}

// A requirement by name or by number; a number the enum does not name is kept, and gates nothing.
EMutationUpgradeRequirement ReadRequirement(const nlohmann::json& json, const Fields& fields) {
    // Only JSON integers are taken as numbers; 1.0 is a floating-point value and falls through to
    // the failure at the end, as does a name in another case.
    if (json.is_number_integer()) {
        auto value = Content::ReadValue<std::int32_t>(json);
        if (!value) fields.Fail("field \"Requirement\": " + value.Error());
        return static_cast<EMutationUpgradeRequirement>(*value);
    }
    if (json == "Level") return EMutationUpgradeRequirement::Level;
    if (json == "OneByOne") return EMutationUpgradeRequirement::OneByOne;
    if (json == "FullUpgrade") return EMutationUpgradeRequirement::FullUpgrade;
    // Fail never returns, so no value is needed after it.
    fields.Fail("field \"Requirement\": expected Level, OneByOne, FullUpgrade or a number, found " + json.dump());
}

MutationParent ReadParent(const nlohmann::json& json, std::string where) {
    Fields fields(json, std::move(where));
    MutationParent parent;
    std::string id;
    fields.Read("Id", id, true);
    parent.Id = MutationId(id);
    // Read raw because both a name and a number are allowed; when absent, the default of
    // MutationParent stands.
    if (const nlohmann::json* requirement = fields.Raw("Requirement"))
        parent.Requirement = ReadRequirement(*requirement, fields);
    fields.Read("RequireLevel", parent.RequireLevel, false);
    fields.CheckUnknown();
    return parent;
}

} // namespace

// Needs no sorted levels: 1, 3, 2 gives 3. The flag lets the first entry set the maximum whatever
// its value, and a row without levels gives 0.
std::int32_t MutationsEntry::MaxLevel() const {
    std::int32_t max = 0;
    bool any = false;
    for (const MutationEntry& entry : Levels) {
        if (!any || entry.Level > max) max = entry.Level;
        any = true;
    }
    return max;
}

bool MutationsEntry::ContainsLevel(std::int32_t level) const { return GetEntry(level) != nullptr; }

// If a level is listed twice, the first entry wins. The pointer leads into this row's own list, so
// it is good only while the row lives and its levels are not changed.
const MutationEntry* MutationsEntry::GetEntry(std::int32_t level) const {
    for (const MutationEntry& entry : Levels)
        if (entry.Level == level) return &entry;
    return nullptr;
}

// Returns a copy, and a default-made entry when the branch lacks the id, so a miss has to be told
// from the entry's content and not from a null.
MutationsBranchesMutationEntry MutationsBranchesEntry::GetMutation(const MutationId& id) const {
    for (const MutationsBranchesMutationEntry& mutation : Mutations)
        if (mutation.Id == id) return mutation;
    return {};
}

// The file name here only opens the error texts; the JSON comes from the database object.
Mutations::Mutations(const CharacterDatabase& characters)
    : Mutations(Platform::Di::byHand, characters.Mutations(), "characters.json") {}

Mutations::Mutations(Platform::Di::ByHand, const nlohmann::json& all, const std::string& fileName)
    : AContainerDatabase("Ecs.Umpire.Mutations") {
    const nlohmann::json& rows = TableArray(all, fileName, "Mutations");
    _rows.reserve(rows.size());
    std::unordered_set<std::string> seen;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        Fields fields(rows[index], RowWhere(fileName, "Mutations", index));
        MutationsEntry row;
        std::string id;
        fields.Read("Id", id, true);
        if (id.empty()) fields.Fail("field \"Id\": empty id");
        // insert reports false in second when the id is already there, so the later of two equal
        // rows is the one named in the error.
        if (!seen.insert(id).second) fields.Fail("field \"Id\": duplicate id \"" + id + "\"");
        row.Id = MutationId(id);
        fields.Read("IsFinalTier", row.IsFinalTier, false);
        // Levels may be absent or empty: the row is still kept, GetEntry then finds nothing, and a
        // request for the mutation only takes a held level away.
        if (const nlohmann::json* levels = fields.Array("Levels")) {
            row.Levels.reserve(levels->size());
            for (std::size_t i = 0; i < levels->size(); ++i)
                row.Levels.push_back(
                    ReadLevel((*levels)[i], fields.Where() + ".Levels [" + std::to_string(i) + "]", id));
        }
        fields.CheckUnknown();
        _rows.push_back(std::move(row));
    }
    // The rows are complete and never move again, so the table can point into them.
    for (const MutationsEntry& row : _rows) Add(row.Id, &row);
}

MutationsBranches::MutationsBranches(const CharacterDatabase& characters)
    : MutationsBranches(Platform::Di::byHand, characters.MutationsBranches(), "characters.json") {}

// Works like the mutation table's constructor with two more levels of nesting, each read through
// its own Fields so that unknown names are refused at every depth.
MutationsBranches::MutationsBranches(Platform::Di::ByHand, const nlohmann::json& all, const std::string& fileName)
    : AContainerDatabase("Ecs.Umpire.MutationsBranches") {
    const nlohmann::json& rows = TableArray(all, fileName, "MutationsBranches");
    _rows.reserve(rows.size());
    std::unordered_set<std::string> seen;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        Fields fields(rows[index], RowWhere(fileName, "MutationsBranches", index));
        MutationsBranchesEntry row;
        std::string id;
        fields.Read("Id", id, true);
        if (id.empty()) fields.Fail("field \"Id\": empty id");
        if (!seen.insert(id).second) fields.Fail("field \"Id\": duplicate id \"" + id + "\"");
        row.Id = BranchId(id);
        if (const nlohmann::json* mutations = fields.Array("Mutations")) {
            for (std::size_t i = 0; i < mutations->size(); ++i) {
                // Each element extends the path of its row, and its parents extend that in turn,
                // as in "MutationsBranches [0].Mutations [2].Parents [1]".
                Fields element((*mutations)[i], fields.Where() + ".Mutations [" + std::to_string(i) + "]");
                MutationsBranchesMutationEntry mutation;
                std::string mutationId;
                element.Read("Id", mutationId, true);
                mutation.Id = MutationId(mutationId);
                element.Read("Tier", mutation.Tier, false);
                if (const nlohmann::json* parents = element.Array("Parents")) {
                    for (std::size_t p = 0; p < parents->size(); ++p)
                        mutation.Parents.push_back(
                            ReadParent((*parents)[p], element.Where() + ".Parents [" + std::to_string(p) + "]"));
                }
                element.CheckUnknown();
                // The order of the file is kept, which decides the answer when one id appears
                // twice in a branch: GetMutation returns the first.
                row.Mutations.push_back(std::move(mutation));
            }
        }
        fields.CheckUnknown();
        _rows.push_back(std::move(row));
    }
    // A separate loop after the last push_back, because the table holds addresses of elements in
    // _rows and any growth of the vector would leave them dangling.
    for (const MutationsBranchesEntry& row : _rows) Add(row.Id, &row);
}

} // namespace Ecs::Umpire
