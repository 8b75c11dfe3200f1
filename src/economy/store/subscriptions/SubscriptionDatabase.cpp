/*
 * Turns the JSON subscription table into SubscriptionEntry rows and finds a row by its id. Load
 * reads a file and hands the document to Read together with its path, which is used to name the
 * place in errors. Read fills the rows field by field and refuses values the panel could not work
 * with, so such a mistake surfaces while loading and not when a window opens. Get then serves
 * look-ups from the filled vector.
 */
#include "economy/store/subscriptions/SubscriptionDatabase.h"

#include "platform/core/Exception.h"
#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Ecs::Subscriptions {

namespace Content = ::Databases::Content;

namespace {

// Appends one element per object of the named list, in file order. The order matters for a sheet's
// lists: the panel builds a row's text key from its index.
void ReadElements(Content::Fields& fields, std::string_view name, std::vector<SubscriptionSheetElement>& out) {
    fields.Objects(name, [&out](Content::Fields& element) {
        // The reference holds only until the next emplace_back on the same vector, so it is not
        // kept beyond this call.
        SubscriptionSheetElement& row = out.emplace_back();
        element.Required("Icon", row.Icon);
    });
}

} // namespace

const SubscriptionEntry& SubscriptionDatabase::Get(const std::string& id) const {
    const SubscriptionEntry* found = nullptr;
    // The scan goes on after a match, because a second row with the id must be noticed. With the
    // ids A, B, A, asking for B returns the second row and asking for A throws at the third.
    for (const SubscriptionEntry& entry : Subscriptions) {
        if (entry.Id != id) continue;
        if (found != nullptr)
            throw Platform::Exception("[SubscriptionDatabase] Several subscriptions have the id \"" + id + "\"");
        found = &entry;
    }
    if (found == nullptr) throw Platform::Exception("[SubscriptionDatabase] No subscription has the id \"" + id + "\"");
    // The reference points into Subscriptions, and the panel keeps its address: adding or removing
    // rows afterwards would leave it dangling.
    return *found;
}

std::shared_ptr<SubscriptionDatabase> SubscriptionDatabase::Read(const nlohmann::json& document,
                                                                 const std::string& fileName) {
    Content::Fields top(document, fileName);
    const nlohmann::json& rows = top.RequiredArray("Subscriptions");
    // A further top-level field has to be asked for above this call.
    top.Done();
    auto database = std::make_shared<SubscriptionDatabase>();
    // Ids are not refused twice here: the table's look-up says which id is given twice when asked.
    database->Subscriptions = Content::ReadRows<SubscriptionEntry>(
        rows, fileName + ": Subscriptions", "Id", false,
        [](Content::Fields& fields, SubscriptionEntry& row, const std::string& id) {
            row.Id = id;
            std::string product;
            fields.Required("ProductId", product);
            // The panel looks its product up by this id.
            if (product.empty()) fields.Refuse("ProductId", "empty product id");
            row.ProductId = Trade::ProductId(product);
            fields.Objects("Effects", [&row](Content::Fields& effect) {
                ::Storekeeper::EConsumableParameter parameter = ::Storekeeper::EConsumableParameter::None;
                // An effect that gives only "Add": 5 is stored with a multiplier of 0.
                float multiplier = 0;
                float add = 0;
                effect.RequiredEnum("Parameter", parameter, ::Storekeeper::EConsumableParameterMembers, "parameter");
                effect.Read("Multiplier", multiplier);
                effect.Read("Add", add);
                row.Effects.emplace_back(parameter, multiplier, add);
            });
            fields.Objects("Buildings", [&row](Content::Fields& building) {
                std::string buildingId;
                std::int32_t quantity = 0;
                building.Required("Id", buildingId);
                building.Required("Quantity", quantity);
                if (buildingId.empty()) building.Refuse("Id", "empty building id");
                // A quantity of 0 is accepted.
                if (quantity < 0) building.Refuse("Quantity", "below 0");
                row.Buildings.push_back({Ecs::Building::BuildingId(buildingId), quantity});
            });
            fields.Read("PopupSheetIndex", row.PopupSheetIndex);
            fields.Objects("Sheets", [&row](Content::Fields& sheet) {
                SubscriptionSheet& page = row.Sheets.emplace_back();
                sheet.Required("Id", page.Id);
                sheet.Read("Background", page.Background);
                sheet.Read("Header", page.Header);
                sheet.Read("Description", page.Description);
                sheet.Read("ShortDescription", page.ShortDescription);
                ReadElements(sheet, "DescriptionElements", page.DescriptionElements);
                ReadElements(sheet, "BonusElements", page.BonusElements);
            });
            // The window opens on the last sheet and redraws it: without one there is none to draw.
            if (row.Sheets.empty()) fields.Refuse("Sheets", "the subscription \"" + id + "\" has no sheets");
            // Checked after the sheets are read, since their number is the bound: three sheets
            // allow 0 to 2. The size is cast to a signed type so that both comparisons stay
            // signed.
            if (row.PopupSheetIndex < 0 || row.PopupSheetIndex >= static_cast<std::int32_t>(row.Sheets.size()))
                fields.Refuse("PopupSheetIndex", "outside the sheets of \"" + id + "\"");
            fields.Read("DealHeader", row.DealHeader);
            ReadElements(fields, "DealElements", row.DealElements);
        });
    return database;
}

std::shared_ptr<SubscriptionDatabase> SubscriptionDatabase::Load(const std::filesystem::path& file) {
    // The generic form writes the path with forward slashes, so messages look the same on every
    // platform.
    return Read(Content::ReadFile(file), file.generic_string());
}

} // namespace Ecs::Subscriptions
