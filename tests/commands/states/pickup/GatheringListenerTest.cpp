// Mining and felling strike by strike: the tool, the share of each strike, the progress, the wear,
// the full inventory and the resource's state.
#include "commands/states/pickup/PickUpWorld.h"

#include "ai/navigation/GoToPointSettings.h"
#include "commands/DefaultPause.h"
#include "commands/states/actions/AnimationStates.h"
#include "core/time/Clock.h"
#include "creatures/IWeaponChangeHelper.h"
#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace PickUpTests {
namespace {

using Ecs::DeferredMessage::EDeferredMessageType;
using Ecs::Structures::EStructureState;
using Storekeeper::ConsumableParameter;
using Storekeeper::EConsumableParameter;

// Drives the listener by hand through Enter, one UntilComplete per frame, and Exit. The last test
// of the file runs the same listener inside the state machine.
struct GatheringListenerTest : PickUpWorld {
    // One frame of the work: a strike when asked, then the completion test.
    bool Strike(GameEntity& agent, CommandEntity& command, bool hit = true) {
        // The flag is raised by hand and the listener lowers it once the strike is handled. With
        // hit false the flag is left as it is, not cleared.
        if (hit) agent.isGatherHit(true);
        // True means the work is over, for better or worse. The command's status tells the two
        // apart: Failure for a refusal, Running for a normal end.
        return gathering.UntilComplete(agent, command, false, 0.0);
    }

    static std::shared_ptr<std::vector<ConsumableParameter>> Parameters(EConsumableParameter type, float amount) {
        // The count constructor with 1 gives a list holding just this parameter.
        return std::make_shared<std::vector<ConsumableParameter>>(1, ConsumableParameter{type, amount});
    }
};

TEST_F(GatheringListenerTest, AStrikeGivesTheSheetsAdditionalResourcesPlusOneAndTakesOne) {
    struct Case {
        float additional;
        std::int32_t share;
    };
    texts.texts["Ore.Iron.Name"] = "Iron ore";
    // The fraction is dropped before one is added: 1.7 becomes 1 and gives 2, 0.99 becomes 0 and
    // gives 1. Rounding to the nearest would give 3 and 2, so these two cases catch it.
    for (const Case c : {Case{0.0f, 1}, Case{1.7f, 2}, Case{0.99f, 1}, Case{3.0f, 4}}) {
        SCOPED_TRACE(c.additional);
        // All cases run in one scene, so what the previous one recorded is cleared first. The
        // consumable entries are not cleared, which is why they are filtered by agent further
        // down.
        inventory.added.clear();
        save.requests.clear();
        GameEntity& agent = Agent(c.additional);
        Carry(agent, EContainerType::Backpack, "Tool.Pickaxe", 5.0f);
        Resource ore = Structure("Ore.Iron", 5);
        ore.action.isLog(true);
        ore.action.AddConsumeParameters(Parameters(EConsumableParameter::Stamina, 3.0f));
        ore.action.AddRewardParameters(Parameters(EConsumableParameter::Experience, 2.0f));
        CommandEntity& command = GatherCommand(ore.action);

        gathering.Enter(agent, command);
        // Four items remain after the strike, so the work goes on.
        EXPECT_FALSE(Strike(agent, command));

        EXPECT_EQ(inventory.added["Ore.Iron"], c.share);
        // The resource loses one item per strike whatever the share is. With 3.0 additional the
        // agent receives 4 while the stock goes from 5 to 4.
        EXPECT_EQ(FirstCell(ore.container).Quantity(), 4);
        // The strike must be used up, or the next frame would count it again.
        EXPECT_FALSE(agent.isGatherHit());
        EXPECT_EQ(save.requests, std::vector<bool>{false});
        const auto looted = Looted(agent);
        ASSERT_EQ(looted.size(), 1u);
        EXPECT_EQ(looted[0].LocalizedValue, "Iron ore +" + std::to_string(c.share));
        EXPECT_EQ(looted[0].Item, ItemId("Ore.Iron"));
        EXPECT_EQ(looted[0].Type, Ecs::Games::EMessageType::FreeLoot);
        // Not the player: the icon flies to the pet's button.
        EXPECT_EQ(looted[0].Target, agent.id().Value);
        EXPECT_TRUE(looted[0].OnlyRoot);
        // The strike's costs and rewards, whole, each spread over a second.
        std::vector<std::pair<EConsumableParameter, float>> charged;
        for (const auto& entry : consumables.Entries()) {
            // Skips entries of the agents from earlier cases, since each case makes a new agent in
            // the same world.
            if (entry.Target != agent.id().Value) continue;
            charged.emplace_back(entry.Type, entry.Amount);
            EXPECT_EQ(entry.Duration, 1.0f);
        }
        // The cost of 3 is entered as -3 and the reward of 2 keeps its sign. The order matters to
        // this comparison: costs first, then rewards.
        EXPECT_EQ(charged, (std::vector<std::pair<EConsumableParameter, float>>{
                               {EConsumableParameter::Stamina, -3.0f}, {EConsumableParameter::Experience, 2.0f}}));
    }
}

TEST_F(GatheringListenerTest, ThreeItemsShowProgressInThirdsAndTheRunEndsAtTheThirdStrike) {
    GameEntity& agent = Agent();
    Carry(agent, EContainerType::MeleeWeapon, "Tool.Axe", 5.0f);
    Resource tree = Structure("Wood", 3, Plan::EActionType::FellingTrees);
    tree.structure.AddStructureState(EStructureState::Idle);
    // Locked beforehand so that the check after Exit shows the lock being taken off.
    tree.structure.isLocked(true);
    CommandEntity& command = GatherCommand(tree.action);

    gathering.Enter(agent, command);
    EXPECT_EQ(command.performedByTool().Id, ItemId("Tool.Axe"));
    // The stock at entry is stored on the command. The cell shrinks with each strike, so the
    // thirds need this fixed total: with 2 of 3 left, progress is 1/3.
    EXPECT_EQ(command.index().Value, 3);
    EXPECT_EQ(tree.structure.structureState().State, EStructureState::PickUp);

    // A frame without a strike takes nothing.
    EXPECT_FALSE(Strike(agent, command, false));
    EXPECT_EQ(FirstCell(tree.container).Quantity(), 3);

    // The last value is 0 and not 1, because the progress is reset once the resource is empty.
    const double expected[] = {1.0 / 3.0, 2.0 / 3.0, 0.0};
    for (int strike = 0; strike < 3; ++strike) {
        SCOPED_TRACE(strike);
        // Only the third strike, number 2 in this loop, ends the run.
        EXPECT_EQ(Strike(agent, command), strike == 2);
        // The command and the action carry the same progress and must stay in step.
        EXPECT_NEAR(command.signal().Value, expected[strike], 1e-9);
        EXPECT_NEAR(tree.action.signal().Value, expected[strike], 1e-9);
    }
    EXPECT_EQ(inventory.added["Wood"], 3);
    EXPECT_TRUE(FirstCell(tree.container).IsEmpty());
    // Finishing leaves the status alone. The listener only reports that it is done, and in the
    // machine test at the end the work then becomes Success.
    EXPECT_EQ(StatusOf(command), EStateStatus::Running);

    // The last argument says whether the work succeeded. True leads to PickUpEnd here, while the
    // tests that pass false find the resource back at Idle.
    gathering.Exit(agent, command, true);
    EXPECT_EQ(tree.structure.structureState().State, EStructureState::PickUpEnd);
    EXPECT_FALSE(tree.structure.isLocked());
    EXPECT_FALSE(tree.action.isUsed());
    EXPECT_FALSE(agent.isBlockCrouch());
}

// A tool with durability 1 and a price of 1 is worn out by its first strike. That strike still
// gives its item, and the stock left afterwards decides the outcome: 3 - 1 = 2 items cannot be
// mined any more, so it is Failure, while 1 - 1 = 0 means the work was finished.
TEST_F(GatheringListenerTest, AToolThatBreaksFailsTheRunAfterGivingUnlessItWasTheLastItem) {
    struct Case {
        const char* name;
        std::int32_t items;
        bool done;
        EStateStatus status;
    };
    const Case cases[] = {
        {"items remain", 3, true, EStateStatus::Failure},
        {"the last item", 1, true, EStateStatus::Running},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inventory.added.clear();
        GameEntity& agent = Agent();
        ItemsEntity& pickaxe = Carry(agent, EContainerType::Pockets, "Tool.Pickaxe", 1.0f);
        Resource ore = Structure("Ore.Copper", c.items);
        ore.action.AddDurabilityPrice(1.0f);
        CommandEntity& command = GatherCommand(ore.action);

        gathering.Enter(agent, command);
        EXPECT_EQ(Strike(agent, command), c.done);
        // The strike returns true in both cases, so the status is what separates a broken tool
        // from a completed resource.
        EXPECT_EQ(StatusOf(command), c.status);
        EXPECT_EQ(inventory.added["Ore.Copper"], 1);
        EXPECT_EQ(FirstCell(ore.container).Quantity(), c.items - 1);
        // Compared with a small margin because the durability is a float.
        EXPECT_LT(pickaxe.durability().Value, 0.001f);
    }
}

TEST_F(GatheringListenerTest, AToolThatLeavesTheInventoryFailsTheNextFrame) {
    GameEntity& agent = Agent();
    ItemsEntity& pickaxe = Carry(agent, EContainerType::Backpack, "Tool.Pickaxe", 5.0f);
    Resource ore = Structure("Ore.Iron", 4);
    CommandEntity& command = GatherCommand(ore.action);
    gathering.Enter(agent, command);
    // An ordinary first strike, asserted so that the failure below can only come from the change
    // to the tool.
    ASSERT_FALSE(Strike(agent, command));

    // Marking the tool broken takes it out of use between two frames, after Enter had already
    // accepted it. The listener has to look at it again on every frame and not rely on the check
    // at entry.
    pickaxe.isBroken(true);
    EXPECT_TRUE(Strike(agent, command));
    EXPECT_EQ(StatusOf(command), EStateStatus::Failure);
    // The strike of the failing frame took nothing.
    EXPECT_EQ(FirstCell(ore.container).Quantity(), 3);
    EXPECT_EQ(inventory.added["Ore.Iron"], 1);
}

TEST_F(GatheringListenerTest, WithoutAToolTheEntryStillSetsItsMarksThenFailsWithTheCraftOffer) {
    GameEntity& agent = Agent();
    // A broken pickaxe does not count.
    Carry(agent, EContainerType::Backpack, "Tool.Pickaxe", 0.0f);
    Resource ore = Structure("Ore.Iron", 4);
    ore.structure.AddStructureState(EStructureState::Idle);
    // The 6 is the length of the work, found again as the duration of the pause.
    CommandEntity& command = GatherCommand(ore.action, 6.0f);

    gathering.Enter(agent, command);
    EXPECT_EQ(StatusOf(command), EStateStatus::Failure);
    EXPECT_FALSE(command.hasPerformedByTool());
    // The total, the pause, the crouch block and the used mark are set although no tool was found.
    // Exit removes marks without asking how entry went, so a failed entry still ends cleanly.
    EXPECT_EQ(command.index().Value, 4);
    ASSERT_TRUE(agent.hasPause());
    EXPECT_EQ(agent.pause().BeginAt, 100.0f);
    EXPECT_EQ(agent.pause().Duration, 6.0f);
    EXPECT_TRUE(agent.isBlockCrouch());
    EXPECT_TRUE(ore.action.isUsed());
    // The state, unlike the marks, moves to PickUp only when a tool was found.
    EXPECT_EQ(ore.structure.structureState().State, EStructureState::Idle);

    const auto said = Said(agent);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].Value, "Message.Locked");
    EXPECT_EQ(said[0].Type, Ecs::Games::EMessageType::Error);
    EXPECT_EQ(said[0].Duration, 2.0f);
    // The tool is looked up by the kind of action and asked for once.
    EXPECT_EQ(tools.asked, std::vector<Plan::EActionType>{Plan::EActionType::MiningOreVein});
    const auto offers = MessagesOf(EDeferredMessageType::OpenNeedCraftItem);
    ASSERT_EQ(offers.size(), 1u);
    const auto& offer = *offers[0]->openNeedCraftItemData().Value;
    // The offer names the item to craft and, beside it, another one that would also serve.
    EXPECT_EQ(offer.ItemId, ItemId("Tool.Pickaxe"));
    EXPECT_EQ(offer.SuitableItemId, ItemId("Tool.Axe"));
    EXPECT_EQ(offer.Count, 1);
    EXPECT_FALSE(offers[0]->isSingle());

    // Even with a strike pending the frame ends at once and the stock stays at 4, because the
    // command has no tool to work with.
    EXPECT_TRUE(Strike(agent, command));
    EXPECT_EQ(FirstCell(ore.container).Quantity(), 4);
    // Exit has to follow a failed entry as well, or the resource would stay marked as used and the
    // agent unable to crouch.
    gathering.Exit(agent, command, false);
    EXPECT_EQ(ore.structure.structureState().State, EStructureState::Idle);
    EXPECT_FALSE(ore.action.isUsed());
    EXPECT_FALSE(agent.isBlockCrouch());
}

TEST_F(GatheringListenerTest, AVerbNoToolFitsIsReportedWithoutAnOffer) {
    // With no tool known for the action there is nothing to offer for crafting, so the listener
    // writes an error to the log instead of queuing a message.
    tools.tools.clear();
    // Must exist before Enter, since it collects what is logged during its lifetime.
    Platform::LogCapture capture;
    GameEntity& agent = Agent();
    Resource ore = Structure("Ore.Iron", 2);
    CommandEntity& command = GatherCommand(ore.action);

    gathering.Enter(agent, command);
    EXPECT_EQ(StatusOf(command), EStateStatus::Failure);
    EXPECT_TRUE(MessagesOf(EDeferredMessageType::OpenNeedCraftItem).empty());
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_NE(capture.Lines().back().text.find("50"), std::string::npos) << capture.Lines().back().text;
}

// Two separate limits can refuse a strike: the room asked about beforehand and the add itself.
// Whichever refuses, the stock, the inventory, the saves and the consumables must be as they were.
TEST_F(GatheringListenerTest, AStrikeTheInventoryCannotHoldWholeTakesNothing) {
    struct Case {
        const char* name;
        std::int32_t room;
        float additional;
        std::int32_t addRoom;
    };
    // A whole share must fit. In the second case the share is 1 + 1 = 2 with room for 1. In the
    // third the first test passes with 1000, and the add, which can hold 1 of the 2, refuses.
    const Case cases[] = {{"no room at all", 0, 0.0f, 1000},
                          {"room for one of a share of two", 1, 1.0f, 1000},
                          {"a stack of which only some fits, refused by the add", 1000, 1.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inventory.added.clear();
        inventory.room = c.room;
        inventory.addRoom = c.addRoom;
        save.requests.clear();
        GameEntity& agent = Agent(c.additional);
        Carry(agent, EContainerType::Backpack, "Tool.Pickaxe", 5.0f);
        Resource ore = Structure("Ore.Iron", 3);
        ore.action.AddDurabilityPrice(1.0f);
        // Given a cost so that charging for a refused strike would show up in the entries below.
        ore.action.AddConsumeParameters(Parameters(EConsumableParameter::Stamina, 3.0f));
        CommandEntity& command = GatherCommand(ore.action);
        gathering.Enter(agent, command);

        EXPECT_TRUE(Strike(agent, command));
        EXPECT_EQ(StatusOf(command), EStateStatus::Failure);
        EXPECT_EQ(FirstCell(ore.container).Quantity(), 3);
        // The share is not cut down to what fits: with room for one of two, not even that one is
        // added.
        EXPECT_TRUE(inventory.added.empty());
        EXPECT_TRUE(save.requests.empty());
        const auto said = Said(agent);
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0].Value, "Message.FullInventory");
        EXPECT_EQ(said[0].Duration, 2.0f);
        // Looks for this agent alone, as entries of other targets may be in the same list.
        const bool charged = std::any_of(consumables.Entries().begin(), consumables.Entries().end(),
                                         [&](const auto& entry) { return entry.Target == agent.id().Value; });
        EXPECT_FALSE(charged);
    }
}

TEST_F(GatheringListenerTest, TheResourceStateChangesOnlyWhereThereIsOneAndNotWhileSignalled) {
    struct Case {
        const char* name;
        // Empty means that no signal component is added at all, which differs from a signal of 0.
        std::optional<double> signal;
        bool hasState;
        // Not read for the case without a state, where the test checks just that none appears.
        EStructureState entered;
    };
    const Case cases[] = {
        {"no state", std::nullopt, false, EStructureState::None},
        {"signal active", 1.0, true, EStructureState::Idle},
        {"signal in progress", 0.5, true, EStructureState::PickUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity& agent = Agent();
        Carry(agent, EContainerType::Backpack, "Tool.Pickaxe", 5.0f);
        Resource ore = Structure("Ore.Iron", 1);
        if (c.hasState) ore.structure.AddStructureState(EStructureState::Idle);
        if (c.signal) ore.structure.AddSignal(*c.signal);
        CommandEntity& command = GatherCommand(ore.action);

        gathering.Enter(agent, command);
        EXPECT_EQ(ore.structure.hasStructureState(), c.hasState);
        if (c.hasState) {
            EXPECT_EQ(ore.structure.structureState().State, c.entered);
        }
        // Leaving without success puts the state back to Idle. With the active signal it was Idle
        // all along, so entry is what tells those two cases apart.
        gathering.Exit(agent, command, false);
        EXPECT_EQ(ore.structure.hasStructureState(), c.hasState);
        if (c.hasState) {
            EXPECT_EQ(ore.structure.structureState().State, EStructureState::Idle);
        }
    }
}

TEST_F(GatheringListenerTest, AnEmptyResourceCompletesWithoutTakingOrCharging) {
    GameEntity& agent = Agent();
    Carry(agent, EContainerType::Backpack, "Tool.Pickaxe", 5.0f);
    Resource ore = Structure("Ore.Iron", 0);
    ore.action.AddDurabilityPrice(1.0f);
    CommandEntity& command = GatherCommand(ore.action);
    gathering.Enter(agent, command);
    // The total is 0, so a progress computed as a plain division would be 0 / 0. The signal is
    // required to be exactly 0.0.
    EXPECT_EQ(command.index().Value, 0);

    EXPECT_TRUE(Strike(agent, command));
    // An empty resource counts as finished and not as failed, so no message or failure status is
    // due.
    EXPECT_EQ(StatusOf(command), EStateStatus::Running);
    EXPECT_EQ(command.signal().Value, 0.0);
    EXPECT_TRUE(inventory.added.empty());
    EXPECT_TRUE(save.requests.empty());
}

// The weapon in hand stays as it is.
class NoSwitch final : public Ecs::Games::Weapons::IWeaponChangeHelper {
public:
    // The switches do nothing and the queries find no weapon, so the long work can be given the
    // helper it requires without the hand changing.
    void SwitchToAny(GameEntity&) override {}
    void SwitchToOther(GameEntity&, Ecs::Shared::EWeaponType) override {}
    bool Has(const GameEntity&, Ecs::Shared::EWeaponType) override { return false; }
    ItemId GetNextWeaponItem(const GameEntity&) override { return ItemId("None"); }
    ItemId GetWeaponItem(const GameEntity&, Ecs::Shared::EWeaponType) override { return ItemId("None"); }
};

// The same listener run by the real machine: the first frame enters the work, each later frame
// handles one strike, and the frame of the last strike also completes the command after it.
TEST_F(GatheringListenerTest, TheLongWorkOfABatchMinesTheResourceStrikeByStrikeAndTheEndMarksItUsed) {
    Ecs::Clock clock{time};
    Ecs::Humans::DefaultPause pause{clock, actions};
    NoSwitch weapons;
    Ecs::Games::Agents::GoToPointSettings settings;
    AnimationLongHumanState longWork{actions, pause, weapons, settings, time};
    // The machine gets the addresses of its states, so they are declared before it and outlive it.
    Ecs::Humans::HumanFsm machine({commands, actions}, {&longWork, &gatherEnd});
    Ecs::Humans::HumanFsmExecuteSystem run({game, machine});

    GameEntity& agent = Agent();
    Carry(agent, EContainerType::MeleeWeapon, "Tool.Pickaxe", 5.0f);
    Resource ore = Structure("Ore.Iron", 3);
    ore.structure.AddStructureState(EStructureState::Idle);
    // Two commands in order: the long work, then the end that marks the resource.
    auto batch = Batch(agent, {EHumanState::LongAnimation, EHumanState::GatherEnd}, ore.action);
    CommandEntity& work = *batch[0];
    work.AddParentInteractAction(Plan::EActionType::MiningOreVein);
    // The test does not advance the time, so the work has to end through its strikes and not by
    // these 30 seconds running out.
    work.AddDuration(30.0f);
    // The listener is the scene's one object; the command only points at it.
    work.AddAnimationListener(std::shared_ptr<Ecs::Humans::IAnimationStateListener>(
        std::shared_ptr<Ecs::Humans::IAnimationStateListener>{}, &gathering));

    run.Execute();
    EXPECT_TRUE(agent.isBlockCrouch());
    EXPECT_EQ(ore.structure.structureState().State, EStructureState::PickUp);
    for (int strike = 0; strike < 3; ++strike) {
        SCOPED_TRACE(strike);
        // Checked before each strike, the third included: the second command must not start while
        // items remain.
        EXPECT_EQ(StatusOf(*batch[1]), EStateStatus::Idle);
        agent.isGatherHit(true);
        run.Execute();
    }

    EXPECT_EQ(inventory.added["Ore.Iron"], 3);
    EXPECT_TRUE(FirstCell(ore.container).IsEmpty());
    EXPECT_EQ(StatusOf(work), EStateStatus::Success);
    // No further Execute was needed: the end command ran in the same frame as the third strike.
    EXPECT_EQ(StatusOf(*batch[1]), EStateStatus::Success);
    // PickUpEnd shows that the machine passed success to the listener's Exit, since failure would
    // have left Idle.
    EXPECT_EQ(ore.structure.structureState().State, EStructureState::PickUpEnd);
    EXPECT_TRUE(HasOperate(ore.structure, Ecs::Structures::EStructureOperate::Used));
    EXPECT_TRUE(ore.structure.signal().IsActive());
    EXPECT_FALSE(agent.isBlockCrouch());
    EXPECT_FALSE(agent.hasPause());
    // One save per strike, with none added by entering or ending.
    EXPECT_EQ(save.requests.size(), 3u);
}

} // namespace
} // namespace PickUpTests
