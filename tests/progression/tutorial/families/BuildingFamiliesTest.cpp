/*
 * Drives the tutorial steps of the building window by hand: picking a piece, building it and
 * choosing a filter. Small concrete steps supply only ids, a target building or a filter path,
 * while the family classes under test do the work. Each test sets up window elements and buildings
 * in a world, enters a step and changes that world between Execute calls. The answers come from
 * the current state of window, entry and pieces, and the arrow's target is read back from the UI
 * path that the steps write into the shared dudero context and Exit removes.
 */
#include "StationFamilyWorld.h"

#include "progression/tutorial/families/BuildingTutorialSteps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tests::TutorialFamilies {
namespace BuildingFamiliesTest {

namespace {

using Ecs::Building::EBuildingState;
using Ecs::Duderos::Tutorial::ABuildingBuildTutorialStep;
using Ecs::Duderos::Tutorial::ABuildingSelectFiltersTutorialStep;
using Ecs::Duderos::Tutorial::ABuildingSelectTutorialStep;

const Ecs::Building::BuildingId Campfire{"Station.Campfire"};
const std::string Window = "Root.BuildingWindow";
// The entry's path ends in the whole building id, its dot included. SelectCampfire hands over no
// path, only the id "Station.Campfire", and GetTargetName() must still equal this string, so the
// two constants have to change together.
const std::string Entry = "Root.BuildingWindow.BuildingConstruction.Station.Campfire";
const std::string Apply = "Root.BuildingWindow.ContextMenu.Apply";
const std::string Filter = "Root.BuildingWindow.Filters.Stations";

class SelectCampfire final : public ABuildingSelectTutorialStep {
public:
    using ABuildingSelectTutorialStep::ABuildingSelectTutorialStep;
    std::int32_t Index() const override { return 4130; }
    const std::string& Id() const override { return id; }
    const Ecs::Building::BuildingId& TargetBuildingId() const override { return Campfire; }

    // Id() returns a reference, so the string has to live as long as the step does.
    std::string id = "BaseBuildingSelectCampfire";
};

class BuildCampfire final : public ABuildingBuildTutorialStep {
public:
    using ABuildingBuildTutorialStep::ABuildingBuildTutorialStep;
    std::int32_t Index() const override { return 4140; }
    const std::string& Id() const override { return id; }
    const Ecs::Building::BuildingId& TargetBuildingId() const override { return Campfire; }

    std::string id = "BaseBuildingBuildCampfire";
};

class SelectFilter final : public ABuildingSelectFiltersTutorialStep {
public:
    using ABuildingSelectFiltersTutorialStep::ABuildingSelectFiltersTutorialStep;
    const std::string& Filter() const override { return filter; }

    // The full qualification is needed: inside the class the plain name Filter finds the member
    // function, not the constant.
    std::string filter = ::Tests::TutorialFamilies::BuildingFamiliesTest::Filter;
};

// The building window open with the campfire's entry, visible.
struct BuildingWorld : StationFamilyWorld {
    // No building and no apply button exist yet, and the entry is not marked selected; a test that
    // needs them adds them itself.
    BuildingWorld() {
        Element(Window);
        Element(Entry).isVisible(true);
    }
};

TEST(BuildingFamiliesTest, SelectNamesItsEntryAndPointsAtItUntilThePieceIsPlaced) {
    BuildingWorld world;
    SelectCampfire step{world.dudero, world.buildings};
    EXPECT_EQ(step.GetTargetName(), Entry);
    // The target "building" is the entry's element in the window, not a placed building.
    EXPECT_EQ(step.GetTargetBuilding(), world.Find(Entry));

    step.Enter();
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{Entry});
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_TRUE(world.Pointed(Entry));
    // A campfire standing complete is not the one being placed.
    world.Building(Campfire, nullptr, EBuildingState::Complete);
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    // This adds a second campfire beside the complete one. One piece under construction is enough
    // for Success, so the state decides and not the number of campfires.
    world.Building(Campfire, nullptr, EBuildingState::UnderConstruction);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    step.Exit();
    EXPECT_FALSE(world.Pointed(Entry));
    EXPECT_FALSE(world.dudero.hasUiPath());
}

TEST(BuildingFamiliesTest, SelectFailsWithoutTheWindowOrAVisibleEntry) {
    struct Case {
        const char* name;
        bool windowActive;
        bool entry;
        bool visible;
    };
    const Case cases[] = {
        {"window closed", false, true, true},
        {"entry missing", true, false, false},
        {"entry without Visible", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each row keeps the piece and the elements of one row out of the next.
        StationFamilyWorld world;
        world.Element(Window, c.windowActive);
        if (c.entry) world.Element(Entry).isVisible(c.visible);
        // Even a piece being placed does not pass a step whose window or entry is gone.
        world.Building(Campfire, nullptr, EBuildingState::UnderConstruction);
        SelectCampfire step{world.dudero, world.buildings};
        EXPECT_EQ(StationFamilyWorld::Run(step), EPathProcessResult::Failed);
        // The lookup ignores the window and the Visible flag: it gives null only in the "entry
        // missing" row, though all three rows fail.
        EXPECT_EQ(step.GetTargetBuilding() == nullptr, !c.entry);
    }
}

TEST(BuildingFamiliesTest, BuildFollowsThePiecePlacedAtEnterUntilItIsComplete) {
    BuildingWorld world;
    world.Find(Entry)->isSelected(true);
    // A campfire that is already complete stands there before Enter. If the step watched any
    // campfire instead of the one under construction, the first Execute would already answer
    // Success.
    world.Building(Campfire, nullptr, EBuildingState::Complete);
    BuildingEntity& placing = world.Building(Campfire, nullptr, EBuildingState::UnderConstruction);
    BuildCampfire step{world.dudero, world.buildings};

    EXPECT_EQ(StationFamilyWorld::Run(step), EPathProcessResult::InProgress);
    EXPECT_FALSE(world.dudero.hasUiPath());
    // Until the apply button exists the step waits without pointing at anything; the path is
    // written by Execute in the first frame that finds the button.
    world.Element(Apply);
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{Apply});
    // A path that already starts at the apply button is left as it is.
    world.dudero.ReplaceUiPath({Apply, "Root.Hud"});
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_EQ(world.UiPath(), (std::vector<std::string>{Apply, "Root.Hud"}));
    // Only the first element of the path counts: one that starts elsewhere is replaced, which
    // brings the arrow back to the button.
    world.dudero.ReplaceUiPath({"Root.Hud"});
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{Apply});

    placing.ReplaceBuildingState(EBuildingState::Complete);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    step.Exit();
    EXPECT_FALSE(world.dudero.hasUiPath());
}

TEST(BuildingFamiliesTest, BuildStepsBackWhenItsPieceWindowOrEntryIsGone) {
    struct Case {
        const char* name;
        bool windowActive;
        bool entryVisible;
        bool entrySelected;
        bool placed;
        bool destroyPiece;
    };
    // Each row breaks one condition and keeps the others good, so a row that stops failing names
    // the check that was lost.
    const Case cases[] = {
        {"window closed", false, true, true, true, false},
        {"entry not visible", true, false, true, true, false},
        {"entry not selected", true, true, false, true, false},
        {"no piece placed at Enter", true, true, true, false, false},
        {"the piece gone", true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StationFamilyWorld world;
        world.Element(Window, c.windowActive);
        DuderoEntity& entry = world.Element(Entry);
        entry.isVisible(c.entryVisible);
        entry.isSelected(c.entrySelected);
        world.Element(Apply);
        BuildingEntity* piece =
            c.placed ? &world.Building(Campfire, nullptr, EBuildingState::UnderConstruction) : nullptr;
        BuildCampfire step{world.dudero, world.buildings};
        step.Enter();
        // Destroyed after Enter, so the step already follows this piece and has to notice that it
        // is gone. A row may set destroyPiece only together with placed, as piece is null
        // otherwise.
        if (c.destroyPiece) piece->Destroy();
        EXPECT_EQ(step.Execute(), EPathProcessResult::Failed);
    }
}

TEST(BuildingFamiliesTest, SelectFiltersHasDefaultsAndThreeAnswers) {
    StationFamilyWorld world;
    // The family can be used without a subclass, and then answers with index 0 and empty strings.
    ABuildingSelectFiltersTutorialStep plain{world.dudero};
    EXPECT_EQ(plain.Index(), 0);
    EXPECT_EQ(plain.Id(), "");
    EXPECT_EQ(plain.Filter(), "");

    SelectFilter step{world.dudero};
    // Enter writes the path even with no window there; only the answer of Execute depends on the
    // window.
    EXPECT_EQ(StationFamilyWorld::Run(step), EPathProcessResult::Failed);
    EXPECT_EQ(world.UiPath(), std::vector<std::string>{Filter});
    world.Element(Window);
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    world.Element(Filter);
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    world.Find(Filter)->isSelected(true);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
    // The filter is still selected at this point, so Failed shows that a closed window outweighs a
    // selected filter.
    world.Find(Window)->isActive(false);
    EXPECT_EQ(step.Execute(), EPathProcessResult::Failed);
    step.Exit();
    EXPECT_FALSE(world.dudero.hasUiPath());
}

} // namespace

} // namespace BuildingFamiliesTest
} // namespace Tests::TutorialFamilies
