// The dispatch of interaction requests: the first accepting planner plans, the action comes by the
// request's Target, a request nobody takes is logged, and every request is dropped, also when a
// planner throws.

#include "PlannerWorld.h"

#include "commands/planners/InteractCommandSystem.h"

#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace CommandsTest {
namespace {

using Ecs::Handlers::CommandContextExtensions;
using Ecs::Handlers::InteractCommandSystem;
using Ecs::Handlers::IPlanner;
using Ecs::Humans::Enums::EHumanState;
using Plan::EActionType;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Takes one request type; records what it was asked and given, and may open a batch and throw.
struct RecordingPlanner final : IPlanner {
    // The builder is kept by reference and is the one the fixture's own planners use, so a batch
    // left open here is seen by the system through the same batches context.
    RecordingPlanner(EActionType taken, Ecs::Handlers::CommandBuilder& batches) : type(taken), builder(batches) {}

    // The count goes up before the check, so refusals are counted too. The component is tested
    // before its Type is read, because a request may have lost it.
    bool Accepts(CommandEntity& request) override {
        ++asked;
        return request.hasInteractAction() && request.interactAction().Type == type;
    }
    // Both arguments are recorded before the throw, so a failing call still shows up in the lists.
    // The two vectors run in parallel: given[i] is the action that came with planned[i].
    void Plan(CommandEntity& request, ActionsEntity* action) override {
        planned.push_back(&request);
        given.push_back(action);
        if (throws) {
            // No Finish follows, so the exception leaves the builder in the middle of a batch.
            // That is the state the system has to clear up.
            builder.CreateBatch(request, EHumanState::Goto, false);
            throw Platform::Exception("the plan went wrong");
        }
    }

    EActionType type;
    Ecs::Handlers::CommandBuilder& builder;
    bool throws = false;
    int asked = 0;
    std::vector<CommandEntity*> planned;
    std::vector<ActionsEntity*> given;
};

// Puts a second dispatcher beside the fixture's own. The base is built first, so builder, actions,
// batches and commands exist when the planners and the system are made from them.
struct Dispatch : PlannerWorld {
    // The list order differs from the member order: other stands first, so it is asked about each
    // Goto and refuses it before first accepts.
    Dispatch()
        : first(EActionType::Goto, builder), second(EActionType::Goto, builder), other(EActionType::Pursue, builder),
          system({{&other, &first, &second}, actions, batches}, commands) {}

    // The planners are declared ahead of system because its constructor takes their addresses, and
    // they are destroyed after it.
    RecordingPlanner first;
    RecordingPlanner second;
    RecordingPlanner other;
    InteractCommandSystem system;
};

TEST_F(Dispatch, TheFirstAcceptingPlannerPlansWithTheActionTheTargetNames) {
    const GameEntity& agent = Agent();
    const GameEntity& creature = Agent();
    const ActionsEntity& action = Action({}, 0.0f);
    CommandEntity& atAction = Request(agent, EActionType::Goto);
    atAction.AddTarget(action.id().Value);
    CommandEntity& atCreature = Request(agent, EActionType::Goto);
    // A creature's id is a valid target but matches no action, so the planner is handed null, just
    // as for the request without a target.
    atCreature.AddTarget(creature.id().Value);
    CommandEntity& untargeted = Request(agent, EActionType::Goto);
    system.Execute();

    EXPECT_THAT(first.planned, ElementsAre(&atAction, &atCreature, &untargeted));
    EXPECT_THAT(first.given, ElementsAre(&action, nullptr, nullptr));
    // Three Goto requests give other three refusals and first three acceptances, so the search
    // ends before second each time.
    EXPECT_EQ(second.asked, 0) << "no planner after the accepting one is asked";
    EXPECT_EQ(other.asked, 3);
    for (const CommandEntity* request : {&atAction, &atCreature, &untargeted}) EXPECT_TRUE(request->isDestroyed());
}

TEST_F(Dispatch, ARequestThatLostItsInteractActionIsLeftAlone) {
    const GameEntity& agent = Agent();
    CommandEntity& request = Request(agent, EActionType::Goto);
    // The entity stays alive without the component the system works on, so it is neither planned
    // nor dropped.
    request.RemoveInteractAction();
    system.Execute();

    EXPECT_TRUE(first.planned.empty());
    EXPECT_FALSE(request.isDestroyed());
}

// The scene's planners take none of these: each is logged with the request and dropped.
TEST_F(Dispatch, ARequestNoPlannerTakesIsLoggedAndStillDropped) {
    const GameEntity& agent = Agent();
    const ActionsEntity& action = Action({}, 0.0f);
    CommandEntity& attackPlayer = Request(agent, EActionType::AttackPlayer);
    // With a target that is an action, the log line ends in that action's text. The stairs request
    // gets no target, which gives the "Null" checked below.
    attackPlayer.AddTarget(action.id().Value);
    CommandEntity& stairs = Request(agent, EActionType::StairsUp);
    // The text is taken before the pass, so the expected line describes the request as it was
    // asked and not after it was marked destroyed.
    const std::string asked = attackPlayer.ToString();
    Platform::LogCapture log;
    // This is the fixture's dispatcher with its real planners, not system, which knows just the
    // three recording ones.
    dispatch->Execute();

    EXPECT_TRUE(attackPlayer.isDestroyed());
    EXPECT_TRUE(stairs.isDestroyed());
    EXPECT_TRUE(States(agent.id().Value).empty());
    EXPECT_FALSE(CommandContextExtensions::HasAnyCommand(commands, agent.id().Value));
    // One error per request, in the order they were created: the first line belongs to
    // attackPlayer, the second to stairs.
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 2u);
    const std::string& line = log.Lines()[0].text;
    EXPECT_THAT(line, HasSubstr("InteractCommandSystem"));
    EXPECT_THAT(line, HasSubstr("Planner was not found!"));
    EXPECT_THAT(line, HasSubstr(asked + " \n " + action.ToString()));
    EXPECT_THAT(log.Lines()[1].text, HasSubstr("Null")) << "a request without an action";
}

// The failing request stands between two others. The first is planned before the throw and the
// last is not reached, yet all three must be marked destroyed, or the next pass would meet them
// again.
TEST_F(Dispatch, APlannerThatThrowsLeavesNoBatchOpenAndEveryRequestOfThePassDropped) {
    const GameEntity& agent = Agent();
    first.throws = true;
    CommandEntity& pursue = Request(agent, EActionType::Pursue);
    CommandEntity& failing = Request(agent, EActionType::Goto);
    CommandEntity& after = Request(agent, EActionType::Pursue);

    EXPECT_THROW(system.Execute(), Platform::Exception);
    EXPECT_FALSE(batches.Dirty()) << "the half-built batch is closed";
    // The request after the failing one is of a type other accepts, so its absence here shows that
    // the exception ended the pass.
    EXPECT_THAT(other.planned, ElementsAre(&pursue));
    for (const CommandEntity* request : {&pursue, &failing, &after}) EXPECT_TRUE(request->isDestroyed());
    EXPECT_FALSE(CommandContextExtensions::HasAnyCommand(commands, Agent().id().Value));

    // The next pass plans as ever.
    first.throws = false;
    CommandEntity& next = Request(agent, EActionType::Goto);
    system.Execute();
    EXPECT_THAT(first.planned.back(), &next);
    // A batch opened by hand shows that the builder is free again after the failed pass. Finish
    // then closes it, so the test leaves nothing open.
    EXPECT_NO_THROW(builder.CreateBatch(agent.id().Value, EHumanState::Goto, false));
    builder.Finish();
}

} // namespace
} // namespace CommandsTest
