// The take-all family over containers owned by structures: the six rules in their order, as a table
// of frames.

#include "LootSteps.h"
#include "progression/tutorial/search/SearchWorld.h"

#include "ui/elements/DuderoContextExtensions.h"
#include "ui/inventory/repair/RepairPresenters.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Ecs::Duderos::EPathProcessResult;
using Tests::TutorialFamilies::CratePickUpAll;
using TutorialSearchTests::Crate;
using TutorialSearchTests::SearchWorld;
using Extensions = Ecs::Duderos::DuderoContextExtensions;

// The three names spell out the whole element path, because the rows compare the laid path as
// plain strings.
const std::string TakeAllName = "Root.Crate.CratePanel.TakeAllButton";
const std::string CloseName = "Root.Crate.ClosePanel.CloseButton";
const std::string MenuPanel = "Root.Crate.ItemInfoPanel";

// Holds one structure container with two planks in it, so a single TakeAll call empties it and the
// tests can switch between "items left" and "nothing left" in one move.
struct PickUpWorld : SearchWorld {
    PickUpWorld() {
        shelf = Container("Shelf", {9.0f, 0.0f, 2.0f}, {{"Resource.Plank", 2}});
        // The rows add their item panel as an element of this same name. If the two differed, the
        // panel would appear without the step ever pointing at its close button.
        menu.PanelName.Value(MenuPanel);
    }

    // The crate window is open over the HUD.
    void Open() {
        // The HUD and the crate window are flipped together here and in CloseWindow, as one covers
        // the other. A row that wants to change the container without touching the windows calls
        // Empty alone.
        hud->isActive(false);
        crate->isActive(true);
    }
    void CloseWindow() {
        crate->isActive(false);
        hud->isActive(true);
    }
    void Empty() { TakeAll(*shelf.container, "Resource.Plank"); }
    // A missing path component and a path with no names both come back as an empty vector, so an
    // expected path of {} in a row also covers a removed component.
    std::vector<std::string> Path() { return dudero.hasUiPath() ? dudero.uiPath().Value : std::vector<std::string>{}; }

    Crate shelf;
    Ui::Repair::OrganizerContextMenuPresenter menu;
    // Declared last because it is built from menu and from the base's contexts, which have to
    // exist before it.
    CratePickUpAll step{dudero, items.storekeeper, items.containerManipulator, structures, menu};
};

class PickUpAllStepTest : public ::testing::Test, public PickUpWorld {};

TEST_F(PickUpAllStepTest, TheCrateFamilyPointsAtTheCrateWindowsButtons) {
    EXPECT_EQ(step.TakeAllButton(), TakeAllName);
    EXPECT_EQ(step.CloseButton(), CloseName);
    // Enter alone lays the path; no Execute has run when it is checked on the next line.
    step.Enter();
    EXPECT_EQ(Path(), std::vector<std::string>{TakeAllName});
    step.Exit();
    EXPECT_FALSE(dudero.hasUiPath());
}

// One step of a scripted run: act changes the world, then result and path are what must hold after
// the single Execute that follows.
struct Frame {
    const char* what;
    std::function<void(PickUpWorld&)> act;
    EPathProcessResult result;
    std::vector<std::string> path;
};

// Each row plays frames from Enter with the crate open; each frame acts, then executes once.
TEST(PickUpAllStep, RulesInOrder) {
    struct Row {
        const char* name;
        std::vector<Frame> frames;
    };
    // Does nothing. The loop has already opened the window before Enter, so a frame using this
    // only lets the step execute once more on an unchanged world.
    const auto open = [](PickUpWorld&) {};
    // The rows also show which rule wins. Closing the window with planks left gives Failed, but
    // the same close gives InProgress once the container has lost its owner, so the lookup of
    // structure and container comes before the rule on the window.
    const std::vector<Row> rows = {
        {"items left and the window closed fails",
         {{"open", open, EPathProcessResult::InProgress, {TakeAllName}},
          {"closed", [](PickUpWorld& t) { t.CloseWindow(); }, EPathProcessResult::Failed, {TakeAllName}}}},
        {"emptied, then closed succeeds on the first frame the HUD is active",
         {{"emptied", [](PickUpWorld& t) { t.Empty(); }, EPathProcessResult::InProgress, {CloseName}},
          {"HUD still hidden", open, EPathProcessResult::InProgress, {CloseName}},
          {"closed", [](PickUpWorld& t) { t.CloseWindow(); }, EPathProcessResult::Success, {CloseName}}}},
        {"an item panel on top moves the path to its close button and back",
         {{"panel open",
           [](PickUpWorld& t) { t.Element(MenuPanel, true)->AddItemId(Zelk::Storekeeper::ItemId("Resource.Plank")); },
           EPathProcessResult::InProgress,
           {MenuPanel + ".CloseButton"}},
          {"still open", open, EPathProcessResult::InProgress, {MenuPanel + ".CloseButton"}},
          {"panel shows no item",
           [](PickUpWorld& t) {
               // The element stays and only its item id is replaced, which is enough for the path
               // to return from the panel's close button to the take-all button.
               Extensions::Find(t.dudero, MenuPanel)->ReplaceItemId(Zelk::Storekeeper::ItemId(std::string()));
           },
           EPathProcessResult::InProgress,
           {TakeAllName}}}},
        {"an item panel while the container is empty is not pointed at",
         {{"emptied with a panel",
           [](PickUpWorld& t) {
               // Both changes land before the same Execute, so the step sees an empty container
               // and an open panel at once. The container wins: the path goes to the window's
               // close button, not to the panel's.
               t.Empty();
               t.Element(MenuPanel, true)->AddItemId(Zelk::Storekeeper::ItemId("Resource.Plank"));
           },
           EPathProcessResult::InProgress,
           {CloseName}}}},
        {"a removed path is not laid again",
         {{"path gone", [](PickUpWorld& t) { Extensions::ResetUiPath(t.dudero); }, EPathProcessResult::InProgress, {}},
          {"emptied", [](PickUpWorld& t) { t.Empty(); }, EPathProcessResult::InProgress, {}}}},
        {"a structure without a container waits",
         {{"container gone",
           [](PickUpWorld& t) { t.shelf.container->RemoveOwner(); },
           EPathProcessResult::InProgress,
           {TakeAllName}},
          {"closed", [](PickUpWorld& t) { t.CloseWindow(); }, EPathProcessResult::InProgress, {TakeAllName}}}},
        {"a missing structure or HUD waits",
         {{"structure gone",
           [](PickUpWorld& t) { t.shelf.structure->RemoveName(); },
           EPathProcessResult::InProgress,
           {TakeAllName}},
          {"HUD gone too",
           [](PickUpWorld& t) { t.hud->RemoveName(); },
           EPathProcessResult::InProgress,
           {TakeAllName}}}},
    };
    for (const Row& row : rows) {
        // A fresh world for each row, while the frames within a row share it, so a frame builds on
        // what the earlier ones did.
        PickUpWorld world;
        // The window has to be open before the first Execute. With planks left and the HUD active,
        // the step would fail at once, as the second frame of the first row shows.
        world.Open();
        world.step.Enter();
        for (const Frame& frame : row.frames) {
            frame.act(world);
            EXPECT_EQ(world.step.Execute(), frame.result) << row.name << ": " << frame.what;
            // The path is checked on every frame, not just the result. In the removed path row,
            // emptying the crate would otherwise move the path to the close button, yet it must
            // stay gone.
            EXPECT_EQ(world.Path(), frame.path) << row.name << ": " << frame.what;
        }
        world.step.Exit();
    }
}

} // namespace
