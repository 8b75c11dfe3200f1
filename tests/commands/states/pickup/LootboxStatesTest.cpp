// Taking a lootbox chest home: the refusals without a free slot, the drone call, one drone at a
// time, and the first burglar help message that holds the drone back until it closes.
#include "commands/states/pickup/PickUpWorld.h"

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "support/economy/LootboxSlots.h"

#include <gtest/gtest.h>

namespace PickUpTests {
namespace {

using Ecs::DeferredMessage::EDeferredMessageType;
using Ecs::Structures::EStructureOperate;

// A factory over no slots at all: none is ever free.
struct NoSlots : Support::Economy::LootboxSlotParts, Ecs::Lootbox::LootboxFactory {
    // The slot parts are the first base and so are built before the factory, whose constructor
    // takes what Needs() hands over.
    NoSlots() : Ecs::Lootbox::LootboxFactory(Needs()) {}
};

class FreeSlots final : public NoSlots {
public:
    // Only the question about a free slot is overridden. The rest still behaves as a factory
    // without slots, which is enough as long as the states ask nothing more.
    bool HasEmptyLootbox() const override { return free; }
    bool free = true;
};

// Queues the help message the first time, as the guidance screens do, and keeps it.
class FirstTimeHelp final : public Ui::HelpMessage::Systems::HelpMessageHelper {
public:
    explicit FirstTimeHelp(DeferredMessageContext& messages) : _messages(messages) {}
    // Returns the queued message so that the caller can attach a callback to it, or null when
    // there is nothing to wait for: the help was shown before, or the queue did not take it.
    DeferredMessageEntity* ShowOnce(Ecs::Shared::EHelpMessageType type) override {
        // Recorded before the early return, so repeated questions are kept as well as the first.
        asked.push_back(type);
        if (shown) return nullptr;
        shown = true;
        DeferredMessageEntity* message = nullptr;
        // The new message comes back through the third argument, which is why it is declared as
        // null beforehand.
        if (!Ecs::DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(_messages, EDeferredMessageType::Help,
                                                                               message, true)) {
            return nullptr;
        }
        return message;
    }
    bool shown = false;
    std::vector<Ecs::Shared::EHelpMessageType> asked;

private:
    DeferredMessageContext& _messages;
};

struct LootboxStatesTest : PickUpWorld {
    // The burglar's help was shown on an earlier chest.
    LootboxStatesTest() {
        // With Burglar already in this list, the real helper made below finds the message shown
        // and does not hold the drone back.
        contexts.shared().SetShownHelpMessages(
            std::vector<Ecs::Shared::EHelpMessageType>{Ecs::Shared::EHelpMessageType::Burglar});
    }

    NoSlots noSlots;
    ::Shared::SharedContextProvider sharedProvider{contexts.shared()};
    // Uses sharedProvider, so it has to be declared after it.
    Ui::HelpMessage::Systems::HelpMessageHelper shownBefore{sharedProvider, messages};
    FreeSlots slots;
    FirstTimeHelp firstTime{messages};

    // A chest of that grade and its action.
    Resource Chest(Zelk::Storekeeper::EGrade grade = Zelk::Storekeeper::EGrade::Rare) {
        Resource chest = Structure("Lootbox", 0, Plan::EActionType::LootboxPickup);
        // The grade is what the check reports when it refuses a chest.
        chest.structure.AddGrade(grade);
        return chest;
    }

    // The two states find the chest differently: the check is given the chest's own id, the
    // pick-up the id of its action, from which it must reach the chest.
    CommandEntity& Command(const Resource& chest, bool targetIsTheChest) {
        CommandEntity& command = *commands.CreateEntity();
        command.AddId(Gaming::InstanceIdGenerator::GetNext());
        command.AddTarget(targetIsTheChest ? chest.structure.id().Value : chest.action.id().Value);
        // Starts as Running, so a state that accepts the chest leaves it so and a refusal shows as
        // Failure.
        command.AddStateStatus(EStateStatus::Running);
        return command;
    }

    void ExpectRefusal(const GameEntity& agent) {
        const auto said = Said(agent);
        // A failed assertion here leaves this helper and not the calling test, but it keeps
        // said[0] from being read when the list is empty.
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0].Value, "Burglar.Message.NoEnoughSpace");
        EXPECT_EQ(said[0].Type, Ecs::Games::EMessageType::Error);
        EXPECT_EQ(said[0].Duration, 2.0f);
    }
};

TEST_F(LootboxStatesTest, WithoutAFreeSlotTheCheckRefusesTheChestAndNamesItsGrade) {
    // The stored scene name becomes part of the event, so City gives SceneCity in the logged call.
    analytics.StoreValue("SceneName", "City");
    LootboxCheckHumanState check{noSlots, analytics, structures};
    GameEntity& agent = Agent();
    // Epic instead of the default Rare, so the logged grade must come from this chest.
    Resource chest = Chest(Zelk::Storekeeper::EGrade::Epic);
    CommandEntity& command = Command(chest, true);

    check.Enter(agent, command);

    EXPECT_EQ(StatusOf(command), EStateStatus::Failure);
    ExpectRefusal(agent);
    EXPECT_EQ(provider.calls, std::vector<std::string>{R"(Log(SceneCity, {"Chests": {"NoSlot": "Epic"}}))"});
}

TEST_F(LootboxStatesTest, WithAFreeSlotTheCheckPassesSilently) {
    LootboxCheckHumanState check{slots, analytics, structures};
    GameEntity& agent = Agent();
    CommandEntity& command = Command(Chest(), true);
    check.Enter(agent, command);
    // Passing changes nothing: the status is the one the command was made with.
    EXPECT_EQ(StatusOf(command), EStateStatus::Running);
    EXPECT_TRUE(Said(agent).empty());
    EXPECT_TRUE(provider.calls.empty());
}

TEST_F(LootboxStatesTest, WithoutAFreeSlotThePickUpSignalsTheChestAndRefusesIt) {
    LootboxPickupHumanState pickUpChest{actions, structures, messages, noSlots, shownBefore};
    GameEntity& agent = Agent();
    Resource chest = Chest();
    CommandEntity& command = Command(chest, false);

    pickUpChest.Enter(agent, command);

    EXPECT_EQ(StatusOf(command), EStateStatus::Failure);
    // The chest is signalled even though it is refused. It gets no operate mark, so it is neither
    // locked nor used and can be tried again.
    EXPECT_TRUE(chest.structure.signal().IsActive());
    EXPECT_FALSE(chest.structure.hasOperate());
    ExpectRefusal(agent);
    EXPECT_TRUE(MessagesOf(EDeferredMessageType::Drone).empty());
}

TEST_F(LootboxStatesTest, ThePickUpLocksTheChestAndCallsOneDroneAtATime) {
    LootboxPickupHumanState pickUpChest{actions, structures, messages, slots, shownBefore};
    GameEntity& agent = Agent();
    Resource first = Chest();
    Resource second = Chest();
    CommandEntity& firstCommand = Command(first, false);
    CommandEntity& secondCommand = Command(second, false);

    pickUpChest.Enter(agent, firstCommand);
    // The drone for the first chest is still queued, so this call finds one and adds no other.
    pickUpChest.Enter(agent, secondCommand);

    for (const Resource* chest : {&first, &second}) {
        EXPECT_TRUE(chest->structure.signal().IsActive());
        EXPECT_TRUE(HasOperate(chest->structure, EStructureOperate::Locked));
        EXPECT_TRUE(HasOperate(chest->structure, EStructureOperate::Used));
    }
    // Not getting a drone of its own is no failure: the second chest is locked and used like the
    // first.
    EXPECT_EQ(StatusOf(secondCommand), EStateStatus::Running);
    const auto drones = MessagesOf(EDeferredMessageType::Drone);
    ASSERT_EQ(drones.size(), 1u);
    EXPECT_TRUE(drones[0]->isSingle());
    // The drone carries the chest as owner and the agent as target, and it stays with the first
    // chest.
    EXPECT_EQ(drones[0]->owner().Id, first.structure.id().Value);
    EXPECT_EQ(drones[0]->target().Id, agent.id().Value);
    EXPECT_TRUE(Said(agent).empty());
}

TEST_F(LootboxStatesTest, TheFirstBurglarHelpMessageHoldsTheDroneUntilThePlayerClosesIt) {
    LootboxPickupHumanState pickUpChest{actions, structures, messages, slots, firstTime};
    GameEntity& agent = Agent();
    Resource chest = Chest();

    pickUpChest.Enter(agent, Command(chest, false));

    EXPECT_EQ(firstTime.asked, std::vector<Ecs::Shared::EHelpMessageType>{Ecs::Shared::EHelpMessageType::Burglar});
    // The pick-up has finished its entry, yet the drone is missing: calling it has moved into the
    // help message's callback.
    EXPECT_TRUE(MessagesOf(EDeferredMessageType::Drone).empty());
    const auto help = MessagesOf(EDeferredMessageType::Help);
    ASSERT_EQ(help.size(), 1u);
    ASSERT_TRUE(help[0]->hasCallback());

    // The help-message panel runs the callback as the player closes the message.
    help[0]->callback().Value(help[0]);
    // The callback still knows the chest and the agent after Enter has returned, so the drone gets
    // the same owner and target as in a direct call.
    const auto drones = MessagesOf(EDeferredMessageType::Drone);
    ASSERT_EQ(drones.size(), 1u);
    EXPECT_EQ(drones[0]->owner().Id, chest.structure.id().Value);
    EXPECT_EQ(drones[0]->target().Id, agent.id().Value);

    // Shown once: the next chest calls the drone at once, which is still on its way.
    pickUpChest.Enter(agent, Command(Chest(), false));
    // The helper now returns null, so the pick-up goes straight to the drone call, and the one
    // already queued keeps the number at 1.
    EXPECT_EQ(MessagesOf(EDeferredMessageType::Drone).size(), 1u);
}

} // namespace
} // namespace PickUpTests
