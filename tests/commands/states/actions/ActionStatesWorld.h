#pragma once

// Hand-wired: its frame clears commands before the state machine steps; the game binds them the other way.

// The check, bookkeeping, sound and animation states in the real state machine, over every
// context: the real cost evaluator over the agents' character sheets, the real analytics service
// over a recording provider, recording stand-ins for the statistics, the window opener and the
// weapon switch, sound tables and a tool table the tests fill. Each test scripts batches and steps
// frames on a clock it sets.

#include "ai/navigation/GoToPointSettings.h"
#include "character/Character.h"
#include "character/entities/UmpireContextExtension.h"
#include "commands/CommandContextExtensions.h"
#include "commands/DefaultPause.h"
#include "commands/HumanFsm.h"
#include "commands/keys/Ecs/Humans/IAnimationStateListener.h"
#include "commands/states/actions/AnimationStates.h"
#include "commands/states/actions/BookkeepingStates.h"
#include "commands/states/actions/CheckStates.h"
#include "commands/states/actions/SoundStates.h"
#include "core/ids/InstanceIdGenerator.h"
#include "core/time/Clock.h"
#include "creatures/IWeaponChangeHelper.h"
#include "creatures/NoiseSourcesDatabase.h"
#include "creatures/sound/ActionSounds.h"
#include "creatures/sound/AgentSounds.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Command/CommandBatchState.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/entities/consumables/ConsumableEvaluators.h"
#include "platform/di/Injection.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "support/sound/SoundRows.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/ActionLogMessageBuilder.h"

#include "support/commands/StateBatches.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/localization/TextTable.h"
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ActionStatesTests {

using namespace Ecs::Humans::States;
using Ecs::Humans::Enums::EHumanState;
using Ecs::Humans::Enums::EStateStatus;
using Ecs::Shared::EWeaponType;
using Platform::Vector3;
using Storekeeper::ConsumableParameter;
using Storekeeper::EConsumableParameter;
using Zelk::Storekeeper::ItemId;

// Keeps every counter that was increased, with its total.
class CountingStatistics final : public Support::Analytics::NullStatistics {
public:
    void IncrementValue(const std::string& parameter, double value) override { counters[parameter] += value; }
    std::map<std::string, double> counters;
};

// Keeps every window asked for, with its argument.
class RecordingOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType) override {
        opened.push_back(type.Name());
        arguments.emplace_back();
    }
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument argument,
                    Tarvesk::Windows::EOpenWindowType) override {
        opened.push_back(type.Name());
        arguments.push_back(std::move(argument));
    }
    void RootWindow() override { opened.push_back("Root"); }
    void BackWindow() override { opened.push_back("Back"); }

    std::vector<std::string> opened;
    std::vector<Tarvesk::Windows::WindowArgument> arguments;
};

// Records every switch asked for; the weapon in hand stays as it was.
class Switches final : public Ecs::Games::Weapons::IWeaponChangeHelper {
public:
    void SwitchToAny(GameEntity&) override { asked.push_back(EWeaponType::None); }
    void SwitchToOther(GameEntity&, EWeaponType type) override { asked.push_back(type); }
    bool Has(const GameEntity&, EWeaponType) override { return false; }
    ItemId GetNextWeaponItem(const GameEntity&) override { return ItemId("None"); }
    ItemId GetWeaponItem(const GameEntity&, EWeaponType) override { return ItemId("None"); }
    std::vector<EWeaponType> asked;
};

class ToolRows final : public Storekeeper::Tools::IToolDatabase {
public:
    using Row = Zelk::Storekeeper::RecordPtr<Storekeeper::Tools::ToolItem>;
    const Row& Get(const ItemId& id) const override {
        for (const Row& row : rows)
            if (row->ParentId == id) return row;
        throw std::out_of_range(id.Value());
    }
    const std::vector<Row>& All() const override { return rows; }
    bool Has(const ItemId& id) const override {
        return std::any_of(rows.begin(), rows.end(), [&](const Row& row) { return row->ParentId == id; });
    }
    void Add(const std::string& id, const std::string& noise) {
        auto row = std::make_shared<Storekeeper::Tools::ToolItem>();
        row->ParentId = ItemId(id);
        row->NoiseSourceId = noise;
        rows.push_back(row);
    }
    std::vector<Row> rows;
};

// What WorkListener keeps.
struct WorkListenerNeeds {
    Ecs::Humans::IPauseCalculator& _pause;
};

// Records the hooks of a long work and answers its completion test as told; the pause it starts
// is the command's duration.
class WorkListener final : public Ecs::Humans::IAnimationStateListener, private Platform::Di::Keeps<WorkListenerNeeds> {
public:
    using Keeps::Keeps;
    void Enter(GameEntity& agent, CommandEntity& command) override {
        calls.push_back("Enter");
        _pause.CalculatePause(agent, command);
    }
    void Exit(GameEntity&, CommandEntity&, bool success) override {
        calls.push_back(success ? "Exit success" : "Exit failure");
    }
    bool UntilComplete(GameEntity&, CommandEntity&, bool complete, double progress) override {
        calls.push_back(complete ? "Until complete" : "Until running");
        progresses.push_back(progress);
        return complete && answer;
    }
    std::vector<std::string> calls;
    std::vector<double> progresses;
    bool answer = true;
};

struct ActionStatesWorld : ::testing::Test {
    ActionStatesWorld() {
        At(100.0);
        fsm = std::make_unique<Ecs::Humans::HumanFsm>(
            Ecs::Humans::HumanFsmNeeds{commands, actions},
            std::vector<Ecs::Humans::IHumanState*>{&checkAction, &completeAction, &logAction, &statistics,
                                                   &analyticsStep, &stationBuilt, &resourceUsed, &soundOneShot,
                                                   &soundAgent, &noiseSource, &animation, &animationNoPause,
                                                   &longAnimation, &longPlain, &playLong, &playLooped, &waitAnimation});
        execute =
            std::make_unique<Ecs::Humans::HumanFsmExecuteSystem>(Ecs::Humans::HumanFsmExecuteSystemNeeds{game, *fsm});
        clear = std::make_unique<Ecs::Humans::ClearCommandSystem>(Ecs::Humans::ClearCommandSystemNeeds{commands});
    }

    ::Contexts contexts;
    GameContext& game = contexts.game();
    ActionsContext& actions = contexts.actions();
    StructureContext& structures = contexts.structure();
    ItemsContext& items = contexts.items();
    CommandContext& commands = contexts.command();
    UmpireContext& umpire = contexts.umpire();
    Ecs::Handlers::CommandBatchState batches;

    Platform::Engine::EngineTime time;
    Ecs::Clock clock{time};
    Ecs::Humans::DefaultPause pause{clock, actions};
    Storekeeper::ConsumableTickTime tick;
    Storekeeper::ConsumableParametersEvaluator consumables{umpire, time, tick};
    Support::Analytics::RecordingAnalyticsProvider provider;
    Zelk::Analytics::AnalyticsController analytics{provider, time};
    CountingStatistics counters;
    // A key no row has reads as itself: the lines show "EConsumableParameter.Stamina -10".
    Testing::TextTable texts;
    Ui::Hud::ActionLogMessageBuilder log{{texts}};
    RecordingOpener opener;
    Shared::SoundContextProvider soundContext{contexts};
    Ecs::Sound::SoundDatabaseAsset soundAsset;
    Ecs::Sound::ActionSounds actionSounds{{soundAsset}};
    Ecs::Sound::AgentSounds agentSounds{{soundAsset}};
    Support::Sound::SoundRows<Ecs::Sound::ActionSounds> actionSoundRows{actionSounds};
    Support::Sound::SoundRows<Ecs::Sound::AgentSounds> agentSoundRows{agentSounds};
    Ecs::Games::NoiseSourcesDatabase noises;
    ToolRows tools;
    Switches switches;
    Ecs::Games::Agents::GoToPointSettings settings;

    CheckActionCostHumanState checkAction{actions, consumables, analytics};
    CompleteActionHumanState completeAction{actions, consumables};
    LogActionHumanState logAction{actions, log};
    IncrementStatisticsHumanState statistics{counters};
    AnalyticsHumanState analyticsStep;
    CheckStationBuiltHumanState stationBuilt{opener, actions, structures};
    CheckResourceStructureUsedHumanState resourceUsed{actions, structures};
    SoundPlayHumanState soundOneShot{structures, actions, soundContext, actionSounds};
    SoundPlayAgentHumanState soundAgent{soundContext, actions, game, agentSounds};
    CreateNoiseSourceHumanState noiseSource{game, items, noises, tools, time};
    AnimationHumanState animation{time};
    AnimationNoPauseHumanState animationNoPause;
    AnimationLongHumanState longAnimation{actions, pause, switches, settings, time};
    AnimationLongPlainHumanState longPlain{pause, time};
    PlayLongAnimationHumanState playLong;
    PlayLoopedAnimationHumanState playLooped;
    WaitAnimationHumanState waitAnimation;

    std::unique_ptr<Ecs::Humans::HumanFsm> fsm;
    std::unique_ptr<Ecs::Humans::HumanFsmExecuteSystem> execute;
    std::unique_ptr<Ecs::Humans::ClearCommandSystem> clear;

    // A creature run by the machine, standing at the place facing the yaw, with a character sheet
    // of its own.
    GameEntity& Agent(const Vector3& position = {}, float yaw = 0.0f) {
        GameEntity& agent = *game.CreateEntity();
        const InstanceId id = Gaming::InstanceIdGenerator::GetNext();
        agent.AddId(id);
        agent.AddPosition(position);
        agent.AddRotation(yaw);
        agent.isFsm(true);
        Ecs::Umpire::Character sheet;
        sheet.StaminaCostMultiplier = 1;
        Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, sheet).AddId(id);
        return agent;
    }

    UmpireEntity& SheetOf(const GameEntity& agent) { return *GetEntityWithId(umpire, agent.id().Value); }

    // An action of that verb belonging to the structure or creature of that id.
    ActionsEntity& Action(InstanceId owner = InstanceId::None(),
                          Plan::EActionType verb = Plan::EActionType::SearchShelf) {
        ActionsEntity& action = *actions.CreateEntity();
        action.AddId(Gaming::InstanceIdGenerator::GetNext());
        action.AddAction(verb);
        action.AddActionTarget(owner);
        return action;
    }

    static std::shared_ptr<std::vector<ConsumableParameter>>
    Parameters(const std::vector<std::pair<EConsumableParameter, float>>& list) {
        auto array = std::make_shared<std::vector<ConsumableParameter>>();
        for (const auto& [type, amount] : list) array->push_back(ConsumableParameter{type, amount});
        return array;
    }

    StructureEntity& Structure(const Vector3& position = {}) {
        StructureEntity& structure = *structures.CreateEntity();
        structure.AddId(Gaming::InstanceIdGenerator::GetNext());
        structure.AddPosition(position);
        return structure;
    }

    // A closed batch of the states for the agent, each command naming the action when one is
    // given; the tests give the commands their other data before the first frame.
    std::vector<CommandEntity*> Batch(const GameEntity& agent, std::initializer_list<EHumanState> states,
                                      const ActionsEntity* action = nullptr) {
        if (action == nullptr) return Support::Commands::MakeBatch(commands, batches, agent.id().Value, states);
        return Support::Commands::MakeBatch(
            commands, batches, agent.id().Value, states,
            [action](CommandEntity& command) { command.AddTarget(action->id().Value); });
    }

    CommandEntity& One(const GameEntity& agent, EHumanState state, const ActionsEntity* action = nullptr) {
        return *Batch(agent, {state}, action).front();
    }

    // The machine's frame: the commands finished last frame go, then every agent steps. The
    // commands finished in this frame stay readable until the next.
    void Frame() {
        clear->Execute();
        execute->Execute();
    }

    void At(double seconds) { time.SetRealtimeSinceStartup(seconds); }
    double Now() const { return time.RealtimeSinceStartup(); }

    static EStateStatus StatusOf(const CommandEntity& command) { return command.stateStatus().Value; }

    static std::vector<Ecs::Games::SpeakMessage> Said(const GameEntity& agent) {
        return agent.hasSpeak() ? agent.speak().Messages : std::vector<Ecs::Games::SpeakMessage>{};
    }
};

} // namespace ActionStatesTests
