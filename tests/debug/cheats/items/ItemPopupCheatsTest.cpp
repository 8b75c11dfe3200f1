// The cheats that fill the cheats popup, and the crafting ones: the mail popup's folders and
// counts, the items cache and its popup, the blueprints and stations popups with their counters
// and ingredients, the erase popup's item, free building, the motorcycle once and the slot machine.

#include "debug/cheats/items/ItemPopupCheats.h"
#include "debug/cheats/items/CraftingCheats.h"

#include "debug/cheats/CheatsPopup.h"
#include "debug/cheats/items/ItemCheatsWorld.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/ContextProviders.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Shared/SharedContext.h"
#include "items/entities/storage/GiveStrategies.h"
#include "platform/core/LogSink.h"
#include "platform/ui/Image.h"
#include "support/debug/cheats/CheatFixture.h"
#include "support/economy/CountingInventory.h"
#include "support/items/FakeItems.h"
#include "support/items/RecordingMailbox.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/inventory/crate/HolderSlotMachineWindow.h"
#include "world/stations/craft/DrawingsLearnProcessor.h"
#include "world/stations/databases/BlueprintDatabase.h"
#include "world/stations/databases/Station.h"
#include "world/stations/databases/StationsDatabase.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ItemPopupCheatsTest {

using CheatFixture::Must;
using CheatFixture::Panel;
using Platform::Engine::SceneObject;
using Zelk::Storekeeper::EItemType;

// Starts from the support item and overrides its type and level. A level left at 0 matters to the
// items popup, which shows an empty counter for it, as Tool.Axe does below.
Zelk::Storekeeper::Item Kind(const std::string& id, EItemType type, std::int32_t level = 0) {
    Zelk::Storekeeper::Item item = Support::Items::Kind(id, 10);
    item.Type = type;
    item.Level = level;
    return item;
}

// Keeps what the player was given as text, item id then quantity, in the order of the calls, so
// one comparison checks items, amounts and order together.
class RecordingGive final : public Storekeeper::PickingUp::ISafeGiveStrategy {
public:
    // Reports success but records nothing: a cheat that gave its items this way would leave given
    // empty and fail the checks.
    bool Give(InstanceId, const Zelk::Storekeeper::ItemId&, std::int32_t) override { return true; }
    bool GiveToPlayer(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override {
        given.push_back(item.Value() + " " + std::to_string(quantity));
        return true;
    }
    std::vector<std::string> given;
};

// The names of the objects drawn directly under a parent, in order.
std::vector<std::string> Names(const SceneObject& parent) {
    // Goes one level deep, so a folder's header and its group appear side by side while the items
    // inside the group do not.
    std::vector<std::string> names;
    for (SceneObject* child : Panel::Children(parent)) names.push_back(child->Name());
    return names;
}

// Item buttons carry no label: they are told apart by the icon they show.
std::string IconOf(SceneObject& element) {
    // The behaviour, its image or the image's sprite may be missing, and each case gives an empty
    // string. That is why a plain group shows up as "" in a list of icons.
    const auto* view = element.GetBehaviour<Ui::Styles::UiButtonBehaviour>();
    const Platform::Ui::Image* image = view != nullptr ? view->_image.Get() : nullptr;
    return image != nullptr && image->GetSprite() != nullptr ? image->GetSprite()->Name() : std::string();
}
// Keeps an entry for a child without an icon too, so positions here match the child indices used
// with Child().
std::vector<std::string> Icons(const SceneObject& parent) {
    std::vector<std::string> icons;
    for (SceneObject* child : Panel::Children(parent)) icons.push_back(IconOf(*child));
    return icons;
}
// The first element at or under the parent showing that icon; null when there is none.
SceneObject* FindIcon(SceneObject& parent, const std::string& icon) {
    // The parent is tested before its children and the search goes depth first, so with a repeated
    // icon the first one drawn wins. Whether a folder is open is not looked at, so an item in a
    // closed one is found as well.
    if (IconOf(parent) == icon) return &parent;
    for (SceneObject* child : Panel::Children(parent))
        if (SceneObject* found = FindIcon(*child, icon)) return found;
    return nullptr;
}

// Must covers both the view and its count text, so an empty result means a counter that shows
// nothing, not an element without a counter.
std::string CounterOf(SceneObject& element) { return Must(Panel::ViewOf(element)._countText.Get()).Text(); }

// Holds what the popup cheats share; the cheat itself is a local of each test, so it is built
// after the fixture and destroyed before the objects it was given.
class PopupCheats : public ::testing::Test {
protected:
    // Trash.Can and Quest.Letter are registered as well, so when FindIcon does not find them the
    // cheat has left them out, rather than had no picture to show.
    PopupCheats() {
        for (const char* id : {"Ammo.556", "Resource.Planks", "Resource.Nails", "Cloth.Jacket", "Quest.Letter",
                               "Trash.Can", "Station.Workbench", "Weapon.Machete", "Tool.Axe"})
            panel.icons.Add(id);
    }

    // The first level of a blueprint: its ingredients and one result.
    static Blueprints::BlueprintRef Blueprint(const std::string& result, Blueprints::EBlueprintType type,
                                              std::vector<Blueprints::Ingredient> ingredients,
                                              std::int32_t stationLevel = 0) {
        auto blueprint = std::make_shared<Blueprints::Blueprint>();
        // The id gets a prefix, as in Blueprint.Tool.Axe for the result Tool.Axe, so a blueprint's
        // id can't be mistaken for its item's.
        blueprint->Id = Blueprints::BlueprintId("Blueprint." + result);
        blueprint->BlueprintType = type;
        blueprint->StationLevel = stationLevel;
        Blueprints::BlueprintEntry level;
        level.Ingredients = std::move(ingredients);
        // The popups are searched by this result's item: the tests look for Weapon.Machete, not
        // for Blueprint.Weapon.Machete.
        Blueprints::RangeIngredient made;
        made.Item = Zelk::Storekeeper::ItemId(result);
        made.Quantity = 1;
        level.Result.push_back(made);
        blueprint->Levels.push_back(std::move(level));
        return blueprint;
    }
    static Blueprints::Ingredient Needs(const std::string& item, std::int32_t quantity) {
        Blueprints::Ingredient ingredient;
        ingredient.Item = Zelk::Storekeeper::ItemId(item);
        ingredient.Quantity = quantity;
        return ingredient;
    }

    // Finds by object name, which serves folder headers such as Ammo and the count buttons such as
    // 10 alike.
    void PressInPopup(const std::string& name) { Panel::Click(Must(Panel::Find(panel.popupRoot, name))); }
    // Presses the first match in the popup. The press is sent to a closed folder's item too, which
    // lets a test show that it has no effect there.
    void PressIcon(const std::string& icon) { Panel::Click(Must(FindIcon(panel.popupRoot, icon))); }

    Panel panel;
    Support::Windows::RecordingWindowOpener opener;
    Support::Items::CountingItemsDatabase database;
    Support::Items::RecordingMailbox mailbox;
    RecordingGive give;
};

// The header's choice applies to later presses; ammunition comes in fives.
TEST_F(PopupCheats, MailGivesTheHeadersCountAndAmmunitionInFives) {
    for (auto& item : {Kind("Resource.Planks", EItemType::Resource), Kind("Ammo.556", EItemType::Ammo),
                       Kind("Resource.Nails", EItemType::Resource)})
        database.AddKind(item);
    Ui::Cheats::AddItemToMailCheat cheat{panel.popupDrawer, opener, database, mailbox};
    cheat.Create(panel.drawer);
    Panel::Click(Must(Panel::Find(panel.root, "Add item to Mail")));

    // The count header, then one folder per type in type order, the database's order kept within one.
    EXPECT_EQ(Names(panel.popupRoot),
              (std::vector<std::string>{".Group", "Resource", "Resource.Group", "Ammo", "Ammo.Group"}));
    // The nails were added after the ammunition, yet they stand next to the planks: grouping by
    // type comes first, and the order of adding counts within a type.
    EXPECT_EQ(Icons(Must(Panel::Find(panel.popupRoot, "Resource.Group"))),
              (std::vector<std::string>{"Resource.Planks", "Resource.Nails"}));
    ASSERT_EQ(opener.requests.size(), 1u);
    // The popup's content is drawn on the panel and the window is asked for separately, so both
    // are checked after the one press.
    EXPECT_EQ(opener.requests[0].type, Ui::WindowTypeKey::Of<Ui::CheatsPopupWindow>());

    // The folders start closed; a closed folder's items take no press.
    PressIcon("Ammo.556");
    EXPECT_TRUE(mailbox.added.empty());
    PressInPopup("Ammo");
    // Opening a second folder leaves the first one open, since the ammunition pressed next still
    // takes the press.
    PressInPopup("Resource");
    // No count has been chosen yet, so it is 1 and the ammunition gives 1 x 5 = 5.
    PressIcon("Ammo.556");
    PressInPopup("10");
    PressIcon("Ammo.556");
    PressIcon("Resource.Nails");
    // After the choice of 10 the ammunition gives 10 x 5 = 50, while the nails, being no
    // ammunition, give the plain 10.
    EXPECT_EQ(mailbox.added, (std::vector<std::string>{"Ammo.556 5", "Ammo.556 50", "Resource.Nails 10"}));
    EXPECT_EQ(cheat.Count(), 10);
    // Five times a count past a fifth of the range would overflow: it gives the most a count holds.
    cheat.SetCount(std::numeric_limits<std::int32_t>::max() / 5 + 1);
    PressIcon("Ammo.556");
    // The count set is 2147483647 / 5 + 1 = 429496730, and five times that is 2147483650, 3 more
    // than the type holds, so the quantity is capped at the maximum.
    EXPECT_EQ(mailbox.added.back(), "Ammo.556 2147483647");
}

TEST_F(PopupCheats, MailWithAnEmptyItemsDatabaseOpensNothing) {
    Ui::Cheats::AddItemToMailCheat cheat{panel.popupDrawer, opener, database, mailbox};
    Platform::LogCapture log;
    // Called directly, without the panel's button. With no items there must be neither drawn
    // folders nor a window request, just one warning.
    cheat.Items();
    EXPECT_TRUE(Names(panel.popupRoot).empty());
    EXPECT_TRUE(opener.requests.empty());
    EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 1u);
}

// The cache has the thirteen types in their order, trash and quest items left out; the popup shows
// an item's level as its counter and gives through the safe strategy.
TEST_F(PopupCheats, TheItemsPopupListsTheThirteenTypesWithLevelsAndGivesToThePlayer) {
    for (auto& item :
         {Kind("Trash.Can", EItemType::Trash), Kind("Weapon.Machete", EItemType::Weapon, 3),
          Kind("Quest.Letter", EItemType::Quest), Kind("Ammo.556", EItemType::Ammo), Kind("Tool.Axe", EItemType::Tool)})
        database.AddKind(item);
    // The blueprint and station databases stay empty here: the constructor asks for them, but the
    // items popup is filled from the items database.
    Blueprints::BlueprintDatabase blueprints{std::vector<Blueprints::BlueprintRef>{}};
    Stations::StationsDatabaseAsset stations;
    Ui::Cheats::BlueprintsCheats cheat{panel.popupDrawer, opener, blueprints, stations, give, database};
    cheat.Create(panel.drawer);
    std::vector<EItemType> types;
    for (const auto& [type, items] : cheat.ItemsList().Entries()) types.push_back(type);
    // Three of the listed types have an item in the database, yet the cache must match ListedTypes
    // in full, so a type without items keeps its entry and its place.
    EXPECT_EQ(types, (std::vector<EItemType>(Ui::Cheats::BlueprintsCheats::ListedTypes.begin(),
                                             Ui::Cheats::BlueprintsCheats::ListedTypes.end())));
    EXPECT_EQ(Must(cheat.ItemsList().Find(EItemType::Weapon)).size(), 1u);

    Panel::Click(Must(Panel::Find(panel.root, "Get\nItems")));
    EXPECT_EQ(FindIcon(panel.popupRoot, "Trash.Can"), nullptr);
    EXPECT_EQ(FindIcon(panel.popupRoot, "Quest.Letter"), nullptr);
    EXPECT_EQ(CounterOf(Must(FindIcon(panel.popupRoot, "Weapon.Machete"))), "3");
    // The axe has level 0, which gives an empty counter and not a "0".
    EXPECT_EQ(CounterOf(Must(FindIcon(panel.popupRoot, "Tool.Axe"))), "");
    // Folders start closed, so both have to be opened before their items take a press.
    PressInPopup("Ammo");
    PressInPopup("Weapon");
    PressInPopup("5");
    PressIcon("Ammo.556");
    PressIcon("Weapon.Machete");
    // With the count at 5 the ammunition comes to 5 x 5 = 25 and the machete to 5. The item's
    // level of 3 plays no part in the quantity.
    EXPECT_EQ(give.given, (std::vector<std::string>{"Ammo.556 25", "Weapon.Machete 5"}));
}

// Per station: its icon with its id as counter, then its blueprints; an upgrade blueprint carries
// its station level, a blueprint of type None is left out, and a press gives the ingredients.
TEST_F(PopupCheats, TheStationsPopupShowsEachStationThenItsBlueprints) {
    using Blueprints::EBlueprintType;
    auto station = std::make_shared<Stations::Station>();
    station->Id = Stations::StationId("Station.Workbench");
    // The three blueprints separate the rules: an upgrade with level 3, one of type None, and an
    // ordinary item whose level of 2 must not be shown.
    station->Blueprints = {Blueprint("Weapon.Machete", EBlueprintType::Upgrade,
                                     {Needs("Resource.Planks", 4), Needs("Resource.Nails", 2)}, 3),
                           Blueprint("Trash.Can", EBlueprintType::None, {Needs("Resource.Planks", 1)}),
                           Blueprint("Tool.Axe", EBlueprintType::Item, {Needs("Resource.Planks", 2)}, 2)};
    // The database gets a copy of the station's list, but its entries are shared pointers, so both
    // popups draw from the same blueprint objects.
    Blueprints::BlueprintDatabase blueprints{std::vector<Blueprints::BlueprintRef>(station->Blueprints)};
    Stations::StationsDatabaseAsset stations;
    stations.Stations = {station};
    Ui::Cheats::BlueprintsCheats cheat{panel.popupDrawer, opener, blueprints, stations, give, database};
    cheat.Create(panel.drawer);

    Panel::Click(Must(Panel::Find(panel.root, "Get items by\nStations")));
    ASSERT_EQ(Names(panel.popupRoot), (std::vector<std::string>{"Items.Group"}));
    SceneObject& row = Must(Panel::Find(panel.popupRoot, "Items.Group"));
    // The row has two children: the station's button, then a nested group for its blueprints. The
    // group has no icon of its own, hence the empty string.
    ASSERT_EQ(Icons(row), (std::vector<std::string>{"Station.Workbench", ""}));
    EXPECT_EQ(CounterOf(row.Child(0)), "Station.Workbench");
    // The nested group has the same name as the row around it, so it is reached by position; a
    // search by name could not tell the two apart.
    SceneObject& list = row.Child(1);
    EXPECT_EQ(list.Name(), "Items.Group");
    EXPECT_EQ(Icons(list), (std::vector<std::string>{"Weapon.Machete", "Tool.Axe"}));
    // The space at the end is part of the counter's text, so the comparison needs it.
    EXPECT_EQ(CounterOf(Must(FindIcon(list, "Weapon.Machete"))), "3 lvl ");
    EXPECT_EQ(CounterOf(Must(FindIcon(list, "Tool.Axe"))), "");
    PressIcon("Weapon.Machete");
    // The press gives what the blueprint consumes, 4 planks and 2 nails in the order they were
    // listed, and not the machete it makes.
    EXPECT_EQ(give.given, (std::vector<std::string>{"Resource.Planks 4", "Resource.Nails 2"}));
    ASSERT_EQ(opener.requests.size(), 1u);

    // The blueprints popup: the same blueprints without station levels.
    Panel::Click(Must(Panel::Find(panel.root, "Get items by\nBlueprints")));
    ASSERT_EQ(Names(panel.popupRoot), (std::vector<std::string>{"Items.Group", "Items.Group"}));
    // Two groups share one name here, so the blueprint list is taken by its index.
    SceneObject& all = panel.popupRoot.Child(1);
    EXPECT_EQ(Icons(all), (std::vector<std::string>{"Weapon.Machete", "Tool.Axe"}));
    // The same upgrade blueprint read "3 lvl " in the stations popup, so the level belongs to that
    // popup's drawing and not to the blueprint's icon.
    EXPECT_EQ(CounterOf(Must(FindIcon(all, "Weapon.Machete"))), "");
}

// Records the request to show the erase popup; the other members return fixed answers to satisfy
// the interface.
class RecordingDrawings final : public Blueprints::IDrawingsLearnProcessor {
public:
    bool IsDrawingLearned(const Zelk::Storekeeper::ItemId&) const override { return false; }
    void LearnDrawing(ItemsEntity&) override {}
    // The callback is dropped without being run, so whatever should follow a confirmed erase does
    // not happen in these tests.
    void ShowEraseDrawingPopup(ItemsEntity& drawing, std::function<void()>) override { erased.push_back(&drawing); }
    std::optional<Zelk::Storekeeper::ItemId> FindRequiredDrawing(const Blueprints::BlueprintId&) const override {
        return std::nullopt;
    }
    bool IsDrawingNullOrLearnt(const Blueprints::BlueprintId&) const override { return true; }
    bool IsVisibleByDrawing(const Blueprints::BlueprintId&) const override { return true; }
    Ui::Drawings::OpenedItemData GetOpenedItemData(const Zelk::Storekeeper::ItemId&) const override { return {}; }
    // Plain pointers to items that belong to the items context, so they are valid no longer than
    // the test's world.
    std::vector<ItemsEntity*> erased;
};

// Offers the player's world, a window recorder and a panel. The cheats need different things, so
// each test builds its own.
class CraftingCheats : public ::testing::Test {
protected:
    void Press(const std::string& label) { Panel::Click(Must(Panel::Find(panel.root, label))); }

    ItemCheatsWorld::PlayerWorld world;
    Support::Windows::RecordingWindowOpener opener;
    Panel panel;
};

TEST_F(CraftingCheats, EraseDraftShowsThePopupForThePlayersFirstItem) {
    RecordingDrawings drawings;
    Ui::Cheats::DrawingCheats cheat{world.items(), world.game, drawings};
    cheat.Create(panel.drawer);
    // Capturing starts after Create, so a line logged while the panel was being built would not be
    // counted.
    Platform::LogCapture log;
    Press("Erase Draft");
    EXPECT_TRUE(drawings.erased.empty());
    EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 1u);
    ItemsEntity& other = world.Loose("Drawing.Axe", EItemType::Drawing);
    // This drawing is made first but belongs to instance 8, while the player is 7. A cheat that
    // took the first drawing without checking the owner would pick it and fail.
    other.AddOwner(InstanceId(8));
    ItemsEntity& owned = world.Loose("Drawing.Bow", EItemType::Drawing);
    owned.AddOwner(world.player);
    Press("Erase Draft");
    // Compares addresses, so it must be the player's own entity and not another item of the same
    // kind. The first press, with no items, added nothing to the list.
    EXPECT_EQ(drawings.erased, (std::vector<ItemsEntity*>{&owned}));
}

// Free building flips the flag on the settings entity, so the requirement check passes while set.
TEST_F(CraftingCheats, FreeBuildingFlipsTheFlagOnTheSettingsAndWithoutThemDoesNothing) {
    BuildingContext building;
    CommandContext command;
    PopupTests::RecordingPopupBuilder popup;
    Ui::Cheats::BuildingCheats cheat{popup, building, world.game, command};
    cheat.Create(panel.drawer);
    // The toggle is looked up once and held by reference, so the later clicks do not depend on the
    // label it shows by then.
    SceneObject& toggle = Must(Panel::Find(panel.root, "Regular build"));
    Platform::LogCapture log;
    Panel::Click(toggle);
    // There is no settings entity yet. The flag still reads as false through the context, and the
    // press warns instead of creating the settings.
    EXPECT_FALSE(building.isCheatsEnabled());
    EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 1u);

    building.SetBuildingSettings(false, {}, {});
    Panel::Click(toggle);
    // The settings were made with false, the value that makes EnableBuildings refuse in the next
    // test; the free-building flag is set all the same.
    EXPECT_TRUE(building.buildingSettingsEntity()->isCheatsEnabled());
    Panel::Click(toggle);
    EXPECT_FALSE(building.isCheatsEnabled());
    // The second click lowers the flag and keeps the settings entity, so the false above does not
    // come from removed settings.
    EXPECT_NE(building.buildingSettingsEntity(), nullptr);
}

TEST_F(CraftingCheats, EnableBuildingsCommandsThePlayerOnlyWhereBuildingIsOn) {
    BuildingContext building;
    CommandContext command;
    PopupTests::RecordingPopupBuilder popup;
    Ui::Cheats::BuildingCheats cheat{popup, building, world.game, command};
    building.SetBuildingSettings(false, {}, {});
    // Called directly, as no panel rows are created in this test. With building off it must put up
    // one popup and issue no command.
    cheat.EnableBuildings();
    EXPECT_EQ(command.count(), 0);
    ASSERT_EQ(popup.flushed.size(), 1u);
    EXPECT_TRUE(popup.flushed[0].showImmediate);
    EXPECT_FALSE(popup.flushed[0].isSingle);

    building.ReplaceBuildingSettings(true, {}, {});
    cheat.EnableBuildings();
    ASSERT_EQ(command.count(), 1);
    CommandEntity* last = nullptr;
    // The count was just asserted to be 1, so the loop's last entity is the only one.
    for (CommandEntity* entity : command.GetEntities()) last = entity;
    CommandEntity& made = Must(last);
    EXPECT_EQ(made.owner().Id, world.player);
    EXPECT_EQ(made.interactAction().Type, Plan::EActionType::Building);
    // The command needs an id of its own, apart from the owner's id checked above.
    EXPECT_TRUE(made.hasId());
    // Still the one popup from the refused call: the successful call shows none.
    EXPECT_EQ(popup.flushed.size(), 1u);
}

TEST_F(CraftingCheats, TheMotorcycleIsBuiltOnce) {
    SharedContext sharedContext;
    Shared::SharedContextProvider shared{sharedContext};
    Support::Economy::CountingInventory trade;
    Ui::Cheats::BuildMotorcycleCheats cheat{shared, trade};
    cheat.Create(panel.drawer);
    Press("Build Motorcycle");
    // The second press finds the motorcycle flag already set in the shared context and must add
    // nothing, which is why the trade count below stays at 1.
    Press("Build Motorcycle");
    EXPECT_TRUE(sharedContext.motorcycle().Value);
    EXPECT_EQ(trade.Count(Trade::TradeItemId("Motorcycle")), 1);
}

// Three reels over the player's pockets, each of the six entries in their order.
TEST_F(CraftingCheats, SlotsOpenTheMachineOverThePocketsWithThreeEqualReels) {
    // The pockets have to exist and be linked to the player before the press, because their
    // container id is handed to the window.
    StorekeeperEntity& pockets = world.Container(Ecs::Storekeeper::EContainerType::Pockets, 2);
    Ui::Cheats::SlotCheats cheat{Ui::Cheats::SlotCheatsNeeds{opener, world.storekeeper(), world.game}};
    cheat.Create(panel.drawer);
    Press("Slots");
    ASSERT_EQ(opener.arguments.size(), 1u);
    EXPECT_EQ(opener.requests[0].type, Ui::WindowTypeKey::Of<Ui::Offers::HolderSlotMachineWindow>());
    Ui::Offers::HolderSlotMachineWindow window;
    // The recorder keeps the arguments instead of opening anything. Handing them to a real window
    // fills its Opened, where they can be read with their own type.
    opener.arguments[0].HandTo(window);
    // Opened is empty if the window did not accept the arguments; the null pointer then goes to
    // Must before anything is read from it.
    const Ui::Offers::HolderSlotMachineArguments& opened = Must(window.Opened ? &*window.Opened : nullptr);
    EXPECT_EQ(opened.Container, pockets.container().Id);
    // The reel is a run of three entries, log, rocks and scrap metal, written twice in the same
    // order.
    const std::vector<Trade::LootBoxItem> reel{
        {Trade::TradeItemId("Resource.Log"), 3, 35.0f},        {Trade::TradeItemId("Resource.Rocks"), 3, 30.0f},
        {Trade::TradeItemId("Resource.ScrapMetal"), 3, 35.0f}, {Trade::TradeItemId("Resource.Log"), 3, 35.0f},
        {Trade::TradeItemId("Resource.Rocks"), 3, 30.0f},      {Trade::TradeItemId("Resource.ScrapMetal"), 3, 35.0f}};
    // Compares the reels entry by entry, so a changed order, amount or weight in any of the three
    // fails the test.
    EXPECT_EQ(opened.Rewards, (std::vector<std::vector<Trade::LootBoxItem>>{reel, reel, reel}));
}

} // namespace ItemPopupCheatsTest
