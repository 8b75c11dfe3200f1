/*
 * Builds a tree of buildings, floors and rooms from JSON and finds a preset in it by an area's
 * dotted name. Read fills the tree once and returns it as const, and lookups then scan its vectors
 * in file order. A returned pointer refers into those vectors, so it is good only while the asset
 * is alive.
 */
#include "world/structures/presets/PlanDatabaseAsset.h"

#include "services/databases/ContentFields.h"

#include <array>

namespace Ecs::Structures {

namespace {

using Fields = ::Databases::Content::Fields;

constexpr std::string_view OutdoorName = "Outdoor";

// Takes the first of several rows with the same name; an empty list gives nullptr.
template <typename T>
const T* Named(const std::vector<T>& rows, std::string_view name) {
    for (const T& row : rows) {
        if (row.Name == name) return &row;
    }
    return nullptr;
}

void ReadPresets(Fields& fields, std::string_view name, std::vector<PlanDatabaseAsset::Preset>& out) {
    fields.Objects(name, [&out](Fields& row) {
        PlanDatabaseAsset::Preset& preset = out.emplace_back();
        row.Required("Name", preset.Name);
        std::string prefab;
        row.Read("Prefab", prefab);
        // A row without a prefab name is still found by lookups, but its Prefab is null. With a
        // name, Build is an empty function, so it must be tested before it is called.
        if (!prefab.empty()) preset.Prefab = std::make_shared<const PlanTemplate>(PlanTemplate{prefab, {}});
    });
}

} // namespace

const PlanDatabaseAsset::Preset* PlanDatabaseAsset::GetOutdoor(std::string_view presetId) const {
    return Named(Outdoor, presetId);
}

const PlanDatabaseAsset::Preset* PlanDatabaseAsset::GetPreset(std::string_view fullName,
                                                              std::string_view presetId) const {
    if (fullName == OutdoorName) return GetOutdoor(presetId);
    std::array<std::string_view, 3> parts;
    std::size_t count = 0;
    std::size_t start = 0;
    // Cuts at most three parts: "A.B.C.D" gives A, B and C and ignores D, while "A.B" ends with
    // count 2 and is turned away below.
    while (count < parts.size()) {
        const std::size_t dot = fullName.find('.', start);
        parts[count++] = fullName.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    // A building or a floor has no room templates.
    if (count < parts.size()) return nullptr;
    for (const Building& building : Buildings) {
        if (building.Name != parts[0]) continue;
        for (const Floor& floor : building.Floors) {
            if (floor.Name != parts[1]) continue;
            for (const Room& room : floor.Rooms) {
                if (room.Name != parts[2]) continue;
                // A room lacking the preset does not end the search, so a later building, floor or
                // room of the same name can still supply it.
                if (const Preset* preset = Named(room.Presets, presetId)) return preset;
            }
        }
    }
    return nullptr;
}

std::shared_ptr<const PlanDatabaseAsset> PlanDatabaseAsset::Read(const nlohmann::json& document,
                                                                 const std::string& where) {
    auto asset = std::make_shared<PlanDatabaseAsset>();
    Fields fields(document, where);
    fields.Read("Name", asset->_name);
    ReadPresets(fields, "Outdoor", asset->Outdoor);
    // The nested callbacks hold references to the element just added, so nothing may append to the
    // same vector until that row is finished.
    fields.Objects("Buildings", [&asset](Fields& buildingRow) {
        Building& building = asset->Buildings.emplace_back();
        buildingRow.Required("Name", building.Name);
        buildingRow.Objects("Floors", [&building](Fields& floorRow) {
            Floor& floor = building.Floors.emplace_back();
            floorRow.Required("Name", floor.Name);
            floorRow.Objects("Rooms", [&floor](Fields& roomRow) {
                Room& room = floor.Rooms.emplace_back();
                roomRow.Required("Name", room.Name);
                ReadPresets(roomRow, "Presets", room.Presets);
            });
        });
    });
    fields.Done();
    return asset;
}

} // namespace Ecs::Structures
