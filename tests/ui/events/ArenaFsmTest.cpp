// The arena fight's state machine on a hand-built arena scene: the named gates and triggers, the
// smith, the player's NpcPosition point, a player with a sheet, a clock set by hand and scripted draws.

#include "ui/events/ArenaFsm.h"
#include "ai/npc/entities/NpcContextExtensions.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "ecs/Contexts.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/LogSink.h"
#include "support/core/ManualTime.h"
#include "support/core/ScriptedRandom.h"
#include "support/progression/arena/ArenaWorld.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/events/ArenaHud.h"
#include "ui/events/ArenaStates.h"
#include "ui/events/ArenaTimer.h"
#include "ui/hud/arena/ArenaHudPanel.h"
#include "ui/revive/HealProcessor.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::Shared::EArenaState;
using Ecs::Umpire::ETeam;
namespace Names = Ui::Arena::ArenaNames;

// A state that writes down what the machine calls.
class LoggingState final : public Ui::Arena::IArenaState {
public:
    LoggingState(EArenaState state, std::vector<std::string>& log, std::string name)
        : _state(state), _log(log), _name(std::move(name)) {}
    EArenaState State() const override { return _state; }
    void Enter() override { _log.push_back(_name + ".Enter"); }
    void Exit() override { _log.push_back(_name + ".Exit"); }
    EArenaState Execute() override {
        _log.push_back(_name + ".Execute");
        return next.value_or(_state);
    }
    std::optional<EArenaState> next;

private:
    EArenaState _state;
    std::vector<std::string>& _log;
    std::string _name;
};

TEST(ArenaFsmStep, TheFirstStepAPresetStateAnOutsideWriteAndADecidedState) {
    Support::Arena::ArenaWorld world;
    std::vector<std::string> log;
    LoggingState none(EArenaState::None, log, "None");
    LoggingState wait(EArenaState::WaitForPlayer, log, "Wait");
    LoggingState timer(EArenaState::WaitForTimer, log, "Timer");
    LoggingState replaced(EArenaState::ExitOnDeath, log, "Early");
    LoggingState load(EArenaState::ExitOnDeath, log, "Load");
    Ui::Arena::ArenaFsmSystem fsm({&none, &wait, &timer, &replaced, &load}, world.sharedProvider);

    // No component yet: None is created and entered, nothing executes.
    fsm.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"None.Enter"}));
    ASSERT_TRUE(world.shared.hasArenaState());
    EXPECT_EQ(world.shared.arenaState().Value, EArenaState::None);

    // Written from outside: Exit, Enter and the first Execute in one step.
    log.clear();
    world.shared.ReplaceArenaState(EArenaState::WaitForPlayer);
    fsm.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"None.Exit", "Wait.Enter", "Wait.Execute"}));

    // Decided by Execute: Enter now, the first Execute next frame.
    log.clear();
    wait.next = EArenaState::WaitForTimer;
    fsm.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"Wait.Execute", "Wait.Exit", "Timer.Enter"}));
    EXPECT_EQ(world.shared.arenaState().Value, EArenaState::WaitForTimer);
    EXPECT_EQ(fsm.Current(), EArenaState::WaitForTimer);
    log.clear();
    fsm.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"Timer.Execute"}));

    // A scene that starts with a stored state takes None as the current one; the later object of
    // one value is the one that runs.
    Support::Arena::ArenaWorld loaded;
    loaded.shared.SetArenaState(EArenaState::ExitOnDeath);
    Ui::Arena::ArenaFsmSystem second({&none, &replaced, &load}, loaded.sharedProvider);
    log.clear();
    second.Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"None.Exit", "Load.Enter", "Load.Execute"}));
}

// The whole machine over one arena scene.
class ArenaFight : public ::testing::Test {
protected:
    ArenaFight() {
        time.SetRealtimeSinceStartup(100.0);

        world.Progress(0, Support::Arena::Batch("A"));

        Named(Names::ExitMesh).AddBoolean(true);
        Named(Names::MainGate).AddSignal(0.0);
        Named(Names::GateTrigger).AddSignal(0.0);
        Named(Names::MainGateTrigger).AddSignal(1.0);
        StructureEntity& point = *structures.CreateEntity();
        point.AddOwnerTeam(ETeam::Player);
        point.AddStructure(Ecs::Structures::EStructureType::NpcPosition);
        point.AddPosition(Platform::Vector3{1.0f, 0.0f, 2.0f});
        point.AddRotation(90.0f);

        Ecs::Npc::NpcContextExtensions::Create(records, Ecs::Npc::NpcId(Names::Smith));
        GameEntity& smith = *game.CreateEntity();
        smith.AddName(Names::Smith);

        player.isPlayer(true);
        player.AddId(InstanceId(1));
        player.AddPosition(Platform::Vector3{});
        player.AddRotation(0.0f);
        sheet.isPlayer(true);
        sheet.AddId(InstanceId(1));
        auto character = std::make_shared<Ecs::Umpire::Character>();
        character->HealthMaximum = 100.0f;
        sheet.AddCharacter(character);
        sheet.AddHealth(5.0f);

        presenter.IsActive->Value(false);
        fsm = std::make_unique<Ui::Arena::ArenaFsmSystem>(
            std::vector<Ui::Arena::IArenaState*>{&none, &waitForPlayer, &waitForTimer, &battle, &nextWave, &win, &dying,
                                                 &lose, &surrender, &deathOnLoad},
            world.sharedProvider);
    }

    StructureEntity& Named(const char* name) {
        StructureEntity& entity = *structures.CreateEntity();
        entity.AddName(name);
        return entity;
    }
    StructureEntity& Structure(const char* name) { return *GetEntityWithName(structures, name); }
    // The black covers queued, with their text.
    int Covers() {
        int covers = 0;
        for (DeferredMessageEntity* message : deferred.GetEntities()) {
            if (!message->hasCoverUpActionData()) continue;
            EXPECT_EQ(message->coverUpActionData().TextKey, "Ui.Arena.ParametersHidden");
            EXPECT_TRUE(message->coverUpActionData().IsCloseWindow);
            EXPECT_TRUE(message->isSelfSufficient());
            ++covers;
        }
        return covers;
    }
    EArenaState State() { return world.shared.arenaState().Value; }
    void Step(double seconds = 0.0) {
        time.SetRealtimeSinceStartup(time.RealtimeSinceStartup() + seconds);
        fsm->Execute();
    }
    // The enemies the creature factory would spawn from the pending rows.
    std::vector<GameEntity*> SpawnPending() {
        std::vector<GameEntity*> spawned;
        auto list = game.locationCreatures().List;
        for (auto& spawn : list) {
            for (; spawn.Available > 0; --spawn.Available) {
                GameEntity& enemy = *game.CreateEntity();
                enemy.AddId(InstanceId(nextId));
                enemy.AddTeam(spawn.Team);
                enemy.AddPosition(Platform::Vector3{});
                UmpireEntity& body = *umpire.CreateEntity();
                body.AddId(InstanceId(nextId++));
                body.AddHealth(30.0f);
                spawned.push_back(&enemy);
            }
        }
        game.ReplaceLocationCreatures(list);
        return spawned;
    }
    // Up to the countdown's end: the board's enter button, then the player through the inner gate.
    void ToBattle() {
        Step();
        world.shared.ReplaceArenaState(EArenaState::WaitForPlayer);
        world.Arena().Wave = 0;
        Step();
        Structure(Names::MainGateTrigger).ReplaceSignal(1.0);
        Step();
        ASSERT_EQ(State(), EArenaState::WaitForTimer);
        Step(3.5);
        ASSERT_EQ(State(), EArenaState::Battle);
    }

    Support::Arena::ArenaWorld world;
    StructureContext structures;
    GameContext game;
    UmpireContext umpire;
    ::Contexts contexts;
    NpcContext& records = contexts.npc();
    Ecs::Npc::NpcContextProvider npcProvider{contexts};
    DeferredMessageContext deferred;
    // Before the entities and the model below are made.
    bool prepared = [this] {
        // Batch A fights one wave of 1..3 dogs at the west entrance, then a wave of no one.
        for (Ui::Arena::ArenaBatch& batch : world.asset.Batches) {
            if (batch.Id != Support::Arena::Batch("A")) continue;
            batch.IconWinId = "Arena.Win.A";
            batch.Waves.resize(2);
            batch.Waves[0].Entrances.push_back({"Entrance.West", {{Ecs::Npc::NpcId("Dog"), 1.0f, 1, 3}}});
            batch.Waves[1].Entrances.push_back({"Entrance.East", {{Ecs::Npc::NpcId("Zombie"), 1.0f, 0, 0}}});
        }

        structures.InitializeEntityIndices();
        game.InitializeEntityIndices();
        umpire.InitializeEntityIndices();
        deferred.InitializeEntityIndices();
        return true;
    }();
    CoreTests::ManualTime time;
    Support::Core::ScriptedRandom random;
    Support::Windows::RecordingWindowOpener windows;
    Testing::TextTable texts;
    Ui::Arena::ArenaHudPanelPresenter presenter;
    Ui::Dead::HealProcessor heal{{umpire}};
    Ui::Arena::ArenaModel& model = world.Model();
    Ui::Arena::ArenaHudPanelModel hud{{presenter, texts, model}};
    Ui::Arena::ArenaFsmHelper helper{{structures, game, umpire, deferred, heal}};
    Ui::Arena::NoneArenaState none{{time, structures}, world.sharedProvider};
    Ui::Arena::WaitForPlayerArenaState waitForPlayer{{random, structures, npcProvider, game}};
    Ui::Arena::WaitForTimerArenaState waitForTimer{{time, model, windows, structures}};
    Ui::Arena::BattleArenaState battle{{time, random, helper}};
    Ui::Arena::NextWaveArenaState nextWave{{time, random, model, game}, world.sharedProvider};
    Ui::Arena::WinArenaState win{{time, helper, hud, model}};
    Ui::Arena::DyingArenaState dying;
    Ui::Arena::LoseArenaState lose{{helper, hud, model}};
    Ui::Arena::SurrenderArenaState surrender{{time, helper, hud, model}};
    Ui::Arena::DeathOnLoadArenaState deathOnLoad{{helper, hud, model}};
    std::unique_ptr<Ui::Arena::ArenaFsmSystem> fsm;
    GameEntity& player = *game.CreateEntity();
    UmpireEntity& sheet = *umpire.CreateEntity();
    std::int32_t nextId = 10;
};

TEST_F(ArenaFight, TheGatesOpenForThePlayerAndTheCountdownStartsAtTheInnerGate) {
    Step();
    EXPECT_EQ(State(), EArenaState::None);
    Step(0.1);
    EXPECT_FALSE(Structure(Names::ExitMesh).boolean().Value);

    Structure(Names::MainGateTrigger).ReplaceSignal(1.0);
    world.shared.ReplaceArenaState(EArenaState::WaitForPlayer);
    Step();
    // The inner trigger was reset on entry, so the player has not passed yet.
    EXPECT_EQ(State(), EArenaState::WaitForPlayer);
    EXPECT_EQ(Structure(Names::MainGate).signal().Value, 1.0);
    EXPECT_EQ(Structure(Names::MainGateTrigger).signal().Value, 0.0);

    Structure(Names::MainGateTrigger).ReplaceSignal(1.0);
    Step();
    EXPECT_EQ(State(), EArenaState::WaitForTimer);
    EXPECT_EQ(Structure(Names::MainGate).signal().Value, 0.0);
    ASSERT_EQ(windows.requests.size(), 1u);
    EXPECT_EQ(windows.requests[0].type, Ui::WindowTypeKey::Of<Ui::Arena::ArenaTimerWindow>());
    Step(3.0);
    EXPECT_EQ(State(), EArenaState::WaitForTimer);
    Step(0.01);
    EXPECT_EQ(State(), EArenaState::Battle);
    EXPECT_TRUE(Structure(Names::ExitMesh).boolean().Value);
}

TEST_F(ArenaFight, TheSmithWishesLuckAtMostOncePerVisit) {
    NpcEntity& smith = *GetEntityWithName(records, Names::Smith);
    const auto encourage = [&] {
        return Ecs::Npc::NpcContextExtensions::GetVariable(smith, Names::Encourage,
                                                           Ecs::Npc::NpcContextExtensions::ValueType::Bool)
            .Boolean;
    };
    Step();
    world.shared.ReplaceArenaState(EArenaState::WaitForPlayer);
    Step();
    Structure(Names::GateTrigger).ReplaceSignal(1.0);
    random.PushFloat(0.1f); // below a quarter: the smith speaks
    Step();
    EXPECT_TRUE(encourage());
    const GameEntity& smithBody = *GetEntityWithName(game, Names::Smith);
    ASSERT_TRUE(smithBody.hasSpeak());
    ASSERT_EQ(smithBody.speak().Messages.size(), 1u);
    EXPECT_EQ(smithBody.speak().Messages[0].Type, Ecs::Games::EMessageType::Dialogue);
    EXPECT_EQ(smithBody.speak().Messages[0].Value, "Ui.Arena.GoodLuck");
    EXPECT_FALSE(smithBody.speak().Messages[0].Localized);
    EXPECT_EQ(smithBody.speak().Messages[0].Duration, 2.0f);
    Step(); // said: no second draw this visit (the scripted random would fail)
    EXPECT_EQ(random.FloatCalls(), 1);

    // A later visit with the flag set: only the 2 % draw on entry clears it.
    world.shared.ReplaceArenaState(EArenaState::None);
    Step();
    world.shared.ReplaceArenaState(EArenaState::WaitForPlayer);
    random.PushFloat(0.5f);
    Step();
    EXPECT_TRUE(encourage());
    EXPECT_EQ(random.FloatCalls(), 2);
    world.shared.ReplaceArenaState(EArenaState::None);
    Step();
    world.shared.ReplaceArenaState(EArenaState::WaitForPlayer);
    random.PushFloat(0.99f);
    Step();
    // Cleared for the next visit, silent in this one.
    EXPECT_FALSE(encourage());
    EXPECT_EQ(random.FloatCalls(), 3);
}

TEST_F(ArenaFight, WavesComeInOrderAndTheLastEnemyWinsTheBatch) {
    ToBattle();
    // Battle finds no one, NextWave adds wave 0: 1..3 draws 2 dogs.
    random.PushInt(2);
    Step();
    EXPECT_EQ(State(), EArenaState::NextWave);
    Step();
    EXPECT_EQ(State(), EArenaState::Battle);
    ASSERT_TRUE(game.hasLocationCreatures());
    ASSERT_EQ(game.locationCreatures().List.size(), 1u);
    const auto& row = game.locationCreatures().List[0];
    EXPECT_EQ(row.Group, "Entrance.West");
    EXPECT_EQ(row.Id, Ecs::Npc::NpcId("Dog"));
    EXPECT_EQ(row.Team, ETeam::ArenaParticipants);
    EXPECT_EQ(row.Maximum, 2);
    EXPECT_EQ(row.Available, 2);
    EXPECT_EQ(world.Arena().Wave, 1);

    // While they come in, Battle and NextWave hand over without adding anything.
    Step();
    EXPECT_EQ(State(), EArenaState::NextWave);
    Step(2.0);
    EXPECT_EQ(State(), EArenaState::Battle);
    EXPECT_EQ(game.locationCreatures().List.size(), 1u);

    const std::vector<GameEntity*> dogs = SpawnPending();
    random.PushFloat(0.5f); // the next stir
    Step();
    EXPECT_EQ(State(), EArenaState::Battle);
    for (const GameEntity* dog : dogs) {
        ASSERT_TRUE(dog->hasAngry());
        EXPECT_EQ(dog->angry().Target, InstanceId(1));
    }
    for (GameEntity* dog : dogs) dog->isDead(true);

    // Wave 1 is of no one: its row adds nothing, and the batch is beaten a second later.
    Step();
    EXPECT_EQ(State(), EArenaState::NextWave);
    random.PushInt(0);
    Step(1.5);
    EXPECT_EQ(State(), EArenaState::Battle);
    EXPECT_EQ(game.locationCreatures().List.back().Available, 0);
    EXPECT_EQ(world.Arena().Wave, 2);
    random.PushFloat(0.0f); // the bodies are still stirred
    Step();
    EXPECT_EQ(State(), EArenaState::NextWave);
    Step(0.5);
    // Less than a second since the last wave.
    EXPECT_EQ(State(), EArenaState::Battle);
    Step();
    EXPECT_EQ(State(), EArenaState::NextWave);
    Step(0.6);
    ASSERT_EQ(State(), EArenaState::Win);
    // The banner at once, the cover at 3.5 s, the rest at 4 s.
    EXPECT_TRUE(presenter.IsActive->Value());
    EXPECT_EQ(presenter.Caption.Value(), Ui::Arena::ArenaHudPanelModel::WinCaption);
    const std::int32_t tokens = world.Tokens();
    Step(1.01);
    Step(2.4);
    EXPECT_EQ(Covers(), 0);
    Step(0.11);
    EXPECT_EQ(Covers(), 1);
    EXPECT_EQ(State(), EArenaState::Win);
    EXPECT_EQ(world.Tokens(), tokens);
    Step(0.51);
    EXPECT_EQ(State(), EArenaState::None);
    // The batch's 15 tokens paid, and level 1's 10 of them spent on the next level.
    EXPECT_EQ(world.Tokens(), tokens + 15 - 10);
    EXPECT_EQ(world.Arena().Level, 1);
    EXPECT_FALSE(presenter.IsActive->Value());
    EXPECT_EQ(sheet.health().Value, 10.0f);
    EXPECT_FALSE(sheet.isDead());
    EXPECT_EQ(player.position().Vector.x, 1.0f);
    EXPECT_EQ(player.rotation().Angle, 90.0f);
    for (const GameEntity* dog : dogs) EXPECT_EQ(dog->position().Vector.x, Ui::Arena::ArenaFsmHelper::HiddenPosition.x);
}

TEST_F(ArenaFight, ADeadPlayerIsRevivedIntoTheFightOrGivesUp) {
    ToBattle();
    random.PushInt(1);
    Step();
    Step();
    const std::vector<GameEntity*> dogs = SpawnPending();
    ASSERT_EQ(dogs.size(), 1u);
    random.PushFloat(0.0f);
    Step();
    player.isDead(true);
    Step();
    EXPECT_EQ(State(), EArenaState::Dying);
    Step(10.0);
    EXPECT_EQ(State(), EArenaState::Dying);
    player.isDead(false);
    dying.Revive();
    Step();
    EXPECT_EQ(State(), EArenaState::Battle);
    random.PushFloat(0.0f);
    Step(); // the dog still stands
    EXPECT_EQ(State(), EArenaState::Battle);

    player.isDead(true);
    Step();
    ASSERT_EQ(State(), EArenaState::Dying);
    // As the death model gives up: the enemies put away, the player revived, then the choice.
    helper.KillAllParticipants();
    helper.TeleportAndRevivePlayer();
    dying.Death();
    Step();
    EXPECT_EQ(State(), EArenaState::None);
    EXPECT_TRUE(GetEntityWithId(umpire, InstanceId(10))->isDead());
    EXPECT_EQ(GetEntityWithId(umpire, InstanceId(10))->health().Value, 0.0f);
    EXPECT_EQ(sheet.health().Value, 50.0f);
}

TEST_F(ArenaFight, SurrenderEndsBehindTheCoverWithoutAReward) {
    ToBattle();
    const std::int32_t tokens = world.Tokens();
    world.shared.ReplaceArenaState(EArenaState::Surrender);
    Step();
    EXPECT_EQ(presenter.Caption.Value(), Ui::Arena::ArenaHudPanelModel::LoseCaption);
    Step(1.01);
    Step(0.26);
    EXPECT_EQ(Covers(), 1);
    Step(0.51);
    EXPECT_EQ(State(), EArenaState::None);
    EXPECT_EQ(world.Tokens(), tokens);
    EXPECT_FALSE(presenter.IsActive->Value());
    EXPECT_EQ(player.position().Vector.z, 2.0f);
}

TEST_F(ArenaFight, ASaveWhileDyingLoadsIntoExitOnDeathAndEndsInAPunishedRevive) {
    world.Tokens(20);
    world.shared.SetArenaState(EArenaState::ExitOnDeath);
    sheet.isFakeDeath(true);
    sheet.isDead(true);
    // The player-owned structures are not placed yet.
    StructureEntity& point = **GetEntitiesWithOwnerTeam(structures, ETeam::Player).begin();
    point.RemoveRotation();
    Step();
    EXPECT_EQ(State(), EArenaState::ExitOnDeath);
    point.AddRotation(45.0f);
    Step();
    EXPECT_EQ(State(), EArenaState::None);
    EXPECT_FALSE(sheet.isFakeDeath());
    EXPECT_FALSE(sheet.isDead());
    EXPECT_EQ(sheet.health().Value, 50.0f);
    EXPECT_EQ(player.rotation().Angle, 45.0f);
    // Half of batch A's 15 tokens, truncated.
    EXPECT_EQ(world.Tokens(), 13);
}

TEST_F(ArenaFight, MissingNamedObjectsAreSkippedWithOneWarningPerEntry) {
    for (const char* name : {Names::MainGate, Names::GateTrigger, Names::MainGateTrigger}) Structure(name).Destroy();
    GetEntityWithName(records, Names::Smith)->Destroy();
    Step();
    Platform::LogCapture capture;
    world.shared.ReplaceArenaState(EArenaState::WaitForPlayer);
    Step();
    Step();
    Step();
    EXPECT_EQ(State(), EArenaState::WaitForPlayer);
    // The two gates, the smith, the outer trigger: once each however many frames go by.
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Warning), 4u);

    // A new visit warns again.
    world.shared.ReplaceArenaState(EArenaState::None);
    Step();
    capture.Clear();
    world.shared.ReplaceArenaState(EArenaState::WaitForPlayer);
    Step();
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Warning), 4u);

    // None skips a missing exit mesh silently; the player's point missing keeps the player in place.
    Structure(Names::ExitMesh).Destroy();
    StructureEntity* point = *GetEntitiesWithOwnerTeam(structures, ETeam::Player).begin();
    point->Destroy();
    world.shared.ReplaceArenaState(EArenaState::None);
    capture.Clear();
    Step(10.0);
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Warning), 0u);
    player.ReplacePosition(Platform::Vector3{5.0f, 0.0f, 5.0f});
    helper.TeleportAndHealPlayer();
    EXPECT_EQ(player.position().Vector.x, 5.0f);
    EXPECT_EQ(sheet.health().Value, 10.0f);
}

} // namespace
