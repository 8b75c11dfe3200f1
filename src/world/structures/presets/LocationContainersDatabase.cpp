/*
 * Loads a location's containers, structure actions and creature groups from JSON and looks them up
 * by preset and id. Load and Parse differ only in where the text comes from; both end in Read,
 * which hands each preset row to ReadPreset. The ranges are checked while reading, and
 * GetRandomCount later relies on them without testing again. The lookups return raw pointers into
 * the database, so a caller must keep the shared database alive while using them.
 */
#include "world/structures/presets/LocationContainersDatabase.h"

#include "platform/core/Random.h"
#include "services/databases/ContentFields.h"

#include <cmath>

namespace Plan {

namespace {

using Fields = ::Databases::Content::Fields;
using Database = LocationContainersDatabase;

// Both callers test for a negative value first, so what they pass on is the "below 0" text.
std::string NotNegative(std::int32_t value) { return value < 0 ? "below 0" : std::string(); }

void ReadItem(Fields& fields, Database::Item& item) {
    std::string id;
    fields.Required("Id", id);
    if (id.empty()) fields.Refuse("Id", "empty");
    item.Id = ::Zelk::Storekeeper::ItemId(id);
    fields.Required("Min", item.Min);
    fields.Required("Max", item.Max);
    // Min of at least 0 and Max of at least Min keep Max - Min within 0 to Max, so the subtraction
    // in GetRandomCount cannot overflow or turn negative.
    if (item.Min < 0) fields.Refuse("Min", NotNegative(item.Min));
    if (item.Max < item.Min) fields.Refuse("Max", "below \"Min\"");
    fields.Required("Probability", item.Probability);
    // The range test is negated as a whole so that NaN, which fails each comparison, is refused
    // too.
    if (!(item.Probability >= 0.0f && item.Probability <= 1.0f)) fields.Refuse("Probability", "not in [0, 1]");
}

void ReadAction(Fields& fields, Database::Action& action) {
    std::string id;
    fields.Required("Id", id);
    if (id.empty()) fields.Refuse("Id", "empty");
    action.Id = ::Ecs::Structures::ActionId(id);
    fields.Enum("Grade", action.Grade, ::Zelk::Storekeeper::EGradeMembers, "grade");
    fields.Required("Chance", action.Chance);
    // Chance is a weight, not a probability, so 25 is as valid as 0.25. The first test catches
    // negatives and NaN, and isfinite is left to catch infinity.
    if (!(action.Chance >= 0.0f) || !std::isfinite(action.Chance)) fields.Refuse("Chance", "not a weight of 0 or more");
    fields.Read("IsLocked", action.IsLocked);
    fields.Read("IsBlockedWhenEmpty", action.IsBlockedWhenEmpty);
}

void ReadPreset(Fields& fields, Database::Preset& preset) {
    // Each reference taken from emplace_back here is used only inside its own row's callback,
    // since the next row may make the vector grow and move its elements.
    fields.Objects("Containers", [&preset](Fields& row) {
        Database::Container& container = preset.Containers.emplace_back();
        row.Required("Id", container.Id);
        row.Objects("Items", [&container](Fields& item) { ReadItem(item, container.Items.emplace_back()); });
        row.Objects("Slots", [&container](Fields& slot) {
            std::string id;
            slot.Required("Id", id);
            container.Slots.push_back({::Ecs::Lootbox::LootBoxId(id)});
        });
    });
    fields.Objects("Structures", [&preset](Fields& row) {
        Database::Structure& structure = preset.Structures.emplace_back();
        row.Required("Id", structure.Id);
        // A missing key is refused apart from an empty list, so the message tells which of the two
        // it was.
        if (!row.Has("Actions")) row.Refuse("Actions", "missing");
        row.Objects("Actions", [&structure](Fields& action) { ReadAction(action, structure.Actions.emplace_back()); });
        // The pick needs something to pick from.
        if (structure.Actions.empty()) row.Refuse("Actions", "empty");
    });
    fields.Objects("Creatures", [&preset](Fields& row) {
        Database::CreatureGroup& group = preset.Creatures.emplace_back();
        row.Required("Id", group.Id);
        row.RequiredEnum("Team", group.Team, ::Ecs::Umpire::TeamMembers, "team");
        row.Objects("List", [&group](Fields& entry) {
            Database::CreatureEntry& creature = group.List.emplace_back();
            std::string id;
            entry.Required("Id", id);
            creature.Id = ::Ecs::Npc::NpcId(id);
            entry.Required("Minimum", creature.Minimum);
            entry.Required("Maximum", creature.Maximum);
            // The same rule as for item counts: 0 to 0 is accepted, 3 to 2 is refused.
            if (creature.Minimum < 0) entry.Refuse("Minimum", NotNegative(creature.Minimum));
            if (creature.Maximum < creature.Minimum) entry.Refuse("Maximum", "below \"Minimum\"");
        });
    });
}

} // namespace

// The first draw decides whether the item appears, the second how many. With Min 2 and Max 5, a
// second draw of 0.4 gives 2 + 3 * 0.4 = 3.2, rounded up to 4; a draw of 0 gives 2 and a draw of 1
// gives 5. An item that is left out uses one draw and an item that appears uses two, so changing
// this shifts later results of the same generator.
std::int32_t LocationContainersDatabase::Item::GetRandomCount(Platform::IRandom& random) const {
    if (random.Value() > Probability) return 0;
    const float t = random.Value();
    return static_cast<std::int32_t>(std::ceil(static_cast<float>(Min) + static_cast<float>(Max - Min) * t));
}

// An unknown id gives nullptr, unlike GetPreset, which falls back to another entry.
const LocationContainersDatabase::Container*
LocationContainersDatabase::Preset::GetContainer(std::string_view id) const {
    for (const Container& container : Containers) {
        if (container.Id == id) return &container;
    }
    return nullptr;
}

const LocationContainersDatabase::Structure*
LocationContainersDatabase::Preset::GetStructure(std::string_view id) const {
    for (const Structure& structure : Structures) {
        if (structure.Id == id) return &structure;
    }
    return nullptr;
}

// An unknown id gets the first preset in the document, so the order of presets matters and a
// caller cannot tell a fallback from a match except by comparing Id. nullptr comes back only when
// there are no presets.
const LocationContainersDatabase::Preset* LocationContainersDatabase::GetPreset(std::string_view id) const {
    for (const Preset& preset : Presets) {
        if (preset.Id == id) return &preset;
    }
    return Presets.empty() ? nullptr : &Presets.front();
}

// generic_string writes the path with forward slashes, so the name given to Read looks the same on
// each platform.
std::shared_ptr<const LocationContainersDatabase> LocationContainersDatabase::Load(const std::filesystem::path& file) {
    return Read(::Databases::Content::ReadFile(file), file.generic_string());
}

std::shared_ptr<const LocationContainersDatabase> LocationContainersDatabase::Parse(std::string_view text,
                                                                                    const std::string& fileName) {
    return Read(::Databases::Content::ParseText(text, fileName), fileName);
}

std::shared_ptr<const LocationContainersDatabase> LocationContainersDatabase::Read(const nlohmann::json& document,
                                                                                   const std::string& fileName) {
    auto database = std::make_shared<LocationContainersDatabase>();
    Fields fields(document, fileName);
    std::string id;
    fields.Required("Id", id);
    if (id.empty()) fields.Refuse("Id", "empty");
    database->Id = LocationId(id);
    fields.Read("Sheet", database->Sheet);
    // ReadRows hands over each row's id separately, which is why it is stored here and ReadPreset
    // does not read "Id" itself.
    database->Presets =
        ::Databases::Content::ReadRows<Preset>(fields.RequiredArray("Presets"), fileName + ", Presets", "Id", true,
                                               [](Fields& row, Preset& preset, const std::string& presetId) {
                                                   preset.Id = presetId;
                                                   ReadPreset(row, preset);
                                               });
    fields.Done();
    return database;
}

} // namespace Plan
