/*
 * Turns a where-to-find entry into the look of its widget, with one drawer for each kind of
 * source. Each Draw derives icon, description key and label from the entry's TargetId, or from
 * fixed ids for the shop, and writes them to the element through Apply. The clicks handled here
 * all end in OpenShop, which takes TargetId as a product id.
 */
#include "ui/guidance/where_to_find/WhereToFindDrawers.h"

#include "economy/store/IProduct.h"
#include "economy/store/keys/ProductId.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "services/localization/ILocalization.h"
#include "ui/framework/styles/keys/ETextType.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/framework/windows/keys/EOpenWindowType.h"

#include <string>

namespace Ui::WhereToFind {

namespace WhereToFindDrawersDetail {

using Ui::Styles::ETextType;

// Key is handed on as a localization key, while Label is text already looked up. The drawers fill
// the fields by position, so their order must not change.
struct Look {
    std::string IconId;
    std::string Key;
    std::string Label;
    ETextType Color = ETextType::LightGreen;
    bool Boolean = false;
    bool Flag = false;
};

// Writes all six components every time, so a widget reused for another kind of entry keeps none of
// them from its former look.
void Apply(DuderoEntity& element, const Look& look) {
    element.ReplaceIconId(look.IconId);
    element.ReplaceLocalizationKey(look.Key);
    element.ReplaceLabel(look.Label);
    element.ReplaceColorId(look.Color);
    element.ReplaceBoolean(look.Boolean);
    element.ReplaceFlag(look.Flag);
}

std::string Text(const Zelk::Localization::ILocalization& localization, const std::string& key) {
    return localization.Find(key).Str();
}

// The shop alone, opened on the product.
void OpenShop(Ui::IShopOpener& shop, const WhereToFindEntry& entry) {
    shop.Open(nullptr, Trade::ProductId(entry.TargetId), Tarvesk::Windows::EOpenWindowType::ClearStack);
}

} // namespace WhereToFindDrawersDetail

using Ui::Styles::ETextType;
using WhereToFindDrawersDetail::Apply;
using WhereToFindDrawersDetail::OpenShop;
using WhereToFindDrawersDetail::Text;

// The entry is ignored, so all shop entries look alike; its TargetId matters only to the click.
void ShopWhereToFindDrawer::Draw(DuderoEntity& element, const WhereToFindEntry&) {
    Apply(element, {"ShopIcon.Shop", "Ui.WhereToFind.Shop.Description",
                    Text(_localization, "Ui.WhereToFind.Shop.Label"), ETextType::Orange, false, true});
}

void ShopWhereToFindDrawer::OnClick(const WhereToFindEntry& entry) { OpenShop(_shop, entry); }

// TargetId does three jobs: icon id, first part of the name lookup and, on a click, product id.
void PackWhereToFindDrawer::Draw(DuderoEntity& element, const WhereToFindEntry& entry) {
    Apply(element, {entry.TargetId, "Ui.WhereToFind.Pack.Description", _localization.Find(entry.TargetId, "Name").Str(),
                    ETextType::LightGreen, false, true});
}

void PackWhereToFindDrawer::OnClick(const WhereToFindEntry& entry) { OpenShop(_shop, entry); }

void DropboxWhereToFindDrawer::Draw(DuderoEntity& element, const WhereToFindEntry& entry) {
    // TargetId is the product here, but the widget shows the drop box inside it, so the catalogue
    // is asked first.
    const TradeImplementation::ProductPtr product = _products.Get(Trade::ProductId(entry.TargetId));
    if (product == nullptr)
        throw Platform::Exception("[DropboxWhereToFindDrawer] The product \"" + entry.TargetId +
                                      "\" is not in the catalogue",
                                  "Add the product to the catalogue");
    const auto& records = product->Outcome().List;
    // Its first record names the drop box; without one there is nothing to show.
    if (records.empty())
        throw Platform::Exception("[DropboxWhereToFindDrawer] The product \"" + entry.TargetId +
                                      "\" gives no drop box: its outcome has no record",
                                  "Give the drop-box product its drop box as its first outcome record");
    // This id replaces TargetId for both icon and name, so the widget carries the drop box's look
    // and not the product's.
    const std::string dropbox = records.front().Id.Value();
    Apply(element, {dropbox, "Ui.WhereToFind.Pack.Description", _localization.Find(dropbox, "Name").Str(),
                    ETextType::LightGreen, false, true});
}

// Opens on the product in TargetId, not on the drop box id that was drawn.
void DropboxWhereToFindDrawer::OnClick(const WhereToFindEntry& entry) { OpenShop(_shop, entry); }

// For a TargetId of "Bench" and level 2 the icon is "Bench2" and the name key "Bench.Name"; the
// label is that name, the level word and 2, parted by spaces.
void StationWhereToFindDrawer::Draw(DuderoEntity& element, const WhereToFindEntry& entry) {
    const std::string level = std::to_string(entry.Level);
    Apply(element,
          {entry.TargetId + level, "Ui.WhereToFind.Station.Description",
           Text(_localization, entry.TargetId + ".Name") + " " + Text(_localization, "Ui.Share.Lvl") + " " + level,
           ETextType::LightGreen, false, false});
}

// A TargetId of "Forest" gives the icon "Forest.Preview" and the label found under "Map.Forest".
// This is the one drawer here that sets Boolean.
void LocationWhereToFindDrawer::Draw(DuderoEntity& element, const WhereToFindEntry& entry) {
    Apply(element, {entry.TargetId + ".Preview", "Map.LocationWindow.Status.Dangerous",
                    Text(_localization, "Map." + entry.TargetId), ETextType::LightGreen, true, false});
    // Level is no part of Look, so Apply leaves it alone and it is written separately.
    element.ReplaceLevel(entry.Level);
}

// The bare TargetId is both icon id and localization key, without the suffix a station's name has
// or the prefix of a location's.
void EnemyWhereToFindDrawer::Draw(DuderoEntity& element, const WhereToFindEntry& entry) {
    Apply(element, {entry.TargetId, "Ui.WhereToFind.Npc.Description", Text(_localization, entry.TargetId),
                    ETextType::LightGreen, false, false});
}

} // namespace Ui::WhereToFind
