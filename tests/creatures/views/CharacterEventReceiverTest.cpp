// The receiver of a character model's clip events: the feet and a landing are taken silently, a hit
// tells the PickUp listeners, and listening keeps its count and order.

#include "creatures/views/CharacterEventReceiverBehaviour.h"
#include "platform/core/LogSink.h"
#include "support/anim/AnimFakes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CharacterEventReceiverTest {

namespace {

namespace B = ::Behaviours;

// Played through the animation player, as the player's model plays its walk: no event of the
// model's clips is left without a receiver, so nothing is warned of.
TEST(CharacterEventReceiver, TheModelsClipEventsAreTakenWithoutAWarning) {
    Support::Anim::AnimWorld world;
    const auto clips = Support::Anim::ClipTableBuilder()
                           .Clip("Walk", 1.0f, true)
                           .Event(0.2f, "FootL")
                           .Event(0.4f, "FootR")
                           .Event(0.6f, "Land")
                           .Event(0.8f, "Hit")
                           .Build();
    Platform::Anim::AnimationPlayer& player = world.Player({}, false);
    auto& receiver = player.Owner().AddBehaviour<B::CharacterEventReceiverBehaviour>();
    int picked = 0;
    receiver.Listen(B::ECharacterAction::PickUp, [&picked] { ++picked; });
    const Platform::LogCapture log;
    player.Play(clips->Clip("Walk"));
    Support::Anim::Step(player, 0.1f, 20);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    EXPECT_EQ(picked, 2);
}

TEST(CharacterEventReceiver, AHitTellsThePickUpListenersInOrderAndOthersHearNothing) {
    Support::Anim::AnimWorld world;
    auto& receiver = world.Object().AddBehaviour<B::CharacterEventReceiverBehaviour>();
    std::vector<std::string> told;
    const auto first = receiver.Listen(B::ECharacterAction::PickUp, [&told] { told.push_back("first"); });
    receiver.Listen(B::ECharacterAction::PickUp, [&told] { told.push_back("second"); });
    receiver.Listen(B::ECharacterAction::MeleeAttack, [&told] { told.push_back("melee"); });
    EXPECT_TRUE(receiver.OnAnimationEvent("Hit", ""));
    EXPECT_EQ(told, (std::vector<std::string>{"first", "second"}));

    told.clear();
    receiver.Unlisten(B::ECharacterAction::PickUp, first);
    // Taking back a token twice, or from an action never listened to, changes nothing.
    receiver.Unlisten(B::ECharacterAction::PickUp, first);
    receiver.Unlisten(B::ECharacterAction::Hook, first);
    for (const char* event : {"FootL", "FootR", "Land", "Hit"}) EXPECT_TRUE(receiver.OnAnimationEvent(event, ""));
    EXPECT_EQ(told, (std::vector<std::string>{"second"}));
    // An event of another receiver's is left to it.
    EXPECT_FALSE(receiver.OnAnimationEvent("ExecuteEvent", "Shoot"));
}

// The same callback listened twice runs twice; taking back one listen leaves the other.
TEST(CharacterEventReceiver, ACallbackListenedTwiceRunsTwiceUntilOneIsTakenBack) {
    Support::Anim::AnimWorld world;
    auto& receiver = world.Object().AddBehaviour<B::CharacterEventReceiverBehaviour>();
    int picked = 0;
    const B::CharacterEventReceiverBehaviour::Callback pick = [&picked] { ++picked; };
    const auto first = receiver.Listen(B::ECharacterAction::PickUp, pick);
    receiver.Listen(B::ECharacterAction::PickUp, pick);
    receiver.Hit();
    EXPECT_EQ(picked, 2);
    receiver.Unlisten(B::ECharacterAction::PickUp, first);
    receiver.Hit();
    EXPECT_EQ(picked, 3);
}

} // namespace

} // namespace CharacterEventReceiverTest
