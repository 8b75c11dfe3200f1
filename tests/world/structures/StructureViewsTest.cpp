// The small view behaviours of structures: the sound kind an object carries, taken by its entity
// before the behaviour and its children link; the child behaviours that mark the entity; the effect
// any signal restarts.

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/engine/SceneHost.h"
#include "world/structures/plan/StructureBehaviours.h"
#include "world/structures/plan/StructureContextExtension.h"
#include "world/structures/signals/StructureListenerSystems.h"
#include "world/structures/view/PropsBehaviour.h"
#include "world/structures/view/SoundBehaviour.h"
#include "world/structures/view/StructureChildViews.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace StructureViewsTest {

using Ecs::Sound::EActionSoundType;
using namespace Ecs::Structures;

// What the structure and its child saw of the sound kind when each linked.
struct Seen {
    // Empty means that the entity had no sound kind when it linked, which is also the value before
    // Link runs. The round with Tree is therefore the one that shows linking took place.
    std::optional<EActionSoundType> byStructure;
    std::optional<EActionSoundType> byChild;
};

// Folds a missing component into an empty optional, so that the tests compare an entity directly
// with the kind they asked for. The presence check comes first because there is no component to
// read otherwise.
std::optional<EActionSoundType> KindOf(const StructureEntity& entity) {
    if (!entity.hasActionSoundType()) return std::nullopt;
    return entity.actionSoundType().Type;
}

// A child that only records what its entity carried at the moment of Link. It keeps a reference to
// the test's Seen, so that Seen has to be alive whenever Link is called.
class ReadingChild final : public AStructureChildBehaviour {
public:
    explicit ReadingChild(Seen& seen) : _seen(seen) {}
    void Link(StructureEntity& entity, StructureContext&) override { _seen.byChild = KindOf(entity); }

private:
    Seen& _seen;
};

// Both an engine behaviour, so that a scene object can hold it, and a structure behaviour, so that
// StructureContextExtension::Create accepts it. Like ReadingChild it notes the sound kind inside
// Link, when a later look at the entity could no longer tell the order.
class ReadingStructure final : public Platform::Engine::ABehaviour, public IStructureBehaviour {
public:
    explicit ReadingStructure(Seen& seen) : _seen(seen) {}
    // Hands out the public vector itself, so children pushed before Create are the ones that get
    // linked.
    const std::vector<StructureChildRef>& Children() const override { return children; }
    EStructureType Structure() const override { return EStructureType::Resource; }
    void Link(StructureEntity& entity) override { _seen.byStructure = KindOf(entity); }
    std::vector<StructureChildRef> children;

private:
    Seen& _seen;
};

// Runs once with a Tree sound and once without any sound behaviour, each round with its own host,
// context and Seen, so nothing recorded in the first round can pass for a result of the second.
TEST(SoundKind, TheEntityHasTheObjectsSoundKindBeforeAnythingLinksAndNoneWithoutOne) {
    for (const std::optional<EActionSoundType> kind :
         {std::optional(EActionSoundType::Tree), std::optional<EActionSoundType>()}) {
        SCOPED_TRACE(kind.has_value());
        Platform::Engine::SceneHost host;
        host.AddScene("Base");
        StructureContext structures;
        structures.InitializeEntityIndices();
        StructureEntity& outdoor = *structures.CreateEntity();
        outdoor.AddName("Outdoor");
        outdoor.AddId(Gaming::InstanceIdGenerator::GetNext());

        Seen seen;
        Platform::Engine::SceneObject& object = host.CreateObject("Pine");
        // The empty round adds no SoundBehaviour at all, which is how an object without a sound
        // kind is made here.
        if (kind) object.AddBehaviour<SoundBehaviour>(*kind);
        auto& child = object.AddBehaviour<ReadingChild>(seen);
        auto& pine = object.AddBehaviour<ReadingStructure>(seen);
        // The structure knows its child only through this reference, typed as the abstract child
        // behaviour. It has to be in the list before Create, which links the children.
        pine.children.push_back(object.GetBehaviourRefTo<AStructureChildBehaviour>(child));

        // Both Link calls happen inside Create. If the sound kind were added to the entity after
        // them, the entity would still have it below, but both fields of Seen would be empty in
        // the Tree round.
        StructureEntity& entity = StructureContextExtension::Create(structures, pine, outdoor);
        EXPECT_EQ(KindOf(entity), kind);
        EXPECT_EQ(seen.byStructure, kind);
        EXPECT_EQ(seen.byChild, kind);
    }
}

// Links the two child behaviours by hand instead of going through Create, so the icon and the flag
// on the entity can only come from their own Link calls.
TEST(StructureChildViews, TheRadarIconAndAlwaysVisibleChildrenMarkTheirEntity) {
    Platform::Engine::SceneHost host;
    host.AddScene("Base");
    StructureContext structures;
    StructureEntity& entity = *structures.CreateEntity();
    Platform::Engine::SceneObject& object = host.CreateObject("Spawn");
    object.AddBehaviour<RadarIconStructureBehaviour>(Ecs::Radar::RadarIconId(std::string("Radar.Tree")))
        .Link(entity, structures);
    object.AddBehaviour<AlwaysVisibleStructureChildBehaviour>().Link(entity, structures);
    // Stops the test when the icon is missing, since the next line reads that component.
    ASSERT_TRUE(entity.hasRadarIcon());
    EXPECT_EQ(entity.radarIcon().Id, Ecs::Radar::RadarIconId(std::string("Radar.Tree")));
    EXPECT_TRUE(entity.isSpawnNpcAlwaysVisible());
}

TEST(StructureChildViews, AnySignalRestartsTheEffectAndWithoutOneNothingHappens) {
    Platform::Engine::SceneHost host;
    host.AddScene("Base");
    Platform::Engine::SceneObject& object = host.CreateObject("Campfire");
    auto& particles = object.AddBehaviour<Platform::Render::ParticleSystem>();
    auto& effect = object.AddBehaviour<StructureEffectBehaviour>(object.GetBehaviourRefTo(particles));
    // The two rounds send the signal as 0.0 with false and as 1.0 with true. Both must restart the
    // effect, so neither the value nor the flag may act as a condition.
    for (const double value : {0.0, 1.0}) {
        SCOPED_TRACE(value);
        // Stopped and checked in each round; otherwise particles left playing by the round before
        // would satisfy the check after the signal.
        particles.Stop();
        ASSERT_FALSE(particles.IsPlaying());
        static_cast<ISignalReceiver&>(effect).OnSignal(value, value > 0.0);
        EXPECT_TRUE(particles.IsPlaying());
    }
    particles.Stop();
    effect.OnUse();
    EXPECT_TRUE(particles.IsPlaying());

    // Made without a particle system. The signal below has no result to compare: the test passes
    // when the call returns normally.
    StructureEffectBehaviour& bare = object.AddBehaviour<StructureEffectBehaviour>();
    static_cast<ISignalReceiver&>(bare).OnSignal(1.0, true);
}

TEST(Props, StartHiddenFollowTheirBooleanRecheckOnceASecondAndLetGoOnUnlink) {
    Platform::Engine::SceneHost host;
    host.AddScene("Arena");
    StructureContext structures;
    structures.InitializeEntityIndices();
    OnBooleanChangedStructureSystem listeners(structures);
    StructureEntity& outdoor = *structures.CreateEntity();
    outdoor.AddName("Outdoor");
    outdoor.AddId(Gaming::InstanceIdGenerator::GetNext());
    Platform::Engine::SceneObject& object = host.CreateObject("ExitMesh");
    auto& props = object.AddBehaviour<PropsBehaviour>();

    StructureEntity& entity = StructureContextExtension::Create(structures, props, outdoor);
    // The test runs the listener system after each change of the Boolean, before it looks at the
    // object, because that run carries the change to the props.
    listeners.Execute();
    EXPECT_FALSE(object.ActiveSelf()) << "props start hidden";
    entity.ReplaceBoolean(true);
    listeners.Execute();
    EXPECT_TRUE(object.ActiveSelf());
    entity.ReplaceBoolean(false);
    listeners.Execute();
    EXPECT_FALSE(object.ActiveSelf());

    // Shown by someone else while the Boolean says hidden: the check puts it back, once a second.
    object.SetActive(true);
    props.Refresh(0.5);
    EXPECT_TRUE(object.ActiveSelf()) << "not a second yet";
    props.Refresh(1.0);
    EXPECT_FALSE(object.ActiveSelf());

    // From here the entity no longer has the listener. The last Boolean was false, so a group
    // still linked would hide the object again at the Refresh with 5.0, well over a second.
    props.DestroyEntity();
    EXPECT_FALSE(entity.hasOnBooleanChangedListener());
    object.SetActive(true);
    props.Refresh(5.0);
    EXPECT_TRUE(object.ActiveSelf()) << "an unlinked group is left alone";
}

} // namespace StructureViewsTest
