/*
 * Turns the offer settings document into an OfferSettingsDatabase, one small reader for each kind
 * of row. Each reader takes its fields through a Fields cursor that knows the file and the path,
 * so a refusal can say where the bad value stands. Offer ids are checked against the offer rows
 * given by the caller, and rules that span several fields or rows are checked only after those
 * have been read.
 */
#include "economy/offers/database/OfferSettingsReader.h"

#include "economy/offers/keys/Database/ProductSettingsFields.h"
#include "services/databases/ContentFields.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace Ui::Offers::Database {

namespace {

using ::Databases::Content::Fields;
using ::TradeImplementation::Assets::OfferId;

// The object a field holds, read by its own Fields; a missing one is refused.
template <class F>
void ReadObject(Fields& fields, std::string_view name, F&& read) {
    // For required objects only: callers test Has first when the object may be absent. The
    // dereference below relies on Refuse not returning.
    const nlohmann::json* object = fields.Object(name);
    if (object == nullptr) fields.Refuse(name, "missing");
    Fields inner(*object, fields.Where(), fields.Path(name));
    read(inner);
    // Comes after the callback, which must have taken its fields by then.
    inner.Done();
}

// Offer ids must name an offer row; the empty id is none.
class OfferNames {
public:
    // Copies the ids into a set, so each lookup is by hash and the caller's vector is not needed
    // afterwards.
    explicit OfferNames(const std::vector<OfferId>& offers) {
        for (const OfferId& id : offers) _ids.insert(id.Value());
    }

    OfferId Read(Fields& fields, std::string_view name) const {
        std::string id;
        fields.Required(name, id);
        // The empty id passes without a lookup, which lets a row state that it has no offer; any
        // other id must be in the set.
        if (!id.empty() && _ids.count(id) == 0)
            fields.Refuse(name, "names no offer row " + ::Databases::Content::Quoted(id));
        return OfferId(std::move(id));
    }

private:
    std::unordered_set<std::string> _ids;
};

void ReadTool(Fields& fields, ToolProductSettingsEntry& row) {
    fields.RequiredEnum("Type", row.Type, ::Storekeeper::Tools::EToolTypeMembers, "tool type");
    std::string id;
    fields.Required("Id", id);
    // Required accepts an empty text, so the empty id is refused separately; FindToolSettings
    // looks tool offers up by this id.
    if (id.empty()) fields.Refuse("Id", "expected a product id");
    row.Id = ::Trade::ProductId(std::move(id));
    fields.Read("Icon", row.Icon);
    fields.Read("Header", row.Header);
    fields.Read("Description", row.Description);
    fields.Objects("Elements", [&row](Fields& line) {
        // The reference is good for this callback only: the next line's emplace_back may move the
        // elements.
        ToolOfferElementEntry& element = row.Elements.emplace_back();
        line.Read("Icon", element.Icon);
        line.Read("Description", element.Description);
    });
}

// The object and both of its fields must be present even when the variant sells nothing; that is
// written as an empty Offer.
void ReadVariant(Fields& fields, std::string_view name, const OfferNames& offers, BackpackOfferTypeElementData& data) {
    ReadObject(fields, name, [&](Fields& variant) {
        std::string sku;
        variant.Required("Sku", sku);
        data.Sku = ::Trade::SkuId(std::move(sku));
        data.Offer = offers.Read(variant, "Offer");
    });
}

void ReadBackpack(Fields& fields, const OfferNames& offers, BackpackOfferElement& row) {
    fields.RequiredEnum("Type", row.Type, EBackpackOfferTypeMembers, "backpack offer type");
    fields.Required("PrimaryOfferIndex", row.PrimaryOfferIndex);
    ReadObject(fields, "AcceptLevels", [&row](Fields& levels) {
        levels.Required("Min", row.AcceptLevels.Min);
        levels.Required("Max", row.AcceptLevels.Max);
    });
    fields.Objects("Elements", [&](Fields& element) {
        BackpackOfferTypeElement& entry = row.Elements.emplace_back();
        ReadVariant(element, "Discount", offers, entry.Discount);
        ReadVariant(element, "Regular", offers, entry.Regular);
    });
    // The one-backpack window shows one element, the two-backpacks window two.
    if (row.Elements.size() != 1 && row.Elements.size() != 2)
        fields.Refuse("Elements", "expected one or two elements, found " + std::to_string(row.Elements.size()));
    // Needs Elements to be complete, so it can't be checked where the index is read. With two
    // elements 0 and 1 pass, while 2 and -1 are refused; the sign is tested before the cast, which
    // would turn -1 into a huge number. PrimaryOffer() throws on the same condition.
    if (row.PrimaryOfferIndex < 0 || static_cast<std::size_t>(row.PrimaryOfferIndex) >= row.Elements.size())
        fields.Refuse("PrimaryOfferIndex", "expected an index into the " + std::to_string(row.Elements.size()) +
                                               " elements, found " + std::to_string(row.PrimaryOfferIndex));
}

void ReadRotation(Fields& fields, const OfferNames& offers, BackpackOffersSettings& settings) {
    settings.StartOfferId = offers.Read(fields, "StartOfferId");
    fields.RequiredEnum("OfferType", settings.OfferType, EBackpackOfferTypeMembers, "backpack offer type");
    fields.Required("InitialShowCount", settings.InitialShowCount);
    // Zero is valid for both the count and the interval; only negative values are refused.
    if (settings.InitialShowCount < 0) fields.Refuse("InitialShowCount", "expected zero or more showings");
    fields.Required("ShowInterval", settings.ShowInterval);
    if (settings.ShowInterval < 0) fields.Refuse("ShowInterval", "expected zero or more collections");
}

// Serves both the per-location rows and DefaultSettings, so LocationId is optional here: the
// default is found by falling through the list, not by its id.
void ReadLocationSetting(Fields& fields, HudPaidButtonLocationSetting& setting) {
    std::string location;
    fields.Read("LocationId", location);
    setting.LocationId = ::Plan::LocationId(std::move(location));
    fields.Enums("Types", setting.Types, ::Ui::Hud::EHudPaidButtonMembers, "HUD paid button");
}

// Shared by the Counts rows and Default, so the fallback shape must also give a ProductCount,
// though GetSettings returns Default without comparing it.
void ReadCount(Fields& fields, CountSettings& shape) {
    fields.Required("ProductCount", shape.ProductCount);
    fields.Required("CellsInLine", shape.CellsInLine);
}

void ReadGrid(Fields& fields, OfferGridSettings& grid) {
    fields.Objects("Counts", [&grid](Fields& count) { ReadCount(count, grid.Counts.emplace_back()); });
    fields.Objects("Sizes", [&grid](Fields& size) {
        SizeByCount& entry = grid.Sizes.emplace_back();
        size.Required("Count", entry.Count);
        size.Required("Size", entry.Size);
    });
    // Required once GridSettings is present, because GetSettings returns it for each product count
    // that has no entry of its own.
    ReadObject(fields, "Default", [&grid](Fields& shape) { ReadCount(shape, grid.Default); });
}

void ReadStyle(Fields& fields, OfferItemStyle& style) {
    fields.RequiredEnum("Grade", style.Grade, ::Zelk::Storekeeper::EGradeMembers, "grade");
    std::vector<float> rgba;
    fields.Required("Color", rgba);
    // Must precede the indexing below, which reads exactly four numbers in the order r, g, b, a.
    if (rgba.size() != 4)
        fields.Refuse("Color", "expected [r, g, b, a], found " + std::to_string(rgba.size()) + " numbers");
    style.Color = {rgba[0], rgba[1], rgba[2], rgba[3]};
}

} // namespace

// Fills the database section by section and returns it only after the checks across rows have
// passed. The callbacks hold references to the local database and names, and add each row to its
// vector before reading it, so rows keep the document's order. That order matters, since the
// database's Find methods return the first match.
std::shared_ptr<OfferSettingsDatabase> ReadOfferSettings(const nlohmann::json& document, const std::string& fileName,
                                                         const std::vector<OfferId>& offers) {
    Fields root(document, fileName);
    const OfferNames names(offers);
    auto database = std::make_shared<OfferSettingsDatabase>();
    root.Objects("All", [&database](Fields& row) { ReadProductSettingsEntry(row, database->All.emplace_back()); });
    root.Objects("Tools", [&database](Fields& row) { ReadTool(row, database->Tools.emplace_back()); });
    root.Objects("Backpacks",
                 [&database, &names](Fields& row) { ReadBackpack(row, names, database->Backpacks.emplace_back()); });
    // ReadObject refuses a missing object, so Has guards each optional section; an absent one
    // keeps the defaults of its struct.
    if (root.Has("BackpackOffersSettings"))
        ReadObject(root, "BackpackOffersSettings",
                   [&database, &names](Fields& row) { ReadRotation(row, names, database->BackpackOffersSettings); });
    if (root.Has("HudPaidSettings"))
        ReadObject(root, "HudPaidSettings", [&database](Fields& hud) {
            hud.Objects("LocationSettings", [&database](Fields& row) {
                ReadLocationSetting(row, database->HudPaidSettings.LocationSettings.emplace_back());
            });
            // Optional, unlike the grid's Default: without it, FindSettings falls back to a
            // setting with no buttons.
            if (hud.Has("DefaultSettings"))
                ReadObject(hud, "DefaultSettings", [&database](Fields& row) {
                    ReadLocationSetting(row, database->HudPaidSettings.DefaultSettings);
                });
        });
    if (root.Has("GridSettings"))
        ReadObject(root, "GridSettings", [&database](Fields& grid) { ReadGrid(grid, database->GridSettings); });
    root.Objects("ItemsStyle", [&database](Fields& row) { ReadStyle(row, database->ItemsStyle.emplace_back()); });
    // The backpack windows always look up the VipBackpack choice.
    const auto& backpacks = database->Backpacks;
    // Runs after all rows are in, as one VipBackpack anywhere in the list is enough. The empty
    // test is needed because none_of is true for an empty range, and would otherwise refuse a
    // document that has no backpack choices.
    if (!backpacks.empty() && std::none_of(backpacks.begin(), backpacks.end(), [](const BackpackOfferElement& row) {
            return row.Type == EBackpackOfferType::VipBackpack;
        }))
        root.Refuse("Backpacks", "expected a VipBackpack element among the " + std::to_string(backpacks.size()));
    // Last, once each section above has been asked for.
    root.Done();
    return database;
}

} // namespace Ui::Offers::Database
