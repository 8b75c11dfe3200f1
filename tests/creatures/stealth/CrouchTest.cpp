/*
 * Checks how crouching changes a creature's loudness, the crouch button, a sleeper's animation
 * loop and the player's automatic crouch. Each test sets components on entities by hand, executes
 * one system directly and reads the components back. Where it matters that a component was
 * replaced at all, and not just its value, a collector made after the setup records the change.
 */
#include "StealthWorld.h"
#include "creatures/stealth/CrouchSystems.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/anim/AnimationClip.h"
#include "ui/hud/ActionHudPanelPresenter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace CrouchTest {
namespace {

using namespace StealthTests;

// StealthWorld is a base so that its contexts exist before the player and the system, which are
// built from them as members.
class Crouch : public testing::Test, protected StealthWorld {
protected:
    // The loudness system works only while the umpire context has a player, so the flag is set for
    // all tests here.
    Crouch() { umpire.isPlayer(true); }

    GameEntity& player = Player();
    Ecs::Games::AgentCrouchSystem crouch{{game, umpire}};
};

// Crouching pulls the amount toward 0 and standing toward 1, by half of the remaining distance per
// run. The radius doesn't ease: the first replace takes it from 3 straight to 1.
TEST_F(Crouch, LoudnessHalvesItsWayToTheTargetAndSettles) {
    player.isCrouch(true);
    player.ReplaceLoudness(1.0f, 3.0f);
    for (float expected : {0.5f, 0.25f, 0.125f}) {
        crouch.Execute();
        EXPECT_FLOAT_EQ(player.loudness().Amount, expected);
        EXPECT_FLOAT_EQ(player.loudness().Radius, 1.0f);
    }
    // From 0.125, six more halvings give about 0.00195, the first value under 0.002, so 20 runs
    // are more than enough.
    for (int i = 0; i < 20; ++i) crouch.Execute();
    EXPECT_LE(player.loudness().Amount, 0.002f);

    // Standing up: 0, 0.5, 0.75, 0.875, ... and no change once at 0.998 or above.
    player.ReplaceLoudness(0.0f, 1.0f);
    player.isCrouch(false);
    std::vector<float> amounts;
    for (int i = 0; i < 20; ++i) {
        crouch.Execute();
        amounts.push_back(player.loudness().Amount);
    }
    ASSERT_GE(amounts.size(), 3u);
    EXPECT_FLOAT_EQ(amounts[0], 0.5f);
    EXPECT_FLOAT_EQ(amounts[1], 0.75f);
    EXPECT_FLOAT_EQ(amounts[2], 0.875f);
    // The amount after n runs is 1 - 1/2^n. The ninth run gives about 0.99805, the first value at
    // or above 0.998, and it stays there, just short of 1.
    const float settled = amounts.back();
    EXPECT_GE(settled, 0.998f);
    EXPECT_LT(settled, 1.0f);
    // The last step taken was the first to reach 0.998; earlier values are all below it.
    int reached = 0;
    // Counts the values in the settled tail. With 20 amounts and the ninth as the first to reach
    // 0.998, the count is 12, so index 8 must equal the settled value and index 7, about 0.9961,
    // must lie below the limit.
    for (float amount : amounts) reached += amount >= 0.998f ? 1 : 0;
    EXPECT_EQ(amounts[amounts.size() - static_cast<std::size_t>(reached)], settled);
    EXPECT_LT(amounts[amounts.size() - static_cast<std::size_t>(reached) - 1], 0.998f);
}

TEST_F(Crouch, NoReplaceOnceSettled) {
    player.ReplaceLoudness(0.9985f, 5.0f);
    // Made after the setup's own replace, so only a replace by the system would be collected.
    auto replaced = game.CreateCollector(GameMatcher::Loudness());
    crouch.Execute();
    EXPECT_EQ(replaced->count(), 0);
    // A replace would have set the radius to 1, so 5 shows the component was left alone.
    EXPECT_FLOAT_EQ(player.loudness().Radius, 5.0f);
}

TEST_F(Crouch, OnlyMovingCreaturesAndOnlyWhileTheRulesHaveAPlayer) {
    // Creature() adds no MovementDesire, unlike Player(), and that keeps this one out of the
    // system.
    GameEntity& still = Creature(10);
    still.AddLoudness(0.0f, 1.0f);
    player.ReplaceLoudness(0.0f, 1.0f);
    crouch.Execute();
    EXPECT_FLOAT_EQ(still.loudness().Amount, 0.0f);
    EXPECT_FLOAT_EQ(player.loudness().Amount, 0.5f);

    // Takes the player flag away from the umpire context; a further run would otherwise lift the
    // amount to 0.75.
    umpire.playerEntity()->Destroy();
    crouch.Execute();
    EXPECT_FLOAT_EQ(player.loudness().Amount, 0.5f);
}

TEST_F(Crouch, TheCrouchButtonFollowsThePlayer) {
    Ui::Hud::ActionHudPanelPresenter presenter;
    std::vector<bool> shown;
    using Listener = Dudero::MutableProperty<bool>::Listener;
    presenter.Crouch.Subscribe(Listener::Of(shown, [&](const bool& value) { shown.push_back(value); }), false);
    Ecs::Games::CrouchStateChangeIconSystem icon{{presenter}, game};
    GameEntity& other = Creature(10);

    player.isCrouch(true);
    icon.Execute();
    // A crouch by someone who isn't the player must add no entry to the shown values.
    other.isCrouch(true);
    icon.Execute();
    player.isCrouch(false);
    icon.Execute();
    EXPECT_EQ(shown, (std::vector<bool>{true, false}));
    EXPECT_FALSE(presenter.Crouch.Value());
}

TEST_F(Crouch, ASleeperRestartsItsLoopInANewStance) {
    Ecs::Games::StanceChangedUpdateSleepingSystem sleeping{game};
    Platform::Anim::AnimationClipData data;
    data.name = "SleepEnter";
    data.length = 1.0f;
    const auto enter = std::make_shared<const Platform::Anim::AnimationClip>(data);
    data.name = "SleepLoop";
    const auto loop = std::make_shared<const Platform::Anim::AnimationClip>(data);

    GameEntity& sleeper = Creature(10);
    sleeper.isSleeping(true);
    sleeper.AddAnimationClipLoop(enter, loop);
    GameEntity& awake = Creature(11);
    awake.AddAnimationClipLoop(enter, loop);
    // Works off the changes of the setup, so that the collector below sees only the effect of the
    // new stance.
    sleeping.Execute();

    auto restarted = game.CreateCollector(GameMatcher::AnimationClipLoop());
    sleeper.AddCharacterStance(nullptr, Ecs::Games::ECharacterStanceType::Crouch);
    awake.AddCharacterStance(nullptr, Ecs::Games::ECharacterStanceType::Crouch);
    sleeping.Execute();
    ASSERT_EQ(restarted->count(), 1);
    // The awake creature got the same stance change but isn't collected. The sleeper's clips stay
    // the same: replacing the component with equal values is what announces the restart.
    EXPECT_EQ(*restarted->collectedEntities().begin(), &sleeper);
    EXPECT_EQ(sleeper.animationClipLoop().Enter, enter);
    EXPECT_EQ(sleeper.animationClipLoop().Loop, loop);
}

TEST_F(Crouch, AutomaticCrouchWhileAWaryCreatureOfAnotherTeamKnowsThePlayer) {
    struct Case {
        std::string name;
        bool autoCrouch;
        bool blocked;
        ETeam team;
        bool heard;
        bool seen;
        // The player's crouch before the run. In the first three rows it is the opposite of the
        // expected result, so the system must act to pass.
        bool before;
        bool crouches;
    };
    // The own-team row uses a hostile creature that both hears and sees the player, so team and
    // not hostility decides. The blocked row matches the unknown row except for the block, which
    // keeps the player from standing up.
    const std::vector<Case> cases{
        {"heard", true, false, ETeam::Mutants, true, false, false, true},
        {"seen", true, false, ETeam::Mutants, false, true, false, true},
        {"unknown: stands up", true, false, ETeam::Mutants, false, false, true, false},
        {"known by the player's own team", true, false, ETeam::Player, true, true, false, false},
        {"automatic crouch off", false, false, ETeam::Mutants, true, true, false, false},
        {"crouching blocked keeps it as it is", true, true, ETeam::Mutants, false, false, true, true},
    };
    Ecs::Games::PlayerAutoCrouchSystem autoCrouch{{game}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player.isAutoCrouch(c.autoCrouch);
        player.isBlockCrouch(c.blocked);
        player.isCrouch(c.before);
        GameEntity& creature = Creature(10, true, c.team);
        Hear(creature, c.heard ? std::vector{Record(PlayerId)} : std::vector<LastKnown>{});
        See(creature, c.seen ? std::vector{Record(PlayerId)} : std::vector<LastKnown>{});
        autoCrouch.Execute();
        EXPECT_EQ(player.isCrouch(), c.crouches);
        // Id 10 is used again in the next case, and a creature left behind would still know the
        // player there.
        creature.Destroy();
    }
}

} // namespace

} // namespace CrouchTest
