/*
 * Reads the drawings table from JSON into a flat vector and answers lookups by scanning it. Load
 * takes the file's content to Read, which fills a fresh table row by row and refuses bad values.
 * Lookups hand out references and pointers into that vector, so these hold only while Drawings is
 * left unchanged.
 */
#include "world/stations/drawings/DrawingsDatabase.h"

#include "core/text/EnumText.h"
#include "platform/core/Exception.h"
#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

namespace Ui::Drawings {

namespace {

constexpr Ecs::Keys::EnumMember DrawingTypes[] = {{0, "Visible"}, {1, "Hidden"}};

// Required alone lets an empty string through to the check here, so the id is tested again before
// it becomes an ItemId.
Zelk::Storekeeper::ItemId RequiredId(::Databases::Content::Fields& fields, std::string_view name) {
    std::string id;
    fields.Required(name, id);
    if (id.empty()) fields.Refuse(name, "empty id");
    return Zelk::Storekeeper::ItemId(id);
}

} // namespace

const DrawingEntry& DrawingsDatabase::Get(const Zelk::Storekeeper::ItemId& drawing) const {
    for (const DrawingEntry& entry : Drawings) {
        if (entry.DrawingId == drawing) return entry;
    }
    throw Platform::Exception("Drawing for Id '" + drawing.Value() + "' not found!");
}

bool DrawingsDatabase::TryGet(const Zelk::Storekeeper::ItemId& drawing, const DrawingEntry*& entry) const {
    entry = &Get(drawing);
    return true;
}

// On a miss this overload sets entry to null. The drawing overload leaves entry untouched, since
// Get throws before the assignment.
bool DrawingsDatabase::TryGet(const ::Blueprints::BlueprintId& blueprint, const DrawingEntry*& entry) const {
    for (const DrawingEntry& row : Drawings) {
        if (row.BlueprintId == blueprint) {
            entry = &row;
            return true;
        }
    }
    entry = nullptr;
    return false;
}

std::shared_ptr<DrawingsDatabase> DrawingsDatabase::Read(const nlohmann::json& document, const std::string& fileName) {
    using ::Databases::Content::Fields;
    Fields fields(document, fileName);
    auto database = std::make_shared<DrawingsDatabase>();
    fields.Objects("Drawings", [&](Fields& row) {
        // The reference stays valid while its row is read, because the next emplace_back comes
        // only with the next row. A row refused halfway leaves no partial table behind, as the
        // database is still local to this call.
        DrawingEntry& entry = database->Drawings.emplace_back();
        entry.DrawingId = RequiredId(row, "DrawingId");
        row.RequiredEnum("Type", entry.Type, DrawingTypes, "drawing type");
        std::string blueprint;
        row.Required("BlueprintId", blueprint);
        if (blueprint.empty()) row.Refuse("BlueprintId", "empty id");
        entry.BlueprintId = ::Blueprints::BlueprintId(blueprint);
        entry.OpenedItemId = RequiredId(row, "OpenedItemId");
    });
    std::string draft;
    fields.Read("GivenDraftId", draft);
    // Unlike the ids in the rows, an empty draft id is accepted: GivenDraftId then keeps its
    // default value.
    if (!draft.empty()) database->GivenDraftId = Zelk::Storekeeper::ItemId(draft);
    fields.Read("GivenDraftCount", database->GivenDraftCount);
    // A count of 0 passes, while -1 is refused.
    if (database->GivenDraftCount < 0) fields.Refuse("GivenDraftCount", "expected at least 0");
    fields.Done();
    return database;
}

std::shared_ptr<DrawingsDatabase> DrawingsDatabase::Load(const std::filesystem::path& file) {
    return Read(::Databases::Content::ReadFile(file), file.generic_string());
}

} // namespace Ui::Drawings
