// The map chapter's road to the forest: the forest quest taken, its point, its run button, the map
// window and arriving, each passed at once once the quest is ready or handed in, and the wait for
// the quest that sends the chapter back while the player is anywhere but the forest.

#include "progression/tutorial/chapters/map/MapTutorialSteps.h"

#include "MapChapterWorld.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Quest/QuestEntity.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Tests::TutorialMap::MapForestStepsTest {
namespace {

using namespace Ecs::Tutorial::MapWorld;
using Path = std::vector<std::string>;

class MapForestStepsTest : public MapChapterWorld, public ::testing::Test {
protected:
    MapPressForestTutorialStep pressForest{{dudero}, statistics, quests};
    MapForestPressRunTutorialStep pressRun{{dudero, map, window.Panel(), sharedProvider}, statistics, quests};
    MapForestOpenHudTutorialStep openHud{{dudero, statistics, quests}};
    MapPressEnterForestTutorialStep enterForest{{dudero, map, sharedProvider}, statistics, quests};
};

// The map shown without a location panel: the point waits, the run and the arrival go back (no
// panel, the map window hidden for the arrival), the map window step waits for the window.
TEST_F(MapForestStepsTest, TheForestQuestReadyOrHandedInPassesEveryForestStepOnItsFirstFrame) {
    Element(ForestPoint);
    Element(PanelElement, false);
    struct StepCase {
        ITutorialStep* step;
        EPathProcessResult alone;
    };
    const StepCase steps[] = {{&pressForest, EPathProcessResult::InProgress},
                              {&pressRun, EPathProcessResult::Failed},
                              {&openHud, EPathProcessResult::InProgress},
                              {&enterForest, EPathProcessResult::Failed}};
    struct QuestCase {
        const char* name;
        void (*prepare)(MapChapterWorld&);
        bool passes;
    };
    const QuestCase cases[] = {
        {"no quest", [](MapChapterWorld&) {}, false},
        {"quest taken, not ready", [](MapChapterWorld& w) { w.Quest("Quest.7"); }, false},
        {"another quest handed in", [](MapChapterWorld& w) { w.HandIn("Quest.8"); }, false},
        {"another quest ready", [](MapChapterWorld& w) { w.Quest("Quest.8").isReadyToComplete(true); }, false},
        {"handed in once", [](MapChapterWorld& w) { w.HandIn("Quest.7"); }, true},
        {"ready to hand in", [](MapChapterWorld& w) { w.Quest("Quest.7").isReadyToComplete(true); }, true},
    };
    for (const QuestCase& c : cases) {
        SCOPED_TRACE(c.name);
        statistics.entries.clear();
        contexts.quest().DestroyAllEntities();
        c.prepare(*this);
        for (const StepCase& s : steps) {
            SCOPED_TRACE(s.step->Id());
            EXPECT_EQ(Play(*s.step), c.passes ? EPathProcessResult::Success : s.alone);
        }
    }
}

TEST_F(MapForestStepsTest, TheQuestWaitPassesAsSoonAsTheQuestExists) {
    MapWaitStartQuest7TutorialStep step{{statistics, quests}};
    struct Case {
        const char* name;
        void (*prepare)(MapChapterWorld&);
        EPathProcessResult result;
    };
    const Case cases[] = {
        {"no quest", [](MapChapterWorld&) {}, EPathProcessResult::InProgress},
        {"another quest", [](MapChapterWorld& w) { w.Quest("Quest.8"); }, EPathProcessResult::InProgress},
        {"listed, never counted",
         [](MapChapterWorld& w) { w.statistics.entries["Quest.Complete.Quest.7"].Total = 1.0; },
         EPathProcessResult::InProgress},
        {"just taken", [](MapChapterWorld& w) { w.Quest("Quest.7"); }, EPathProcessResult::Success},
        {"ready", [](MapChapterWorld& w) { w.Quest("Quest.7").isReadyToComplete(true); }, EPathProcessResult::Success},
        {"handed in and gone", [](MapChapterWorld& w) { w.HandIn("Quest.7"); }, EPathProcessResult::Success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        statistics.entries.clear();
        contexts.quest().DestroyAllEntities();
        c.prepare(*this);
        EXPECT_EQ(Play(step), c.result);
    }
}

TEST_F(MapForestStepsTest, TheMapWindowStepLeadsToTheHudAndWaitsForTheMapWindow) {
    openHud.Enter();
    EXPECT_EQ(UiPath(), Path{HudWindow});
    EXPECT_EQ(openHud.Execute(), EPathProcessResult::InProgress) << "no map window";
    DuderoEntity& mapWindow = Element(MapWindow, false);
    EXPECT_EQ(openHud.Execute(), EPathProcessResult::InProgress) << "hidden";
    mapWindow.isActive(true);
    EXPECT_EQ(openHud.Execute(), EPathProcessResult::Success);
    // The arrow some other step left on goes too.
    Ecs::Duderos::DuderoContextExtensions::StartArrow(dudero, Creature(Ecs::Npc::NpcId{"Dider"}, {1.0f, 0.0f, 0.0f}));
    ASSERT_TRUE(ArrowOn());
    openHud.Exit();
    EXPECT_TRUE(UiPath().empty());
    EXPECT_FALSE(ArrowOn());
}

TEST_F(MapForestStepsTest, TheQuestWaitGoesBackAnywhereButTheForest) {
    MapWaitCompleteQuest7TutorialStep step{{statistics}, {sharedProvider}};
    EXPECT_EQ(step.QuestId().Value(), "Quest.7");
    EXPECT_EQ(Play(step), EPathProcessResult::InProgress) << "no player";
    struct Case {
        const char* location;
        bool handedIn;
        EPathProcessResult result;
    };
    const Case cases[] = {
        {"Location.Forest", false, EPathProcessResult::InProgress},
        {"Location.Base", false, EPathProcessResult::Failed},
        {"Location.MapWorld", false, EPathProcessResult::Failed},
        {"Location.Forest2", false, EPathProcessResult::Failed},
        {"Location.Forest", true, EPathProcessResult::Success},
        {"Location.Base", true, EPathProcessResult::Success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.location) + (c.handedIn ? ", handed in" : ""));
        statistics.entries.clear();
        PlayerAt(c.location);
        // Ready to hand in is not handed in: the wait is for the handing in.
        Quest("Quest.7").isReadyToComplete(true);
        if (c.handedIn) HandIn("Quest.7");
        EXPECT_EQ(Play(step), c.result);
        contexts.quest().DestroyAllEntities();
    }
}

} // namespace
} // namespace Tests::TutorialMap::MapForestStepsTest
