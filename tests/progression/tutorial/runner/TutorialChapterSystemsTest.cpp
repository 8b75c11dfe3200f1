// The chapters switched on and off, the utility steps, and a chapter's progress across a restart
// through the tutorial save.

#include "TutorialChapterFixture.h"

#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedMatcher.h"
#include "persistence/saves/ISaveFacade.h"
#include "persistence/saves/records/FeatureJsonProcessors.h"
#include "platform/di/Container.h"
#include "platform/engine/DebugRecorders.h"
#include "progression/tutorial/TutorialDatabase.h"
#include "progression/tutorial/runner/TutorialChapterSystems.h"
#include "progression/tutorial/runner/TutorialUtilitySteps.h"
#include "support/persistence/MemoryDataService.h"
#include "support/persistence/saves/NullSaveFacade.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace TutorialChapterSystemsTest {
namespace {

using namespace Tests::Tutorial;
namespace Tutorial = Ecs::Duderos::Tutorial;
namespace Extensions = Ecs::Shared::SharedContextExtensions;

// One record per scene is enough for tests that look at chapters and their locations, not at the
// steps inside them.
Tutorial::TutorialStepsData ThreeScenes() {
    Tutorial::TutorialStepsData data;
    for (const char* name : {"Location.City", "Location.Base", "Location.MapWorld"})
        data.Scenes.push_back({name, {{"Block", true, {{1010, "CompleteTutorial", true}}}}});
    return data;
}

SharedEntity& Player(SharedContext& shared, const std::string& location) {
    SharedEntity* player = shared.CreateEntity();
    player->isPlayer(true);
    player->AddCurrentLocation(Plan::LocationId(location));
    return *player;
}

// The Base chapter is made by hand before the system runs, as if a save had restored it. Only the
// City and the MapWorld may then get new entities, while the Base keeps its own entity and its
// progress.
TEST(InitializeTutorialSystem, EachSceneOfTheDataGetsAnActiveChapterAndASavedOneIsKept) {
    IndexedSharedContext shared;
    SharedEntity* saved = shared.CreateEntity();
    saved->AddName("Tutorial.Location.Base");
    saved->AddTutorial(2020, 2030, "BaseStep", false);
    const Tutorial::TutorialStepsData data = ThreeScenes();
    Tutorial::InitializeTutorialSystem{shared, data}.Initialize();

    for (const char* location : {"Location.City", "Location.MapWorld"}) {
        SharedEntity* chapter = Extensions::GetTutorialByLocation(shared, Extensions::TutorialName(location));
        ASSERT_NE(chapter, nullptr) << location;
        EXPECT_TRUE(chapter->isActive()) << location;
        EXPECT_EQ(chapter->tutorial().Index, NotStarted) << location;
        EXPECT_EQ(chapter->tutorial().HighestIndex, NotStarted) << location;
        EXPECT_EQ(chapter->tutorial().Step, "") << location;
        EXPECT_FALSE(chapter->tutorial().IsNewRecord) << location;
    }
    EXPECT_EQ(Extensions::GetTutorialByLocation(shared, "Tutorial.Location.Base"), saved);
    // The hand-made chapter was never set active, and initializing leaves that alone: just the
    // chapters made here start out active.
    EXPECT_FALSE(saved->isActive());
    EXPECT_EQ(saved->tutorial().Index, 2020);

    // A second start makes nothing twice.
    Tutorial::InitializeTutorialSystem{shared, data}.Initialize();
    // Three are expected: the Base chapter made by hand and the two the first run added. A second
    // run that missed the existing names would raise the count.
    int chapters = 0;
    for (SharedEntity* entity : shared.GetGroup(SharedMatcher::Tutorial())) chapters += entity != nullptr;
    EXPECT_EQ(chapters, 3);
}

// InitializeTutorialSystem leaves all three chapters active, so the test shows both halves of the
// work: the player's location keeps its chapter active and the other two are switched off.
TEST(ActivateTutorialSystem, TheEnteredLocationsChapterAloneIsActiveAlsoOnceComplete) {
    IndexedSharedContext shared;
    ::Shared::SharedContextProvider provider{shared};
    const Tutorial::TutorialStepsData data = ThreeScenes();
    Tutorial::InitializeTutorialSystem{shared, data}.Initialize();
    // Base is marked complete beforehand to show that finishing a chapter does not stop it from
    // being the active one when its location is entered.
    Extensions::GetTutorialByLocation(shared, "Tutorial.Location.Base")->ReplaceTutorial(Complete, 3010, "X", false);
    Player(shared, "Location.Base");
    Tutorial::ActivateTutorialSystem{provider}.Initialize();
    for (SharedEntity* entity : shared.GetGroup(SharedMatcher::Tutorial()))
        EXPECT_EQ(entity->isActive(), entity->name().Value == "Tutorial.Location.Base") << entity->name().Value;

    // A location the data has no chapter for gets a new one.
    shared.playerEntity()->ReplaceCurrentLocation(Plan::LocationId("Location.House"));
    // The system takes the location from the player when it initializes, so moving the player has
    // an effect only through this new call.
    Tutorial::ActivateTutorialSystem{provider}.Initialize();
    SharedEntity* house = Extensions::GetActiveTutorial(shared);
    ASSERT_NE(house, nullptr);
    EXPECT_EQ(house->name().Value, "Tutorial.Location.House");
    EXPECT_EQ(house->tutorial().Index, NotStarted);
}

TEST(DeactivateTutorialOnSceneChangeSystem, TheActiveChapterStopsWhenTheSceneBeginsToUnload) {
    IndexedSharedContext shared;
    ::Shared::SharedContextProvider provider{shared};
    Player(shared, "Location.City");
    // No chapter was initialized here, so this call both makes the City's chapter and switches it
    // on.
    Extensions::SetCurrentTutorialActive(shared, "Location.City");
    SceneContext scenes;
    SceneEntity& scene = *scenes.CreateEntity();
    Tutorial::DeactivateTutorialOnSceneChangeSystem system{provider};
    // The states that must leave the chapter running. They are tried one after another as separate
    // inputs, not as the order a real scene goes through.
    for (auto state : {Zelk::Scenes::ESceneState::None, Zelk::Scenes::ESceneState::PrepareToLoad,
                       Zelk::Scenes::ESceneState::Loaded, Zelk::Scenes::ESceneState::Unloaded}) {
        system.OnSceneStateChanged(scene, state);
        EXPECT_NE(Extensions::GetActiveTutorial(shared), nullptr) << Zelk::Scenes::ToString(state);
    }
    // The chapter has to stop at PrepareToUnload; as the loop above shows, Unloaded by itself does
    // not stop it.
    system.OnSceneStateChanged(scene, Zelk::Scenes::ESceneState::PrepareToUnload);
    EXPECT_EQ(Extensions::GetActiveTutorial(shared), nullptr);
    system.OnSceneStateChanged(scene, Zelk::Scenes::ESceneState::PrepareToUnload); // none left: nothing
}

// --- the utility steps ---

class CountingSaveFacade final : public Saves::ISaveFacade {
public:
    bool Save() override {
        // Counts the attempt before answering, so a save that does not reach its target is counted
        // as well.
        ++saves;
        return reaches;
    }
    void Register(Saves::ISaveProcess&) override {}
    void Unregister(Saves::ISaveProcess&) override {}
    int saves = 0;
    bool reaches = true;
};

TEST(TutorialUtilitySteps, EachHasItsIndexIdAndResult) {
    IndexedSharedContext shared;
    ::Shared::SharedContextProvider provider{shared};
    CountingSaveFacade facade;
    Tutorial::TutorialLastStep last{provider};
    Tutorial::BlockTutorTutorialStep block;
    Tutorial::ResetTutorTutorialStep reset;
    Tutorial::SaveOffersQueueTutorialStep save{facade};
    // The step is held by reference through its interface, so the calls in the loop act on the
    // objects declared above and the counter in the facade can be checked afterwards.
    struct Case {
        ITutorialStep& step;
        std::int32_t index;
        const char* id;
        EPathProcessResult result;
    };
    const Case cases[] = {
        {last, 2147483647, "CompleteTutorial", EPathProcessResult::InProgress},
        {block, 1000000, "BlockTutor", EPathProcessResult::InProgress},
        {reset, 1010, "ResetTutor", EPathProcessResult::Success},
        {save, 1002, "SaveOffersQueue", EPathProcessResult::Success},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.step.Index(), c.index) << c.id;
        EXPECT_EQ(c.step.Id(), c.id);
        // The last step is entered here with no chapter active, which it has to bear. Entering and
        // executing the save step must not save yet, as the zero count after the loop confirms.
        c.step.Enter();
        EXPECT_EQ(c.step.Execute(), c.result) << c.id;
        // Executed a second time to show that the result is the same on each frame and not given
        // just once.
        EXPECT_EQ(c.step.Execute(), c.result) << c.id;
    }
    // Only leaving the offers-queue step saves, each time it is left.
    EXPECT_EQ(facade.saves, 0);
    save.Exit();
    // The second exit meets a facade that reports failure. The step still makes its attempt, which
    // brings the count to 2.
    facade.reaches = false;
    save.Exit();
    EXPECT_EQ(facade.saves, 2);
}

TEST(TutorialUtilitySteps, TheLastStepStopsTheActiveChapterAndNoOther) {
    IndexedSharedContext shared;
    ::Shared::SharedContextProvider provider{shared};
    Tutorial::TutorialLastStep last{provider};
    last.Enter(); // no chapter active: nothing
    Player(shared, "Location.City");
    // The order matters: the City is switched on second and so is the current chapter when the
    // last step is entered.
    Extensions::SetCurrentTutorialActive(shared, "Location.Base");
    Extensions::SetCurrentTutorialActive(shared, "Location.City");
    last.Enter();
    EXPECT_EQ(Extensions::GetActiveTutorial(shared), nullptr);
    // Entering the last step stops the chapter but does not write its progress: the index stays at
    // NotStarted. Recording the number of a step is left to the runner.
    EXPECT_EQ(Extensions::GetTutorialByLocation(shared, "Tutorial.Location.City")->tutorial().Index, NotStarted);
}

// --- a restart ---

struct Restart : ::testing::Test {
    // The one thing both runs share. It belongs to the fixture and so outlives the first context,
    // which is how the saved chapter gets across the restart.
    Support::Persistence::MemoryDataService data;
    Support::Persistence::NullSaveFacade facade;

    // Both runs use the same records, so a saved step finds its counterpart again: First is 1010,
    // Second 1020 and Third 1030.
    static void Chapter(TutorialChapter& chapter) {
        chapter.Records({{"First"}, {"Second"}, {"Third"}, {"Fourth"}, {"Fifth"}, {"CompleteTutorial"}});
        chapter.BindAll();
    }
};

TEST_F(Restart, AChapterSavedAtItsThirdStepResumesThereAfterARestart) {
    {
        // The inner scope is the first run. At its end the chapter is destroyed before the context
        // it refers to, and nothing but the saved data remains.
        IndexedSharedContext shared;
        TutorialChapter chapter{shared};
        Chapter(chapter);
        Tutorial::InitializeTutorialSystem{shared, chapter.data}.Initialize();
        Player(shared, City);
        shared.SetScene(Zelk::Scenes::SceneId("City"));
        Tutorial::ActivateTutorialSystem{chapter.provider}.Initialize();
        chapter.Start();
        chapter.Frames();
        // The first frame put the chapter at First. Each pass lets the current step succeed and
        // runs one frame, which moves on by one: i = 0 leads to Second and i = 1 to Third.
        for (std::size_t i = 0; i < 2; ++i) {
            // The cast holds because BindAll makes plain FakeStep objects and nothing else is
            // bound in this test.
            static_cast<FakeStep&>(*chapter.bound[i]).result = EPathProcessResult::Success;
            chapter.Frames();
        }
        ASSERT_EQ(chapter.CurrentId(), "Third");
        Saves::TutorialSaveProcessor(facade, data, shared).Save();
    }
    IndexedSharedContext shared;
    // Loading has to come before InitializeTutorialSystem. That system keeps a chapter it finds,
    // but would otherwise make a new one at NotStarted, and the saved progress would not be used.
    Saves::TutorialLoaderProcessor(data, shared).Initialize();
    TutorialChapter chapter{shared};
    Chapter(chapter);
    Tutorial::InitializeTutorialSystem{shared, chapter.data}.Initialize();
    Player(shared, City);
    Tutorial::ActivateTutorialSystem{chapter.provider}.Initialize();
    SharedEntity* city = Extensions::GetActiveTutorial(shared);
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->tutorial().Index, 1030);
    EXPECT_EQ(city->tutorial().Step, "Third");
    chapter.Start();
    chapter.Frames();
    EXPECT_EQ(chapter.CurrentId(), "Third");
    // Positions count from zero among the steps: First is 0, Second 1 and Third 2.
    EXPECT_EQ(chapter.runner->CurrentPosition(), 2);
    // No entry for First or Second: the runner goes straight to the saved step and neither enters
    // nor leaves the ones before it.
    EXPECT_EQ(chapter.TakeLog(), (std::vector<std::string>{"Initialize", "Enter Third", "Execute Third"}));
    EXPECT_EQ(city->tutorial().HighestIndex, 1030);
    // Coming back to 1030 equals the highest index already reached, so it does not count as a new
    // record.
    EXPECT_FALSE(city->tutorial().IsNewRecord);
}

} // namespace

// --- the runner as a chapter's container builds it ---

TEST(TutorialChapterContainer, TheRunnerTakesTheBoundStepsInBindingOrderAndPlaysTheBaseChapterToItsEnd) {
    // The context, the data, the statistics, the log and the initializer are declared before the
    // container, so they are destroyed after it and outlive whatever it built from them.
    IndexedSharedContext shared;
    Player(shared, "Location.Base");
    shared.SetScene(Zelk::Scenes::SceneId("Base"));
    Tutorial::TutorialStepsData data;
    // BlockTutor is bound further down but has no record here, so the chapter runs from ResetTutor
    // directly to CompleteTutorial.
    data.Scenes.push_back(
        {"Location.Base", {{"Start", true, {{1010, "ResetTutor", true}, {2147483647, "CompleteTutorial", true}}}}});
    Support::Analytics::EntryStatistics statistics;
    std::vector<std::string> log;
    LoggingInitializer initializer{log};

    IndexedDuderoContext dudero;
    Platform::Di::Container container{"BaseTutorial"};
    // The casts bind both contexts under their base types instead of the test's own subclasses,
    // since the base types are what the consumers ask for.
    container.BindInstance(static_cast<DuderoContext&>(dudero));
    container.BindInstance(static_cast<SharedContext&>(shared));
    container.Bind<::Shared::SharedContextProvider>();
    container.BindInstance(data);
    container.Bind<Tutorial::TutorialDatabase>();
    container.BindInstance(statistics).As<Zelk::Statistics::IStatistics>();
    container.Bind<Ui::Hints::TutorialMessagePanelPresenter>();
    container.Bind<Ui::TutorLabel::TutorLabelPresenter>();
    container.Bind<Platform::Engine::HeadlessDebugGui>().As<Platform::Engine::IDebugGui>();
    container.Bind<Tutorial::BlockTutorTutorialStep>();
    container.Bind<Tutorial::ResetTutorTutorialStep>();
    container.Bind<Tutorial::TutorialArraySystem>();
    // Bound after the runner and still part of its chapter: steps are gathered when the container
    // resolves them, not when the runner's line is reached.
    container.Bind<Tutorial::TutorialLastStep>();
    container.Bind<Tutorial::ActivateTutorialSystem>();
    container.Bind<Tutorial::DeactivateTutorialOnSceneChangeSystem>();
    container.BindInstance(initializer).As<Tutorial::ITutorialInitializer>();
    container.Build();

    std::vector<std::string> ids;
    for (ITutorialStep* step : container.ResolveAll<ITutorialStep>()) ids.push_back(step->Id());
    // Binding order, not number order: BlockTutor has index 1000000 and stands before ResetTutor
    // with 1010.
    EXPECT_EQ(ids, (std::vector<std::string>{"BlockTutor", "ResetTutor", "CompleteTutorial"}));
    auto& runner = container.Resolve<Tutorial::TutorialArraySystem>();
    // The bindings above name no listener interface, yet the classes are found through them. The
    // exact counts would show a listener that is missing or one registered twice.
    EXPECT_EQ(container.ResolveAll<Ecs::Structures::IOnPlanInitializedListener>().size(), 1u);
    EXPECT_EQ(container.ResolveAll<Ecs::Maps::IOnMapInitializedListener>().size(), 1u);
    EXPECT_EQ(container.ResolveAll<Ui::IOnSplashStateChangedListener>().size(), 1u);
    EXPECT_EQ(container.ResolveAll<Zelk::Scenes::IOnSceneStateChangedListener>().size(), 2u);
    EXPECT_EQ(container.ResolveAll<Platform::Ecs::ISystem>().size(), 2u);

    // This has to come before the runner starts, as the runner needs an active chapter. None
    // exists for the Base yet, so the system makes it.
    container.Resolve<Tutorial::ActivateTutorialSystem>().Initialize();
    runner.OnPlanInitialized();
    runner.OnSplashStateChanged(Ui::ESplashState::HideEnd);
    // More frames than the two recorded steps need. ResetTutor succeeds when executed, while the
    // last step stays InProgress, so the extra frames change nothing.
    for (int frame = 0; frame < 4; ++frame) runner.Execute();
    runner.Gui();
    SharedEntity* base = Extensions::GetTutorialByLocation(shared, "Tutorial.Location.Base");
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(base->tutorial().Index, Complete);
    EXPECT_FALSE(base->isActive());
    EXPECT_TRUE(Extensions::IsTutorialComplete(shared, "Location.Base"));
    EXPECT_EQ(container.Resolve<Ui::Hints::TutorialMessagePanelPresenter>().Message.Value(),
              "Tutorial.CompleteTutorial");
    // The statistics hold a double, which represents 2147483647 exactly, so comparing for equality
    // is sound.
    EXPECT_EQ(statistics.GetEntry("Tutorial.Base.Index").Last, 2147483647.0);
    // Disposed while the container and the instances it was given are still alive.
    runner.Dispose();
}

} // namespace TutorialChapterSystemsTest
