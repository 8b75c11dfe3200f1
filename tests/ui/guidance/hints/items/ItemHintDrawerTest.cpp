// The resource hint: the item's texts and counts, the first three map locations that give it and
// the stations that make it, each line hidden when it has nothing to say; and the chest count over
// the base's shared chests alone.

#include "ItemHintWorld.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/guidance/hints/items/ItemHintDrawer.h"
#include "ui/guidance/hints/items/ItemHintTemplates.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using Ecs::Duderos::EHintType;
using Ecs::Duderos::EUiType;
using Ecs::Storekeeper::EContainerType;
using Stations::EStationType;
using Tests::ItemHints::ItemHintWorld;
using Ui::ItemInformationPanel::Drawers::ItemHintDrawer;
using Ui::ItemInformationPanel::Drawers::ItemHintDrawerView;

// Runs the item hint drawer inside a panel scene whose container hands it the texts, counts, map
// and stations of a small made-up world. The constructor binds everything but the stations; a test
// fills the world, and Start then builds the station table and loads the view. After that
// GetDrawer takes an element, writes the item's lines into the view and returns its transform, and
// the tests read the labels back. Start has to come before any use of the drawer or its view, and
// stations have to be added before Start.
class ItemHintDrawerTest : public ::testing::Test {
protected:
    ItemHintDrawerTest() {
        // The level text begins with a space, so a level of 2 reads "2 lvl". A station's text is
        // found under its own key with ".Name" added.
        world.texts.texts = {{"Nails.Name", "Nails"},
                             {"Nails.Description", "Hold boards together"},
                             {"Ui.Share.Lvl", " lvl"},
                             {"Station.Workbench.Name", "Workbench"},
                             {"Station.Forge.Name", "Forge"},
                             {"Station.Chest.Name", "Chest"},
                             {"Map.Location.None", "Nowhere"},
                             {"Map.Forest", "Forest"},
                             {"Map.City", "City"},
                             {"Map.Farm", "Farm"},
                             {"Map.Gas", "Gas station"},
                             {"Map.Lake", "Lake"}};
        // The templates go into the scene's assets here, ahead of the LoadPanel call in Start that
        // needs the view.
        Ui::ItemInformationPanel::Drawers::RegisterItemHintTemplates(scene.engine.assets, scene.tweens,
                                                                     scene.scheduler);
        Platform::Di::Container& container = scene.container;
        // The interface is named because deduction would pick the concrete type of the texts.
        container.BindInstance<Zelk::Localization::ILocalization>(world.texts);
        container.BindInstance(world.counter);
        container.BindInstance(world.game);
        container.BindInstance(world.map);
        scene.BindPanel<ItemHintDrawer>(std::string(Ui::ItemInformationPanel::Drawers::ItemHintDrawerAddress));
    }
    // The stations table as the test made it, and the drawer's view loaded.
    void Start() {
        // Built here and not in the constructor, so that it takes in the rows a test has added by
        // now; the optional keeps the place until then.
        stations.emplace(Stations::StationsDatabaseNeeds{world.products}, world.stationRows);
        scene.container.BindInstance<Stations::IStationsDatabase>(*stations);
        // The drawer is resolved only now, after the station table has been bound.
        scene.Run(Drawer().LoadPanel());
    }
    // Members are destroyed in reverse order, stations and world before the scene. Ending the
    // scene in the destructor's body lets it finish while the objects bound into its container
    // still exist.
    ~ItemHintDrawerTest() override { scene.EndScene(); }

    // Resolved anew on each call. The tests rely on getting the same drawer every time, since the
    // view loaded in Start is read through later calls.
    ItemHintDrawer& Drawer() { return scene.container.Resolve<ItemHintDrawer>(); }
    ItemHintDrawerView& View() {
        auto* view = Drawer().GetView<ItemHintDrawerView>();
        // A null view ends the test with a message here instead of being dereferenced.
        if (view == nullptr) throw Platform::Exception("the panel has no view");
        return *view;
    }

    // The defaults describe a resource hint for nails. Passing nullopt for the item or the hint
    // type leaves that component off the element altogether, which is not the same as an empty
    // value.
    DuderoEntity& Element(std::optional<std::string> item = "Nails", EUiType type = EUiType::Hint,
                          std::optional<EHintType> hint = EHintType::ResourceInfo) {
        DuderoEntity& element = *scene.dudero.CreateEntity();
        element.AddUiType(type);
        if (hint) element.AddHintType(*hint);
        if (item) element.AddItemId(Zelk::Storekeeper::ItemId(*item));
        return element;
    }
    static std::string Text(const Platform::Engine::Ref<Platform::Ui::Label>& label) { return label->Text(); }
    static bool Shown(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object) {
        return object->ActiveSelf();
    }

    Support::Windows::PanelScene scene;
    ItemHintWorld world;
    std::optional<Stations::StationsDatabase> stations;
};

TEST_F(ItemHintDrawerTest, AcceptsOnlyResourceHints) {
    // Each refused case differs from the accepted one in a single point, so both the element type
    // and the hint type have to match.
    const struct {
        const char* name;
        EUiType type;
        std::optional<EHintType> hint;
        bool accepted;
    } cases[] = {{"resource hint", EUiType::Hint, EHintType::ResourceInfo, true},
                 {"other hint type", EUiType::Hint, EHintType::DropboxInfo, false},
                 {"no hint type", EUiType::Hint, std::nullopt, false},
                 {"a cell", EUiType::Cell, EHintType::ResourceInfo, false}};
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Drawer().Accepts(Element("Nails", c.type, c.hint)), c.accepted);
    }
}

TEST_F(ItemHintDrawerTest, AnElementWithoutItemGivesNoBody) {
    Start();
    // An element with no item id is answered with null and not with an empty body, so a caller
    // checks the pointer.
    EXPECT_EQ(Drawer().GetDrawer(Element(std::nullopt)), nullptr);
}

TEST_F(ItemHintDrawerTest, FillsTheTextsAndTheThreeCounts) {
    // The carried count depends on this flag; the next test leaves it unset and reads zero from
    // the same five nails.
    world.game.isPlayer(true);
    world.carried.counts["Nails"] = 5;
    world.mailbox.counts["Nails"] = 7;
    // Two chests hold nails; a shelf that is no chest and a chest that is not shared don't count.
    world.Container(1, EContainerType::Chest, {{"Nails", 3}});
    // Together with the three nails above this makes 3 + 4 = 7; the wood is another item and adds
    // nothing.
    world.Container(2, EContainerType::Chest, {{"Nails", 4}, {"Wood", 9}});
    world.Container(3, EContainerType::Shelf, {{"Nails", 100}});
    world.Container(4, EContainerType::Chest, {{"Nails", 1000}}, false);
    Start();
    Platform::Ui::RectTransform* body = Drawer().GetDrawer(Element());
    ASSERT_NE(body, nullptr);
    // The body is the view's own transform and not a copy, so the next GetDrawer call writes over
    // the same labels.
    EXPECT_EQ(body, View().Transform.Get());
    EXPECT_TRUE(View().Owner().ActiveSelf());
    EXPECT_EQ(Text(View().ItemName), "Nails");
    EXPECT_EQ(Text(View().ItemDescription), "Hold boards together");
    EXPECT_EQ(Text(View().InventoryCounter), "5");
    EXPECT_EQ(Text(View().CaseCounter), "7");
    EXPECT_EQ(Text(View().MailBoxCounter), "7");
}

TEST_F(ItemHintDrawerTest, OnTheMapWithoutPlayerNothingIsCarried) {
    // The five nails are there to show that they are left out when there is no player, and not
    // that the count was zero anyway.
    world.carried.counts["Nails"] = 5;
    Start();
    ASSERT_NE(Drawer().GetDrawer(Element()), nullptr);
    EXPECT_EQ(Text(View().InventoryCounter), "0");
}

TEST_F(ItemHintDrawerTest, TheFirstThreeLocationsThatGiveTheItemOrNone) {
    // In the first case Gas is passed over at its first place because it gives no nails; Forest,
    // City and Farm fill the three places, and Lake and the second Gas come too late. With no
    // location the text is still written, but its container is hidden.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, bool>> locations; // name and whether it gives nails, in order
        std::string text;
        bool shown;
    } cases[] = {
        {"five locations give three",
         {{"Forest", true}, {"Gas", false}, {"City", true}, {"Farm", true}, {"Lake", true}, {"Gas", true}},
         "Forest, City, Farm",
         true},
        {"one location", {{"Gas", false}, {"City", true}}, "City", true},
        {"no location", {{"Gas", false}}, "Nowhere", false},
    };
    Start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The locations of the case before would otherwise be listed too. The panel is loaded only
        // once, so this also shows that GetDrawer reads the map on each call.
        world.map.DestroyAllEntities();
        // A location without nails still gives wood, so it is skipped for what it gives and not
        // for being empty.
        for (const auto& [name, nails] : c.locations)
            world.Location(name, nails ? std::vector<std::string>{"Wood", "Nails"} : std::vector<std::string>{"Wood"});
        ASSERT_NE(Drawer().GetDrawer(Element()), nullptr);
        EXPECT_EQ(Text(View().ItemLocationPosition), c.text);
        EXPECT_EQ(Shown(View().ItemLocationNameContainer), c.shown);
    }
}

TEST_F(ItemHintDrawerTest, StationsThatMakeTheItemAreListedWithTheirLevels) {
    // Each pair is an item and the level at which the station makes it. Nails appear at 2 and 4,
    // and only the 2 is shown, so a station is listed once per item.
    world.Station("Station.Workbench", EStationType::Manufacture, {{"Wood", 1}, {"Nails", 2}, {"Nails", 4}});
    // The chest lists nails as well but is a container, and stations of that type are left out of
    // the line.
    world.Station("Station.Chest", EStationType::Container, {{"Nails", 1}});
    world.Station("Station.Forge", EStationType::Unique, {{"Nails", 3}});
    Start();
    ASSERT_NE(Drawer().GetDrawer(Element()), nullptr);
    // The stations keep the order in which they were added, joined by a comma and a space.
    EXPECT_EQ(Text(View().StationName), "Workbench 2 lvl, Forge 3 lvl");
    EXPECT_TRUE(Shown(View().StationNameContainer));
    // Nothing is left over for the next item.
    ASSERT_NE(Drawer().GetDrawer(Element("Wood")), nullptr);
    // Only the workbench makes wood, at level 1, so the forge from the nails hint must be gone.
    EXPECT_EQ(Text(View().StationName), "Workbench 1 lvl");
}

TEST_F(ItemHintDrawerTest, AnItemNoStationMakesHidesTheStationLine) {
    world.Station("Station.Workbench", EStationType::Manufacture, {{"Wood", 1}});
    Start();
    ASSERT_NE(Drawer().GetDrawer(Element()), nullptr);
    // Here the text itself is empty as well as hidden, unlike the location line, which keeps its
    // "Nowhere" text while hidden.
    EXPECT_EQ(Text(View().StationName), "");
    EXPECT_FALSE(Shown(View().StationNameContainer));
}

} // namespace
