/*
 * Drives two systems that keep a panel's recipe buttons in step with its station, and a third that
 * passes an inactive holder's state on to a station and its actions. For the panel, Show sets the
 * station id and then runs the clear system before the update system, so the old buttons are
 * flagged by the time new ones are attached. For the third, SetUp ties a station to its holder,
 * asks for a refresh and runs the system once. The tests read the results straight from the
 * components, and count error logs where a lookup is meant to fail.
 */
#include "ui/stations/StationPanelSystems.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/LogSink.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "world/stations/StationFixtures.h"
#include "world/stations/databases/StationsDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs a system once, so a test makes its component changes first and steps afterwards.
void Step(Platform::Ecs::IReactiveSystem& system) { system.Execute(); }

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Duderos::EUiType;
using StationTests::Definition;
using StationTests::Recipe;

// The order of the members counts: the database is built from the products and the asset, and both
// systems from the context and the database, so each part is declared before those that take it.
class StationPanelSystemsTest : public ::testing::Test {
protected:
    // Station.A and Station.B share no recipe, so a button made for one can't turn up in the
    // other's list. Tests that need a shared recipe add a station of their own.
    StationPanelSystemsTest() {
        dudero.InitializeEntityIndices();
        stations.Add(Stations::StationId("Station.A"),
                     Definition("Station.A", {Recipe("Axe", {"Axe"}), Recipe("Saw", {"Saw"})}));
        stations.Add(Stations::StationId("Station.B"), Definition("Station.B", {Recipe("Rope", {"Rope"})}));
        stations.Add(Stations::StationId("Station.Empty"), Definition("Station.Empty", {}));
        root = DuderoContextExtensions::Create(dudero, "Root", EUiType::Window);
        root->isActive(true);
    }

    // Leaves out the station id and the button list on purpose: Show takes a missing list as the
    // sign of a first opening. Tests with two panels pass a name so that the elements stay
    // distinct.
    DuderoEntity& Panel(const std::string& name = "Root.Station.Panel") {
        DuderoEntity* panel = DuderoContextExtensions::Create(dudero, name, EUiType::Panel);
        panel->isActive(true);
        return *panel;
    }
    // A recipe tile as the list makes it.
    DuderoEntity& Button(const std::string& blueprint, bool isButton = true, const std::string& suffix = "") {
        // The suffix keeps element names apart when several carry the same blueprint id, as with
        // StationBlueprint.Axe and StationBlueprint.Axe.Copy. The button starts without a parent
        // or a station, so finding either on it later is the update system's work.
        DuderoEntity* button =
            DuderoContextExtensions::Create(dudero, "StationBlueprint." + blueprint + suffix, EUiType::Button);
        button->AddBlueprintId(Blueprints::BlueprintId(blueprint));
        button->isBlueprintButton(isButton);
        return *button;
    }
    // The first call adds the station id and an empty list; a later call only replaces the id, as
    // a station switch does.
    void Show(DuderoEntity& panel, const std::string& station) {
        if (!panel.hasBlueprintButtons()) {
            panel.AddStationId(Stations::StationId(station));
            panel.AddBlueprintButtons({});
        } else {
            // The list is left alone here: it still holds the previous station's buttons, which
            // the clear system has to flag.
            panel.ReplaceStationId(Stations::StationId(station));
        }
        // Clear goes first because update must already see the destroyed flags to leave those
        // buttons out of the new list.
        Step(clear);
        Step(update);
    }
    // Keeps the order of the arguments, and the vectors are compared element by element, so the
    // expectations fix the order of the list as well as its content.
    static std::vector<InstanceId> Ids(std::initializer_list<DuderoEntity*> elements) {
        std::vector<InstanceId> ids;
        for (DuderoEntity* element : elements) ids.push_back(element->id().Value);
        return ids;
    }

    DuderoContext dudero;
    Stations::StationsDatabaseAsset asset;
    TradeImplementation::Assets::ProductsDatabaseAsset products;
    Stations::StationsDatabase stations{{products}, asset};
    Ecs::Duderos::ClearStationPanelSystem clear{{dudero}};
    Ecs::Duderos::UpdateStationPanelSystem update{{dudero, stations}};
    DuderoEntity* root = nullptr;
};

// Axe appears twice to show that one recipe can bring several buttons. The second Saw lacks the
// button flag and Rope belongs to Station.B, so each is left out for a different reason.
TEST_F(StationPanelSystemsTest, APanelTakesTheButtonsOfItsStationsBlueprints) {
    DuderoEntity& axe = Button("Axe");
    DuderoEntity& axeCopy = Button("Axe", true, ".Copy");
    DuderoEntity& saw = Button("Saw");
    DuderoEntity& plain = Button("Saw", false, ".Plain");
    DuderoEntity& rope = Button("Rope");
    DuderoEntity& panel = Panel();
    Show(panel, "Station.A");

    // Creation order and the station's recipe order give the same sequence here, so this check
    // doesn't tell which of them the list follows.
    EXPECT_EQ(panel.blueprintButtons().List, Ids({&axe, &axeCopy, &saw}));
    for (DuderoEntity* button : {&axe, &axeCopy, &saw}) {
        EXPECT_EQ(button->parent().Id, panel.id().Value);
        EXPECT_EQ(button->stationId().Value, Stations::StationId("Station.A"));
        EXPECT_TRUE(button->isActive());
    }
    EXPECT_FALSE(plain.hasParent()) << "an element without the button flag is never attached";
    EXPECT_FALSE(rope.hasParent());
}

// The old button is flagged rather than removed at once, which is why axe can still be read after
// both systems have run.
TEST_F(StationPanelSystemsTest, SwitchingStationsFlagsTheOldButtonsBeforeAttachingTheNew) {
    DuderoEntity& axe = Button("Axe");
    DuderoEntity& rope = Button("Rope");
    DuderoEntity& panel = Panel();
    Show(panel, "Station.A");
    Show(panel, "Station.B");

    EXPECT_TRUE(axe.isDestroyed());
    EXPECT_FALSE(rope.isDestroyed());
    EXPECT_EQ(panel.blueprintButtons().List, Ids({&rope}));
}

// Station.C does list Axe, but the only Axe element is the one flagged when Station.A was left, so
// the new list ends up empty.
TEST_F(StationPanelSystemsTest, AButtonFlaggedDestroyedInTheFrameIsNotAttachedAgain) {
    // Both stations list the recipe: its button goes with the old station, so the new list must
    // not keep the id of an element about to be destroyed.
    stations.Add(Stations::StationId("Station.C"), Definition("Station.C", {Recipe("Axe", {"Axe"})}));
    DuderoEntity& axe = Button("Axe");
    DuderoEntity& panel = Panel();
    Show(panel, "Station.A");
    Show(panel, "Station.C");

    EXPECT_TRUE(axe.isDestroyed());
    EXPECT_TRUE(panel.blueprintButtons().List.empty());
}

// The empty result looks the same as the initial list, so the test counts updates to see that the
// replacement took place.
TEST_F(StationPanelSystemsTest, AStationWithoutBlueprintsStillReplacesTheListOnce) {
    DuderoEntity& panel = Panel();
    int replaced = 0;
    auto& group = dudero.GetGroup(DuderoMatcher::BlueprintButtons());
    // Subscribed before Show, so the count covers the adding of the list and both systems: exactly
    // one update is allowed in all.
    const auto token = group.OnEntityUpdated.Subscribe([&](auto&, auto*, int, auto*, auto*) { ++replaced; });
    Show(panel, "Station.Empty");
    // The handler refers to a local counter while the context belongs to the fixture and outlives
    // the test body, so it is removed here.
    group.OnEntityUpdated.Unsubscribe(token);

    EXPECT_TRUE(panel.blueprintButtons().List.empty());
    EXPECT_EQ(replaced, 1);
}

// Both panels wait in the same run, and the one with the missing station is set up first. The
// known panel still has to get its button.
TEST_F(StationPanelSystemsTest, AnUnknownStationIsSkippedAndTheBatchGoesOn) {
    DuderoEntity& rope = Button("Rope");
    DuderoEntity& unknown = Panel("Root.Unknown.Panel");
    DuderoEntity& known = Panel("Root.Station.Panel");
    // The components are added by hand because Show would run the systems after the first panel,
    // and the two would no longer share a batch.
    unknown.AddStationId(Stations::StationId("Station.Missing"));
    unknown.AddBlueprintButtons({});
    known.AddStationId(Stations::StationId("Station.B"));
    known.AddBlueprintButtons({});
    Platform::LogCapture log;
    Step(clear);
    Step(update);

    EXPECT_TRUE(unknown.blueprintButtons().List.empty());
    EXPECT_EQ(known.blueprintButtons().List, Ids({&rope}));
    EXPECT_GE(log.Count(Platform::ELogLevel::Error), 1u);
}

// The system is declared after the two contexts it is built from.
class StationForceUpdateSystemTest : public ::testing::Test {
protected:
    StationForceUpdateSystemTest() {
        structures.InitializeEntityIndices();
        actions.InitializeEntityIndices();
    }
    // Makes a bare structure that can serve as holder or station; SetUp adds what turns one into
    // the station under test.
    StructureEntity& Structure(std::int32_t id, bool active) {
        StructureEntity* structure = structures.CreateEntity();
        structure->AddId(InstanceId(id));
        structure->isActive(active);
        return *structure;
    }
    // Starts active, so an inactive action afterwards can only have been switched off by the
    // system.
    ActionsEntity& Action(std::int32_t target) {
        ActionsEntity* action = actions.CreateEntity();
        action->AddActionTarget(InstanceId(target));
        action->isActive(true);
        return *action;
    }
    // Takes arguments, so it doesn't override GoogleTest's hook of the same name and runs only
    // where a test calls it. The parent is in place before the system runs, since the holder is
    // looked up through it.
    void SetUp(StructureEntity& station, std::int32_t holder) {
        station.AddStructure(Ecs::Structures::EStructureType{});
        station.AddParent(InstanceId(holder));
        station.isNeedRefresh(true);
        Step(system);
    }

    StructureContext structures;
    ActionsContext actions;
    Ecs::Duderos::Npc::StationForceUpdateSystem system{{structures, actions}};
};

// The holder is 1 and the station is 2. The action aimed at 2 goes inactive with the station,
// while the one aimed at 3 stays active, so the change is limited to the station's own actions.
TEST_F(StationForceUpdateSystemTest, AnInactiveHolderMakesTheStationAndItsActionsInactive) {
    Structure(1, false);
    StructureEntity& station = Structure(2, true);
    ActionsEntity& craft = Action(2);
    ActionsEntity& other = Action(3);
    SetUp(station, 1);

    EXPECT_FALSE(station.isActive());
    EXPECT_FALSE(craft.isActive());
    EXPECT_TRUE(other.isActive());
}

// No structure has the id 99, so the holder can't be found. The station and its action must stay
// active, with exactly one error logged.
TEST_F(StationForceUpdateSystemTest, WithoutItsHolderTheStationKeepsItsStateAndItIsLogged) {
    StructureEntity& station = Structure(2, true);
    ActionsEntity& craft = Action(2);
    Platform::LogCapture log;
    SetUp(station, 99);

    EXPECT_TRUE(station.isActive());
    EXPECT_TRUE(craft.isActive());
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
}

} // namespace
