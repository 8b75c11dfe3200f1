// The conditions on what a creature perceives and pursues: targets and noises, hostility about,
// the path and the sight line to the target, and the attack tests.

#include "ConditionsWorld.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/Exception.h"
#include "support/physics/PhysicsWorlds.h"

#include <gtest/gtest.h>

namespace ConditionsTests {
namespace {

// Builds conditions from the JSON text of their assets and checks them against creatures placed in
// a small test world. A test adds perception, components or walls to the shared agent, then asks
// the same condition again, so one condition object is seen to follow the scene as it changes.
// Most checks are paired with their inverted form, whose flag is spelled "_inverted" in some
// assets and "_invert" in others. The derived attack fixture gives the agent a weapon and a
// vigilant target within reach, and its tests then spoil one circumstance at a time.
class TargetConditionsTest : public testing::Test {
protected:
    // A noise source the agent hears, as loud as given.
    GameEntity& Noise(int id, float loudness, const Vector3& position = {3, 0, 0}) {
        // The source is dressed with id, position and loudness before the agent hears it, so it is
        // complete when it enters the agent's perception.
        GameEntity& noise = *world.game.CreateEntity();
        noise.AddId(InstanceId(id));
        noise.AddPosition(position);
        noise.AddNoiseSource(0.0f);
        noise.AddLoudness(loudness, 10.0f);
        world.Hears(agent, noise);
        return noise;
    }

    // Must stay declared before the agent: members are initialised in order of declaration, and
    // the agent is created by this world.
    ConditionsWorld world;
    GameEntity& agent = world.Perceiver(1);
};

// Each target test without any target fails, and so passes inverted.
TEST_F(TargetConditionsTest, WithoutATargetEveryTestFailsAndEveryInvertedOnePasses) {
    // Each entry must be a flat JSON object that ends with its closing brace, because the loop
    // inserts the inversion flag just before the last character.
    const char* cases[] = {
        R"({"Kind": "FoundTargetCondition"})",
        R"({"Kind": "HasFoundTargetIdCondition"})",
        R"({"Kind": "FoundNoiseSourceCondition"})",
        R"({"Kind": "InspectedNoiseSourceCondition"})",
        R"({"Kind": "PathToTargetReachableCondition"})",
        R"({"Kind": "PathToTargetReachableCondition", "_useVigilantTarget": false})",
        R"({"Kind": "ReachableByRaycastCondition"})",
        R"({"Kind": "ReachableByRaycastAtProvidedHeightCondition", "_useVigilantTarget": false})",
        R"({"Kind": "IsAttackPossibleCondition"})",
        R"({"Kind": "IsInWeaponAttackRangeCondition"})",
        R"({"Kind": "IsInFirearmAttackRangeCondition"})",
        R"({"Kind": "IsTargetAliveCondition"})",
        R"({"Kind": "IsTargetPlayerOrPetCondition"})",
    };
    for (const char* json : cases) {
        SCOPED_TRACE(json);
        auto condition = world.Condition(json);
        EXPECT_FALSE(world.Check(*condition, agent));
        // The same asset with its flag set: "_inverted" for the tests stored so, "_invert" otherwise.
        std::string inverted(json);
        // Chosen by a piece of the kind's name: five of the cases match and take "_inverted", the
        // other eight take "_invert". A new case has to be checked against these three searches,
        // or it may be given the wrong flag.
        const bool spelledInverted = inverted.find("Found") != std::string::npos ||
                                     inverted.find("InspectedNoise") != std::string::npos ||
                                     inverted.find("PlayerOrPet") != std::string::npos;
        // Position size - 1 is just before the closing brace, so {"Kind":
        // "IsTargetAliveCondition"} becomes {"Kind": "IsTargetAliveCondition", "_invert": true}.
        inverted.insert(inverted.size() - 1, spelledInverted ? R"(, "_inverted": true)" : R"(, "_invert": true)");
        EXPECT_TRUE(world.Check(*world.Condition(inverted), agent));
    }
    // A vigilant target that names nobody counts as none.
    agent.AddVigilantTarget(InstanceId(404));
    // The component is present now, but no creature with id 404 was created. Looking up the id has
    // to give the same answer as having no vigilant target, plain and inverted alike.
    EXPECT_FALSE(world.Check(R"({"Kind": "PathToTargetReachableCondition"})", agent));
    EXPECT_TRUE(world.Check(R"({"Kind": "IsTargetAliveCondition", "_invert": true})", agent));
}

TEST_F(TargetConditionsTest, ASceneWithoutItsGameContextIsAnErrorThatSaysSo) {
    auto found = world.Condition(R"({"Kind": "FoundTargetCondition"})");
    // Removed after the condition was built, so the error has to come from the check and not from
    // reading the asset.
    world.dependencies.Game = nullptr;
    try {
        world.Check(*found, agent);
        // Reached when the check returns normally. It records a failure without throwing, so the
        // handler below does not take it for the expected error.
        ADD_FAILURE() << "no error";
    } catch (const Platform::Exception& error) {
        // The whole text is compared, prefix included, so rewording the message breaks this test.
        EXPECT_STREQ(error.what(), "[FsmTransitionCondition] No Game context in the scene");
    }
}

TEST_F(TargetConditionsTest, ATargetIsWhomeverTheCreatureSeesOrHears) {
    // Heard but not seen by the agent, so hearing alone has to be enough for both target
    // conditions.
    GameEntity& heard = world.Creature(2, {4, 0, 0});
    world.Hears(agent, heard);
    EXPECT_TRUE(world.Check(R"({"Kind": "FoundTargetCondition"})", agent));
    EXPECT_TRUE(world.Check(R"({"Kind": "HasFoundTargetIdCondition"})", agent));
    EXPECT_FALSE(world.Check(R"({"Kind": "FoundTargetCondition", "_inverted": true})", agent));
    // A creature with no ears is judged by its eyes alone.
    GameEntity& blindToNoise = world.Creature(3);
    // The vision list is given by hand, and no hearing component is added here. The condition
    // therefore has to cope with a creature that can see but not hear.
    blindToNoise.AddVisionList({});
    world.Sees(blindToNoise, heard);
    EXPECT_TRUE(world.Check(R"({"Kind": "FoundTargetCondition"})", blindToNoise));
}

TEST_F(TargetConditionsTest, AHeardNoiseIsATargetOfItsOwnKind) {
    GameEntity& noise = Noise(5, 1.0f);
    EXPECT_TRUE(world.Check(R"({"Kind": "FoundNoiseSourceCondition"})", agent));
    // The same perceived entity must not satisfy both kinds: a noise source answers the noise
    // condition and is passed over by the target condition.
    EXPECT_FALSE(world.Check(R"({"Kind": "FoundTargetCondition"})", agent));
    auto inspected = world.Condition(R"({"Kind": "InspectedNoiseSourceCondition"})");
    // An empty list comes first, to show that merely having the component does not count as having
    // inspected the noise.
    agent.AddInspectedNoiseSources({});
    EXPECT_FALSE(world.Check(*inspected, agent));
    // The list holds raw id values, not InstanceId objects, hence the Value here.
    agent.ReplaceInspectedNoiseSources({noise.id().Value});
    EXPECT_TRUE(world.Check(*inspected, agent));
    // Only the loudest source counts.
    Noise(6, 2.0f);
    // Source 5 is still in the inspected list, but source 6 at loudness 2 now outranks it at 1 and
    // has not been inspected, so the answer turns false.
    EXPECT_FALSE(world.Check(*inspected, agent));
}

TEST_F(TargetConditionsTest, AnyHostileCreatureInTheSceneCountsAsHostilityAbout) {
    auto about = world.Condition(R"({"Kind": "HasHostileOrVigilantTargetCondition"})");
    EXPECT_FALSE(world.Check(*about, agent));
    // About 42 units away and not perceived by the agent, so the true answer below comes from the
    // scene at large and not from the agent's own senses.
    GameEntity& hostile = world.Creature(2, {30, 0, 30});
    hostile.isHostile(true);
    EXPECT_TRUE(world.Check(*about, agent));
    EXPECT_FALSE(world.Check(R"({"Kind": "HasHostileOrVigilantTargetCondition", "_inverted": true})", agent));
    GameEntity& watcher = world.Creature(3);
    // No creature with id 4 exists here, yet this still counts: the condition asks whether a
    // vigilant target is set, whereas the path condition also needs the id to lead to somebody.
    watcher.AddVigilantTarget(InstanceId(4));
    // Hostility is cleared first, so the watcher's true answer can come from its vigilant target
    // alone. The agent's false answer shows that a vigilant target counts for its holder and not
    // for others.
    hostile.isHostile(false);
    EXPECT_TRUE(world.Check(*about, watcher));
    EXPECT_FALSE(world.Check(*about, agent));
}

TEST_F(TargetConditionsTest, APathJoinsTheNearestNodesOfTheTwoCreatures) {
    auto reachable = world.Condition(R"({"Kind": "PathToTargetReachableCondition"})");
    auto unreachable = world.Condition(R"({"Kind": "PathToTargetReachableCondition", "_invert": true})");
    world.Creature(2, {5, 0, 5});
    world.Creature(3, {23, 0, 0}); // on the far patch
    agent.AddVigilantTarget(InstanceId(2));
    EXPECT_TRUE(world.Check(*reachable, agent));
    // The same two condition objects are asked again after the target changes, so a result kept
    // from creature 2 would show up here as a wrong answer.
    agent.ReplaceVigilantTarget(InstanceId(3));
    EXPECT_FALSE(world.Check(*reachable, agent));
    EXPECT_TRUE(world.Check(*unreachable, agent));
    // The heaviest perceived creature when the vigilant target is not asked for.
    world.Sees(agent, *GetEntityWithId(world.game, InstanceId(2)));
    // The vigilant target is still the unreachable creature 3. A true answer therefore proves that
    // the flag switched the test to the perceived creature 2, which shares the agent's patch.
    EXPECT_TRUE(world.Check(R"({"Kind": "PathToTargetReachableCondition", "_useVigilantTarget": false})", agent));
}

TEST_F(TargetConditionsTest, TheSightLineRunsAtEyeHeightOrAtTheGivenHeight) {
    // Six units straight ahead along z, which leaves room for the walls at z 3 and z 4 to cross
    // the line.
    world.Creature(2, {0, 0, 6});
    agent.AddVigilantTarget(InstanceId(2));
    auto eyes = world.Condition(R"({"Kind": "ReachableByRaycastCondition"})");
    auto low = world.Condition(R"({"Kind": "ReachableByRaycastAtProvidedHeightCondition"})"); // 0.25
    auto high = world.Condition(R"({"Kind": "ReachableByRaycastAtProvidedHeightCondition", "_raycastHeight": 2.5})");
    EXPECT_TRUE(world.Check(*eyes, agent));
    EXPECT_TRUE(world.Check(*low, agent));
    // A low wall between them: over it at eye height, not at knee height.
    world.physics.Wall("Low", {-2, 0, 3}, {2, 0, 3}, 1.0f);
    EXPECT_TRUE(world.Check(*eyes, agent));
    EXPECT_FALSE(world.Check(*low, agent));
    // No height is given, so the default of 0.25 applies and the wall of height 1 blocks the line.
    EXPECT_TRUE(world.Check(R"({"Kind": "ReachableByRaycastAtProvidedHeightCondition", "_invert": true})", agent));
    // A wall of two metres hides the eyes but not the line at 2.5.
    world.physics.Wall("Tall", {-2, 0, 4}, {2, 0, 4}, 2.0f);
    // Both walls stand now. The eye line cleared a height of 1 and fails at 2, while the line at
    // 2.5 passes over both.
    EXPECT_FALSE(world.Check(*eyes, agent));
    EXPECT_TRUE(world.Check(*high, agent));
}

// The base fixture is built first, so the world and the agent exist before the target is created
// from them.
class AttackConditionsTest : public TargetConditionsTest {
protected:
    // The body runs after the member initialisers, so the target declared below already has its id
    // here. The tests rely on a weapon range of 2.
    AttackConditionsTest() {
        agent.AddWeaponParameters(2.0f, 2.0f, 1.0f, 1.0f);
        agent.AddVigilantTarget(target.id().Value);
    }

    // Inside the range at the start: 1.5 squared is 2.25, below 2 squared, which is 4.
    GameEntity& target = world.Creature(2, {0, 0, 1.5f});
};

// Each block spoils one requirement, sees the attack refused, then sees it allowed again with that
// one check switched off. The requirement must be restored before the next block, or two causes
// would overlap and a single flag could no longer lift the refusal.
TEST_F(AttackConditionsTest, AnAttackIsPossibleOnlyWhenEveryCheckThatIsOnPasses) {
    auto possible = world.Condition(R"({"Kind": "IsAttackPossibleCondition"})");
    EXPECT_TRUE(world.Check(*possible, agent));

    agent.AddCooldownAttack(1.0f, true);
    EXPECT_FALSE(world.Check(*possible, agent));
    EXPECT_TRUE(world.Check(R"({"Kind": "IsAttackPossibleCondition", "_checkCooldown": false})", agent));
    agent.ReplaceCooldownAttack(0.0f, false);
    EXPECT_TRUE(world.Check(*possible, agent));

    target.isDead(true);
    EXPECT_FALSE(world.Check(*possible, agent));
    EXPECT_TRUE(world.Check(R"({"Kind": "IsAttackPossibleCondition", "_checkTargetAlive": false})", agent));
    target.isDead(false);

    target.ReplacePosition(Vector3{0, 0, 2.0f}); // exactly at the range: out of it
    EXPECT_FALSE(world.Check(*possible, agent));
    EXPECT_TRUE(world.Check(R"({"Kind": "IsAttackPossibleCondition", "_checkWeaponAttackRange": false})", agent));
    target.ReplacePosition(Vector3{0, 0, 1.5f});

    // Halfway between the agent and the target at 1.5, so the distance still passes and the sight
    // line alone fails. The wall stays up, which is why the inverted condition below holds.
    world.physics.Wall("Between", {-2, 0, 0.75f}, {2, 0, 0.75f});
    EXPECT_FALSE(world.Check(*possible, agent));
    EXPECT_TRUE(world.Check(R"({"Kind": "IsAttackPossibleCondition", "_checkVisibleByRaycast": false})", agent));
    EXPECT_TRUE(world.Check(R"({"Kind": "IsAttackPossibleCondition", "_invert": true})", agent));
}

TEST_F(AttackConditionsTest, TheWeaponRangeIsSquaredDistanceBelowTheRangeSquared) {
    auto inRange = world.Condition(R"({"Kind": "IsInWeaponAttackRangeCondition"})");
    EXPECT_TRUE(world.Check(*inRange, agent));
    // 2 squared is 4, which is not below 4, so the boundary itself is out of range.
    target.ReplacePosition(Vector3{0, 0, 2.0f});
    EXPECT_FALSE(world.Check(*inRange, agent));
    EXPECT_TRUE(world.Check(R"({"Kind": "IsInWeaponAttackRangeCondition", "_invert": true})", agent));
}

TEST_F(AttackConditionsTest, TheFirearmTestHoldsBeyondTheScaledRange) {
    world.Sees(agent, target);
    struct Case {
        // Kept as text because it is pasted into the JSON as it stands, which avoids any
        // formatting of a float.
        const char* multiplier;
        float z;
        bool holds;
    };
    // The multiplier scales the squared range, and the squared distance must exceed the result:
    // 2.01 squared is 4.0401, above 4, while 2.0 gives exactly 4 and fails. With 0.25 the limit is
    // 1, and 1.01 squared is 1.0201.
    const Case cases[] = {
        {"1", 1.5f, false}, {"1", 2.0f, false},
        {"1", 2.01f, true}, {"0.25", 1.01f, true}, // range 2 x 2 x 0.25: beyond 1 m
        {"0", 0.01f, true}, {"0", 0.0f, false},    // only a target exactly on the creature fails at 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.multiplier) + " at " + std::to_string(c.z));
        target.ReplacePosition(Vector3{0, 0, c.z});
        // Left without its closing brace, so that the two checks below can finish it either
        // plainly or with the inversion flag added.
        const std::string json =
            std::string(R"({"Kind": "IsInFirearmAttackRangeCondition", "_rangeMultiplier": )") + c.multiplier;
        EXPECT_EQ(world.Check(json + "}", agent), c.holds);
        EXPECT_EQ(world.Check(json + R"(, "_invert": true})", agent), !c.holds);
    }
}

TEST_F(AttackConditionsTest, TheVigilantTargetIsAliveUntilItsBodyDies) {
    auto alive = world.Condition(R"({"Kind": "IsTargetAliveCondition"})");
    EXPECT_TRUE(world.Check(*alive, agent));
    target.isDead(true);
    EXPECT_FALSE(world.Check(*alive, agent));
}

TEST_F(TargetConditionsTest, ThePlayerAndThePlayersPetAreThePlayerOrPet) {
    auto playerOrPet = world.Condition(R"({"Kind": "IsTargetPlayerOrPetCondition"})");
    GameEntity& player = world.Player(10, {0, 0, 3});
    GameEntity& pet = world.Creature(11, {0, 0, 4});
    GameEntity& stranger = world.Creature(12, {0, 0, 5});
    // The stranger has a senior too, but not the player. Having a senior at all must therefore not
    // be enough to pass for the player's pet.
    stranger.AddSenior(InstanceId(99));
    pet.AddSenior(player.id().Value);

    // Three separate perceivers with one sighting each, so no answer depends on which of several
    // perceived creatures would be chosen.
    GameEntity& seesPlayer = world.Perceiver(20);
    world.Sees(seesPlayer, player);
    GameEntity& seesPet = world.Perceiver(21);
    world.Sees(seesPet, pet);
    GameEntity& seesStranger = world.Perceiver(22);
    world.Sees(seesStranger, stranger);
    EXPECT_TRUE(world.Check(*playerOrPet, seesPlayer));
    EXPECT_TRUE(world.Check(*playerOrPet, seesPet));
    EXPECT_FALSE(world.Check(*playerOrPet, seesStranger));
    EXPECT_TRUE(world.Check(R"({"Kind": "IsTargetPlayerOrPetCondition", "_inverted": true})", seesStranger));
}

} // namespace
} // namespace ConditionsTests
