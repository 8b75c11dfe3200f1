// How scenes learn of quests: each quest added is announced once to the added-listeners, each
// quest that changed in a tick (itself or through its conditions) once at the end of that tick to
// the changed-listeners, in binding order; the pending lists are one for all scenes.

#include "QuestWorld.h"

#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;
using QuestTests::QuestScene;
using QuestTests::QuestWorld;

// The notices of one kind ("added" or "changed") in the log, in order.
Strings Only(const Strings& log, const std::string& kind) {
    // The kind is searched with a space on each side, so it matches only as a word of its own:
    // "added" is found in "first added Q.First" but would not be found inside a longer word.
    Strings notices;
    for (const std::string& line : log)
        if (line.find(" " + kind + " ") != std::string::npos) notices.push_back(line);
    return notices;
}

TEST(QuestAddedSystemTest, AnnouncesEachQuestOnceToEveryListenerInBindingOrder) {
    QuestWorld world;
    QuestScene& scene = world.AddScene("Gameplay");
    QuestEntity& first = world.Quest("Q.First");
    // Q.First can reach the added list both by itself and through this condition, so the test
    // fails if the two routes are not merged into one notice.
    world.Condition(first, "Wood").isAddNoticeShowed(true); // a condition stands for its quest
    world.Quest("Q.Second");
    world.Frame();
    // Two quests times two listeners give four lines, grouped by quest: both listeners hear of
    // Q.First before either hears of Q.Second.
    EXPECT_EQ(Only(scene.log, "added"), (Strings{"first added Q.First", "second added Q.First", "first added Q.Second",
                                                 "second added Q.Second"}));

    // Emptying the log leaves only what the second frame writes; nothing was added since, so an
    // announcement here would be a repeat.
    scene.log.clear();
    world.Frame();
    EXPECT_TRUE(Only(scene.log, "added").empty());
}

TEST(QuestAddedSystemTest, AConditionWhoseQuestIsGoneAnnouncesNothing) {
    QuestWorld world;
    QuestScene& scene = world.AddScene("Gameplay");
    // The condition is built straight in the context because the world's helper takes an existing
    // quest, and here no entity carries the id Q.Missing.
    QuestEntity& condition = *world.quests.CreateEntity();
    condition.AddConditionOwner(Ecs::Quests::QuestId(std::string("Q.Missing")));
    condition.isAddNoticeShowed(true);
    world.Frame();
    // The whole log is checked, not just the added notices, so the orphaned condition must not
    // cause a changed notice either.
    EXPECT_TRUE(scene.log.empty());
}

TEST(QuestChangedSystemTest, AQuestWhoseTwoConditionsChangeInOneTickIsReportedOnceAtItsEnd) {
    QuestWorld world;
    QuestScene& scene = world.AddScene("Gameplay");
    QuestEntity& quest = world.Quest("Q.Wood");
    QuestEntity& wood = world.Condition(quest, "Wood");
    QuestEntity& stone = world.Condition(quest, "Stone");
    world.Frame();
    scene.log.clear();

    // Three triggers land in one tick: two conditions and the quest itself. The quest's flag is
    // cleared before it is set, since setting a flag that is already set counts as no change.
    wood.isRefreshed(true);
    stone.isRefreshed(true);
    quest.isRefreshed(false);
    quest.isRefreshed(true);
    // The two phases are run by hand to tell them apart: Execute gathers the changed quest, and
    // Cleanup tells the listeners.
    scene.systems.Execute();
    EXPECT_TRUE(scene.log.empty()) << "told before the clean-up phase";
    scene.systems.Cleanup();
    EXPECT_EQ(scene.log, (Strings{"first changed Q.Wood", "second changed Q.Wood"}));

    scene.log.clear();
    world.Frame();
    EXPECT_TRUE(scene.log.empty());
}

// One change made to a quest between two ticks, and whether it is reported.
struct ChangeCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and hold only
    // letters, digits or underscores.
    const char* name;
    // May be null, in which case the change starts from a new quest whose Refreshed flag is off.
    std::function<void(QuestEntity&)> before; // the state the change starts from
    std::function<void(QuestEntity&)> change;
    bool reported;
};

class QuestChangedTriggerTest : public ::testing::TestWithParam<ChangeCase> {};

// Active, OnScreen and Viewed count when set and when cleared; Destroyed and Refreshed count only
// when set. Each case compares the full log, so a doubled notice fails as surely as a lacking one.
TEST_P(QuestChangedTriggerTest, ReportsTheFiveWatchedChanges) {
    const ChangeCase& c = GetParam();
    QuestWorld world;
    QuestScene& scene = world.AddScene("Gameplay");
    QuestEntity& quest = world.Quest("Q.Watched");
    // Turned off so that RefreshedSet makes a real change whatever state the quest was built in.
    quest.isRefreshed(false);
    if (c.before) c.before(quest);
    // The scene's ticks only: the project's cleaner would remove a quest flagged Destroyed.
    scene.systems.Execute();
    // This first tick uses up the notices caused by building the quest and by the case's starting
    // state; otherwise they would be counted as results of the change under test.
    scene.systems.Cleanup();
    scene.log.clear();

    c.change(quest);
    scene.systems.Execute();
    scene.systems.Cleanup();
    const Strings told = c.reported ? Strings{"first changed Q.Watched", "second changed Q.Watched"} : Strings{};
    EXPECT_EQ(scene.log, told);
}

// The "Cleared" cases first set their flag, or clearing it would change nothing. SettingASetFlag
// shows the same rule from the other side: Viewed goes from true to true, so no notice is
// expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuestChangedTriggerTest,
    ::testing::Values(ChangeCase{"ActiveSet", nullptr, [](QuestEntity& q) { q.isActive(true); }, true},
                      ChangeCase{"ActiveCleared", [](QuestEntity& q) { q.isActive(true); },
                                 [](QuestEntity& q) { q.isActive(false); }, true},
                      ChangeCase{"DestroyedSet", nullptr, [](QuestEntity& q) { q.isDestroyed(true); }, true},
                      ChangeCase{"DestroyedCleared", [](QuestEntity& q) { q.isDestroyed(true); },
                                 [](QuestEntity& q) { q.isDestroyed(false); }, false},
                      ChangeCase{"RefreshedSet", nullptr, [](QuestEntity& q) { q.isRefreshed(true); }, true},
                      ChangeCase{"RefreshedCleared", [](QuestEntity& q) { q.isRefreshed(true); },
                                 [](QuestEntity& q) { q.isRefreshed(false); }, false},
                      ChangeCase{"OnScreenSet", nullptr, [](QuestEntity& q) { q.isOnScreen(true); }, true},
                      ChangeCase{"OnScreenCleared", [](QuestEntity& q) { q.isOnScreen(true); },
                                 [](QuestEntity& q) { q.isOnScreen(false); }, true},
                      ChangeCase{"ViewedSet", nullptr, [](QuestEntity& q) { q.isViewed(true); }, true},
                      ChangeCase{"ViewedCleared", [](QuestEntity& q) { q.isViewed(true); },
                                 [](QuestEntity& q) { q.isViewed(false); }, true},
                      ChangeCase{"SettingASetFlag", [](QuestEntity& q) { q.isViewed(true); },
                                 [](QuestEntity& q) { q.isViewed(true); }, false},
                      ChangeCase{"AnUnwatchedFlag", nullptr, [](QuestEntity& q) { q.isComplete(true); }, false}),
    [](const ::testing::TestParamInfo<ChangeCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST(QuestChangedSystemTest, AQuestBuiltAndFlaggedInOneTickIsAnnouncedAddedThenReportedChanged) {
    QuestWorld world;
    QuestScene& scene = world.AddScene("Gameplay");
    world.Frame();

    QuestEntity* quest = nullptr;
    // The quest is built inside the frame, after the cleaner's run, so although flagged Destroyed
    // it is still in the context, id and all, when the scene sends both notices.
    world.Frame([&] {
        quest = &world.Quest("Q.Brief");
        quest->isDestroyed(true);
    });
    EXPECT_EQ(scene.log, (Strings{"first added Q.Brief", "second added Q.Brief", "first changed Q.Brief",
                                  "second changed Q.Brief"}));
    // The removal itself must stay silent: the quest's one changed notice was already given in the
    // tick that flagged it.
    scene.log.clear();
    world.Frame(); // the cleaner removes it in the project's run of this tick
    EXPECT_FALSE(quest->isEnabled());
    EXPECT_TRUE(scene.log.empty());
}

TEST(QuestChangedSystemTest, TheListenersAreToldOncePerTickForEveryTickWithAChange) {
    QuestWorld world;
    QuestScene& scene = world.AddScene("Gameplay");
    QuestEntity& quest = world.Quest("Q.Busy");
    QuestEntity& condition = world.Condition(quest, "Wood");
    world.Frame();
    scene.log.clear();

    for (int tick = 0; tick < 3; ++tick) {
        // Ticks 0, 1 and 2 set Viewed and Active to true, false and true, a real change each time.
        // With the condition's Refreshed flag switched off and on, every tick has three triggers
        // but one notice per listener.
        quest.isViewed(tick % 2 == 0);
        condition.isRefreshed(false);
        condition.isRefreshed(true);
        quest.isActive(tick % 2 == 0);
        world.Frame();
        EXPECT_EQ(scene.log, (Strings{"first changed Q.Busy", "second changed Q.Busy"})) << "tick " << tick;
        scene.log.clear();
    }
}

// A listener that fails the first time it is told.
class FailingOnceListener final : public Ecs::Quests::IOnQuestChangedListener {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Quests::IOnQuestChangedListener>;
    // The count rises before the throw, so a second call would return normally and show up as
    // calls == 2.
    void OnQuestChanged(QuestEntity&) override {
        if (calls++ == 0) throw Platform::Exception("listener failed");
    }
    int calls = 0;
};

TEST(QuestChangedCleanupSystemTest, AFailingListenerDoesNotBringTheSameQuestsBackNextTick) {
    QuestContext quests;
    quests.InitializeEntityIndices();
    Ecs::Quests::QuestContextProvider provider{Platform::Di::byHand, quests};
    Ecs::Quests::QuestChangedPendingQuests pending;
    FailingOnceListener listener;
    // Both systems share the one pending list, and this one is built before the quest changes so
    // that it is there to notice the change.
    Ecs::Quests::QuestChangedSystem changed({pending}, provider);
    Ecs::Quests::QuestChangedCleanupSystem cleanup({pending, {&listener}});
    QuestEntity& quest = *quests.CreateEntity();
    quest.AddQuestId(Ecs::Quests::QuestId(std::string("Q.A")));

    quest.isViewed(true);
    changed.Execute();
    // The listener's exception leaves Cleanup, yet the list must already be empty afterwards; a
    // quest left in it would be told again by the next call.
    EXPECT_THROW(cleanup.Cleanup(), Platform::Exception);
    EXPECT_EQ(pending.Count(), 0u);
    cleanup.Cleanup();
    // Still one call: the second Cleanup found nothing pending, although the listener would have
    // accepted a notice by then.
    EXPECT_EQ(listener.calls, 1);
}

TEST(QuestPendingListsTest, OneListServesBothScenesOfTheProject) {
    QuestWorld world;
    QuestScene& gameplay = world.AddScene("Gameplay");
    QuestScene& map = world.AddScene("Map");
    // Equal addresses prove that both scene containers hand out the same object, not two lists
    // with equal contents.
    EXPECT_EQ(&gameplay.container.Resolve<Ecs::Quests::QuestChangedPendingQuests>(),
              &map.container.Resolve<Ecs::Quests::QuestChangedPendingQuests>());
    EXPECT_EQ(&gameplay.container.Resolve<Ecs::Quests::QuestAddedPendingQuests>(),
              &map.container.Resolve<Ecs::Quests::QuestAddedPendingQuests>());
    QuestEntity& quest = world.Quest("Q.Shared");
    world.Frame();
    gameplay.log.clear();
    map.log.clear();

    // Both scenes gather the change into the one list, the quest once; the first scene's clean-up
    // tells its listeners and empties the list, so the second's finds it told already.
    quest.isViewed(true);
    // Both scenes must execute before either cleans up. Were Gameplay to clean up first, Map would
    // gather the change into the emptied list and tell its own listeners too.
    gameplay.systems.Execute();
    map.systems.Execute();
    const auto& pending = world.project.Resolve<Ecs::Quests::QuestChangedPendingQuests>();
    EXPECT_EQ(pending.Quests(), (std::vector<QuestEntity*>{&quest}));
    gameplay.systems.Cleanup();
    map.systems.Cleanup();
    EXPECT_EQ(gameplay.log, (Strings{"first changed Q.Shared", "second changed Q.Shared"}));
    EXPECT_TRUE(map.log.empty());
    EXPECT_EQ(pending.Count(), 0u);
}

TEST(QuestPendingListsTest, APendingQuestDestroyedBeforeItsTurnIsStillAValidEntity) {
    QuestWorld world;
    QuestScene& scene = world.AddScene("Gameplay");
    QuestEntity& quest = world.Quest("Q.Gone");
    world.Frame();
    scene.log.clear();

    quest.isViewed(true);
    // The list now holds a pointer to the quest, which must stay readable until Cleanup even
    // though the entity leaves its context in between.
    scene.systems.Execute();
    quest.Destroy(); // as the project's cleaner may between a scene's two phases
    scene.systems.Cleanup();
    // The listeners are still called, but the quest has lost its id by then, so the log shows
    // "gone" in place of Q.Gone.
    EXPECT_EQ(scene.log, (Strings{"first changed gone", "second changed gone"}));
    EXPECT_EQ(world.quests.count(), 0);
}

} // namespace
