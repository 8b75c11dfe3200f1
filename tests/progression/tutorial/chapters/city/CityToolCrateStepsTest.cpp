// After the battle zones over the City world: the second wall before Ellie's dialogue, Ellie's and
// Eva's walks to the helicopter (Eva stopped first), and the tool crate found and never stepped
// back from.

#include "EscortWorld.h"

#include "creatures/GameContextExtensions.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/views/EntityLink.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"
#include "platform/nav/ListPool.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "progression/tutorial/chapters/city/CityEscortSteps.h"
#include "progression/tutorial/chapters/city/CityToolCrateSteps.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace CityToolCrateStepsTest {
namespace {

using namespace Ecs::Tutorial::City;
using namespace Tests::TutorialCity;
using Ecs::DeferredMessage::EDeferredMessageType;

// Googletest builds a new fixture, and so a new City world, for each test, but cases looped inside
// one test share it. The world is a base class, so its contexts exist before the members below
// bind to them.
class CityToolCrateStepsTest : public ::testing::Test, public Tests::TutorialCity::EscortWorld {
protected:
    DeferredMessageContext& deferred = contexts.deferredMessage();
    // Starts with no entries, which the wall test relies on for its throw.
    Dialogs::DialogsDatabase dialogs;
    // Being a member, the pool is destroyed before the world in the base class, so a path claimed
    // from it has to be given back within the test.
    Platform::Nav::ListPool pool;
};

// The wall is on before the dialogue is queued: a dialogue missing from the data throws from the
// family's Enter, after the wall.
TEST_F(CityToolCrateStepsTest, TheSecondWallClosesBeforeTheDialogueIsQueued) {
    // Set to 0 first, so that the 1 read afterwards can only come from Enter.
    Named(CityEscortNames::SecondWall).ReplaceSignal(0.0);
    CityOpenDialogueAfterFollowToEllieTutorialStep step{{deferred, dudero, dialogs}, {structures}};
    EXPECT_ANY_THROW(step.Enter());
    EXPECT_DOUBLE_EQ(SignalOf(CityEscortNames::SecondWall), 1.0);

    // The failed Enter left the signal at 1, so it is cleared again before the same step is
    // entered a second time.
    Named(CityEscortNames::SecondWall).ReplaceSignal(0.0);
    dialogs.OpenDialogList = {{"CityOpenDialogueAfterFollowToEllie", "City", "AfterZones", 0.0f}};
    step.Enter();
    EXPECT_DOUBLE_EQ(SignalOf(CityEscortNames::SecondWall), 1.0);
    // The count runs over the whole context and covers both Enters, so exactly 1 also shows that
    // the one that threw left no dialogue message behind.
    int messages = 0;
    for (DeferredMessageEntity* entity : deferred.GetEntities())
        if (entity->hasType() && entity->type().Value == EDeferredMessageType::Dialogue) ++messages;
    EXPECT_EQ(messages, 1) << "the dialogue is queued";
}

TEST_F(CityToolCrateStepsTest, EllieIsSentToTheHelicopterWithoutWaiting) {
    Named(CityEscortNames::EllieHelicopterPosition, Vector3{50.0f, 0.0f, 5.0f});
    CityEllieMoveToHelicopterTutorialStep step{MoveNeeds(), structures};
    // Success comes back while Ellie still has her destination: the step gives the order and does
    // not wait for her to arrive.
    EXPECT_EQ(Play(step), EPathProcessResult::Success);
    ASSERT_TRUE(ellie->hasDestination());
    EXPECT_EQ(ellie->destination().Position, (Vector3{50.0f, 0.0f, 5.0f}));
    EXPECT_FALSE(ArrowOn()) << "no arrow on this walk";
}

// Eva stops following the player and lets her walk go unfinished before she is sent on.
TEST_F(CityToolCrateStepsTest, EvaStopsChasingThePlayerBeforeWalkingToTheHelicopter) {
    Named(CityEscortNames::EvaHelicopterPosition, Vector3{52.0f, 0.0f, 5.0f});
    struct Case {
        const char* name;
        std::function<void()> prepare;
    };
    // Both cases use the same Eva, so the second starts from what the first left on her and checks
    // that stopping her works with no pursuit or path to remove.
    const std::vector<Case> cases{
        {"walking after the player",
         [&] {
             eva->ReplaceNpcPursueTarget(player->id().Value);
             eva->ReplaceDestination(Vector3{1.0f, 0.0f, 1.0f});
             // A reached flag left over from the old walk would make the new destination look
             // finished already, so the step has to clear it.
             eva->isDestinationReached(true);
             eva->ReplacePath(Ecs::Games::PathPoints(pool, pool.Claim(4)));
         }},
        {"standing", [&] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        CityEvaMoveToHelicopterTutorialStep step{MoveNeeds(), structures};
        step.Enter();
        EXPECT_FALSE(eva->hasNpcPursueTarget());
        EXPECT_FALSE(eva->hasPath());
        // While Eva holds the claimed list the free count is one below the total; the two are
        // equal only when no list is out.
        EXPECT_EQ(pool.FreeCount(), pool.TotalCreated()) << "the path's list is back in its pool";
        EXPECT_TRUE(eva->isMovementInterrupted());
        EXPECT_FALSE(eva->isDestinationReached());
        ASSERT_TRUE(eva->hasDestination());
        EXPECT_EQ(eva->destination().Position, (Vector3{52.0f, 0.0f, 5.0f}));
        EXPECT_EQ(step.Execute(), EPathProcessResult::Success);
        step.Exit();
    }
}

TEST_F(CityToolCrateStepsTest, FindingTheCrateUnblocksItAndLeadsTheArrowThere) {
    StructureEntity& crate = Named(CityToolCrateNames::Crate, Vector3{40.0f, 0.0f, 0.0f});
    // Blocked beforehand, so the check after Enter sees a real change.
    crate.isBlocked(true);
    CityFindNearestToolsHolderTutorialStep step{structures, actions, dudero, navigator};
    step.Enter();
    EXPECT_FALSE(crate.isBlocked());
    // No search action is on screen, so the step keeps waiting with the arrow on; the arrow goes
    // out at Exit.
    EXPECT_EQ(step.Execute(), EPathProcessResult::InProgress);
    EXPECT_TRUE(ArrowOn());
    EXPECT_EQ(ArrowPosition(), (Vector3{40.0f, 0.0f, 0.0f}));
    step.Exit();
    EXPECT_FALSE(ArrowOn());
}

// Whatever the world looks like, the crate step never sends the player back to the escort.
TEST_F(CityToolCrateStepsTest, FindingTheCrateNeverFails) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        EPathProcessResult last;
    };
    // The cases build on one another in this order. The second makes the crate at x = 80, and the
    // third gets that same crate back from Named, still at 80, and only adds the action. With the
    // third first, the crate would already exist and the 80 would be ignored.
    const std::vector<Case> cases{
        {"no crate in the plan", [] {}, EPathProcessResult::InProgress},
        {"the crate far away",
         [&] {
             Named(CityToolCrateNames::Crate, Vector3{80.0f, 0.0f, 0.0f});
         },
         EPathProcessResult::InProgress},
        {"its search action on screen",
         [&] {
             ActionsEntity& search = Action(CityToolCrateNames::SearchAction, Named(CityToolCrateNames::Crate));
             search.AddOnScreen(Ecs::Structures::EActionPriority::Primary);
         },
         EPathProcessResult::Success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.prepare();
        CityFindNearestToolsHolderTutorialStep step{structures, actions, dudero, navigator};
        step.Enter();
        EPathProcessResult last = EPathProcessResult::InProgress;
        // Failed is ruled out on all five frames, while the expected result is compared with the
        // fifth only.
        for (int frame = 0; frame < 5; ++frame) {
            last = step.Execute();
            EXPECT_NE(last, EPathProcessResult::Failed) << "frame " << frame;
        }
        step.Exit();
        EXPECT_EQ(last, c.last);
    }
}

TEST_F(CityToolCrateStepsTest, EllieCameraAimsAtHerViewAndAtNothingWithoutOne) {
    CityActivateEllieCameraTutorialStep step{{structures, windows, input, time}, {game}};
    EXPECT_FALSE(step.Target().IsAlive()) << "Ellie has no view yet";

    Platform::Engine::SceneHost host;
    Platform::Engine::SceneObject& object = host.CreateObject("EllieView");
    const auto& view = object.AddBehaviour<Ecs::EntityLink>();
    ellie->AddBehaviour(object.GetBehaviourRefTo(view));
    EXPECT_EQ(step.Target().Get(), &object) << "her view's object, read when asked";

    // The view is still attached here, so the empty target shows that Ellie herself is looked up
    // through her npc component.
    ellie->RemoveNpc();
    EXPECT_FALSE(step.Target().IsAlive()) << "nor without Ellie";
}

} // namespace

} // namespace CityToolCrateStepsTest
