// Tutorial rings report only the player and hide while locked; tutorial triggers fire on any
// creature, entering or leaving, and stay spent across a reload.

#include "ContextsFixture.h"

#include "persistence/saves/location/LocationSave.h"
#include "support/engine/HeadlessEngine.h"
#include "world/structures/plan/StructureContextExtension.h"
#include "world/structures/signals/Tutorials.h"

#include <string>

namespace StructuresTest::TutorialsTest {
namespace {

using namespace Ecs::Structures;
using Platform::Tween::Gradient;
using Platform::Tween::GradientColorKey;

// Puts tutorial rings and triggers under one outdoor structure and calls their enter, exit, save
// and load functions directly. A ring's answer is read from its signal and sprite colour, while
// hiding needs a run of the ring system after the lock changes. A trigger's answer is its signal,
// and after a reload whether its object is still active.
struct Tutorials : ContextsFixture {
    Tutorials() {
        outdoor.AddName("Outdoor");
        outdoor.AddId(Gaming::InstanceIdGenerator::GetNext());
        outdoor.AddStructure(EStructureType::Outdoor);
    }

    // Wires the renderer and the colours by hand, so a ring must come from here before it is
    // linked. The gradient runs from red at 0 to green at 1, which makes the green channel 0 for
    // an idle ring and 1 for a signalled one.
    TutorialRingBehaviour& Ring(const std::string& name) {
        TutorialRingBehaviour& ring = engine.host.CreateObject(name).AddBehaviour<TutorialRingBehaviour>();
        auto& renderer = ring.Owner().AddBehaviour<Platform::Render::SpriteRenderer>();
        ring._renderer = ring.Owner().GetBehaviourRefTo(renderer);
        ring._color = Gradient(
            {{Platform::Color{1.0f, 0.0f, 0.0f, 1.0f}, 0.0f}, {Platform::Color{0.0f, 1.0f, 0.0f, 1.0f}, 1.0f}}, {});
        return ring;
    }
    float Green(TutorialRingBehaviour& ring) { return ring._renderer.Get()->SpriteColor.g; }

    StructureEntity& Link(IStructureBehaviour& behaviour) {
        return StructureContextExtension::Create(structures, behaviour, outdoor);
    }
    GameEntity& Creature(bool player) {
        GameEntity& creature = *game.CreateEntity();
        creature.isPlayer(player);
        return creature;
    }

    Support::Engine::HeadlessEngine engine{0.25};
    Platform::Engine::Scene& scene = engine.host.AddScene("Forest");
    StructureEntity& outdoor = *structures.CreateEntity();
    TutorialRingSystem system{{structures}};
};

TEST_F(Tutorials, ARingReportsOnlyThePlayer) {
    TutorialRingBehaviour& ring = Ring("Ring");
    StructureEntity& entity = Link(ring);
    // Linking alone already gives a ring a signal of 0, whereas a trigger has no signal until
    // something touches it.
    EXPECT_DOUBLE_EQ(entity.signal().Value, 0.0);
    EXPECT_EQ(entity.operate().Type, EStructureOperate::None);
    EXPECT_FLOAT_EQ(Green(ring), 0.0f);

    GameEntity& dog = Creature(false);
    ring.OnEnter(dog);
    EXPECT_DOUBLE_EQ(entity.signal().Value, 0.0);
    EXPECT_FLOAT_EQ(Green(ring), 0.0f);

    GameEntity& player = Creature(true);
    ring.OnEnter(player);
    EXPECT_DOUBLE_EQ(entity.signal().Value, 1.0);
    EXPECT_FLOAT_EQ(Green(ring), 1.0f);
    // The player is still inside, so the dog's leaving must not switch the ring off.
    ring.OnExit(dog);
    EXPECT_DOUBLE_EQ(entity.signal().Value, 1.0);
    ring.OnExit(player);
    EXPECT_DOUBLE_EQ(entity.signal().Value, 0.0);
    EXPECT_FLOAT_EQ(Green(ring), 0.0f);
}

TEST_F(Tutorials, LockingHidesTheRingWithThePlayerInItAndKeepsItsSignal) {
    TutorialRingBehaviour& ring = Ring("Ring");
    StructureEntity& entity = Link(ring);
    ring.OnEnter(Creature(true));
    // A run with no lock set must leave the ring showing, so the hiding below can be put down to
    // the lock.
    system.Execute();
    EXPECT_TRUE(ring.IsActive());

    StructureContextExtension::SetOperate(entity, true, EStructureOperate::Locked);
    system.Execute();
    EXPECT_FALSE(ring.IsActive());
    // Hiding does not count as the player leaving: the signal stays at 1 although the ring is gone
    // from view.
    EXPECT_DOUBLE_EQ(entity.signal().Value, 1.0);
    // A further run with the lock unchanged must keep the ring hidden and not flip it back.
    system.Execute();
    EXPECT_FALSE(ring.IsActive());

    StructureContextExtension::SetOperate(entity, false, EStructureOperate::Locked);
    system.Execute();
    EXPECT_TRUE(ring.IsActive());
}

TEST_F(Tutorials, ATriggerFiresOnAnyCreatureEvenOneOnlyLeaving) {
    struct Case {
        const char* name;
        bool player;
        bool enter;
    };
    // The first row is the telling one: a creature that was never seen entering still fires the
    // trigger by leaving.
    const Case cases[] = {
        {"a dog leaves", false, false}, {"a dog enters", false, true}, {"the player enters", true, true}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        TutorialTriggerBehaviour& trigger = engine.host.CreateObject(row.name).AddBehaviour<TutorialTriggerBehaviour>();
        StructureEntity& entity = Link(trigger);
        EXPECT_TRUE(entity.isPersistent());
        EXPECT_FALSE(entity.hasSignal());
        GameEntity& creature = Creature(row.player);
        if (row.enter) {
            trigger.OnEnter(creature);
        } else {
            trigger.OnExit(creature);
        }
        EXPECT_DOUBLE_EQ(entity.signal().Value, 1.0);
    }
}

TEST_F(Tutorials, AfterAReloadOnlyAnArmedTriggerStaysOn) {
    struct Case {
        const char* name;
        bool hasSignal;
        double signal;
        bool active;
    };
    // A signal of 1 means spent and turns the object off; a signal of 0 leaves it on.
    const Case cases[] = {
        {"fired", true, 1.0, false},
        {"armed", true, 0.0, true},
        // The structure record keeps a missing signal as 0: still armed.
        {"saved before any signal", false, 0.0, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Saves::LocationSave save;
        {
            TutorialTriggerBehaviour& trigger =
                engine.host.CreateObject(row.name).AddBehaviour<TutorialTriggerBehaviour>();
            StructureEntity& entity = Link(trigger);
            if (row.hasSignal) entity.ReplaceSignal(row.signal);
            trigger.Save(save);
            // The first entity is removed before a second trigger is linked under the same name.
            // The shared name lets the second one find the record saved by the first.
            entity.Destroy();
        }
        TutorialTriggerBehaviour& trigger = engine.host.CreateObject(row.name).AddBehaviour<TutorialTriggerBehaviour>();
        Link(trigger);
        // The new trigger was given no signal, so whether it stays on is decided by the record
        // alone.
        trigger.Load(save);
        EXPECT_EQ(trigger.Owner().ActiveSelf(), row.active);
    }
    // Without a record of its own the same rule holds: no signal at all, off.
    TutorialTriggerBehaviour& fresh = engine.host.CreateObject("Fresh").AddBehaviour<TutorialTriggerBehaviour>();
    Link(fresh);
    // This save holds no record, so no 0 is supplied in place of the missing signal. That is the
    // difference from the row saved before any signal, which stays on.
    fresh.Load(Saves::LocationSave{});
    EXPECT_FALSE(fresh.Owner().ActiveSelf());
}

} // namespace
} // namespace StructuresTest::TutorialsTest
