// What the tutorial overlay is told to show: the flagged element of the current window with its
// gesture, the block, the flags of pooled elements, the tracked quests' targets, the quest
// refreshers, the drag-and-drop demonstration and the hints of hidden elements.

#include "PointingWorld.h"

#include "platform/core/Exception.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tests::Pointing::PointAtTest {
namespace {

using namespace Ecs::Duderos;
using Ecs::Quests::EQuestType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The pointing systems, wired by hand to one world; none runs until a test calls its Execute, so
// the test decides the order of a frame. They are declared after the world because they are built
// from its contexts, presenter and panel, which therefore also outlive them.
struct PointAtScene {
    PointAtScene() { host.AddScene("Ui"); }

    void Window(const std::string& name) {
        // The window lives only for this call, so later frames can match only against what the
        // system took from it here, its name.
        NamedWindow window(name);
        pointAt.OnWindowChange(&window);
    }
    // An element with a screen rectangle, as interface widgets are made.
    DuderoEntity& Shown(const std::string& name) {
        Platform::Engine::SceneObject& object = host.CreateObject(name);
        object.AddBehaviour<Platform::Ui::RectTransform>();
        DuderoEntity& element =
            *DuderoContextExtensions::Create(world.dudero, *world.root, name, EUiType::Button, {}, &object);
        element.isActive(true);
        return element;
    }
    // Hands over the calls logged so far and leaves the log empty, so a later look sees only what
    // came after.
    std::vector<std::string> Take() { return std::exchange(world.log.calls, {}); }
    std::vector<std::string> TakeDrags() { return std::exchange(world.panel.calls, {}); }

    Platform::Engine::SceneHost host;
    PointingWorld world;
    QuestUiPathProcessor path{world.dudero, world.questsProvider};
    PointAtTutorialSystem pointAt{{world.dudero}, world.presenter};
    BlockPointAtTutorialSystem block{{world.dudero}, world.presenter};
    DisablePointAtSystem disable{world.dudero};
    QuestSelectedItemPointAtSystem selected{{world.dudero}, world.questsProvider};
    DragAndDropTutorialSystem drag{world.dudero, world.panel};
    HintDisableSystem hints{world.dudero};
};

// ExpectCases gives each row a new scene and compares the returned strings whole and in order, so
// an extra call fails a row just as a missing one does.
const SceneCase<PointAtScene> PointingCases[] = {
    {"nothing flagged: the overlay is stopped every frame",
     [](PointAtScene& s) {
         s.pointAt.Execute();
         s.pointAt.Execute();
         return s.Take();
     },
     {"Stop", "Stop"}},
    {"the window's name is a plain substring of the whole dotted name",
     [](PointAtScene& s) {
         // Map is no segment of the element's name, only the tail of GotoMap, and it still
         // matches.
         s.Window("Map");
         s.world.Flagged("Root.Hud.GotoMap.Button");
         s.pointAt.Execute();
         return s.Take();
     },
     {"TapAt Root.Hud.GotoMap.Button"}},
    {"of two flagged elements of the window the first shows until it loses its flag",
     [](PointAtScene& s) {
         s.Window("Hud");
         // First and Second both contain Hud and carry different pointers, so the log tells the
         // chosen element and its gesture apart. Setting the same element again on the second
         // frame is logged again.
         DuderoEntity& first = s.world.Flagged("Root.Hud.First", EPointerType::Arrow);
         s.world.Flagged("Root.Hud.Second", EPointerType::MoveJoystick);
         // Flagged as well, but its name does not contain Hud, so it stays out of the log.
         s.world.Flagged("Root.Inventory.Other");
         s.pointAt.Execute();
         s.pointAt.Execute();
         first.isPointAt(false);
         s.pointAt.Execute();
         return s.Take();
     },
     {"PointAt Root.Hud.First", "PointAt Root.Hud.First", "MoveJoystickAt Root.Hud.Second"}},
    {"a lifted block shows every flagged element, whatever its window; the next frame chooses again",
     [](PointAtScene& s) {
         s.Window("Hud");
         s.world.Flagged("Root.Hud.Mine");
         s.world.Flagged("Root.Map.Elsewhere", EPointerType::Arrow);
         // While the block is on, the two systems together give a single Stop and no gesture.
         s.world.dudero.isBlockPointAt(true);
         s.block.Execute();
         s.pointAt.Execute();
         s.world.dudero.isBlockPointAt(false);
         // Lifting the block makes the block system show both elements, Elsewhere included,
         // although Hud is the current window. The pointAt frame after it narrows the choice to
         // Mine again.
         s.block.Execute();
         s.pointAt.Execute();
         return s.Take();
     },
     {"Stop", "TapAt Root.Hud.Mine", "PointAt Root.Map.Elsewhere", "TapAt Root.Hud.Mine"}},
    {"a tracked entry points at its target until selected; done or untracked entries never do",
     [](PointAtScene& s) {
         // Two of the entries fail one condition each: done is tracked but its progress is 1.0,
         // untracked is at 0.0 but not tracked. Only open is both tracked and below 1.
         QuestEntity& done = *s.world.quests.CreateEntity();
         done.AddUiTargets(std::vector<std::string>{"Root.Done"});
         done.isTracked(true);
         done.AddProgress(1.0);
         QuestEntity& untracked = *s.world.quests.CreateEntity();
         untracked.AddUiTargets(std::vector<std::string>{"Root.Untracked"});
         untracked.AddProgress(0.0);
         QuestEntity& open = *s.world.quests.CreateEntity();
         // Root.Other has no element in this scene, so the flag has to reach the second target.
         open.AddUiTargets(std::vector<std::string>{"Root.Other", "Root.Open"});
         open.isTracked(true);
         open.AddProgress(0.5);
         DuderoEntity& doneElement = s.Shown("Done");
         DuderoEntity& untrackedElement = s.Shown("Untracked");
         // This frame runs before Open exists. The next one has to find an element that appeared
         // after the entry was tracked.
         s.selected.Execute();
         DuderoEntity& openElement = s.Shown("Open");
         s.selected.Execute();
         std::vector<std::string> seen;
         // Writes one field for each element, with a dash for an unflagged one: "--open" means
         // only Open is flagged, "---" means none is.
         auto look = [&] {
             seen.push_back(std::string(doneElement.isPointAt() ? "done" : "-") +
                            (untrackedElement.isPointAt() ? "untracked" : "-") +
                            (openElement.isPointAt() ? "open" : "-"));
         };
         look();
         openElement.isSelected(true);
         s.selected.Execute();
         look();
         // Selection only suspends the pointing: the entry is still tracked and unfinished, so the
         // next frame flags its target again.
         openElement.isSelected(false);
         s.selected.Execute();
         look();
         // An inactive element loses the flag, unless a tracked entry points it out again.
         doneElement.isPointAt(true);
         doneElement.isActive(false);
         s.selected.Execute();
         look();
         return seen;
     },
     {"--open", "---", "--open", "--open"}},
    {"the drag demonstration follows its ends and restarts toward a new destination",
     [](PointAtScene& s) {
         DuderoEntity& cell = s.world.Flagged("Root.Inventory.Cell");
         DuderoEntity& slot = s.world.Flagged("Root.Inventory.Slot");
         DuderoEntity& other = s.world.Flagged("Root.Inventory.Other");
         // This frame has no ends and the next has only a source; together they give one StopDrag,
         // because a drag needs both ends.
         s.drag.Execute();
         DuderoContextExtensions::SetDragAndDropSource(s.world.dudero, &cell);
         s.drag.Execute();
         DuderoContextExtensions::SetDragAndDropDestination(s.world.dudero, &slot);
         s.drag.Execute();
         // The ends are the same as a frame ago, so nothing is sent and a running demonstration is
         // not started over.
         s.drag.Execute();
         DuderoContextExtensions::SetDragAndDropDestination(s.world.dudero, &other);
         s.drag.Execute();
         DuderoContextExtensions::ResetDragAndDrop(s.world.dudero);
         s.drag.Execute();
         // A second frame without ends adds no further StopDrag, unlike the pointing overlay,
         // which is told Stop on every idle frame.
         s.drag.Execute();
         return s.TakeDrags();
     },
     {"StopDrag", "Drag Root.Inventory.Cell > Root.Inventory.Slot", "Drag Root.Inventory.Cell > Root.Inventory.Other",
      "StopDrag"}},
    {"an element back in its pool keeps neither its flag nor its gesture",
     [](PointAtScene& s) {
         DuderoEntity& cell = s.world.Flagged("Root.Inventory.Cell");
         s.pointAt.Execute();
         cell.RemoveName();
         // Losing the name is what the disable system answers by clearing the flag. It has to run
         // before pointAt, which then finds nothing flagged and stops the overlay.
         s.disable.Execute();
         s.pointAt.Execute();
         std::vector<std::string> seen = s.Take();
         seen.push_back(cell.isPointAt() ? "flagged" : "unflagged");
         return seen;
     },
     {"TapAt Root.Inventory.Cell", "Stop", "unflagged"}},
};

TEST(PointAt, EdgeCases) { ExpectCases(PointingCases); }

TEST(PointAt, AFlaggedElementWithoutAPointerStopsTheOverlay) {
    PointAtScene s;
    DuderoEntity& element = s.world.Flagged("Root.Hud.Bare");
    // Only the pointer goes; the flag stays. With no gesture to choose, the overlay is stopped
    // rather than left showing an earlier one.
    element.RemovePointerType();
    s.pointAt.Execute();
    EXPECT_THAT(s.Take(), ElementsAre("Stop"));
}

TEST(PointAt, APointerOutsideTheThreeGesturesIsOutOfRange) {
    PointAtScene s;
    s.world.Flagged("Root.Hud.Odd").ReplacePointerType(static_cast<EPointerType>(7));
    EXPECT_THROW(s.pointAt.Execute(), Platform::Exception);
    // The throw comes before the presenter is told anything, so not even a Stop is logged.
    EXPECT_THAT(s.Take(), IsEmpty());
}

TEST(PointAt, AnotherWindowRetargetsOnTheNextFrame) {
    PointAtScene s;
    // No window has been announced yet, and the first frame shows the element all the same.
    // Inventory then rules it out, since Root.Hud.Build does not contain that word, and Hud brings
    // it back.
    s.world.Flagged("Root.Hud.Build");
    s.pointAt.Execute();
    s.Window("Inventory");
    s.pointAt.Execute();
    s.Window("Hud");
    s.pointAt.Execute();
    EXPECT_THAT(s.Take(), ElementsAre("TapAt Root.Hud.Build", "Stop", "TapAt Root.Hud.Build"));
    // Null means that no window is current, and the remembered name is dropped with it.
    s.pointAt.OnWindowChange(nullptr);
    EXPECT_EQ(s.pointAt.WindowName(), "");
}

// The presenter and the drag system hold their elements by handles that read as gone.
TEST(PointAt, ShownElementsDestroyedMeanwhileReadAsGone) {
    PointAtScene s;
    DuderoEntity& button = s.world.Flagged("Root.Hud.Build");
    s.pointAt.Execute();
    // The presenter keeps a handle, not the element: Get gives the live element here and null once
    // it is destroyed below.
    ASSERT_EQ(s.world.presenter.TapAt.Value().Get(), &button);
    DuderoEntity& cell = s.world.Flagged("Root.Inventory.Cell");
    DuderoEntity& slot = s.world.Flagged("Root.Inventory.Slot");
    DuderoContextExtensions::SetDragAndDropSource(s.world.dudero, &cell);
    DuderoContextExtensions::SetDragAndDropDestination(s.world.dudero, &slot);
    s.drag.Execute();
    button.Destroy();
    // Losing one end is enough: the source cell still lives, yet the next frame stops the drag,
    // and the frame after that has nothing more to send.
    slot.Destroy();
    EXPECT_EQ(s.world.presenter.TapAt.Value().Get(), nullptr);
    s.drag.Execute();
    s.drag.Execute();
    EXPECT_THAT(s.TakeDrags(), ElementsAre("Drag Root.Inventory.Cell > Root.Inventory.Slot", "StopDrag"));
    // The drags were taken above, so whatever Dispose tells the panel is not part of the
    // comparison.
    s.drag.Dispose();
    s.world.presenter.Dispose();
}

// The systems keep no hold of their own: once the presenter is disposed and the reactive systems
// are cleared, as a scene's end does first, the element context empties with no element held.
TEST(PointAt, TheElementsCanBeEmptiedUnderTheSystems) {
    PointAtScene s;
    // Declared after the scene, so it is destroyed before the element context it works on.
    TutorialPathSystem path{{s.world.dudero}};
    DuderoEntity& hud = s.world.Window("Hud");
    s.world.Element(hud, "Build", EUiType::Button);
    s.world.dudero.ReplaceUiPath(std::vector<std::string>{"Root.Hud.Build"});
    DuderoEntity& cell = s.world.Flagged("Root.Inventory.Cell");
    DuderoContextExtensions::SetDragAndDropSource(s.world.dudero, &cell);
    // The window itself serves as the destination, so the drag system has two live elements in
    // hand when the context is emptied.
    DuderoContextExtensions::SetDragAndDropDestination(s.world.dudero, &hud);
    path.Execute();
    s.pointAt.Execute();
    s.drag.Execute();
    // Makes sure the path system really has a target at this point; otherwise the null check after
    // the emptying would prove nothing.
    ASSERT_NE(path.Latest(), nullptr);
    s.world.presenter.Dispose();
    // Only the reactive systems are cleared. The path, pointAt and drag systems are left as they
    // are, because they must not keep an element held in the first place.
    for (Platform::Ecs::IReactiveSystem* system :
         std::initializer_list<Platform::Ecs::IReactiveSystem*>{&s.block, &s.disable, &s.selected, &s.hints}) {
        system->Deactivate();
        system->Clear();
    }
    EXPECT_NO_THROW(s.world.dudero.DestroyAllEntities());
    EXPECT_EQ(path.Latest(), nullptr);
    // Both systems must survive a frame on the emptied context: the path system finds nothing, and
    // the drag system sees its ends gone and sends StopDrag.
    path.Execute();
    s.drag.Execute();
    EXPECT_THAT(s.TakeDrags(), ElementsAre("Drag Root.Inventory.Cell > Root.Hud", "StopDrag"));
}

TEST(PointAt, TheQuestRefreshersRefillThePath) {
    PointAtScene s;
    // Both refreshers work through the scene's one path processor and so write the same interface
    // path.
    QuestTrackedRefreshPointAtSystem tracked{{s.path}, s.world.questsProvider};
    QuestConditionRefreshPointAtSystem conditions{{s.path}, s.world.questsProvider};
    QuestEntity& quest = s.world.Quest("Q.Rope", EQuestType::Regular, false);
    QuestEntity& condition = s.world.Condition("Q.Rope", {"Root.Hud.OrganizersPanel.Quests"});
    quest.isOnScreen(true);
    tracked.Execute();
    EXPECT_EQ(s.world.Path(), std::vector<std::string>{"Root.Hud.OrganizersPanel.Quests"});
    condition.isComplete(true);
    conditions.Execute();
    EXPECT_EQ(s.world.Path(), std::vector<std::string>{"<none>"});
    condition.isComplete(false);
    // A foreign path is put in place first, so the check shows that loading a location refills the
    // path at once, without an Execute, and replaces what was there.
    s.world.dudero.ReplaceUiPath(std::vector<std::string>{"Root.Else"});
    conditions.OnLocationLoaded();
    EXPECT_EQ(s.world.Path(), std::vector<std::string>{"Root.Hud.OrganizersPanel.Quests"});
}

TEST(PointAt, AHiddenElementLosesItsHint) {
    PointAtScene s;
    DuderoEntity& hidden = s.world.Flagged("Root.Hud.Hidden");
    DuderoEntity& kept = s.world.Flagged("Root.Hud.Kept");
    for (DuderoEntity* element : {&hidden, &kept}) {
        element->isVisible(true);
        element->isHint(true);
    }
    // Goes hidden like the first element but never had a hint, so the system must neither fail on
    // it nor give it one.
    DuderoEntity& plain = s.world.Flagged("Root.Hud.Plain");
    plain.isVisible(true);
    // Both elements were made visible first, so this is a real change from visible to hidden.
    hidden.isVisible(false);
    plain.isVisible(false);
    s.hints.Execute();
    EXPECT_FALSE(hidden.isHint());
    EXPECT_TRUE(kept.isHint());
    EXPECT_FALSE(plain.isHint());
}

} // namespace
} // namespace Tests::Pointing::PointAtTest
