/*
 * Reads the versioned bases of presets from JSON into shared read-only objects and answers lookups
 * on them. Read walks the presets and has ReadVersion build each version, which refuses bad values
 * under the name of their field. The lookups are linear searches in document order, so the first
 * of two equal names or version numbers wins. Entries are returned as copies, while FindPreset and
 * FindPresetByVersion share ownership of the version they find.
 */
#include "world/structures/presets/BuildingsPreset.h"

#include "services/databases/ContentFields.h"

#include <cmath>
#include <string>

namespace Ecs::Structures {

namespace {

using Fields = ::Databases::Content::Fields;

// An absent list and a list without the name both end in a value-initialised T, so a caller has to
// recognise a miss by the entry's empty Name. The result is a copy and stays valid when the preset
// is gone.
template <typename T>
T FindNamed(const std::optional<std::vector<T>>& rows, std::string_view name) {
    if (rows) {
        for (const T& row : *rows) {
            if (row.Name == name) return row;
        }
    }
    return T{};
}

// The parts are indexed right after the size check, so this counts on Refuse not returning. NaN
// and infinity are refused in each of the three parts.
Platform::Vector3 ToVector(Fields& fields, std::string_view name, const std::vector<float>& parts) {
    if (parts.size() != 3) fields.Refuse(name, "expected [x, y, z]");
    for (float part : parts) {
        if (!std::isfinite(part)) fields.Refuse(name, "not finite");
    }
    return {parts[0], parts[1], parts[2]};
}

// When an optional vector is absent, out keeps what the caller had in it: a building without
// Position stays at its entry's default, whereas a waypoint without one is refused.
void ReadVector(Fields& fields, std::string_view name, Platform::Vector3& out, bool required) {
    if (!fields.Has(name)) {
        if (required) fields.Refuse(name, "missing");
        return;
    }
    std::vector<float> parts;
    fields.Read(name, parts);
    out = ToVector(fields, name, parts);
}

// emplace runs before the rows are read, so a list written as [] is present but empty, while a
// missing one stays nullopt. The element reference handed to each holds only during that call,
// because the next emplace_back may move the vector's elements.
template <typename T, typename F>
void ReadList(Fields& fields, std::string_view name, std::optional<std::vector<T>>& out, F&& each) {
    if (!fields.Has(name)) return;
    out.emplace();
    fields.Objects(name, [&out, &each](Fields& row) { each(row, out->emplace_back()); });
}

std::shared_ptr<const BuildingsPreset> ReadVersion(Fields& fields) {
    auto preset = std::make_shared<BuildingsPreset>();
    fields.Required("Version", preset->Version);
    // The location record keeps the laid-out version in one byte, with 255 for "never laid out".
    if (preset->Version < 0 || preset->Version >= 255)
        fields.Refuse("Version", "a building preset version is from 0 to 254, not " + std::to_string(preset->Version));
    ReadList(fields, "Buildings", preset->Buildings, [](Fields& row, BuildingEntry& entry) {
        row.Required("Name", entry.Name);
        std::string id;
        row.Required("Id", id);
        entry.Id = ::Ecs::Building::BuildingId(id);
        ReadVector(row, "Position", entry.Position, false);
        row.Read("Angle", entry.Angle);
        row.Read("IsPosition", entry.IsPosition);
    });
    ReadList(fields, "Points", preset->Points, [](Fields& row, EnemyPoint& point) {
        row.Required("Name", point.Name);
        row.Read("GroupId", point.GroupId);
        row.Enum("Team", point.Team, ::Ecs::Umpire::TeamMembers, "team");
        row.Objects("Points", [&point](Fields& waypoint) {
            auto& entry = point.Points.emplace_back();
            ReadVector(waypoint, "Position", entry.Position, true);
            // The check below is written as a negated >= so that NaN is refused as well; a plain
            // PauseTime < 0 would be false for NaN and let it through.
            waypoint.Read("PauseTime", entry.PauseTime);
            // 0 walks straight on.
            if (!(entry.PauseTime >= 0.0f))
                waypoint.Refuse("PauseTime", "expected a pause of at least 0 seconds, found " +
                                                 ::Databases::Content::NumberText(entry.PauseTime));
        });
        // Corners are read as plain number lists first and then go through ToVector, so a corner
        // such as [4, 7] is refused under "Area".
        std::vector<std::vector<float>> area;
        row.Read("Area", area);
        for (const auto& corner : area) point.Area.push_back(ToVector(row, "Area", corner));
    });
    ReadList(fields, "Ingredients", preset->Ingredients, [](Fields& row, BuildingIngredients& entry) {
        row.Required("Name", entry.Name);
        row.Objects("Ingredients", [&entry](Fields& item) {
            auto& ingredient = entry.Ingredients.emplace_back();
            std::string id;
            item.Required("Item", id);
            ingredient.Item = ::Zelk::Storekeeper::ItemId(id);
            item.Required("Quantity", ingredient.Quantity);
            if (ingredient.Quantity < 1) item.Refuse("Quantity", "below 1");
        });
    });
    ReadList(fields, "Levels", preset->Levels, [](Fields& row, BuildingLevel& entry) {
        row.Required("Name", entry.Name);
        row.Required("Level", entry.Level);
    });
    return preset;
}

} // namespace

BuildingEntry BuildingsPreset::FindBuilding(std::string_view name) const { return FindNamed(Buildings, name); }
EnemyPoint BuildingsPreset::FindPoint(std::string_view name) const { return FindNamed(Points, name); }
BuildingIngredients BuildingsPreset::FindIngredients(std::string_view name) const {
    return FindNamed(Ingredients, name);
}
BuildingLevel BuildingsPreset::FindLevel(std::string_view name) const { return FindNamed(Levels, name); }

// The pointer leads into this asset's own Presets, so it must not outlive the asset or a change to
// that vector. nullptr means an unknown preset; a known one without versions gives a pointer to an
// empty list.
const std::vector<std::shared_ptr<const BuildingsPreset>>*
PlanBuildingPresetAsset::GetVersionBuildings(std::string_view preset) const {
    for (const BuildingPresetVersioned& entry : Presets) {
        if (entry.Preset == preset) return &entry.VersionBuildings;
    }
    return nullptr;
}

// Newest means last in the document, not highest number: versions listed as 3, 5, 4 give 4.
std::shared_ptr<const BuildingsPreset> PlanBuildingPresetAsset::FindPreset(std::string_view preset) const {
    const auto* versions = GetVersionBuildings(preset);
    if (versions == nullptr || versions->empty()) return nullptr;
    return versions->back();
}

// The number must match exactly. An unknown preset and an unknown version both give nullptr, with
// no fallback to the current version.
std::shared_ptr<const BuildingsPreset> PlanBuildingPresetAsset::FindPresetByVersion(std::string_view preset,
                                                                                    std::int32_t version) const {
    const auto* versions = GetVersionBuildings(preset);
    if (versions == nullptr) return nullptr;
    for (const auto& entry : *versions) {
        if (entry->Version == version) return entry;
    }
    return nullptr;
}

std::shared_ptr<const PlanBuildingPresetAsset> PlanBuildingPresetAsset::Read(const nlohmann::json& document,
                                                                             const std::string& where) {
    auto asset = std::make_shared<PlanBuildingPresetAsset>();
    Fields fields(document, where);
    // entry refers into Presets, so its versions are filled within this callback, before the next
    // row can add an element and move it.
    fields.Objects("Presets", [&asset](Fields& row) {
        BuildingPresetVersioned& entry = asset->Presets.emplace_back();
        row.Required("Preset", entry.Preset);
        row.Objects("VersionBuildings",
                    [&entry](Fields& version) { entry.VersionBuildings.push_back(ReadVersion(version)); });
    });
    fields.Done();
    return asset;
}

} // namespace Ecs::Structures
