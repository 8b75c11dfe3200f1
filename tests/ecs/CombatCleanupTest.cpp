// The clean-ups of the Combat and Attack contexts, and the command batch state that every Command
// context shares.

#include "ecs/Attack/AttackCleanupSystem.h"
#include "ecs/Combat/CleanupCombatSystem.h"
#include "ecs/Combat/ICombatBehaviour.h"
#include "ecs/Command/CommandBatchState.h"
#include "ecs/Command/CommandContext.h"
#include "platform/di/Container.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/SceneHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Platform::Engine::ABehaviour;
using Platform::Engine::SceneObject;

// What happened, in order, across the behaviours and the pool.
using Journal = std::vector<std::string>;

// Records each return to the pool as "pool", the prefab name and the object's name. It writes to
// the same journal as the behaviours, which makes the order between the two visible. The journal
// is held by reference and must outlive the pool.
class FakePool : public Ecs::Combat::ICombatPrefabPool {
public:
    explicit FakePool(Journal& journal) : _journal(journal) {}

    // The co_return is what makes this body a coroutine and so lets it produce the Task; the
    // handle inside is empty.
    Platform::Tasks::Task<Platform::Engine::Ref<SceneObject>> Spawn(std::string) override {
        co_return Platform::Engine::Ref<SceneObject>{};
    }
    void Despawn(std::string_view name, SceneObject& object) override {
        _journal.push_back("pool " + std::string(name) + " " + object.Name());
    }

private:
    Journal& _journal;
};

// Needs both bases: ABehaviour lets it be attached to a scene object, and ICombatBehaviour is what
// sets it apart from PlainBehaviour for the clean-up.
class FakeCombatBehaviour : public ABehaviour, public Ecs::Combat::ICombatBehaviour {
public:
    explicit FakeCombatBehaviour(Journal& journal) : _journal(journal) {}
    void Spawn(CombatEntity&) override {}
    // Writes "-" for an entity without a prefab and adds " disabled" if the entity has already
    // ended. The expected texts below have no such ending, so they also prove that Despawn comes
    // before the entity is destroyed.
    void Despawn(CombatEntity& entity) override {
        // The entity is still whole when its behaviour lets go of it.
        _journal.push_back("despawn " + (entity.hasPrefab() ? entity.prefab().Name : std::string("-")) +
                           (entity.isEnabled() ? "" : " disabled"));
    }

private:
    Journal& _journal;
};

struct PlainBehaviour : ABehaviour {};

// Members are constructed in the order of their declaration: the journal before the pool that
// refers to it, and the context and the pool before the system that receives both. Moving the
// system further up would hand it objects that don't exist yet.
class CombatCleanup : public ::testing::Test {
protected:
    CombatCleanup() : pool(journal), system({combat, pool}) {}

    // Makes an effect whose object is named after its prefab, hence entries such as "pool Grenade
    // Grenade". The behaviour is stored as a plain ABehaviour handle, so the system has to find
    // out for itself whether it is a combat behaviour.
    CombatEntity* Effect(const char* prefab) {
        SceneObject& object = host.CreateObject(prefab);
        object.AddBehaviour<FakeCombatBehaviour>(journal);
        CombatEntity* entity = combat.CreateEntity();
        entity->AddPrefab(prefab);
        entity->AddBehaviour(object.GetBehaviourRef<ABehaviour>());
        return entity;
    }

    Journal journal;
    Platform::Engine::SceneHost host;
    CombatContext combat;
    FakePool pool;
    Ecs::Combat::CleanupCombatSystem system;
    Platform::Ecs::EntityOwner keeper{"test"}; // keeps a destroyed entity readable
};

TEST_F(CombatCleanup, AFlaggedEffectIsDespawnedAndPooledUnderItsPrefabBeforeItEnds) {
    CombatEntity* blast = Effect("Explosion");
    // Without this hold the entity could be reused or gone after the clean-up, and the checks
    // below would read through a stale pointer. The Release at the end gives the hold back.
    blast->Retain(&keeper);
    blast->isDestroyed(true);
    system.Cleanup();
    EXPECT_EQ(journal, (Journal{"despawn Explosion", "pool Explosion Explosion"}));
    EXPECT_FALSE(blast->isEnabled());
    EXPECT_FALSE(blast->hasBehaviour());
    EXPECT_EQ(combat.count(), 0);
    blast->Release(&keeper);
}

// Six entities exist and three are flagged, which leaves three: the flying missile and the two
// particle holders. The request has neither prefab nor behaviour, so it goes without an entry in
// the journal.
TEST_F(CombatCleanup, SeveralFlaggedEntitiesGoInOneFrameAndTheRestStay) {
    CombatEntity* first = Effect("Grenade");
    CombatEntity* second = Effect("Trail");
    CombatEntity* request = combat.CreateEntity();
    request->AddEffectType(Ecs::Combat::ECombatEffectType::Projectile);
    CombatEntity* flying = Effect("Missile");
    combat.SetFlashParticles({});
    combat.SetShellParticles({});
    first->isDestroyed(true);
    second->isDestroyed(true);
    request->isDestroyed(true);

    system.Cleanup();
    EXPECT_EQ(journal, (Journal{"despawn Grenade", "pool Grenade Grenade", "despawn Trail", "pool Trail Trail"}));
    EXPECT_EQ(combat.count(), 3);
    EXPECT_TRUE(flying->hasBehaviour());
    EXPECT_TRUE(combat.hasFlashParticles()); // the particle holders are never flagged
    EXPECT_TRUE(combat.hasShellParticles());
    // A second pass finds nothing flagged and changes nothing.
    system.Cleanup();
    EXPECT_EQ(combat.count(), 3);
}

// The handle to the skull must not stay on an entity that someone still retains. The effect has no
// behaviour, so the journal stays empty.
TEST_F(CombatCleanup, TheReparentTransformIsLetGo) {
    SceneObject& skull = host.CreateObject("Skull");
    CombatEntity* effect = combat.CreateEntity();
    effect->AddReparentTransform(skull.GetRef());
    effect->Retain(&keeper);
    effect->isDestroyed(true);
    system.Cleanup();
    EXPECT_FALSE(effect->hasReparentTransform());
    EXPECT_FALSE(effect->isEnabled());
    EXPECT_TRUE(journal.empty());
    effect->Release(&keeper);
}

// Three incomplete effects: "plain" has a prefab but no combat behaviour and leaves no entry,
// "unnamed" is despawned as "-" but has no name to be pooled under, and "lost" has no object left
// to call. All three entities still end, as the count of 0 shows.
TEST_F(CombatCleanup, BehavioursThatAreNotCombatBehavioursOrWithoutAPrefabAreNotPooled) {
    SceneObject& plainObject = host.CreateObject("Plain");
    plainObject.AddBehaviour<PlainBehaviour>();
    CombatEntity* plain = combat.CreateEntity();
    plain->AddPrefab("Plain");
    plain->AddBehaviour(plainObject.GetBehaviourRef<ABehaviour>());
    CombatEntity* unnamed = Effect("Unnamed");
    unnamed->RemovePrefab();
    CombatEntity* lost = Effect("Lost");
    // The engine destroyed the lost effect's object before the clean-up: its handle reads as gone.
    lost->behaviour().Component.Get()->Owner().Destroy();
    for (CombatEntity* entity : {plain, unnamed, lost}) entity->isDestroyed(true);

    system.Cleanup();
    EXPECT_EQ(journal, (Journal{"despawn -"}));
    EXPECT_EQ(combat.count(), 0);
}

// Flagging alone changes nothing in the target index; only Cleanup takes the hit out. Two hits
// share target 8 and only one is flagged, so the test also shows that the other one stays.
TEST(AttackCleanup, AFlaggedHitIsFoundThroughItsTargetUntilTheCleanupPhase) {
    AttackContext attack;
    attack.InitializeEntityIndices();
    Ecs::Attack::AttackCleanupSystem system({attack});
    AttackEntity* processed = attack.CreateEntity();
    processed->AddTarget(InstanceId(8));
    AttackEntity* pending = attack.CreateEntity();
    pending->AddTarget(InstanceId(8));
    AttackEntity* other = attack.CreateEntity();
    other->AddTarget(InstanceId(9));

    processed->isDestroyed(true);
    other->isDestroyed(true);
    // Later systems of the frame still see the processed hit.
    EXPECT_TRUE(GetEntitiesWithTarget(attack, InstanceId(8)).Contains(processed));

    system.Cleanup();
    const auto& onTarget = GetEntitiesWithTarget(attack, InstanceId(8));
    EXPECT_EQ(onTarget.Count(), 1);
    EXPECT_TRUE(onTarget.Contains(pending));
    EXPECT_EQ(GetEntitiesWithTarget(attack, InstanceId(9)).Count(), 0);
    EXPECT_EQ(attack.count(), 1);
}

// The state is bound in the project container and the contexts in its two children. Each child
// thus has a context of its own, while a request for the state climbs to the parent and finds the
// same object.
TEST(CommandBatchState, OneFreshStateForEveryCommandContextOfTheRun) {
    Platform::Di::Container project("Project");
    project.Bind<Ecs::Handlers::CommandBatchState>();
    project.Build();
    Platform::Di::Container& first = project.CreateChild("First");
    Platform::Di::Container& second = project.CreateChild("Second");
    for (Platform::Di::Container* scene : {&first, &second}) {
        scene->Bind<CommandContext>();
        scene->Build();
    }
    EXPECT_NE(&first.Resolve<CommandContext>(), &second.Resolve<CommandContext>());
    auto& state = project.Resolve<Ecs::Handlers::CommandBatchState>();
    EXPECT_EQ(&first.Resolve<Ecs::Handlers::CommandBatchState>(), &state);
    EXPECT_EQ(&second.Resolve<Ecs::Handlers::CommandBatchState>(), &state);

    EXPECT_EQ(state.Index(), 0);
    EXPECT_FALSE(state.Dirty());
    // Each of the five values is moved away from its default first, so that the Reset below has
    // something to undo in all of them; a value that Reset forgot would fail its check.
    state.Index(5);
    state.Dirty(true);
    state.Owner(InstanceId(3));
    state.Batch(4);
    state.Interruptible(true);
    state.Reset();
    EXPECT_EQ(state.Index(), 0);
    EXPECT_FALSE(state.Dirty());
    // An unset owner equals a default-constructed id, so that is the value to compare with when
    // asking whether there is an owner.
    EXPECT_EQ(state.Owner(), InstanceId());
    EXPECT_EQ(state.Batch(), 0);
    EXPECT_FALSE(state.Interruptible());
}

} // namespace
