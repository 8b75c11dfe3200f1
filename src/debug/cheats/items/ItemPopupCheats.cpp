/*
 * Fills one shared popup with buttons that hand out items, then opens it. The buttons drawn in the
 * cheat panel lead to methods that add groups, folders and buttons to the popup drawer, close what
 * they began and call the window opener last. In the two item popups the count buttons write the
 * cheat's _count and the item buttons read it when pressed, so a choice also affects buttons drawn
 * before it was made. The mail cheat reads the items database at each opening, while the player
 * cheat lists items from a cache built when its panel is drawn.
 */
#include "debug/cheats/items/ItemPopupCheats.h"

#include "debug/cheats/CheatDrawers.h"
#include "debug/cheats/CheatsPopup.h"
#include "items/entities/storage/GiveStrategies.h"
#include "items/entities/storage/IStorage.h"
#include "items/storekeeper/ItemServices.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "world/stations/databases/BlueprintDatabase.h"
#include "world/stations/databases/Station.h"
#include "world/stations/databases/StationsDatabase.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace Ui::Cheats {

using Zelk::Storekeeper::EItemType;

namespace ItemPopupCheatsDrawing {

constexpr float ItemGrid = 128.0f;
constexpr float BlueprintGrid = 160.0f;
constexpr std::string_view PopupIcon = "UiIcons.Mutations";

// Ammunition comes in fives, so one press gives a useful amount of it; a count too large for that
// gives as many as a count holds.
std::int32_t Quantity(EItemType type, std::int32_t count) {
    // The limit is tested by division before multiplying, because signed overflow is undefined.
    // For ammunition 20 gives 100, and 429496729 still gives 2147483645; one more would pass the
    // largest value, so that value is returned instead.
    if (type != EItemType::Ammo) return count;
    return count > std::numeric_limits<std::int32_t>::max() / 5 ? std::numeric_limits<std::int32_t>::max() : count * 5;
}

// The count buttons above the items; each sets how many of an item the later presses give.
void SetHeader(CheatPopupPanelDrawer& popup, std::int32_t& count) {
    popup.BeginHorizontalGroup("");
    // The choice is captured by value because the loop variable is gone when a button is pressed.
    // The count is captured by reference, so it must outlive the buttons: callers pass a field,
    // and a local would not do.
    for (const std::int32_t choice : CountChoices)
        popup.AddButton(std::to_string(choice), [&count, choice] { count = choice; });
    popup.EndGroup();
}

// A closed folder of one item type, its items laid in a grid.
void BeginTypeFolder(CheatPopupPanelDrawer& popup, EItemType type) {
    // The folder is left open for the caller to fill, so every call needs its own EndFolder.
    popup.BeginFolderNoLayout(Zelk::Storekeeper::ToString(type), std::string(APanelDrawer::DefaultFolderIcon), false);
    popup.Layout().SetGrid(ItemGrid).AddContentSizeFitter(Platform::Ui::EFitMode::Unconstrained,
                                                          Platform::Ui::EFitMode::PreferredSize);
}

void OpenPopup(Tarvesk::Windows::IWindowOpener& opener, std::string_view header) {
    opener.OpenWindow<CheatsPopupWindow, std::pair<std::string, std::string>>(
        {std::string(header), std::string(PopupIcon)}, Tarvesk::Windows::EOpenWindowType::Default);
}

} // namespace ItemPopupCheatsDrawing

void AddItemToMailCheat::Create(CheatPanelDrawer& drawer) {
    drawer.BeginHorizontalGroup("Mail");
    drawer.BuildButton([this] { Items(); }).SetLabel("Add item to Mail").SetFontSize(28).Apply();
    drawer.EndGroup();
}

void AddItemToMailCheat::Items() {
    using namespace ItemPopupCheatsDrawing;
    // Pointers are gathered so that sorting moves no items. They are used only within this method;
    // the buttons copy what they need.
    std::vector<const Zelk::Storekeeper::Item*> items;
    for (const Zelk::Storekeeper::Item& item : _itemsDatabase.All()) items.push_back(&item);
    // This comes before anything is drawn, so an early return leaves no half-filled popup, and
    // front() below has an item to read.
    if (items.empty()) {
        D::Warning("[AddItemToMailCheat] The items database holds no item to send");
        return;
    }
    SetHeader(_popup, _count);
    // Sorting brings equal types together, which the folder loop relies on: otherwise a type met
    // twice would get two folders. The order follows the numeric values of the types, and being
    // stable it keeps the database order within a type.
    std::stable_sort(items.begin(), items.end(), [](const auto* a, const auto* b) {
        return static_cast<std::int32_t>(a->Type) < static_cast<std::int32_t>(b->Type);
    });
    EItemType folder = items.front()->Type;
    BeginTypeFolder(_popup, folder);
    for (const Zelk::Storekeeper::Item* item : items) {
        // A change of type closes one folder and opens the next. For types A, A, B the third item
        // closes A and opens B, and the EndFolder after the loop closes B.
        if (item->Type != folder) {
            _popup.EndFolder();
            folder = item->Type;
            BeginTypeFolder(_popup, folder);
        }
        // The id and type are copied into the action because the local list ends with this method.
        // The count is read at the press: with 10 chosen, ammunition adds 50 and other types add
        // 10.
        _popup
            .BuildButton([this, id = item->Id, type = item->Type] {
                // A cheat: what finds no room is not added, which the storage shows.
                static_cast<void>(_storage.Add(id, Quantity(type, _count)));
            })
            .SetIcon(item->Id.Value())
            .SetLargeIcon()
            .Apply();
    }
    _popup.EndFolder();
    OpenPopup(_windowOpener, "Items");
}

void BlueprintsCheats::Create(CheatPanelDrawer& drawer) {
    // Items() shows only what this call cached, so a later change in the database appears there
    // after the next Create.
    CacheItems();
    drawer.BeginHorizontalGroup("Blueprints");
    drawer.BuildButton([this] { Items(); }).SetLabel("Get\nItems").SetFontSize(26).Apply();
    drawer.BuildButton([this] { Blueprints(); }).SetLabel("Get items by\nBlueprints").SetFontSize(26).Apply();
    drawer.BuildButton([this] { Stations(); }).SetLabel("Get items by\nStations").SetFontSize(26).Apply();
    drawer.EndGroup();
}

void BlueprintsCheats::CacheItems() {
    // Clearing first keeps a repeated Create from listing items twice. The listed types are then
    // entered in their fixed order, which becomes the folder order whatever order the database
    // has. An item whose type was not entered finds no list and is left out.
    _itemsList.Clear();
    for (const EItemType type : ListedTypes) _itemsList.Set(type, {});
    for (const Zelk::Storekeeper::Item& item : _itemsDatabase.All())
        if (std::vector<CachedItem>* list = _itemsList.Find(item.Type))
            list->push_back({item.Id, item.Type, item.Level});
}

void BlueprintsCheats::Items() {
    using namespace ItemPopupCheatsDrawing;
    SetHeader(_popup, _count);
    // A listed type without items still gets a folder, an empty one.
    for (const auto& [type, items] : _itemsList.Entries()) {
        BeginTypeFolder(_popup, type);
        for (const CachedItem& item : items) {
            // The builder is kept by reference so that the counter can be added before Apply.
            AElementBuilder& button = _popup
                                          .BuildButton([this, id = item.Id, kind = item.Type] {
                                              // A cheat: what finds no room is not given, which the inventory shows.
                                              static_cast<void>(_give.GiveToPlayer(id, Quantity(kind, _count)));
                                          })
                                          .SetIcon(item.Id.Value())
                                          .SetLargeIcon();
            // Level 0 shows no counter; level 3 shows "3".
            if (item.Level > 0) button.SetCounter(std::to_string(item.Level));
            button.Apply();
        }
        _popup.EndFolder();
    }
    OpenPopup(_windowOpener, "Items");
}

void BlueprintsCheats::BlueprintButton(const ::Blueprints::Blueprint& blueprint, bool withStationLevel) {
    // The ingredients are copied, so a press after the database changed gives what was drawn.
    AElementBuilder& button = _popup
                                  .BuildButton([this, ingredients = blueprint.Levels.front().Ingredients] {
                                      // Quantities come from the blueprint alone: neither _count
                                      // nor the fivefold ammunition rule applies here.
                                      for (const auto& ingredient : ingredients)
                                          // A cheat: what finds no room is not given, which the inventory shows.
                                          static_cast<void>(_give.GiveToPlayer(ingredient.Item, ingredient.Quantity));
                                  })
                                  .SetIcon(blueprint.DefaultResult().Item.Value())
                                  .SetLargeIcon();
    // The counter needs both the caller's wish and an upgrade blueprint; station level 2 then
    // reads "2 lvl ".
    if (withStationLevel && blueprint.BlueprintType == ::Blueprints::EBlueprintType::Upgrade)
        button.SetCounter(std::to_string(blueprint.StationLevel) + " lvl ");
    button.Apply();
}

void BlueprintsCheats::Blueprints() {
    using namespace ItemPopupCheatsDrawing;
    _popup.BeginHorizontalGroup("Items").SetGrid(BlueprintGrid).AddContentSizeFitter();
    for (const auto& blueprint : _blueprints.All())
        if (blueprint && blueprint->BlueprintType != ::Blueprints::EBlueprintType::None)
            BlueprintButton(*blueprint, false);
    _popup.EndGroup();
    OpenPopup(_windowOpener, "Blueprints");
}

void BlueprintsCheats::Stations() {
    using namespace ItemPopupCheatsDrawing;
    for (const auto& station : _stations.GetStations()) {
        // Skipped before any group begins, so each BeginHorizontalGroup below keeps its EndGroup.
        if (!station) continue;
        _popup.BeginHorizontalGroup("Items").SetHorizontal().SetWidth(BlueprintGrid).AddContentSizeFitter();
        // This button has no action; it marks whose blueprints follow in the row.
        _popup.BuildButton(nullptr).SetIcon(station->Id.Value()).SetCounter(station->Id.Value()).SetLargeIcon().Apply();
        _popup.BeginHorizontalGroup("Items").SetGrid(BlueprintGrid).AddContentSizeFitter();
        for (const auto& blueprint : station->Blueprints)
            if (blueprint && blueprint->BlueprintType != ::Blueprints::EBlueprintType::None)
                BlueprintButton(*blueprint, true);
        // The inner grid closes first, then the station's row around it.
        _popup.EndGroup();
        _popup.EndGroup();
    }
    OpenPopup(_windowOpener, "Station Blueprints");
}

} // namespace Ui::Cheats
