// Picking up a structure's contents in the real state machine: the room check, the hand-over, the
// count, the clearing, marking the structure used and the logs.
#include "commands/states/pickup/PickUpWorld.h"

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "platform/core/LogSink.h"
#include "platform/engine/SceneObject.h"
#include "support/economy/LootboxSlots.h"
#include "support/physics/PhysicsWorlds.h"
#include "world/structures/containers/Shelves.h"

#include <gtest/gtest.h>

namespace PickUpTests {
namespace {

using Ecs::DeferredMessage::EDeferredMessageType;
using Ecs::Structures::EStructureOperate;

// A loot view that counts how often it was picked up.
class LootView final : public Platform::Engine::ABehaviour, public Ecs::Structures::IPickUpBehaviour {
public:
    void OnPickUp() override { ++pickedUp; }
    int pickedUp = 0;
};

// GoogleTest builds this fixture anew for each test, so recorded calls, counters and messages
// start empty. They pile up only inside a test, which is why the tests that loop over cases reset
// what they compare per round.
struct PickUpStatesTest : PickUpWorld {
    // The batch the pick-up planners make around the animation, with the room check's Index.
    std::vector<CommandEntity*> PickUpBatch(const GameEntity& agent, const ActionsEntity& action,
                                            std::int32_t index = -1) {
        // The order matters to the tests: they reach a state's command by its position, 0 for the
        // room check and 1 for the hand-over.
        auto batch = Batch(agent,
                           {EHumanState::CheckInventorySpace, EHumanState::PickUp, EHumanState::StatisticsPickup,
                            EHumanState::ClearContainer},
                           action);
        // Just the first command gets the Index. With the default of -1 the room check falls back
        // to the whole cell's quantity.
        batch[0]->AddIndex(index);
        return batch;
    }

    std::vector<std::string> Events() const { return provider.calls; }
};

TEST_F(PickUpStatesTest, EachStateAnswersForItsKey) {
    // The two lootbox states are not members of PickUpWorld and its machine is not given them, so
    // they are built here from their own parts, merely to be asked for their Id.
    Support::Economy::LootboxSlotParts slots;
    Ecs::Lootbox::LootboxFactory lootboxes{slots.Needs()};
    ::Shared::SharedContextProvider shared{contexts.shared()};
    Ui::HelpMessage::Systems::HelpMessageHelper help{shared, messages};
    LootboxCheckHumanState check{lootboxes, analytics, structures};
    LootboxPickupHumanState chest{actions, structures, messages, lootboxes, help};
    const std::pair<Ecs::Humans::IHumanState*, int> keys[] = {{&pickUp, 5},      {&clear, 6},     {&checkSpace, 33},
                                                              {&statistics, 39}, {&chest, 41},    {&gatherEnd, 45},
                                                              {&check, 46},      {&botPickUp, 72}};
    // The numbers are spelled out rather than taken from EHumanState, so renumbering an enumerator
    // fails here even if the state and the enum still agree.
    for (const auto& [state, key] : keys) EXPECT_EQ(static_cast<int>(state->Id()), key);
}

TEST_F(PickUpStatesTest, ACellOfFiveIsGivenCountedAndEmptied) {
    GameEntity& agent = Agent();
    Resource crate = Structure("Wood", 5, Plan::EActionType::SearchShelf);
    Support::Physics::TestWorld world;
    Platform::Engine::SceneObject& object = world.Object("Crate");
    LootView& view = object.AddBehaviour<LootView>();
    Platform::Physics::BoxCollider& collider = object.AddBehaviour<Platform::Physics::BoxCollider>(
        world.Physics(), Platform::Vector3{}, Platform::Vector3{1.0f, 1.0f, 1.0f});
    // The structure is handed a reference to the view and not to the collider. That the collider
    // ends up disabled therefore shows the pick-up acting on the scene object behind the view,
    // beyond calling OnPickUp.
    crate.structure.AddBehaviour(Ecs::Games::SceneBehaviourRef(object.GetBehaviourRefTo(view)));
    auto batch = PickUpBatch(agent, crate.action);

    // One frame carries the batch through its four states. The statuses can still be read
    // afterwards because finished commands are cleared at the start of the next Frame, not at the
    // end of this one.
    Frame();

    for (const CommandEntity* command : batch) EXPECT_EQ(StatusOf(*command), EStateStatus::Success);
    // One question for 5: the Index is -1, so the amount comes from the stack in the cell.
    EXPECT_EQ(inventory.asked, std::vector<std::int32_t>{5});
    EXPECT_EQ(give.calls, (std::vector<Give::Call>{{agent.id().Value, "Wood", 5}}));
    EXPECT_EQ(counters.Total("Loot.Wood.PickUp"), 5.0);
    EXPECT_TRUE(FirstCell(crate.container).IsEmpty());
    EXPECT_TRUE(crate.container.isChanged());
    EXPECT_TRUE(HasOperate(crate.structure, EStructureOperate::Used));
    EXPECT_TRUE(crate.structure.signal().IsActive());
    EXPECT_EQ(view.pickedUp, 1);
    EXPECT_FALSE(collider.enabled());
    // Without the Log flag nobody says what was taken.
    EXPECT_TRUE(Looted(agent).empty());
    EXPECT_TRUE(Said(agent).empty());
}

// With a stack of 5, Index -1 and 0 both ask for 5, while 1 asks for 1 and 3 asks for 3. Zero sits
// on the whole-cell side of the boundary.
TEST_F(PickUpStatesTest, TheRoomCheckAsksForTheIndexWhenItIsOneOrMoreElseTheWholeCell) {
    struct Case {
        std::int32_t index;
        std::int32_t asked;
    };
    for (const Case c : {Case{-1, 5}, Case{0, 5}, Case{1, 1}, Case{3, 3}}) {
        SCOPED_TRACE(c.index);
        // The inventory is shared by the four rounds; without this the second round would compare
        // against {5, 5}.
        inventory.asked.clear();
        GameEntity& agent = Agent();
        Resource crate = Structure("Wood", 5);
        auto batch = Batch(agent, {EHumanState::CheckInventorySpace}, crate.action);
        batch[0]->AddIndex(c.index);
        Frame();
        EXPECT_EQ(inventory.asked, std::vector<std::int32_t>{c.asked});
        EXPECT_EQ(StatusOf(*batch[0]), EStateStatus::Success);
    }
}

TEST_F(PickUpStatesTest, TheRoomCheckPassesAnEmptyContainerAndFailsAMissingCell) {
    GameEntity& agent = Agent();
    Resource none = Structure("Wood", 0);
    // Here the cell list itself is empty, which counts as nothing to make room for.
    none.container.ReplaceCells(std::make_shared<std::vector<Zelk::Storekeeper::CellPtr>>());
    Resource missing = Structure("Wood", 0);
    // Here the list has one slot holding a null cell, so there is a place to look but no cell in
    // it, and the check fails.
    missing.container.ReplaceCells(std::make_shared<std::vector<Zelk::Storekeeper::CellPtr>>(1, nullptr));

    auto passed = Batch(agent, {EHumanState::CheckInventorySpace}, none.action);
    Frame();
    // Read before the next Frame, whose first step clears the commands finished in this one.
    EXPECT_EQ(StatusOf(*passed[0]), EStateStatus::Success);
    auto failed = Batch(agent, {EHumanState::CheckInventorySpace}, missing.action);
    Frame();
    EXPECT_EQ(StatusOf(*failed[0]), EStateStatus::Failure);

    // Neither case gets as far as asking the inventory, so the failure also comes without a
    // full-inventory message.
    EXPECT_TRUE(inventory.asked.empty());
    EXPECT_TRUE(Said(agent).empty());
}

TEST_F(PickUpStatesTest, APickUpCarriedByThePetIsLoggedForThePetAndChargedToThePlayer) {
    GameEntity& player = Agent();
    GameEntity& pet = Agent();
    // The fake hands this id back through TryGive's out parameter, as if the pet had taken the
    // stack that was offered to the player.
    give.carrier = pet.id().Value;
    Resource crate = Structure("Wood", 5);
    crate.action.isLog(true);
    // A second kind in the container, listed too.
    ItemsEntity& nails = *items.CreateEntity();
    nails.AddItemId(ItemId("Nails"));
    nails.AddQuantity(2);
    nails.AddContainerId(crate.container.container().Id);
    PickUpBatch(player, crate.action);

    Frame();

    const auto looted = Looted(pet);
    // ASSERT stops the test here if a line is missing, since the checks below index into the list.
    ASSERT_EQ(looted.size(), 2u);
    EXPECT_EQ(looted[0].LocalizedValue, "Wood.Name +5");
    EXPECT_EQ(looted[0].Item, ItemId("Wood"));
    EXPECT_EQ(looted[1].LocalizedValue, "Nails.Name +2");
    EXPECT_EQ(looted[1].Item, ItemId("Nails"));
    for (const auto& line : looted) {
        EXPECT_EQ(line.Type, Ecs::Games::EMessageType::FreeLoot);
        EXPECT_EQ(line.Target, pet.id().Value);
    }
    EXPECT_TRUE(Looted(player).empty());
    // The crate's action costs and gives nothing: the player's speech is replaced but says nothing.
    ASSERT_TRUE(player.hasSpeak());
    EXPECT_TRUE(player.speak().Messages.empty());
}

TEST_F(PickUpStatesTest, WhatCannotBeGivenStaysAndNothingAfterCountsOrClearsIt) {
    // The room stays at 1000, so the check before the pick-up passes and the refusal comes from
    // the give strategy itself.
    give.gives = false;
    GameEntity& agent = Agent();
    Resource crate = Structure("Wood", 5);
    auto batch = PickUpBatch(agent, crate.action);

    Frame();

    EXPECT_EQ(StatusOf(*batch[1]), EStateStatus::Failure);
    // One call proves that the pick-up was tried and refused, not skipped by the room check.
    EXPECT_EQ(give.calls.size(), 1u);
    EXPECT_EQ(FirstCell(crate.container).Quantity(), 5);
    EXPECT_FALSE(crate.container.isChanged());
    EXPECT_EQ(counters.Total("Loot.Wood.PickUp"), 0.0);
    EXPECT_FALSE(HasOperate(crate.structure, EStructureOperate::Used));
    const auto said = Said(agent);
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said[0].Value, "Message.FullInventory");
}

TEST_F(PickUpStatesTest, AFullInventoryFailsTheBatchBeforeThePickUpAndTellsThePlayerWhy) {
    // The first three flags set up a round, the last two say what it must leave behind. In these
    // rows the player gets either the spoken message or the craft offer, not both.
    struct Case {
        const char* name;
        bool interaction;
        bool carriesTool;
        bool anyTool;
        bool speech;
        bool offer;
    };
    const Case cases[] = {
        {"no interaction", false, false, true, true, false},
        {"the tool is carried", true, true, true, true, false},
        {"the tool is lacking", true, false, true, false, true},
        {"no tool fits", true, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With no room even the single item asked for through Index 1 is refused, as 1 <= 0 is
        // false.
        inventory.room = 0;
        tools.tools = c.anyTool ? std::vector<ItemId>{ItemId("Tool.Axe")} : std::vector<ItemId>{};
        // Offers are entities in the shared context and outlive a round, so the third row's offer
        // would otherwise be counted in the fourth.
        for (DeferredMessageEntity* message : MessagesOf(EDeferredMessageType::OpenNeedCraftItem)) message->Destroy();
        give.calls.clear();
        // Created inside the loop so that each round counts its own errors; one is expected only
        // when there is an interaction and the tool list is empty.
        Platform::LogCapture capture;
        GameEntity& agent = Agent();
        if (c.carriesTool) Carry(agent, EContainerType::Backpack, "Tool.Axe", 5.0f);
        Resource tree = Structure("Wood", 5, Plan::EActionType::FellingTrees);
        auto batch = PickUpBatch(agent, tree.action, 1);
        // Without a parent action the command names no interaction, and the first row expects the
        // plain message although a fitting tool exists and is not carried.
        if (c.interaction) batch[0]->AddParentInteractAction(Plan::EActionType::FellingTrees);

        Frame();

        EXPECT_EQ(StatusOf(*batch[0]), EStateStatus::Failure);
        EXPECT_TRUE(give.calls.empty());
        EXPECT_EQ(FirstCell(tree.container).Quantity(), 5);
        const auto said = Said(agent);
        EXPECT_EQ(said.size(), c.speech ? 1u : 0u);
        // EXPECT lets the test go on after a wrong size, so the emptiness test keeps said[0] from
        // being read out of bounds.
        if (c.speech && !said.empty()) {
            EXPECT_EQ(said[0].Value, "Message.FullInventory");
            EXPECT_EQ(said[0].Duration, 6.0f);
        }
        const auto offers = MessagesOf(EDeferredMessageType::OpenNeedCraftItem);
        ASSERT_EQ(offers.size(), c.offer ? 1u : 0u);
        if (c.offer) {
            EXPECT_EQ(offers[0]->openNeedCraftItemData().Value->ItemId, ItemId("Tool.Axe"));
            EXPECT_EQ(offers[0]->openNeedCraftItemData().Value->Count, 1);
        }
        EXPECT_EQ(capture.Count(Platform::ELogLevel::Error), c.interaction && !c.anyTool ? 1u : 0u);
    }
    // The counters are not reset between rounds: four failed checks, one increase each.
    EXPECT_EQ(counters.GetEntry("Player.NotEnoughSpace").Count, 4);
}

TEST_F(PickUpStatesTest, AFullInventoryIsCountedAndReportedWithTheBackpackAndTheStructure) {
    inventory.room = 0;
    GameEntity& agent = Agent();
    StorekeeperEntity& spine = Container(agent.id().Value, EContainerType::Spine);
    Resource first = Structure("Wood", 5);
    first.structure.AddStructure(Ecs::Structures::EStructureType::Container);
    PickUpBatch(agent, first.action);
    Frame();
    // Put on the spine between the two rounds, so the first report reads Empty and the second
    // names the backpack.
    Put(spine, "Backpack.Large", 1);
    Resource second = Structure("Wood", 5);
    second.structure.AddStructure(Ecs::Structures::EStructureType::Item);
    PickUpBatch(agent, second.action);
    Frame();

    EXPECT_EQ(counters.Total("Player.NotEnoughSpace"), 2.0);
    // Each failure sends three events in this order. Full carries the running total, 1 and then 2,
    // and Reason is the structure's type.
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            R"(Log(Progress, {"NoSpace": {"Full": "1"}}))",
                            R"(Log(Progress, {"NoSpace": {"Backpack": "Empty"}}))",
                            R"(Log(Progress, {"NoSpace": {"Reason": "Container"}}))",
                            R"(Log(Progress, {"NoSpace": {"Full": "2"}}))",
                            R"(Log(Progress, {"NoSpace": {"Backpack": "Backpack.Large"}}))",
                            R"(Log(Progress, {"NoSpace": {"Reason": "Item"}}))",
                        }));
}

TEST_F(PickUpStatesTest, TheBotsPickUpAndTheGatheringsEndMarkTheStructureAndGiveNothing) {
    for (const EHumanState state : {EHumanState::BotPickUp, EHumanState::GatherEnd}) {
        SCOPED_TRACE(Ecs::Humans::Enums::ToString(state));
        // A new agent and structure per round, so the marks left by the first state cannot satisfy
        // the checks on the second.
        GameEntity& agent = Agent();
        Resource ore = Structure("Ore.Iron", 2);
        auto batch = Batch(agent, {state}, ore.action);
        Frame();
        EXPECT_EQ(StatusOf(*batch[0]), EStateStatus::Success);
        EXPECT_TRUE(HasOperate(ore.structure, EStructureOperate::Used));
        EXPECT_TRUE(ore.structure.signal().IsActive());
        // Success does not mean emptied here: the structure is marked used while its stack of 2
        // stays in the cell.
        EXPECT_EQ(FirstCell(ore.container).Quantity(), 2);
    }
    EXPECT_TRUE(give.calls.empty());
}

TEST_F(PickUpStatesTest, AFailedOrSupersededCommandGivesCountsClearsAndMarksNothing) {
    GameEntity& agent = Agent();
    Resource crate = Structure("Wood", 2);
    crate.action.isLog(true);
    // No room and the Log flag make a slip visible: a state that acted despite the failed status
    // could leave a message, a loot line or a counter behind.
    inventory.room = 0;
    CommandEntity& command = GatherCommand(crate.action);
    command.AddIndex(-1);
    // GatherCommand starts the command as Running, so the status has to be replaced before the
    // exits run.
    command.ReplaceStateStatus(EStateStatus::Failure);
    Ecs::Humans::IHumanState* const states[] = {&checkSpace, &pickUp, &statistics, &clear, &botPickUp, &gatherEnd};
    // Exit is called directly, without the machine, so each state has to look at the command's
    // status itself.
    for (Ecs::Humans::IHumanState* state : states) state->Exit(agent, command);

    EXPECT_TRUE(inventory.asked.empty());
    EXPECT_TRUE(give.calls.empty());
    EXPECT_TRUE(counters.entries.empty());
    EXPECT_EQ(FirstCell(crate.container).Quantity(), 2);
    EXPECT_FALSE(crate.container.isChanged());
    // Stricter than checking the Used bit: the component must not have been added at all.
    EXPECT_FALSE(crate.structure.hasOperate());
    EXPECT_FALSE(crate.structure.hasSignal());
    EXPECT_TRUE(Looted(agent).empty());
    EXPECT_TRUE(Said(agent).empty());
}

} // namespace
} // namespace PickUpTests
