// The arena's world hooks on hand-made contexts: closed spawners' doors, the smith's hint and the
// way out of a fight on the grounds' triggers, the surrender popup, no loot, the keeper's board and
// reward mark, and the quest guidance during a fight.

#include "ui/events/ArenaHooks.h"
#include "ai/npc/entities/NpcContextExtensions.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"
#include "platform/engine/Time.h"
#include "progression/arena/ArenaDatabase.h"
#include "support/progression/arena/ArenaWorld.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/controls/MoveDoubleAxis.h"
#include "ui/controls/TouchAnchoredJoystickPanel.h"
#include "ui/events/ArenaWindow.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/simpleui/IInputModule.h"
#include "ui/touch/MoveJoystickPanel.h"
#include "world/structures/keys/EStructureType.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ArenaHooksTest {

namespace {

using Ecs::Shared::EArenaState;
using Ecs::Structures::EStructureType;
using Ecs::Structures::ETriggerState;

// Reports input as enabled whatever is set, so the joystick built on it does not depend on what an
// earlier step switched off.
class OpenInput final : public Imra::SimpleUi::IInputModule {
public:
    bool IsEnabled() const override { return true; }
    void IsEnabled(bool) override {}
};

// The contexts of an arena scene, the arena's model over its small table, and every hook.
struct ArenaGrounds {
    ArenaGrounds() {
        texts.texts[Ui::Arena::ArenaExitProcessor::DescriptionKey] = "You lose {0} tokens";
        // An ArenaWorld starts without a state component; this puts one in place before any hook
        // reads it.
        arena.shared.ReplaceArenaState(EArenaState::None);
        player = game.CreateEntity();
        player->isPlayer(true);
    }

    // Ids count up from 100, so creatures of one ArenaGrounds never share an id and can be told
    // apart by it. The npc id and the position are set here; anything else, such as loot or death,
    // is added by the test.
    GameEntity& Creature(const char* npc, Platform::Vector3 at) {
        GameEntity& body = *game.CreateEntity();
        body.AddId(InstanceId(next++));
        body.AddNpc(Ecs::Npc::NpcId(std::string(npc)));
        body.AddPosition(at);
        return body;
    }
    // Gives the entity a name and a type only. A test that needs a position or a signal, as the
    // spawner door does, adds it to the returned reference.
    StructureEntity& Structure(const char* name, EStructureType type) {
        StructureEntity& structure = *structures.CreateEntity();
        structure.AddName(name);
        structure.AddStructure(type);
        return structure;
    }
    void State(EArenaState state) { arena.shared.ReplaceArenaState(state); }
    // The player steps into the named trigger, made the first time.
    void Enter(const char* trigger, ETriggerState state = ETriggerState::Enter) {
        StructureEntity* found = GetEntityWithName(structures, trigger);
        // A name that is already known reuses its entity, so repeated crossings go through one and
        // the same trigger instead of leaving several structures under one name.
        triggers.OnTrigger(found != nullptr ? *found : Structure(trigger, EStructureType::Trigger), *player, state);
    }
    // The last popup's exit button pressed.
    void ConfirmExit() {
        // Needs at least one flushed popup, as back() on an empty list is undefined. The cast
        // gives null for the text blocks, which are passed over, and every action of every button
        // block is run. The popup stays recorded, so it can be confirmed again later, after the
        // arena state has moved on.
        for (const auto& block : popups.flushed.back().data->Blocks)
            if (auto* button = dynamic_cast<Ui::Popup::ButtonPopupBlock*>(block.get()))
                for (const auto& action : button->Actions) action();
    }

    // Holds the arena state, the progress and the tokens. The hooks get the state through its
    // sharedProvider and not from the contexts below, so State() writes to arena.shared.
    Support::Arena::ArenaWorld arena;
    ::Contexts contexts;
    // These references point into contexts, which must be declared before them. The same order
    // matters further down, where each hook is built from members above it.
    StructureContext& structures = contexts.structure();
    GameContext& game = contexts.game();
    NpcContext& npcs = contexts.npc();
    ActionsContext& actions = contexts.actions();
    DuderoContext& dudero = contexts.dudero();
    Platform::Engine::EngineTime time;
    Testing::TextTable texts;
    PopupTests::RecordingPopupBuilder popups;
    Support::Windows::RecordingWindowOpener windows;
    Platform::Di::Container container{"ArenaGrounds"};
    OpenInput input;
    Ui::Controls::MoveDoubleAxis::Settings axisSettings;
    Ui::Controls::MoveDoubleAxis axis{{game}, axisSettings};
    Ui::Controls::TouchAnchoredJoystickPanel::Factory joysticks{{container}};
    Ui::Hud::MoveJoystickPanel joystick{{joysticks, axis, input}};
    Ecs::Npc::NpcContextProvider npcProvider{contexts};
    Ui::Arena::ArenaExitProcessor exit{{texts, popups, arena.Model(), joystick}, arena.sharedProvider};
    // Takes the exit processor, so that a crossing of the floor's trigger can end in the popup;
    // exit therefore has to be declared first.
    Ui::Arena::ArenaTriggerHandler triggers{{exit, time, game}, npcProvider, arena.sharedProvider};
    GameEntity* player = nullptr;
    std::int32_t next = 100;
};

// The signal is worked out anew on each Execute, so one door opens, closes and opens again as the
// same zombie moves, dies and comes back to life.
TEST(ArenaClosedSpawner, ALivingNpcWithinTwoMetresHoldsTheDoorOpen) {
    ArenaGrounds grounds;
    StructureEntity& door = grounds.Structure("Gate", EStructureType::ClosedSpawner);
    door.AddPosition(Platform::Vector3{0, 0, 0});
    door.AddSignal(0.0);
    GameEntity& zombie = grounds.Creature("Zombie", {1.9f, 0, 0});
    Ui::Arena::ClosedSpawnerSystem doors{{grounds.structures}, grounds.game};
    struct Step {
        Platform::Vector3 at;
        bool dead;
        bool open;
    };
    // At 1.9 m the door is open. Exactly 2.0 m is already too far, and as that step is straight
    // up, it also shows that height counts: measured on the ground alone the distance would be 0
    // and the door open. At 1 m only a living zombie opens it.
    for (const Step& step : {Step{{1.9f, 0, 0}, false, true}, Step{{0, 2.0f, 0}, false, false},
                             Step{{0, 0, 1.0f}, true, false}, Step{{0, 0, 1.0f}, false, true}}) {
        zombie.ReplacePosition(step.at);
        zombie.isDead(step.dead);
        doors.Execute();
        EXPECT_EQ(door.signal().IsActive(), step.open) << step.at.x << " " << step.at.y << " " << step.at.z;
    }
}

// The smith needs two entities: the record in the npc context, which keeps the hint counter, and
// the body in the game context, which speaks.
TEST(ArenaTriggers, TheSmithHintsOnceInFiveSecondsAndTakesTurnsBetweenTwoHints) {
    ArenaGrounds grounds;
    NpcEntity& record = Ecs::Npc::NpcContextExtensions::Create(grounds.npcs, Ecs::Npc::NpcId("Npc.Smith"));
    GameEntity& smith = grounds.Creature("Npc.Smith", {0, 0, 0});
    // Nothing here clears the messages, so the list grows by one key per hint and shows the order
    // in which they came. No Speak component yet gives an empty list.
    const auto spoken = [&smith] {
        std::vector<std::string> keys;
        if (smith.hasSpeak())
            for (const auto& message : smith.speak().Messages) keys.push_back(message.Value);
        return keys;
    };
    grounds.time.SetRealtimeSinceStartup(10.0);
    // Three crossings at the same moment give one hint; the other two fall inside the five
    // seconds.
    for (int crossing = 0; crossing < 3; ++crossing) grounds.Enter("Outdoor.Smith.Trigger");
    EXPECT_EQ(spoken(), (std::vector<std::string>{"Ui.Arena.FindEllie00"}));
    // Leaving the trigger, or a fight running, says nothing.
    grounds.time.SetRealtimeSinceStartup(20.0);
    grounds.Enter("Outdoor.Smith.Trigger", ETriggerState::Exit);
    grounds.State(EArenaState::Battle);
    grounds.Enter("Outdoor.Smith.Trigger");
    EXPECT_EQ(spoken().size(), 1u);
    grounds.State(EArenaState::None);
    // Still at 20 s, yet this one speaks: the silent crossing in battle did not start a new wait,
    // and the last hint was at 10 s. The next crossing at 25.5 s is 5.5 s later and speaks too.
    grounds.Enter("Outdoor.Smith.Trigger");
    grounds.time.SetRealtimeSinceStartup(25.5);
    grounds.Enter("Outdoor.Smith.Trigger");
    EXPECT_EQ(spoken(),
              (std::vector<std::string>{"Ui.Arena.FindEllie00", "Ui.Arena.FindEllie01", "Ui.Arena.FindEllie00"}));
    // The counter goes up by one per spoken hint and its parity picks the text: 0 gives 00, 1
    // gives 01, 2 gives 00 again, which leaves 3 stored. Crossings that said nothing did not move
    // it.
    EXPECT_DOUBLE_EQ(record.variables().Dictionary.Find("Arena.Message.Index")->Number, 3.0);
    EXPECT_EQ(smith.speak().Messages.front().Type, Ecs::Games::EMessageType::Dialogue);
    EXPECT_FLOAT_EQ(smith.speak().Messages.front().Duration, 2.0f);
}

// Neither the record nor the body exists here, so the crossing must end in one warning and no
// crash.
TEST(ArenaTriggers, WithoutTheSmithTheHintIsSkippedWithAWarning) {
    ArenaGrounds grounds;
    Platform::LogCapture log;
    grounds.time.SetRealtimeSinceStartup(10.0);
    grounds.Enter("Outdoor.Smith.Trigger");
    EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 1u);
}

// Asking is stricter than confirming. The popup comes up in Battle alone among the states tried,
// but the fight may move on while it is open, so a confirmation in NextWave still counts and one
// in None does not.
TEST(ArenaExit, TheFloorsTriggerAsksOnlyInBattleAndAConfirmationSurrendersOnlyWhileTheFightRuns) {
    ArenaGrounds grounds;
    grounds.arena.Progress(0, Support::Arena::Batch("A"));
    // Enough to pay the loss in full: 20 - 7 = 13.
    grounds.arena.Tokens(20);
    const char* floor = "ArenaSpace.Floor.Arena.EnterTrigger.Trigger";
    for (EArenaState quiet : {EArenaState::None, EArenaState::NextWave, EArenaState::WaitForTimer}) {
        grounds.State(quiet);
        grounds.Enter(floor);
    }
    EXPECT_TRUE(grounds.popups.flushed.empty());

    grounds.State(EArenaState::Battle);
    grounds.Enter(floor);
    ASSERT_EQ(grounds.popups.flushed.size(), 1u);
    EXPECT_TRUE(grounds.popups.flushed.back().showImmediate);
    EXPECT_FALSE(grounds.popups.flushed.back().isSingle);
    EXPECT_TRUE(grounds.joystick.IsReleased());
    // The texts in block order: the caption, then the description with half of batch A's 15 tokens,
    // truncated.
    std::vector<std::string> texts;
    // The same blocks hold the button as well; the cast leaves it out and keeps the texts in their
    // order.
    for (const auto& block : grounds.popups.flushed.back().data->Blocks)
        if (auto* text = dynamic_cast<Ui::Popup::TextPopupBlock*>(block.get())) texts.push_back(text->Label.Text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Ui.Arena.Exit.Caption", "You lose 7 tokens"}));

    // Confirmed between waves: still a surrender, paid once.
    grounds.State(EArenaState::NextWave);
    grounds.ConfirmExit();
    // No state machine runs in this test, so both the state and the payment come from the button's
    // action itself. The tokens are already down when Surrender begins.
    EXPECT_EQ(grounds.arena.shared.arenaState().Value, EArenaState::Surrender);
    EXPECT_EQ(grounds.arena.Tokens(), 13);
    // The fight over, a late confirmation does nothing.
    grounds.State(EArenaState::None);
    grounds.ConfirmExit();
    EXPECT_EQ(grounds.arena.shared.arenaState().Value, EArenaState::None);
    EXPECT_EQ(grounds.arena.Tokens(), 13);
}

TEST(ArenaLoot, NothingInTheArenaKeepsItsLoot) {
    ArenaGrounds grounds;
    Ui::Arena::RemoveAllLootArenaSystem loot(grounds.game);
    GameEntity& zombie = grounds.Creature("Zombie", {0, 0, 0});
    // The list is empty on purpose of the check: hasLoot asks whether the component is there, so
    // the system must remove the component and not just clear its contents.
    zombie.AddLoot(std::vector<Blueprints::Ingredient>{});
    loot.Execute();
    EXPECT_FALSE(zombie.hasLoot());
}

TEST(ArenaKeeper, EllieOpensTheBoardAndNoOneElseDoes) {
    ArenaGrounds grounds;
    Ui::Arena::EllieArenaNpcAction keeper(Ui::Arena::EllieArenaNpcActionNeeds{grounds.windows});
    NpcEntity& ellie = Ecs::Npc::NpcContextExtensions::Create(grounds.npcs, Ecs::Npc::NpcId("Ellie"));
    NpcEntity& smith = Ecs::Npc::NpcContextExtensions::Create(grounds.npcs, Ecs::Npc::NpcId("Npc.Smith"));
    EXPECT_TRUE(keeper.Accepts(ellie));
    EXPECT_FALSE(keeper.Accepts(smith));
    // Run gets the player's game entity and the keeper's npc record, the same kind of record that
    // Accepts judges. It is called directly, without any choice among actions.
    keeper.Run(*grounds.player, ellie);
    ASSERT_EQ(grounds.windows.requests.size(), 1u);
    EXPECT_EQ(grounds.windows.requests.front().type, Ui::WindowTypeKey::Of<Ui::Arena::ArenaWindow>());
}

// Whether a reward waits and which one is shown are separate questions. With levels 0 and 2
// available and 2 received, level 0 still waits, but the mark shows the bandage of level 2, the
// last available. Once both are received the quest mark returns.
TEST(ArenaKeeper, TheMarkShowsTheLastAvailableLevelsRewardWhileAnyWaitsElseTheQuestMark) {
    struct Case {
        std::vector<std::int32_t> available;
        std::vector<std::int32_t> received;
        const char* icon;
        // A last level with no reward, or one missing from the table, falls back to the quest mark
        // and logs one error; an empty or fully received list falls back without an error.
        std::size_t errors;
    };
    // Level 0 pays coins, level 1 nothing (read from the table's row), level 2 a bandage; level 7
    // is not in the table.
    const Case cases[] = {
        {{0}, {}, "Currency.Coins", 0},  {{0, 2}, {2}, "Bandage", 0},         {{0, 2}, {0, 2}, "ActionIcon.Quest", 0},
        {{}, {}, "ActionIcon.Quest", 0}, {{0, 1}, {}, "ActionIcon.Quest", 1}, {{0, 7}, {}, "ActionIcon.Quest", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.icon);
        // Fresh grounds for each case keep the progress, the creature and its action from carrying
        // over.
        ArenaGrounds grounds;
        Platform::LogCapture log;
        Ui::Arena::ArenaDatabase table(grounds.arena.asset);
        Ui::Arena::ArenaEllieRewardsAvailableSystem mark({table, grounds.game, grounds.actions},
                                                         grounds.arena.sharedProvider);
        GameEntity& ellie = grounds.Creature("Ellie", {0, 0, 0});
        ActionsEntity& action = *grounds.actions.CreateEntity();
        // The action finds its creature by id, and the icon is changed on the action entity, not
        // on the creature.
        action.AddActionTarget(ellie.id().Value);
        // Differs from all the expected icons, so a case fails if the system writes nothing, even
        // where the quest mark is expected.
        action.AddIconId("None");
        grounds.arena.Progress(0, Support::Arena::Batch("A"), c.available, c.received);
        mark.Execute();
        EXPECT_EQ(action.iconId().Value, c.icon);
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), c.errors);
    }
}

// Two flags in two contexts have to move together: the arrow's in the shared context and the quest
// path's in the dudero context. One system goes through all the steps, so the last one shows that
// None clears what the earlier states set.
TEST(ArenaGuidance, TheArrowAndTheQuestPathAreOffFromTheCallToTheFightUntilItsEnd) {
    ArenaGrounds grounds;
    Ui::Arena::ArenaAddedRemoveQuestArrowSystem guidance{{grounds.dudero}, grounds.arena.sharedProvider};
    struct Step {
        EArenaState state;
        bool off;
    };
    for (const Step& step :
         {Step{EArenaState::WaitForPlayer, true}, Step{EArenaState::WaitForTimer, true},
          Step{EArenaState::Battle, true}, Step{EArenaState::Win, true}, Step{EArenaState::None, false}}) {
        grounds.State(step.state);
        guidance.Execute();
        EXPECT_EQ(grounds.arena.shared.isDisableArrowDestinationAddress(), step.off);
        EXPECT_EQ(grounds.dudero.isBlockQuestUiPath(), step.off);
    }
}

} // namespace

} // namespace ArenaHooksTest
