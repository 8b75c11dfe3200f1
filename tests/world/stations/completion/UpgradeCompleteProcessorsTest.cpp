#include "world/stations/completion/UpgradeCompleteProcessors.h"
#include "commands/states/interaction/WaitForUpdateNotifyProcessor.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "progression/raids/data/RaidDatabase.h"
#include "startup/inventory/ContainerSettings.h"
#include "support/items/NullStacks.h"
#include "support/services/localization/TextTable.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "world/stations/databases/BlueprintDatabase.h"
#include "world/stations/upgrade/VipChestUnlockCellsProcessor.h"
#include "world/structures/containers/ContainerBuilders.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace {

using Zelk::Storekeeper::ContainerId;
using Zelk::Storekeeper::ItemAmount;
using Zelk::Storekeeper::ItemId;
using Zelk::Storekeeper::ItemInstanceId;

// Writes down each put; the other operations find nothing.
class RecordingStacks final : public Support::Items::NullStacks {
public:
    bool Put(ContainerId container, const ItemId& id, std::int32_t quantity) override {
        // Written as one text, such as "C7 Resource.FuelCanister x6", so a test compares
        // container, item and amount at once.
        puts.push_back(container.ToString() + " " + id.Value() + " x" + std::to_string(quantity));
        // False plays a full container. The attempt is recorded first, so a refused put still
        // shows in the list.
        return fits;
    }

    std::vector<std::string> puts;
    bool fits = true;
};

// Every window change and notice, in order, in one list.
class RecordingOpener final : public Tarvesk::Windows::IWindowOpener,
                              public Ecs::Structures::IWaitForUpdateNotifyProcessor {
public:
    void OpenWindow(const Ui::WindowTypeKey&, Tarvesk::Windows::EOpenWindowType) override { calls.push_back("open"); }
    void OpenWindow(const Ui::WindowTypeKey&, Tarvesk::Windows::WindowArgument,
                    Tarvesk::Windows::EOpenWindowType) override {
        calls.push_back("open");
    }
    void RootWindow() override { calls.push_back("root"); }
    void BackWindow() override { calls.push_back("back"); }
    void Show() override { calls.push_back("notice"); }
    std::vector<std::string> calls;
};

// Listeners write their names into one shared log, which shows the order between them and not just
// that each was called. The log is held by reference and must outlive them.
class RecordingListener final : public Stations::IChestVipUpgradeListeners {
public:
    explicit RecordingListener(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) {}
    void Refresh() override { _log.push_back(_name); }

private:
    std::vector<std::string>& _log;
    std::string _name;
};

// The contexts, recorders and raid settings both halves need. It is a base class so that all of
// this exists before the processors and systems that derived classes build on it.
struct Contexts {
    Contexts() {
        // The indices are set up while the contexts are still empty, before any test creates an
        // entity that has to be found through them.
        structures.InitializeEntityIndices();
        dudero.InitializeEntityIndices();
        storekeeper.InitializeEntityIndices();
        raids.Config.RaidStation = Stations::StationId("Station.Raid");
        // The amount that comes back as "x6" in the expected puts.
        raids.Config.MaxFuel = 6;
    }

    // Without a container argument the component is left off entirely, which is a different case
    // from a component holding -1. The counter has already moved on when the name is built, so the
    // first station has the id 1 and a name ending in "#2"; names stay distinct even for equal
    // station ids.
    StructureEntity& Station(const std::string& id, std::optional<std::int32_t> container = std::nullopt) {
        StructureEntity& station = *structures.CreateEntity();
        station.AddId(InstanceId{next++});
        station.AddName(id + "#" + std::to_string(next));
        station.AddStation(Stations::StationId(id));
        if (container) station.AddContainer(ContainerId(*container));
        return station;
    }

    // A test that does not call this has no panel element at all, which the processors must cope
    // with just as with a hidden one.
    void BuildPanel(bool active) {
        DuderoEntity& panel = *dudero.CreateEntity();
        panel.AddName(Stations::BuildStationPanelElement);
        panel.isActive(active);
    }

    StructureContext structures;
    DuderoContext dudero;
    StorekeeperContext storekeeper;
    RecordingStacks stacks;
    RecordingOpener opener;
    Ecs::Raids::RaidDatabase raids;
    std::int32_t next = 1;
};

struct Processors : Contexts {
    Stations::RaidUpgradeCompleteProcessor raid{{stacks, raids}};
    // The opener is passed twice, as the window opener and as the notice, so both write into one
    // list and "root" before "notice" can be checked.
    Stations::TruckUpgradeCompleteProcessor truck{{dudero, opener, opener}};
    Stations::BoatUpgradeCompleteProcessor boat{{dudero, opener}};
    Stations::TurretUpgradeCompleteProcessor turret{{opener}};
    // The order matters: the test of accepted stations pairs this list with its ids by position.
    std::vector<Stations::IUpgradeCompleteProcessor*> All() { return {&raid, &truck, &boat, &turret}; }

    // The completion system's hand-off: every processor that accepts reacts.
    void Complete(StructureEntity& station, const std::vector<Stations::IUpgradeCompleteProcessor*>& list) {
        for (Stations::IUpgradeCompleteProcessor* processor : list)
            if (processor->Accept(station)) processor->OnUpgradeComplete(station);
    }
};

TEST(UpgradeCompleteProcessors, EachSpecialStationReactsToItsCompletionAsItShould) {
    // panel: no element, or an element active or not.
    enum class Panel { None, Hidden, Showing };
    struct Case {
        const char* name;
        const char* station;
        std::optional<std::int32_t> container;
        Panel panel;
        std::vector<std::string> calls;
        std::vector<std::string> puts;
        bool locked;
    };
    // The panel decides for two of the stations. The truck always gives its notice and first
    // returns to the root window if the panel is showing. The boat returns to the root window if
    // the panel is showing and is locked otherwise. The raid station needs a real container:
    // neither -1 nor a missing one leads to a put. The workbench has a container and a showing
    // panel, yet no processor accepts it.
    const Case cases[] = {
        {"raid station", "Station.Raid", 7, Panel::None, {}, {"C7 Resource.FuelCanister x6"}, false},
        {"raid station without a container", "Station.Raid", -1, Panel::None, {}, {}, false},
        {"raid station never given one", "Station.Raid", std::nullopt, Panel::None, {}, {}, false},
        {"truck, build panel showing",
         "Station.PickupTruck",
         std::nullopt,
         Panel::Showing,
         {"root", "notice"},
         {},
         false},
        {"truck, build panel hidden", "Station.PickupTruck", std::nullopt, Panel::Hidden, {"notice"}, {}, false},
        {"truck, no build panel", "Station.PickupTruck", std::nullopt, Panel::None, {"notice"}, {}, false},
        {"boat, build panel showing", "Station.Boat.Start", std::nullopt, Panel::Showing, {"root"}, {}, false},
        {"boat, build panel hidden", "Station.Boat.Start", std::nullopt, Panel::Hidden, {}, {}, true},
        {"boat, no build panel", "Station.Boat.Start", std::nullopt, Panel::None, {}, {}, true},
        {"turret", "Station.Turret", std::nullopt, Panel::Showing, {"root"}, {}, false},
        {"workbench", "Station.Workbench", 3, Panel::Showing, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case, so the recorders start empty and no panel is left over from
        // the row before.
        Processors world;
        if (c.panel != Panel::None) world.BuildPanel(c.panel == Panel::Showing);
        StructureEntity& station = world.Station(c.station, c.container);
        world.Complete(station, world.All());
        EXPECT_EQ(world.opener.calls, c.calls);
        EXPECT_EQ(world.stacks.puts, c.puts);
        EXPECT_EQ(station.isLocked(), c.locked);
    }
}

// The refill keeps no memory and does not depend on success: two completions give two puts of the
// full amount, though both are refused.
TEST(UpgradeCompleteProcessors, EveryCompletionOfTheRaidStationRefillsItEvenWhenTheContainerIsFull) {
    Processors world;
    StructureEntity& station = world.Station("Station.Raid", 4);
    world.stacks.fits = false;
    world.Complete(station, world.All());
    world.Complete(station, world.All());
    EXPECT_EQ(world.stacks.puts,
              (std::vector<std::string>{"C4 Resource.FuelCanister x6", "C4 Resource.FuelCanister x6"}));
}

TEST(UpgradeCompleteProcessors, EachAcceptsOnlyItsOwnStation) {
    Processors world;
    // In the same order as All(), so a processor must accept exactly where both positions are
    // equal: 4 of the 16 pairs.
    const char* ids[] = {"Station.Raid", "Station.PickupTruck", "Station.Boat.Start", "Station.Turret"};
    const auto all = world.All();
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = 0; j < all.size(); ++j) {
            StructureEntity& station = world.Station(ids[j]);
            EXPECT_EQ(all[i]->Accept(station), i == j) << i << " " << ids[j];
        }
    }
    // An entity without a station component must be turned down, not read as if it had one.
    StructureEntity& bare = *world.structures.CreateEntity();
    for (Stations::IUpgradeCompleteProcessor* processor : all) EXPECT_FALSE(processor->Accept(bare));
}

TEST(UpgradeCompleteProcessors, TheBaseWithoutTheTurretProcessorLeavesTheTurretsWindowsOpen) {
    Processors world;
    StructureEntity& turret = world.Station("Station.Turret");
    // The turret's reaction comes from its processor alone: with that one left out of the list,
    // nobody touches the windows.
    world.Complete(turret, {&world.raid, &world.truck, &world.boat});
    EXPECT_TRUE(world.opener.calls.empty());
}

// The VIP upgrade's recipe, at that station level.
std::vector<Blueprints::BlueprintRef> UpgradeToVip(std::int32_t level) {
    auto blueprint = std::make_shared<Blueprints::Blueprint>();
    blueprint->Id = Blueprints::BlueprintId(std::string("Station.Chest.UpgradeToVip"));
    blueprint->StationLevel = level;
    blueprint->Levels.emplace_back();
    return {blueprint};
}

// A world for the VIP chest. Members are built in the order they are declared, so the settings,
// texts and recipes come before the processor that is given them, the log before its listeners,
// and the system last. The constructor's body fills the settings and texts only after that, so the
// processor has to read them when it works, not when it is built.
struct VipChests : Contexts {
    VipChests() {
        // Six open cells and four locked ones: the upgraded container must have 6 + 4 = 10.
        settings.Add("Station.Chest", {Ecs::ContainerCell{Ui::Organizers::EContainerCellType::Cell, 6},
                                       Ecs::ContainerCell{Ui::Organizers::EContainerCellType::ChestLockedCell, 4}});
        texts.texts["Station.Chest.Vip.Name"] = "Iron Chest";
    }

    // The id ties the container to the station created with the same number. It starts with two
    // cell settings, so a test can tell a cleared list from an untouched one.
    StorekeeperEntity& Container(std::int32_t id) {
        StorekeeperEntity& container = *storekeeper.CreateEntity();
        container.AddContainer(ContainerId(id));
        container.AddCellSettings(std::make_shared<std::vector<Ecs::ContainerCell>>(2));
        return container;
    }

    SharedContext sharedContext;
    ::Shared::SharedContextProvider shared{sharedContext};
    Ecs::Databases::ContainerSettings settings;
    Testing::TextTable texts;
    Blueprints::BlueprintDatabase blueprints{UpgradeToVip(2)};
    Ecs::Structures::VipChestUnlockCellsProcessor unlock{{settings, texts, blueprints}};
    std::vector<std::string> log;
    RecordingListener first{log, "first"};
    RecordingListener second{log, "second"};
    Stations::ChestVipUpgradeSystem system{{structures, storekeeper, unlock, {&first, &second}}, shared};
};

TEST(ChestVipUpgradeSystem, GrantingTheVipChestUpgradesEveryChestThenRefreshesTheListenersInOrder) {
    VipChests world;
    StructureEntity& one = world.Station("Station.Chest", 10);
    StructureEntity& two = world.Station("Station.Chest", 11);
    // Has a container like the others but another station id, so it must keep its cells and get no
    // stage.
    StructureEntity& raidChest = world.Station("Station.RaidChest", 12);
    StorekeeperEntity& first = world.Container(10);
    StorekeeperEntity& second = world.Container(11);
    StorekeeperEntity& raid = world.Container(12);
    // The system is already built when the flag is set, so the single Execute below has a change
    // to react to.
    world.sharedContext.isChestVip(true);
    static_cast<Platform::Ecs::IExecuteSystem&>(world.system).Execute();
    for (StructureEntity* chest : {&one, &two}) {
        ASSERT_TRUE(chest->hasStage());
        EXPECT_EQ(chest->stage().Value, Ecs::Structures::EStructureStage::Vip);
    }
    for (StructureEntity* chest : {&one, &two}) {
        EXPECT_EQ(chest->alias().Id, "Iron Chest");
        EXPECT_EQ(chest->stationLevel().Value, 3) << "one above the VIP upgrade's recipe";
    }
    for (StorekeeperEntity* container : {&first, &second}) {
        ASSERT_TRUE(container->hasResize());
        EXPECT_EQ(container->resize().NewSize, 10) << "every configured cell, the locked ones too";
        EXPECT_TRUE(container->cellSettings().List->empty());
    }
    EXPECT_FALSE(raidChest.hasStage());
    EXPECT_EQ(raid.cellSettings().List->size(), 2u);
    EXPECT_EQ(world.log, (std::vector<std::string>{"first", "second"}));
}

// Content without the VIP upgrade's recipe: the chest still opens and turns VIP, its level stays.
TEST(ChestVipUpgradeSystem, WithoutTheUpgradesRecipeTheChestKeepsItsLevelAndSaysSo) {
    VipChests world;
    Blueprints::BlueprintDatabase none{std::vector<Blueprints::BlueprintRef>{}};
    // Takes the place of the world's own processor, with an empty recipe database, and is called
    // directly without the system.
    Ecs::Structures::VipChestUnlockCellsProcessor unlock{{world.settings, world.texts, none}};
    StructureEntity& chest = world.Station("Station.Chest", 30);
    // A known level to keep: with the recipe the chest would go to 3, without it the 1 must
    // remain.
    chest.AddStationLevel(1);
    StorekeeperEntity& container = world.Container(30);
    Platform::LogCapture capture;
    unlock.OnUpgrade(chest, container);
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_EQ(chest.stage().Value, Ecs::Structures::EStructureStage::Vip);
    EXPECT_EQ(chest.stationLevel().Value, 1);
    EXPECT_EQ(container.resize().NewSize, 10);
}

TEST(ChestVipUpgradeSystem, AChestWhoseContainerIsNotInTheSceneIsSkippedWithOneError) {
    VipChests world;
    StructureEntity& lost = world.Station("Station.Chest", 20);
    StructureEntity& none = world.Station("Station.Chest");
    // Created after the two chests that cannot be upgraded, to show that they are passed over and
    // do not end the run.
    StructureEntity& kept = world.Station("Station.Chest", 21);
    world.Container(21);
    Platform::LogCapture capture;
    world.sharedContext.isChestVip(true);
    static_cast<Platform::Ecs::IExecuteSystem&>(world.system).Execute();
    // One error for the container number that no entity has, and one for the chest that has no
    // container component.
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), 2u);
    EXPECT_FALSE(lost.hasStage());
    EXPECT_FALSE(none.hasStage());
    ASSERT_TRUE(kept.hasStage());
    // The listeners are refreshed once each even though two chests were skipped.
    EXPECT_EQ(world.log, (std::vector<std::string>{"first", "second"}));
}

} // namespace
