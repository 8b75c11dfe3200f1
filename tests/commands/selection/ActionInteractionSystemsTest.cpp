// From reach and taps to requests: creature actions hidden out of reach, a tap on an icon or the
// HUD's button becoming one interaction request in its frame, and taps that make nothing.

#include "SelectionWorld.h"

#include "commands/selection/ActionInteractionSystems.h"
#include "platform/core/LogSink.h"
#include "world/structures/keys/EOwnerType.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace SelectionTest {
namespace {

using Ecs::Structures::ActionIconInteractedActionsSystem;
using Ecs::Structures::ActionInteractedSystem;
using Ecs::Structures::EOwnerType;
using Ecs::Structures::GameActionInRadiusSystem;
using Plan::EActionType;

// Runs creature reach and taps through the real systems on a small world, then reads back
// visibility bits and interaction requests. In the reach tests a creature's flag change sets or
// clears bit 2 on the actions that target it. In the tap tests a tap is either a mark on the
// action or the id of the acting creature, and one frame of two systems turns it into a command.
// Commands stay in their context between frames, so a test can count requests over several frames.
class CreatureReach : public SelectionWorld {
protected:
    CreatureReach() {
        creature.AddActionRadius(2.0f);
        creature.isInActionRadius(true);
    }

    // Ties an action to its target by id and places it at the target's position. The starting mask
    // goes in before any system runs, so a test can tell bits that were already there from the one
    // the reach system sets.
    ActionsEntity& ActionOf(const GameEntity& target, EOwnerType owner, std::int32_t hiddenBy = 0) {
        ActionsEntity& action = Offered(target.position().Vector, EActionType::SearchShelf, hiddenBy);
        action.AddActionTarget(target.id().Value);
        action.AddOwnerType(owner);
        return action;
    }

    // A plain integer lets a test compare combined masks such as 4 | 2 = 6.
    static std::int32_t Bits(const ActionsEntity& action) {
        return static_cast<std::int32_t>(action.actionVisibility().Type);
    }

    // Members are built in declaration order: the system exists before the creature does, and the
    // constructor body then adds the radius and the flag. The system is therefore already in place
    // for the flag's first add.
    GameActionInRadiusSystem reach{{actions}, game};
    GameEntity& creature = Agent({4.0f, 0.0f, 0.0f});
};

// Bit 2 must be set and cleared on its own: the first mask goes 0, 2, 0 while the second goes 4,
// 6, 4. Writing the whole mask instead of one bit would fail on the second action.
TEST_F(CreatureReach, TheCreaturesOwnActionsAreHiddenOutOfReachAndShownBack) {
    ActionsEntity& talk = ActionOf(creature, EOwnerType::Game);
    ActionsEntity& roomTalk = ActionOf(creature, EOwnerType::Game, 4);
    reach.Execute(); // the flag's first add: in reach, nothing to hide
    ASSERT_EQ(Bits(talk), 0);

    creature.isInActionRadius(false);
    reach.Execute();
    EXPECT_EQ(Bits(talk), 2);
    EXPECT_EQ(Bits(roomTalk), 4 | 2) << "the other bits stay";

    creature.isInActionRadius(true);
    reach.Execute();
    EXPECT_EQ(Bits(talk), 0);
    EXPECT_EQ(Bits(roomTalk), 4);
}

// Each action breaks one condition: the first targets the creature that leaves but has another
// owner kind, the second has the right owner kind but targets a creature whose flag never changes.
TEST_F(CreatureReach, ActionsOfOtherOwnersAndOtherCreaturesAreUntouched) {
    ActionsEntity& structure = ActionOf(creature, EOwnerType::Structure);
    GameEntity& other = Agent({8.0f, 0.0f, 0.0f});
    ActionsEntity& otherTalk = ActionOf(other, EOwnerType::Game);
    reach.Execute();

    creature.isInActionRadius(false);
    reach.Execute();
    EXPECT_EQ(Bits(structure), 0);
    EXPECT_EQ(Bits(otherTalk), 0);
}

// The flag goes from true to false just as in the hiding test; the missing radius is the only
// reason the mask stays 0.
TEST_F(CreatureReach, ACreatureWithoutAnActionRadiusIsLeftAlone) {
    GameEntity& dog = Agent({8.0f, 0.0f, 0.0f});
    ActionsEntity& pet = ActionOf(dog, EOwnerType::Game);
    dog.isInActionRadius(true);
    reach.Execute();
    dog.isInActionRadius(false);
    reach.Execute();
    EXPECT_EQ(Bits(pet), 0);
}

// The two systems in their binding order, run as one frame.
class Taps : public SelectionWorld {
protected:
    // The order matters: the first system names the player for a tapped icon, and the second makes
    // the request from that name. Swapped, a tap would not yet have its request after one frame.
    void Frame() {
        taps.Execute();
        interacted.Execute();
    }

    // Scans the whole context, so the result covers every frame so far. The pointers are borrowed
    // from the context.
    std::vector<CommandEntity*> Requests() {
        std::vector<CommandEntity*> found;
        for (CommandEntity* command : commands) {
            if (command->hasInteractAction()) found.push_back(command);
        }
        return found;
    }

    ActionIconInteractedActionsSystem taps{{game}, actions};
    ActionInteractedSystem interacted{{commands}, actions};
};

TEST_F(Taps, ATapOnAnOfferedActionIsARequestOfThePlayerInTheSameFrame) {
    const GameEntity& player = Player();
    ActionsEntity& shelf = Offered({0.0f, 0.0f, 1.0f}, EActionType::SearchShelf);
    shelf.isInteracted(true);
    Frame();

    const std::vector<CommandEntity*> requests = Requests();
    // An assert, because the next line indexes the first element.
    ASSERT_EQ(requests.size(), 1u);
    const CommandEntity& request = *requests[0];
    EXPECT_TRUE(request.hasId());
    EXPECT_EQ(request.owner().Id, player.id().Value);
    EXPECT_EQ(request.target().Id, shelf.id().Value);
    EXPECT_EQ(request.interactAction().Type, EActionType::SearchShelf);
    // Both marks must be gone after the frame, or the same tap could be answered again in the next
    // one.
    EXPECT_FALSE(shelf.isInteracted());
    EXPECT_FALSE(shelf.hasInteractedBy());
}

// One row per reason to drop a tap. The name becomes part of the test's name, so it must be unique
// and hold only letters, digits or underscores.
struct DroppedTap {
    std::string name;
    std::int32_t hiddenBy;
    bool player;

    friend void PrintTo(const DroppedTap& c, std::ostream* os) { *os << c.name; }
};

class DroppedTaps : public Taps, public ::testing::WithParamInterface<DroppedTap> {};

// A dropped tap is still used up: the marks are cleared even though no request comes of it.
TEST_P(DroppedTaps, MakeNoRequestAndClearTheTap) {
    if (GetParam().player) Player();
    ActionsEntity& shelf = Offered({0.0f, 0.0f, 1.0f}, EActionType::SearchShelf, GetParam().hiddenBy);
    shelf.isInteracted(true);
    Frame();
    EXPECT_TRUE(Requests().empty());
    EXPECT_FALSE(shelf.isInteracted());
    EXPECT_FALSE(shelf.hasInteractedBy());
}

// Each bit is tried alone, then two together (2 | 8 = 10), since any set bit must block the tap.
// The last row has mask 0, which leaves the missing player as the only cause.
INSTANTIATE_TEST_SUITE_P(Selection, DroppedTaps,
                         ::testing::Values(DroppedTap{"HiddenByPointOfView", 1, true},
                                           DroppedTap{"HiddenByRadius", 2, true}, DroppedTap{"HiddenByRoom", 4, true},
                                           DroppedTap{"HiddenByInactive", 8, true},
                                           DroppedTap{"HiddenByTwoBits", 2 | 8, true},
                                           DroppedTap{"WithoutAPlayer", 0, false}),
                         [](const auto& param) { return param.param.name; });

// No player exists here, so the owner can only come from the id given on the action.
TEST_F(Taps, TheHudButtonNamesTheCreatureDirectlyAndEachTapIsOneRequest) {
    const GameEntity& companion = Agent();
    ActionsEntity& door = Offered({0.0f, 0.0f, 1.0f}, EActionType::Doorway);
    door.ReplaceInteractedBy(companion.id().Value);
    Frame();
    door.ReplaceInteractedBy(companion.id().Value);
    Frame();
    // A third frame without a new tap: the count must stay at two.
    Frame();

    const std::vector<CommandEntity*> requests = Requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const CommandEntity* request : requests) {
        EXPECT_EQ(request->owner().Id, companion.id().Value);
        EXPECT_EQ(request->interactAction().Type, EActionType::Doorway);
    }
    EXPECT_NE(requests[0]->id().Value, requests[1]->id().Value);
}

// Naming the creature directly leaves the missing verb as the thing under test. The mark is
// cleared on this path too, so one tap gives one error.
TEST_F(Taps, AnActionWithoutAVerbIsLoggedAndMakesNoRequest) {
    const GameEntity& player = Player();
    ActionsEntity& odd = Action({0.0f, 0.0f, 1.0f}, 0.0f);
    odd.isActive(true);
    // Must be alive before the frame runs, or the error would not be captured.
    Platform::LogCapture log;
    odd.ReplaceInteractedBy(player.id().Value);
    Frame();
    EXPECT_TRUE(Requests().empty());
    EXPECT_FALSE(odd.hasInteractedBy());
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_THAT(log.Lines()[0].text, ::testing::HasSubstr("ActionInteractedSystem"));
}

} // namespace
} // namespace SelectionTest
