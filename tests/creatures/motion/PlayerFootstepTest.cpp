// The player's step sounds from the rig's balance: a step when the weight swings fully onto a foot,
// the next only after it came back near the middle; heard everywhere, counted in order.

#include "MotionFixture.h"

#include "creatures/motion/PlayerFootstepSystem.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Sound/SoundContext.h"
#include "platform/anim/Animator.h"
#include "support/sound/SoundRequests.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace PlayerFootstepTest {

using Ecs::Games::Agents::AgentRotateByRootMotionSystemSettings;

// Drives the footstep systems by hand, with no engine frames: a standing player gets an optional
// rig, each weight is written to that rig and followed by one run of the system under test, and
// the sound requests left in the context are read back. The system therefore sees one balance
// value per run, in the order listed.
struct FootstepsWorld : MotionTests::MotionWorld {
    // The player whose animation player's object carries a rig, or none.
    GameEntity& Player(bool rig = true) {
        // Created without a playing clip, so the player stays at this position, which the last
        // test expects its steps to carry.
        GameEntity& player = Walker({2.0f, 0.0f, 3.0f}, false);
        player.isPlayer(true);
        if (rig)
            animator = &PlayerOf(player).Owner().AddBehaviour<Platform::Anim::Animator>(
                anim.clock, std::vector<Platform::Anim::AnimatorParameter>{});
        return player;
    }

    // A template because two unrelated system types are swung this way. Without a rig the weights
    // go nowhere, but the system still runs once for each.
    template <class TSystem>
    std::vector<Support::Sound::Request> Swing(TSystem& system, std::initializer_list<float> weights) {
        for (float w : weights) {
            if (animator != nullptr) animator->PivotWeight(w);
            system.Execute();
        }
        // Reads the whole context, not just this call's share, so requests from an earlier swing
        // on the same world come back first.
        return Support::Sound::Requests(sound);
    }

    static std::vector<std::string> Clips(const std::vector<Support::Sound::Request>& requests) {
        std::vector<std::string> clips;
        for (const auto& request : requests) clips.push_back(request.Clip.Value());
        return clips;
    }

    SoundContext sound;
    ::Shared::SoundContextProvider soundProvider{Platform::Di::ByHand{}, sound};
    AgentRotateByRootMotionSystemSettings settings;
    // Not owned: it points at the behaviour on the player's object, and stays null until a player
    // with a rig is made.
    Platform::Anim::Animator* animator = nullptr;
};

struct Footsteps : testing::Test, FootstepsWorld {};

TEST_F(Footsteps, AStepNeedsTheWeightBackNearTheMiddleBeforeTheNextOne) {
    struct Case {
        std::initializer_list<float> weights;
        std::size_t steps;
    };
    // In the first row 0.7 is not close enough to the middle, so the second 0.9 is silent; in the
    // second row 0.5 is, so 0.1 sounds the other foot.
    for (const Case& c : {Case{{0.5f, 0.9f, 0.7f, 0.9f}, 1}, Case{{0.5f, 0.9f, 0.5f, 0.1f}, 2}}) {
        SCOPED_TRACE(c.steps);
        // A new world and system per row keep the previous row's requests and balance out of the
        // count.
        FootstepsWorld fresh;
        fresh.Player();
        Ecs::Games::Agents::PlayerFootstepSystem system{{fresh.settings, fresh.game, fresh.soundProvider}};
        EXPECT_EQ(fresh.Swing(system, c.weights).size(), c.steps);
    }
}

TEST_F(Footsteps, StepsAreHeardEverywhereCountedInOrderAndCrouchingOnesAreSofter) {
    GameEntity& player = Player();
    Ecs::Games::Agents::PlayerFootstepSystem system{{settings, game, soundProvider}};
    Swing(system, {0.9f, 0.5f, 0.1f, 0.5f});
    player.isCrouch(true);
    // The third request joins the two standing steps, at 0.9 and 0.1, hence three in all.
    const auto requests = Swing(system, {0.9f});

    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(Clips(requests), (std::vector<std::string>{"Footstep", "Footstep", "FootstepCrouch"}));
    for (std::size_t i = 0; i < requests.size(); ++i) {
        EXPECT_EQ(requests[i].Index, static_cast<int>(i));
        EXPECT_FALSE(requests[i].Position);
        EXPECT_EQ(requests[i].Delay, 0.0f);
    }
}

TEST_F(Footsteps, WithoutARigOrAPlayerNoStepSounds) {
    Player(false);
    Ecs::Games::Agents::PlayerFootstepSystem system{{settings, game, soundProvider}};
    EXPECT_TRUE(Swing(system, {0.9f, 0.1f, 0.9f}).empty());
}

TEST_F(Footsteps, TheUnboundSystemStepsAtThePlayerEachTimeTheWeightCrossesSides) {
    Player();
    Ecs::Games::Agents::PlayerFootstepsSoundSystem system{{settings, game, soundProvider}};
    // Right, still right, back near the middle (side forgotten), right again, then left.
    const auto requests = Swing(system, {0.8f, 0.9f, 0.51f, 0.8f, 0.2f});
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].Position, (Platform::Vector3{2.0f, 0.0f, 3.0f}));
}

} // namespace PlayerFootstepTest
