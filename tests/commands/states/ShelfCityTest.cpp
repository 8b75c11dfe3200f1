// A search in the City as the player makes it: the dumpster's search in reach is the highlighted
// action, a tap on it is planned into the player's search, and a search batch checks its cost, works for
// its time, then charges, logs and counts it.

// First: the project's readers name the game's Databases, which Ecs::Databases would hide.
#include "support/startup/CityScene.h"

#include "commands/CommandContextExtensions.h"
#include "commands/keys/Ecs/Humans/Enums/EHumanAnimatorLongAction.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandBatchState.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/core/LogSink.h"
#include "services/analytics/statistics/IStatistics.h"
#include "world/structures/keys/EActionVisibility.h"

#include "platform/ecs/EntityIndex.h"
#include "support/commands/StateBatches.h"
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::Humans::Enums::EHumanState;
using Ecs::Humans::Enums::EStateStatus;
using Storekeeper::ConsumableParameter;
using Storekeeper::EConsumableParameter;

struct ShelfCity : Support::Startup::CityScene {
    ShelfCity() {
        gameplay = EnterCity();
        if (gameplay == nullptr) return;
        engine.loop.RunFrames(3);
        game = &gameplay->Resolve<GameContext>();
        actions = &gameplay->Resolve<ActionsContext>();
        commands = &gameplay->Resolve<CommandContext>();
        player = game->playerEntity();
        body = gameplay->Resolve<UmpireContext>().playerEntity();
        for (ActionsEntity* action : actions->GetEntities()) {
            if (action->hasName() && action->name().Value == "Outdoor.Dumpster#SearchShelf") search = action;
        }
    }

    // In front of the dumpster, a unit from its search. An active action's icon view shows it by
    // clearing its room bit; the icon views come with the world icons, so the test clears it.
    void StepUp() {
        search->ReplaceActionVisibility(static_cast<Ecs::Structures::EActionVisibility>(0));
        player->ReplacePosition(Platform::Vector3{7.0f, 0.0f, 2.5f});
        player->ReplaceRotation(180.0f);
        engine.loop.RunFrames(2);
    }

    Platform::Di::Container* gameplay = nullptr;
    GameContext* game = nullptr;
    ActionsContext* actions = nullptr;
    CommandContext* commands = nullptr;
    GameEntity* player = nullptr;
    UmpireEntity* body = nullptr;
    ActionsEntity* search = nullptr;
};

TEST_F(ShelfCity, TheSearchInReachIsHighlightedAndATapOnItIsPlannedAsThePlayersSearch) {
    ASSERT_NE(player, nullptr);
    ASSERT_NE(search, nullptr) << "the dumpster offers its search";
    StepUp();
    EXPECT_TRUE(search->isHighlighted()) << "the nearest action in front of the player";

    search->isInteracted(true);
    Platform::LogCapture log;
    engine.loop.RunFrames(1);
    // The request reached the planners, and the shelf's planner made the player's batch for it.
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("Planner was not found!"), std::string::npos) << line.text;
    }
    std::size_t planned = 0;
    for (CommandEntity* command : GetEntitiesWithOwner(*commands, player->id().Value)) {
        if (command->hasAction()) ++planned;
    }
    EXPECT_GT(planned, 0u) << "the search's batch";
    EXPECT_FALSE(search->isInteracted()) << "the tap is used up";
    EXPECT_EQ(containers.ExitCode(), 0);
}

TEST_F(ShelfCity, ASearchBatchWorksForItsTimeThenChargesLogsAndCounts) {
    ASSERT_NE(player, nullptr);
    ASSERT_NE(body, nullptr);
    ASSERT_NE(search, nullptr);
    StepUp();
    // A search that costs stamina, as a kicked door does.
    auto costs = std::make_shared<std::vector<ConsumableParameter>>();
    costs->push_back(ConsumableParameter{EConsumableParameter::Stamina, 5.0f});
    search->ReplaceConsumeParameters(costs);
    const float stamina = body->stamina().Value;
    ASSERT_GE(stamina, 5.0f);

    auto& statistics = gameplay->Resolve<Zelk::Statistics::IStatistics>();
    const double searched = statistics.GetEntry("Action.SearchShelf").Total;
    const double searchedHere = statistics.GetEntry("City.Action.SearchShelf").Total;
    auto& worldCanvas = gameplay->Resolve<WorldCanvasContext>();
    // The cost line over the player's head, as the speech system shows it.
    const auto costLines = [&] {
        std::size_t lines = 0;
        for (const WorldCanvasEntity* element : GetEntitiesWithOwner(worldCanvas, player->id().Value)) {
            if (element->hasLabel() && element->label().Value.find(" -5") != std::string::npos) ++lines;
        }
        return lines;
    };
    const std::size_t logged = costLines();

    const InstanceId target = search->id().Value;
    const Platform::Vector3 stand = player->position().Vector;
    const std::vector<CommandEntity*> batch = Support::Commands::MakeBatch(
        *commands, gameplay->Resolve<Ecs::Handlers::CommandBatchState>(), player->id().Value,
        {EHumanState::CheckAction, EHumanState::LongAnimation, EHumanState::CompleteAction, EHumanState::LogAction,
         EHumanState::IncrementStatistics},
        [&](CommandEntity& command) { command.AddTarget(target); });
    batch[1]->AddAnimationLong(Ecs::Humans::Enums::EHumanAnimatorLongAction::GatherKneel);
    batch[1]->AddDuration(2.0f);
    batch[1]->AddPosition(stand);
    batch[4]->AddStatisticKey("Action.SearchShelf", std::vector<std::string>{"City"});
    const InstanceId work = batch[1]->id().Value;

    // Two seconds of work at the engine's frame rate, with room to spare.
    bool working = false;
    bool done = false;
    for (int frame = 0; frame < 900 && !done; ++frame) {
        engine.loop.RunFrames(1);
        const CommandEntity* current = GetEntityWithId(*commands, work);
        if (current != nullptr && current->stateStatus().Value == EStateStatus::Running) working = true;
        done = working && !player->hasCurrentCommand();
    }
    ASSERT_TRUE(working) << "the cost check passed and the work began";
    ASSERT_TRUE(done) << "the batch ran to its end";
    EXPECT_DOUBLE_EQ(search->signal().Value, 1.0) << "the work's progress reached the search";
    EXPECT_FALSE(player->hasAnimationLong());

    // The cost is spread over a second after the work; the needs take their own small share meanwhile.
    engine.loop.RunFrames(60);
    EXPECT_LE(body->stamina().Value, stamina - 5.0f);
    EXPECT_GT(body->stamina().Value, stamina - 6.0f);
    EXPECT_EQ(costLines(), logged + 1);
    EXPECT_EQ(statistics.GetEntry("Action.SearchShelf").Total, searched + 1.0);
    EXPECT_EQ(statistics.GetEntry("City.Action.SearchShelf").Total, searchedHere + 1.0);
    EXPECT_EQ(engine.loop.UnhandledErrorCount(), 0);
    EXPECT_EQ(containers.ExitCode(), 0);
}

} // namespace
