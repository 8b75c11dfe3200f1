// The way to the House: the black fade there while the dog is not healed (the House on its
// tutorial preset, a plain save asked for), the walk to the exit or the map button, the exit taken
// at the step's end, and none of it once the dog is healed. A fade shown after its step went sends
// nobody anywhere.

#include "HouseTripWorld.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "progression/tutorial/chapters/base/BaseHouseTripTutorialSteps.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"
#include "ui/hud/screens/ScreenWindows.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tests::TutorialBase::BaseHouseTripStepsTest {
namespace {

using namespace Ecs::Tutorial::Base;

// The step lives on the heap so that a test can end it early with reset() while the fade it queued
// stays behind in the world.
std::unique_ptr<BaseGoToHouseTutorialStep> GoToHouse(HouseTripWorld& world) {
    return std::make_unique<BaseGoToHouseTutorialStep>(Ecs::Duderos::Tutorial::APauseTutorialStepNeeds{world.time},
                                                       BaseGoToHouseTutorialStepNeeds{world.signals, world.statistics,
                                                                                      world.contexts.deferredMessage(),
                                                                                      world.mapProvider, world.saves});
}

TEST(BaseGoToHouse, BeforeTheHealTheHouseTakesTheTutorPresetAndAFadeSendsThePlayerThere) {
    HouseTripWorld world;
    auto step = GoToHouse(world);

    step->Enter();
    // Entering settles the preset at once: Tutor is both the one named for next and the one in
    // force, before the fade is shown or any time has passed.
    EXPECT_EQ(world.house->nextPreset().Name, "Tutor");
    EXPECT_EQ(world.house->preset().Name, "Tutor");
    // One save was asked for, and it was not a forced one: each entry in the list is one request,
    // and its value is the force flag.
    EXPECT_EQ(world.saves.forces, (std::vector<bool>{false}));
    const std::vector<DeferredMessageEntity*> fades = world.Fades();
    ASSERT_EQ(fades.size(), 1u);
    const DeferredMessageEntity& fade = *fades.front();
    // The fade says nothing and closes nothing; the one thing it carries that matters here is its
    // callback.
    EXPECT_EQ(fade.coverUpActionData().TextKey, "");
    EXPECT_FALSE(fade.coverUpActionData().IsCloseWindow);
    EXPECT_FALSE(fade.coverUpActionData().OnlyBack);
    EXPECT_TRUE(fade.isSelfSufficient());
    EXPECT_EQ(fade.windowType().Value, Ui::WindowTypeKey::Of<Ui::BlackFadeWindow>());
    // Entering only queues the fade. Nobody travels until the callback runs, which the test does
    // by hand further down.
    EXPECT_TRUE(world.wentTo.empty());

    // The step lasts one second from Enter: 0.9 is still short of it, and the next 0.1 makes 1.0,
    // which already counts as passed. Time alone ends it, since the callback has not run yet.
    world.Seconds(0.9);
    EXPECT_EQ(step->Execute(), EPathProcessResult::InProgress);
    world.Seconds(0.1);
    EXPECT_EQ(step->Execute(), EPathProcessResult::Success);
    // The step has succeeded but still exists, so its fade still leads to the House. Destroying
    // the step is what silences the callback, as the last test of this step shows.
    fade.coverUpActionData().Callback();
    EXPECT_EQ(world.wentTo, (std::vector<std::string>{"Location.House"}));
}

TEST(BaseGoToHouse, EveryEntryBeforeTheHealQueuesAnotherFade) {
    HouseTripWorld world;
    auto step = GoToHouse(world);

    step->Enter();
    step->Exit();
    step->Enter();
    // Exit does not take back the fade that Enter queued, so a second entry leaves two of them
    // side by side, with one save request each.
    EXPECT_EQ(world.Fades().size(), 2u);
    EXPECT_EQ(world.saves.forces, (std::vector<bool>{false, false}));
}

TEST(BaseGoToHouse, OnceTheDogIsHealedItIsAPlainSecond) {
    HouseTripWorld world;
    world.DogHealed();
    auto step = GoToHouse(world);

    step->Enter();
    // After the heal the House keeps its Default preset with no next one named, and neither a save
    // nor a fade is asked for. What remains is the wait: 0.5 is too early, 0.5 + 0.5 passes.
    EXPECT_FALSE(world.house->hasNextPreset());
    EXPECT_EQ(world.house->preset().Name, "Default");
    EXPECT_TRUE(world.saves.forces.empty());
    EXPECT_TRUE(world.Fades().empty());
    world.Seconds(0.5);
    EXPECT_EQ(step->Execute(), EPathProcessResult::InProgress);
    world.Seconds(0.5);
    EXPECT_EQ(step->Execute(), EPathProcessResult::Success);
}

TEST(BaseGoToHouse, AFadeShownAfterTheStepWentSendsNobody) {
    HouseTripWorld world;
    auto step = GoToHouse(world);
    step->Enter();
    ASSERT_EQ(world.Fades().size(), 1u);
    // The fade is an entity of the world and not of the step, so this pointer stays good after the
    // step is destroyed.
    DeferredMessageEntity* fade = world.Fades().front();

    // The step goes without an Exit, yet its callback can still be called. The callback has to
    // notice that its step is gone instead of reaching into it.
    step.reset();
    fade->coverUpActionData().Callback();
    EXPECT_TRUE(world.wentTo.empty());
}

// The exit 10 along x, the walk-to-exit button and the map button; leaving not allowed.
struct ExitWorld : HouseTripWorld {
    // The map button starts out selected so that a test can see Enter clear it; were it unselected
    // from the start, that check would prove nothing.
    ExitWorld() {
        Structure("Outdoor.Exit", ExitAt, Ecs::Structures::EStructureType::Exit);
        Element(BasePressAutoGotoMapTutorialStep::GoToExitButton);
        mapButton = &Element(BasePressAutoGotoMapTutorialStep::GoToMapButton);
        mapButton->isSelected(true);
    }
    BasePressAutoGotoMapTutorialStep Step() {
        return BasePressAutoGotoMapTutorialStep{{dudero, contexts.command(), structures, statistics, navigator, game}};
    }
    // With the exit on the x axis, a player at (x, 0, 0) is simply 10 - x away from it.
    static constexpr Vector3 ExitAt{10.0f, 0.0f, 0.0f};
    DuderoEntity* mapButton = nullptr;
};

TEST(BasePressAutoGotoMap, EnteringLeadsToTheExitWithoutAllowingLeaving) {
    ExitWorld world;
    BasePressAutoGotoMapTutorialStep step = world.Step();

    step.Enter();
    EXPECT_EQ(world.UiPath(), (std::vector<std::string>{"Root.Hud.PlayerGoToExitPanel.Button", "Root.Hud"}));
    EXPECT_FALSE(world.mapButton->isSelected());
    EXPECT_TRUE(world.ArrowOn());
    EXPECT_EQ(world.ArrowPosition(), ExitWorld::ExitAt);
    // Pointing the player at the exit does not yet permit leaving; that permission comes from the
    // later step's Exit.
    EXPECT_FALSE(world.contexts.tutorial().isCanExit());
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    step.Exit();
    EXPECT_TRUE(world.UiPath().empty());
    EXPECT_FALSE(world.ArrowOn());
}

TEST(BasePressAutoGotoMap, PassesByTheExitTheMapButtonTheWalkOrTheHeal) {
    struct Case {
        const char* name;
        std::function<void(ExitWorld&)> arrange;
        EPathProcessResult expected;
    };
    const std::vector<Case> cases{
        {"three from the exit",
         [](ExitWorld& w) {
             // 10 - 7 = 3 passes, while the next row's 10 - 6.99 = 3.01 does not, so the limit of
             // three is itself included.
             w.MovePlayer({7.0f, 0.0f, 0.0f});
         },
         EPathProcessResult::Success},
        {"just beyond three",
         [](ExitWorld& w) {
             w.MovePlayer({6.99f, 0.0f, 0.0f});
         },
         EPathProcessResult::InProgress},
        {"map button held", [](ExitWorld& w) { w.mapButton->isSelected(true); }, EPathProcessResult::Success},
        {"walking to the exit", [](ExitWorld& w) { w.WalkToExit(); }, EPathProcessResult::Success},
        {"dog healed", [](ExitWorld& w) { w.DogHealed(); }, EPathProcessResult::Success},
    };
    for (const Case& c : cases) {
        ExitWorld world;
        BasePressAutoGotoMapTutorialStep step = world.Step();
        step.Enter();
        // The change comes after Enter because Enter clears the map button's selection: a button
        // selected before it would be lost, and that row would not pass.
        c.arrange(world);
        EXPECT_EQ(step.Execute(), c.expected) << c.name;
        step.Exit();
    }
}

TEST(BaseGotoExitToMapPressButton, LeavingAllowsTheExitAndTakesItOnlyBeforeTheHeal) {
    for (const bool healed : {false, true}) {
        HouseTripWorld world;
        if (healed) world.DogHealed();
        BaseGotoExitToMapPressButtonTutorialStep step{
            {world.tutorialProvider, world.exitStrategy, world.mapProvider, world.sharedProvider, world.statistics}};

        step.Enter();
        EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
        // Execute succeeds at once without taking the exit. Both the permission to leave and the
        // exit itself belong to Exit().
        EXPECT_TRUE(world.exit.shown.empty());
        step.Exit();
        // The permission is given whether or not the dog is healed; only the exit being taken for
        // the player depends on it.
        EXPECT_TRUE(world.contexts.tutorial().isCanExit()) << healed;
        EXPECT_EQ(world.exit.shown, healed ? std::vector<std::string>{} : std::vector<std::string>{"Location.Base"});
    }
}

} // namespace
} // namespace Tests::TutorialBase::BaseHouseTripStepsTest
