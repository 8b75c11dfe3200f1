// The interface path: which element gets PointAt for the path's names, through joints towards
// elements not built yet, and how the quests on screen fill the path.

#include "PointingWorld.h"

#include "platform/core/Exception.h"
#include "platform/engine/SceneHost.h"
#include "ui/elements/keys/IUiElement.h"
#include "ui/guidance/pointing/PathProcessors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tests::Pointing {
namespace {

using Ecs::Duderos::QuestUiPathProcessor;
using Ecs::Duderos::TutorialPathSystem;
using Ecs::Quests::EQuestType;

// A scene component that built its element.
class BuiltBy final : public Platform::Engine::ABehaviour, public Dudero::IUiElement {
public:
    // The tests use this behaviour only for its enabled state and that of its object, and build no
    // elements through it.
    DuderoEntity* BuildHierarchy(DuderoContext&, DuderoEntity*) override { return nullptr; }
};

// Covers both halves of the path: quests fills the path component, and path picks the element to
// flag from it. Frame shows the outcome of the second, Joined the content left by the first.
struct PathScene {
    PathScene() { host.AddScene("Ui"); }

    void Path(std::vector<std::string> names) { world.dudero.ReplaceUiPath(std::move(names)); }
    // The flagged elements after one frame, and the element the system holds as its last target.
    std::string Frame() {
        path.Execute();
        std::string seen;
        // All flagged elements are listed, so a flag left behind on an earlier target shows up as
        // a second name. The held target is added apart because the two can differ: "- |
        // Root.Hud.Quests" is a target that is kept but not flagged.
        for (DuderoEntity* element : world.dudero.GetGroup(DuderoMatcher::PointAt())) {
            seen += (seen.empty() ? "" : ",") + element->name().Value;
        }
        DuderoEntity* latest = path.Latest();
        return (seen.empty() ? "-" : seen) + " | " + (latest != nullptr ? latest->name().Value : "-");
    }
    std::string Joined() {
        std::string text;
        for (const std::string& name : world.Path()) text += (text.empty() ? "" : ",") + name;
        return text;
    }

    Platform::Engine::SceneHost host;
    PointingWorld world;
    TutorialPathSystem path{{world.dudero}};
    QuestUiPathProcessor quests{world.dudero, world.questsProvider};
};

const SceneCase<PathScene> PathCases[] = {
    {"a selectable cell is pointed at until selected, then the follow-up, then the cell again",
     [](PathScene& s) {
         DuderoEntity& window = s.world.Window("Inventory");
         DuderoEntity& cell = s.world.Element(window, "Cell", EUiType::Cell);
         cell.isSelectable(true);
         s.world.Element(window, "Equip", EUiType::Button);
         // The names are steps in order. Cell is selectable, so it counts as done once selected
         // and Equip takes over; deselecting it makes the first step open again. Each frame judges
         // this anew from the elements' state.
         s.Path({"Root.Inventory.Cell", "Root.Inventory.Equip"});
         std::vector<std::string> seen{s.Frame()};
         cell.isSelected(true);
         seen.push_back(s.Frame());
         cell.isSelected(false);
         seen.push_back(s.Frame());
         return seen;
     },
     {"Root.Inventory.Cell | Root.Inventory.Cell", "Root.Inventory.Equip | Root.Inventory.Equip",
      "Root.Inventory.Cell | Root.Inventory.Cell"}},
    {"an element not built yet is reached through the joint that leads to it, depth first",
     [](PathScene& s) {
         DuderoEntity& hud = s.world.Window("Hud");
         DuderoEntity& panel = s.world.Element(hud, "Organizer");
         // No element is named Root.Map.Travel, so the search turns to joints. Inventory's leads
         // elsewhere; GotoMap's Root.Map is a beginning of the wanted name. GotoMap lies one level
         // deeper than Later but is met first, because Organizer's children are searched before
         // Organizer's next sibling.
         s.world.Element(panel, "Inventory").AddJoint("Root.Inventory");
         s.world.Element(panel, "GotoMap", EUiType::Button).AddJoint("Root.Map");
         s.world.Element(hud, "Later", EUiType::Button).AddJoint("Root.Map");
         s.Path({"Root.Map.Travel"});
         return std::vector<std::string>{s.Frame()};
     },
     {"Root.Hud.Organizer.GotoMap | Root.Hud.Organizer.GotoMap"}},
    {"a joint of empty text leads to every name",
     [](PathScene& s) {
         DuderoEntity& hud = s.world.Window("Hud");
         s.world.Element(hud, "Anything", EUiType::Button).AddJoint("");
         s.Path({"Root.Somewhere.Else"});
         return std::vector<std::string>{s.Frame()};
     },
     {"Root.Hud.Anything | Root.Hud.Anything"}},
    {"a target whose behaviour is disabled stays the target, unflagged, until it shows again",
     [](PathScene& s) {
         DuderoEntity& hud = s.world.Window("Hud");
         Platform::Engine::SceneObject& object = s.host.CreateObject("Quests");
         BuiltBy& behaviour = object.AddBehaviour<BuiltBy>();
         // The element is tied to the behaviour, whose state decides whether the flag shows. The
         // element itself stays active through the whole case.
         DuderoContextExtensions::Create(
             s.world.dudero, hud, "Quests", EUiType::Button,
             Dudero::UiElementRef(Platform::Engine::Ref<Dudero::IUiElement>(object.GetBehaviourRefTo(behaviour))))
             ->isActive(true);
         s.Path({"Root.Hud.Quests"});
         std::vector<std::string> seen{s.Frame()};
         behaviour.Enabled(false);
         seen.push_back(s.Frame());
         behaviour.Enabled(true);
         seen.push_back(s.Frame());
         // Switching off the whole object has the same effect as disabling the behaviour: the flag
         // goes and the target is kept.
         object.SetActive(false);
         seen.push_back(s.Frame());
         return seen;
     },
     {"Root.Hud.Quests | Root.Hud.Quests", "- | Root.Hud.Quests", "Root.Hud.Quests | Root.Hud.Quests",
      "- | Root.Hud.Quests"}},
    {"quests kept off the path leave the path there untouched",
     [](PathScene& s) {
         s.world.Quest("Q.Rope", EQuestType::Regular, true);
         s.world.Condition("Q.Rope", {"Root.Hud.OrganizersPanel.Quests"});
         s.Path({"Root.Tutorial.Step"});
         // With this block on, ActivatePath neither replaces nor removes the path, although the
         // quest has an open condition with a target.
         s.world.dudero.isBlockQuestUiPath(true);
         s.quests.ActivatePath();
         return std::vector<std::string>{s.Joined()};
     },
     {"Root.Tutorial.Step"}},
    {"of two on-screen quests the first with an open condition wins; completed conditions are passed",
     [](PathScene& s) {
         // Made first, on screen and with an open condition, yet this quest of type Blueprint is
         // passed over.
         s.world.Quest("Q.Blueprint", EQuestType::Blueprint, true);
         s.world.Condition("Q.Blueprint", {"Root.Blueprints"});
         s.world.Quest("Q.Done", EQuestType::Regular, true);
         // Q.Done gives nothing either: its condition with a target is complete, and its open one
         // has no targets.
         s.world.Condition("Q.Done", {"Root.Hud.Done"}, true);
         s.world.Condition("Q.Done", {});
         s.world.Quest("Q.First", EQuestType::Npc, true);
         s.world.Condition("Q.First", {"Root.Hud.Passed"}, true);
         // The first open condition with targets supplies the path, and both of its names are
         // taken in order. Q.Second would qualify too but comes later; Q.Hidden is not on screen.
         s.world.Condition("Q.First", {"Root.Hud.First", "Root.Inventory.Cell"});
         s.world.Quest("Q.Second", EQuestType::Regular, true);
         s.world.Condition("Q.Second", {"Root.Hud.Second"});
         s.world.Quest("Q.Hidden", EQuestType::Regular, false);
         s.world.Condition("Q.Hidden", {"Root.Hud.Hidden"});
         s.quests.ActivatePath();
         return std::vector<std::string>{s.Joined()};
     },
     {"Root.Hud.First,Root.Inventory.Cell"}},
};

TEST(UiPath, EdgeCases) { ExpectCases(PathCases); }

TEST(UiPath, WithoutAnOpenWindowHoldingItTheLastTargetLosesItsFlag) {
    PathScene s;
    DuderoEntity& hud = s.world.Window("Hud");
    DuderoEntity& button = s.world.Element(hud, "Build", EUiType::Button);
    s.Path({"Root.Hud.Build"});
    EXPECT_EQ(s.Frame(), "Root.Hud.Build | Root.Hud.Build");
    // The element exists but is not active and no joint leads to it.
    button.isActive(false);
    // Unlike a disabled behaviour, which leaves the target in place, an inactive element in an
    // inactive window is no target any more: the flag and the held target both go.
    hud.isActive(false);
    EXPECT_EQ(s.Frame(), "- | -");
}

TEST(UiPath, ASelectedFirstElementWhoseFollowUpIsNowhereGivesNoTarget) {
    PathScene s;
    DuderoEntity& window = s.world.Window("Inventory");
    DuderoEntity& cell = s.world.Element(window, "Cell", EUiType::Cell);
    cell.isSelectable(true);
    cell.isSelected(true);
    // The selected cell is finished with, and the second name has neither an element nor a joint
    // leading to it. The system does not fall back to the cell.
    s.Path({"Root.Inventory.Cell", "Root.Inventory.Missing"});
    EXPECT_EQ(s.Frame(), "- | -");
}

TEST(UiPath, AJointThatLeadsElsewhereIsNotSearchedBelow) {
    PathScene s;
    DuderoEntity& hud = s.world.Window("Hud");
    DuderoEntity& storage = s.world.Element(hud, "Storage");
    // A joint that does not lead to the wanted name closes off everything below it, so Deeper is
    // not found although its own joint would fit. An element without a joint, like Organizer in
    // the table above, is searched below.
    storage.AddJoint("Root.Storage");
    s.world.Element(storage, "Deeper", EUiType::Button).AddJoint("Root.Map");
    s.Path({"Root.Map.Travel"});
    EXPECT_EQ(s.Frame(), "- | -");
}

TEST(UiPath, AnEmptyOrRemovedPathPointsAtNothing) {
    PathScene s;
    DuderoEntity& hud = s.world.Window("Hud");
    s.world.Element(hud, "Build", EUiType::Button);
    s.Path({"Root.Hud.Build"});
    EXPECT_EQ(s.Frame(), "Root.Hud.Build | Root.Hud.Build");
    // Here the path is present but empty, while ResetUiPath below removes it. Setting the path
    // again in between gives the second way a flag to clear as well.
    s.Path({});
    EXPECT_EQ(s.Frame(), "- | -");
    s.Path({"Root.Hud.Build"});
    EXPECT_EQ(s.Frame(), "Root.Hud.Build | Root.Hud.Build");
    DuderoContextExtensions::ResetUiPath(s.world.dudero);
    EXPECT_EQ(s.Frame(), "- | -");
}

// The last target destroyed or pooled meanwhile is let go as gone, never cleared through it.
TEST(UiPath, ALastTargetDestroyedMeanwhileIsLetGo) {
    PathScene s;
    DuderoEntity& hud = s.world.Window("Hud");
    DuderoEntity& button = s.world.Element(hud, "Build", EUiType::Button);
    s.world.Element(hud, "Other", EUiType::Button);
    s.Path({"Root.Hud.Build"});
    EXPECT_EQ(s.Frame(), "Root.Hud.Build | Root.Hud.Build");
    button.Destroy();
    // The held target reads as gone straight away, before another frame runs. That frame must then
    // cope without the old element, and a new path must still find its own.
    EXPECT_EQ(s.path.Latest(), nullptr);
    EXPECT_EQ(s.Frame(), "- | -");
    s.Path({"Root.Hud.Other"});
    EXPECT_EQ(s.Frame(), "Root.Hud.Other | Root.Hud.Other");
}

TEST(UiPath, AQuestPathGoesWhenNoConditionIsOpen) {
    PathScene s;
    // A path that no quest supplied. ActivatePath replaces it while a condition is open and, once
    // none is, removes the path instead of bringing this one back.
    s.Path({"Root.Old"});
    s.world.Quest("Q.Rope", EQuestType::Regular, true);
    QuestEntity& condition = s.world.Condition("Q.Rope", {"Root.Hud.OrganizersPanel.Quests"});
    s.quests.ActivatePath();
    EXPECT_EQ(s.Joined(), "Root.Hud.OrganizersPanel.Quests");
    condition.isComplete(true);
    s.quests.ActivatePath();
    EXPECT_FALSE(s.world.dudero.hasUiPath());
}

TEST(UiPath, TheDefaultProcessorJudgesNoPath) {
    // The default processor throws from both calls rather than returning an answer a caller could
    // mistake for a judgement.
    Ecs::Duderos::DefaultPathProcessor processor;
    EXPECT_THROW((void)processor.IsActual("Root.Hud"), Platform::Exception);
    EXPECT_THROW((void)processor.Process("Root.Hud"), Platform::Exception);
}

} // namespace
} // namespace Tests::Pointing
