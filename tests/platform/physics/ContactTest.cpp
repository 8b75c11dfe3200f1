/*
 * Steps the contacts of small physics worlds and compares the enter and exit messages, in order,
 * with the expected lines. Each test places zones and bodies, then moves, disables or destroys one
 * of them and steps again. Journals on the objects write into one shared list, so the order across
 * objects can be checked as well. Contacts are worked out in StepContacts, not when something
 * moves, so a change shows up only at the next step.
 */
#include "support/engine/HeadlessEngine.h"
#include "support/physics/PhysicsWorlds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ContactTest {
namespace {

using namespace Support::Physics;

class ContactTest : public ::testing::Test {
protected:
    // A cube with sides of 2: centred at y 1 it reaches from the ground to y 2, and 1 unit to each
    // side.
    Physics::BoxCollider& Zone(const std::string& name, const Vector3& center) {
        auto& zone = t.Zone(name, center, {2, 2, 2});
        zone.Owner().AddBehaviour<ContactJournal>(lines);
        return zone;
    }
    Physics::CapsuleCollider& Player(const Vector3& feet) {
        auto& player = t.Creature("Player", feet);
        player.Owner().AddBehaviour<ContactJournal>(lines);
        return player;
    }
    std::vector<std::string> Step() {
        // Cleared first, so the returned lines belong to this step alone. Tests that don't go
        // through Step see the lines add up.
        lines.clear();
        t.Physics().StepContacts();
        return lines;
    }

    TestWorld t;
    // Journals hold on to this list by reference, so it has to be the same object for the whole
    // test.
    std::vector<std::string> lines;
};

using Lines = std::vector<std::string>;

TEST_F(ContactTest, EnterOnceNothingWhileInsideExitOnLeaving) {
    Zone("Exit", {0, 1, 0});
    auto& player = Player({5, 0, 0});
    EXPECT_EQ(Step(), Lines{});
    player.Owner().LocalPosition({0, 0, 0});
    EXPECT_EQ(Step(), (Lines{"Exit Enter:Player", "Player Enter:Exit"}));
    EXPECT_EQ(Step(), Lines{});
    // A shift of 0.2 keeps the player well inside the zone's reach of 1, so moving alone brings no
    // new message.
    player.Owner().LocalPosition({0.2f, 0, 0});
    EXPECT_EQ(Step(), Lines{});
    player.Owner().LocalPosition({5, 0, 0});
    EXPECT_EQ(Step(), (Lines{"Exit Exit:Player", "Player Exit:Exit"}));
}

TEST_F(ContactTest, DisablingOrDeactivatingEitherSideReportsTheExit) {
    auto& zone = Zone("Trap", {0, 1, 0});
    auto& player = Player({0, 0, 0});
    // One line from each side of the pair.
    EXPECT_EQ(Step().size(), 2u);
    zone.enabled(false);
    EXPECT_EQ(Step(), (Lines{"Trap Exit:Player", "Player Exit:Trap"}));
    zone.enabled(true);
    EXPECT_EQ(Step().size(), 2u);
    player.Owner().SetActive(false);
    // An inactive object is not told; the zone's occupant count returns to 0.
    EXPECT_EQ(Step(), (Lines{"Trap Exit:Player"}));
    player.Owner().SetActive(true);
    EXPECT_EQ(Step().size(), 2u);
}

TEST_F(ContactTest, DestroyingASideReportsTheExitAfterTheObjectIsFreed) {
    Zone("Ring", {0, 1, 0});
    auto& player = Player({0, 0, 0});
    Step();
    player.Owner().Destroy();
    t.host.CollectDestroyed(); // the frame ended before the next fixed step
    // Ring is still told the name of an object that is already freed. The player's own journal
    // went with it, so only one line comes, and the next step has nothing left to report.
    EXPECT_EQ(Step(), (Lines{"Ring Exit:Player"}));
    EXPECT_EQ(Step(), Lines{});
}

TEST_F(ContactTest, ExitsComeBeforeEntersAndPairsInIdOrder) {
    Zone("A", {0, 1, 0});
    Zone("B", {10, 1, 0});
    // Reaches from z -0.5 to 1.5, so the player at z 0 enters B and C in the same step and their
    // order can be seen.
    Zone("C", {10, 1, 0.5f});
    auto& player = Player({0, 0, 0});
    Step();
    player.Owner().LocalPosition({10, 0, 0});
    EXPECT_EQ(Step(), (Lines{"A Exit:Player", "Player Exit:A", "B Enter:Player", "Player Enter:B", "C Enter:Player",
                             "Player Enter:C"}));
}

TEST_F(ContactTest, ReceiversOnTheBodyObjectHearOfItsChildColliders) {
    Zone("Room", {0, 1, 0});
    Engine::SceneObject& creature = t.Object("Creature", {0, 0, 0});
    // The body sits on the parent and the collider on the child. Both objects hear of the contact,
    // the collider's own first, while the room is told once and names the child.
    creature.AddBehaviour<Physics::RigidBody>(t.Physics()).isKinematic(true);
    creature.AddBehaviour<ContactJournal>(lines);
    Engine::SceneObject& model = creature.CreateChild("Model");
    model.AddBehaviour<ContactJournal>(lines);
    model.AddBehaviour<Physics::CapsuleCollider>(t.Physics(), Vector3{0, 0.9f, 0}, 0.35f, 1.8f);
    EXPECT_EQ(Step(), (Lines{"Room Enter:Model", "Model Enter:Room", "Creature Enter:Room"}));
}

TEST_F(ContactTest, NothingWithoutATriggerOrWithoutABody) {
    t.Box("WallA", {0, 0, 0}, {2, 2, 2});
    t.Box("WallB", {0.5f, 0, 0}, {2, 2, 2}).Owner().AddBehaviour<ContactJournal>(lines);
    Zone("StaticZone", {0, 0, 0}); // a trigger on a static wall, no body on either side
    auto& crate = t.Box("Crate", {20, 0, 0}, {1, 1, 1});
    // The crate's lower half reaches 0.5 into the floor below, so the two do overlap and only the
    // missing trigger keeps them silent.
    crate.Owner().AddBehaviour<Physics::RigidBody>(t.Physics());
    t.Box("Floor", {20, -0.5f, 0}, {4, 1, 4}); // a body on a solid: no trigger, nothing
    EXPECT_EQ(Step(), Lines{});
}

TEST_F(ContactTest, LayersOutsideTheMatrixAndOneBodyForBothSidesGiveNothing) {
    Physics::LayerTable layers = GameLayers();
    // The table is changed before the world is built from it, which is why this test uses a world
    // of its own.
    layers.IgnoreLayerCollision(layers.NameToLayer("Creatures"), layers.NameToLayer("InteriorTrigger"));
    TestWorld own(layers);
    own.Zone("Interior", {0, 1, 0}, {2, 2, 2}, "InteriorTrigger").Owner().AddBehaviour<ContactJournal>(lines);
    own.Creature("Player", {0, 0, 0});
    // A trigger under the same body as the capsule it touches.
    auto& self = own.Creature("Dog", {10, 0, 0});
    Engine::SceneObject& sense = self.Owner().CreateChild("Sense");
    sense.AddBehaviour<ContactJournal>(lines);
    // The sphere surrounds the dog's capsule, so the shared body is what keeps this pair quiet.
    sense.AddBehaviour<Physics::SphereCollider>(own.Physics(), Vector3{0, 1, 0}, 1.0f).isTrigger(true);
    own.Physics().StepContacts();
    EXPECT_EQ(lines, Lines{});
}

TEST_F(ContactTest, RunsOnTheFrameLoopsFixedSteps) {
    Support::Engine::HeadlessEngine engine(0.05); // two fixed steps of 0.02 s in most frames
    Physics::PhysicsKernel kernel(t.Physics());
    engine.loop.AddKernel(kernel);
    Zone("Exit", {0, 1, 0});
    Player({0, 0, 0});
    engine.loop.RunFrame();
    EXPECT_EQ(lines, (Lines{"Exit Enter:Player", "Player Enter:Exit"}));
    engine.loop.RunFrames(3);
    // Still the two lines of the first frame: later fixed steps add nothing while the player stays
    // inside.
    EXPECT_EQ(lines.size(), 2u);
    engine.loop.RemoveKernel(kernel);
}

TEST_F(ContactTest, AReceiverThatDestroysItsTriggerWhileToldIsSafe) {
    class Breaker final : public Engine::ABehaviour, public Physics::IContactReceiver {
    public:
        // Destroys the trigger in the middle of the message round. The player must still get its
        // enter in that step, and its exit once the trigger has been collected.
        void OnTriggerEnter(Physics::ACollider&) override { Owner().Destroy(); }
        void OnTriggerExit(Physics::ACollider&) override {}
    };
    // Made directly on the world, without a journal, so only the player's lines are expected.
    auto& trap = t.Zone("Trap", {0, 1, 0}, {2, 2, 2});
    trap.Owner().AddBehaviour<Breaker>();
    Player({0, 0, 0});
    EXPECT_EQ(Step(), (Lines{"Player Enter:Trap"}));
    t.host.CollectDestroyed();
    EXPECT_EQ(Step(), (Lines{"Player Exit:Trap"}));
}

} // namespace

} // namespace ContactTest
