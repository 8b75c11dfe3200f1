// Barricades: a locked barricade blocks the structures made for its objects until its Locked flag
// goes, its signal swaps the bits and the decoration, a hiding one keeps its targets hidden until
// cleared, and a reload brings the cleared state back.

#include "RunSystems.h"

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "persistence/saves/location/LocationSave.h"
#include "platform/engine/SceneHost.h"
#include "platform/math/Quaternion.h"
#include "support/engine/HeadlessEngine.h"
#include "world/structures/creatures/Barricades.h"
#include "world/structures/operate/OperateSystems.h"
#include "world/structures/plan/StructureContextExtension.h"
#include "world/structures/view/FloorSystems.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace StructuresTest::BarricadesTest {
namespace {

using namespace Ecs::Structures;

// Runs barricades against a hand-built location and checks what they do to themselves and to the
// objects they point at. A test creates scene objects, links them into entities, runs a Frame of
// the reactive systems, then reads flags, operate bits and active state. Data flows from a
// behaviour's _blocked or _hidden references to a list of ids on its entity, and from there to the
// targets' flags and bits. Targets are linked before the first Frame, because an object without an
// entity is left out of the list. Signals and visibility changes are delivered by calling the
// behaviour directly, as Frame has no system for them.
bool Has(const StructureEntity& entity, EStructureOperate bit) {
    // An entity without the operate component answers false, so a false result does not tell a
    // missing component from a cleared bit. The test is a mask: with Locked and Hidden both set,
    // asking for either one succeeds.
    return entity.hasOperate() &&
           (static_cast<std::int32_t>(entity.operate().Type) & static_cast<std::int32_t>(bit)) != 0;
}

// One location: its contexts, its scene and the barricade systems in the composition's order.
struct BarricadeWorld {
    // Member initializers have already run, so the outdoor entity exists here. The indices are set
    // up before it receives its name and id.
    BarricadeWorld() {
        structures.InitializeEntityIndices();
        outdoor.AddName("Outdoor");
        outdoor.AddId(Gaming::InstanceIdGenerator::GetNext());
        outdoor.AddStructure(EStructureType::Outdoor);
    }

    template <typename T>
    T& Make(const std::string& name) {
        return engine.host.CreateObject(name).AddBehaviour<T>();
    }

    // A plain structure the barricade can point at.
    StructureEntity& Target(const std::string& name, Platform::Engine::SceneObject*& object) {
        // Gives back both halves of a target: the entity as the result and the scene object
        // through the pointer. Barricade lists take object references, while blocking and hiding
        // show on the entity.
        auto& behaviour = Make<StructureBehaviour>(name);
        object = &behaviour.Owner();
        return Link(behaviour);
    }

    // Everything goes under the one outdoor entity, so the two worlds of the reload test give a
    // barricade the same parent name and the saved record can be found again.
    StructureEntity& Link(IStructureBehaviour& behaviour) {
        return StructureContextExtension::Create(structures, behaviour, outdoor);
    }

    // The order matters: the factories make the target lists, the propagate systems carry the
    // barricade's flag to the targets, and the last three turn flags into operate bits. The tests
    // run one Frame per step, so with the bit systems placed first they would read bits from
    // before the change.
    void Frame() {
        React(blockedFactory);
        React(hiddenFactory);
        React(blockedPropagate);
        React(hiddenPropagate);
        React(locked);
        React(blockedBits);
        React(hiddenBits);
    }

    // Declared first because the systems and the outdoor entity below are built from it; members
    // are constructed in this order and destroyed in reverse.
    StructureContext structures;
    Support::Engine::HeadlessEngine engine{0.25};
    Platform::Engine::Scene& scene = engine.host.AddScene("Forest");
    // The systems are constructed ahead of the outdoor entity, so they are in place before this
    // world creates its first entity.
    BarricadeFactorySystem blockedFactory{structures};
    HiddenTargetsFactorySystem hiddenFactory{structures};
    BarricadeBlockedPropagateSystem blockedPropagate{structures};
    BarricadeHiddenPropagateSystem hiddenPropagate{structures};
    LockedSystem locked{structures};
    BlockedSystem blockedBits{structures};
    HiddenSystem hiddenBits{structures};
    StructureEntity& outdoor = *structures.CreateEntity();
};

// The test framework builds a new fixture for each test, so entities and scene objects do not
// carry over from one test to the next.
struct Barricades : ::testing::Test {
    BarricadeWorld world;
};

TEST_F(Barricades, AnEmptyListBlocksNothingButTheBarricadeIsStillLocked) {
    BarricadeBehaviour& rubble = world.Make<BarricadeBehaviour>("Rubble");
    StructureEntity& entity = world.Link(rubble);
    world.Frame();
    // An empty _blocked still yields the component, holding an empty list. The assertion stops the
    // test here, as the next line dereferences that list.
    ASSERT_TRUE(entity.hasBlockedTarget());
    EXPECT_TRUE(entity.blockedTarget().List->empty());
    // Nothing in the test sets the flag: linking gives it, and the Frame turns it into the Locked
    // bit.
    EXPECT_TRUE(entity.isLocked());
    EXPECT_TRUE(Has(entity, EStructureOperate::Locked));
    EXPECT_EQ(entity.radarIcon().Id, Ecs::Radar::RadarIconId(std::string("Radar.Barricade")));
}

TEST_F(Barricades, ALinkTurnsTheActionByTheHeadingAndPutsAwayWhatTheBuildHides) {
    BarricadeBehaviour& planks = world.Make<BarricadeBehaviour>("Planks");
    planks.Owner().LocalRotation(Platform::Quaternion::AngleAxis(30.0f, {0.0f, 1.0f, 0.0f}));
    planks._rotation = 15.0f;
    planks._radius = -2.0f;
    planks._actionRadius = 1.25f;
    Platform::Engine::SceneObject& scaffold = world.engine.host.CreateObject("Scaffold");
    planks._hideInBuild = {scaffold.GetRef()};
    StructureEntity& entity = world.Link(planks);
    // The object's heading of 30 degrees about the vertical axis plus _rotation of 15 gives 45.
    EXPECT_NEAR(entity.rotation().Angle, 45.0f, 1e-3);
    EXPECT_FALSE(entity.isIgnoreRotation());
    // A negative radius is raised to zero: -2 becomes 0.
    EXPECT_FLOAT_EQ(entity.radius().Value, 0.0f);
    EXPECT_FLOAT_EQ(entity.actionRadius().Value, 1.25f);
    EXPECT_FALSE(entity.hasActionIconOffset());
    // No Frame has run yet, so the bits are still None; the Locked bit comes from the systems and
    // not from linking.
    EXPECT_EQ(entity.operate().Type, EStructureOperate::None);
    EXPECT_TRUE(entity.isPersistent());
    EXPECT_TRUE(entity.isVisibleActionIcon());
    // The _hideInBuild objects are switched off during the link itself.
    EXPECT_FALSE(scaffold.ActiveSelf());
    EXPECT_FALSE(entity.hasStructureState());

    BarricadeBehaviour& fixed = world.Make<BarricadeBehaviour>("Fixed");
    fixed.Owner().LocalRotation(Platform::Quaternion::AngleAxis(30.0f, {0.0f, 1.0f, 0.0f}));
    fixed._rotation = 15.0f;
    fixed._ignoreRotation = true;
    StructureEntity& still = world.Link(fixed);
    EXPECT_TRUE(still.isIgnoreRotation());
    // With _ignoreRotation the extra 15 is not added, so the angle stays at the object's own 30.
    EXPECT_NEAR(still.rotation().Angle, 30.0f, 1e-3);
    // _actionRadius was left unset, and then no component is added; the barricade above gave 1.25
    // and has one.
    EXPECT_FALSE(still.hasActionRadius());
}

TEST_F(Barricades, TheLockedFlagBlocksTheTargetsClearedUnblocksAndSetAgainReblocks) {
    Platform::Engine::SceneObject* door = nullptr;
    Platform::Engine::SceneObject* chest = nullptr;
    StructureEntity& doorEntity = world.Target("Door", door);
    StructureEntity& chestEntity = world.Target("Chest", chest);
    BarricadeBehaviour& planks = world.Make<BarricadeBehaviour>("Planks");
    // An object that never became a structure is left out of the list.
    Platform::Engine::SceneObject& bare = world.engine.host.CreateObject("Bare");
    planks._blocked = {door->GetRef(), bare.GetRef(), chest->GetRef()};
    StructureEntity& barricade = world.Link(planks);
    world.Frame();
    // Three references give two ids. The unlinked object in the middle is skipped without leaving
    // a gap, so the chest moves up to index 1 and the order of the rest is kept.
    ASSERT_EQ(barricade.blockedTarget().List->size(), 2u);
    EXPECT_EQ((*barricade.blockedTarget().List)[0], doorEntity.id().Value);
    EXPECT_EQ((*barricade.blockedTarget().List)[1], chestEntity.id().Value);
    for (StructureEntity* target : {&doorEntity, &chestEntity}) {
        EXPECT_TRUE(target->isBlocked());
        EXPECT_TRUE(Has(*target, EStructureOperate::Blocked));
    }

    // Changing the flag is all the test does; the Frame finds the targets through the stored list
    // and clears both their flag and their bit.
    barricade.isLocked(false);
    world.Frame();
    for (StructureEntity* target : {&doorEntity, &chestEntity}) {
        EXPECT_FALSE(target->isBlocked());
        EXPECT_FALSE(Has(*target, EStructureOperate::Blocked));
    }
    EXPECT_FALSE(Has(barricade, EStructureOperate::Locked));

    // The id list outlives the unlocking, which is why setting the flag again blocks the same
    // targets without a new link.
    barricade.isLocked(true);
    world.Frame();
    EXPECT_TRUE(doorEntity.isBlocked());
    EXPECT_TRUE(chestEntity.isBlocked());
}

TEST_F(Barricades, TheSignalSwapsTheBitsAndTheDecorationButLeavesTheLockedFlag) {
    // One case: whether the barricade hides itself, whether it ends active, and whether its own
    // scene object is then expected to be shown.
    struct Row {
        bool needHide;
        bool active;
        bool ownShown;
    };
    // The own object is gone in the first row alone, where _needHide and the active state meet.
    // The second row goes through that same hidden state and shows the object again on the way
    // back.
    const std::vector<Row> rows{{true, true, false}, {true, false, true}, {false, true, false}, {false, false, false}};
    int index = 0;
    for (const Row& row : rows) {
        const std::string name = "Planks" + std::to_string(index++);
        BarricadeBehaviour& planks = world.Make<BarricadeBehaviour>(name);
        planks._needHide = row.needHide;
        Platform::Engine::SceneObject& whole = world.engine.host.CreateObject(name + ".Whole");
        Platform::Engine::SceneObject& broken = world.engine.host.CreateObject(name + ".Broken");
        planks._hiddenObjectsAfterUsed = {whole.GetRef()};
        planks._showObjectsAfterUsed = {broken.GetRef()};
        StructureEntity& entity = world.Link(planks);
        world.Frame();
        // A return to inactive is a change only after an active one.
        planks.OnSignal(1.0, true);
        if (!row.active) planks.OnSignal(0.0, false);
        const std::string what = name + (row.active ? " active" : " back to inactive");
        EXPECT_EQ(planks.Owner().ActiveSelf(), row.ownShown) << what;
        // No Frame runs after the signal, so OnSignal itself swaps Locked for Used, and back. The
        // isLocked flag is separate and stays true, so the signal alone does not release blocked
        // targets.
        EXPECT_EQ(Has(entity, EStructureOperate::Locked), !row.active) << what;
        EXPECT_EQ(Has(entity, EStructureOperate::Used), row.active) << what;
        EXPECT_EQ(whole.ActiveSelf(), !row.active) << what;
        EXPECT_EQ(broken.ActiveSelf(), row.active) << what;
        EXPECT_TRUE(entity.isLocked()) << what;
    }
}

TEST_F(Barricades, TheSameSignalStateTwiceWritesNothing) {
    BarricadeBehaviour& planks = world.Make<BarricadeBehaviour>("Planks");
    Platform::Engine::SceneObject& broken = world.engine.host.CreateObject("Broken");
    planks._showObjectsAfterUsed = {broken.GetRef()};
    // No Frame is run in this test, so whatever is written to the entity after this comes from
    // OnSignal or from the test itself.
    StructureEntity& entity = world.Link(planks);
    planks.OnSignal(1.0, true);
    // Whatever changed since stays as it is.
    entity.ReplaceOperate(EStructureOperate::Incident);
    broken.SetActive(false);
    planks.Owner().SetActive(true);
    // The state is the same as in the first call, so OnSignal must return before writing. If it
    // wrote again, Incident would be replaced and the broken object shown.
    planks.OnSignal(1.0, true);
    EXPECT_EQ(entity.operate().Type, EStructureOperate::Incident);
    EXPECT_FALSE(broken.ActiveSelf());
    EXPECT_TRUE(planks.Owner().ActiveSelf());
    EXPECT_TRUE(planks.IsActive());
}

TEST_F(Barricades, AReloadOfAnUnlockedBarricadeLeavesItsTargetsUnblocked) {
    Saves::LocationSave save;
    {
        // A second, complete world plays the session before the reload. It is destroyed at the end
        // of the block, so the save is the one thing that passes to the fixture's world.
        BarricadeWorld before;
        Platform::Engine::SceneObject* door = nullptr;
        before.Target("Door", door);
        BarricadeBehaviour& planks = before.Make<BarricadeBehaviour>("Planks");
        planks._blocked = {door->GetRef()};
        StructureEntity& barricade = before.Link(planks);
        before.Frame();
        barricade.isLocked(false);
        // The value on the entity and the call to the behaviour are both done by hand, since no
        // system in Frame passes a signal on.
        barricade.ReplaceSignal(1.0);
        planks.OnSignal(1.0, true);
        before.Frame();
        planks.Save(save);
    }
    Platform::Engine::SceneObject* door = nullptr;
    StructureEntity& doorEntity = world.Target("Door", door);
    BarricadeBehaviour& planks = world.Make<BarricadeBehaviour>("Planks");
    planks._blocked = {door->GetRef()};
    StructureEntity& barricade = world.Link(planks);
    world.Frame();
    // The new barricade blocks its door first, so Load has a blocked target to release and the
    // checks below cannot pass merely because nothing was ever blocked.
    ASSERT_TRUE(doorEntity.isBlocked());
    planks.Load(save);
    world.Frame();
    EXPECT_FALSE(barricade.isLocked());
    EXPECT_FALSE(doorEntity.isBlocked());
    EXPECT_FALSE(Has(doorEntity, EStructureOperate::Blocked));
    // The Used bit comes back as well, though OnSignal is not called by the test in this world.
    EXPECT_TRUE(Has(barricade, EStructureOperate::Used));
}

TEST_F(Barricades, ClearingAHidingBarricadeShowsUnhidesAndUnblocksItsTargets) {
    Platform::Engine::SceneObject* cellar = nullptr;
    StructureEntity& cellarEntity = world.Target("Cellar", cellar);
    // The target needs a signal before the barricade hides it, or there would be none to give
    // again.
    cellarEntity.AddSignal(0.25);
    HidingObjectsBarricadeBehaviour& boards = world.Make<HidingObjectsBarricadeBehaviour>("Boards");
    boards._hidden = {cellar->GetRef()};
    StructureEntity& barricade = world.Link(boards);
    EXPECT_EQ(barricade.onVisibleChangedListener().Reference, &boards);
    // A hiding barricade gets a state on linking, unlike the plain one, which has none.
    EXPECT_EQ(barricade.structureState().State, EStructureState::Idle);
    // Created after the signal was added, so the single entry counted below comes from the Frame
    // and not from the setup.
    auto signals = world.structures.CreateCollector(StructureMatcher::Signal());
    world.Frame();
    EXPECT_TRUE(barricade.isHidden());
    EXPECT_TRUE(Has(barricade, EStructureOperate::Hidden));
    EXPECT_TRUE(cellarEntity.isHidden());
    // Hiding a target also blocks it, although _blocked is empty here.
    EXPECT_TRUE(cellarEntity.isBlocked());
    EXPECT_FALSE(cellar->ActiveSelf());
    // Its signal was given again, unchanged, so that its watchers run.
    EXPECT_DOUBLE_EQ(cellarEntity.signal().Value, 0.25);
    EXPECT_EQ(signals->count(), 1);

    // Hide clears the barricade; the target is released by the Frame that follows.
    boards.Hide();
    world.Frame();
    EXPECT_FALSE(barricade.isHidden());
    EXPECT_FALSE(Has(barricade, EStructureOperate::Hidden));
    EXPECT_FALSE(cellarEntity.isHidden());
    EXPECT_FALSE(cellarEntity.isBlocked());
    EXPECT_FALSE(Has(cellarEntity, EStructureOperate::Blocked));
    EXPECT_TRUE(cellar->ActiveSelf());
    // _needHide was not touched, and by default this kind of barricade puts its own object away
    // when cleared.
    EXPECT_FALSE(boards.Owner().ActiveSelf());
}

TEST_F(Barricades, AHidingBarricadeClearsOnItsSignalOnTurningInvisibleAndWhenSwitchedOff) {
    enum class Way { Signal, Invisible, SwitchedOff };
    for (Way way : {Way::Signal, Way::Invisible, Way::SwitchedOff}) {
        const std::string name = "Boards" + std::to_string(static_cast<int>(way));
        HidingObjectsBarricadeBehaviour& boards = world.Make<HidingObjectsBarricadeBehaviour>(name);
        boards._needHide = false;
        Platform::Engine::SceneObject& nails = world.engine.host.CreateObject(name + ".Nails");
        boards._hiddenObjectsAfterUsed = {nails.GetRef()};
        StructureEntity& entity = world.Link(boards);
        world.Frame();
        ASSERT_TRUE(entity.isHidden());
        // The boolean decides and not the number: 0.5 with false leaves the barricade hidden,
        // while 1.0 with true clears it.
        boards.OnSignal(0.5, false);
        EXPECT_TRUE(entity.isHidden()) << name;
        switch (way) {
        case Way::Signal:
            boards.OnSignal(1.0, true);
            break;
        case Way::Invisible:
            // Setting the flag does not reach the behaviour here, because Frame has no visibility
            // system; the listener is therefore called directly.
            entity.isVisible(false);
            boards.OnVisibleChanged(entity);
            break;
        case Way::SwitchedOff:
            // This is the behaviour's own SetActive. It clears the barricade, yet the scene object
            // stays active, as checked below.
            boards.SetActive(false);
            break;
        }
        EXPECT_FALSE(entity.isHidden()) << name;
        // Without _needHide the barricade stays and its after-use objects go.
        EXPECT_TRUE(boards.Owner().ActiveSelf()) << name;
        EXPECT_FALSE(nails.ActiveSelf()) << name;
    }
}

TEST_F(Barricades, SwitchingOffAHidingResourceLetsGoOfItsTargetsWhoeverHidItself) {
    Platform::Engine::SceneObject* cave = nullptr;
    StructureEntity& caveEntity = world.Target("Cave", cave);
    HidingObjectResourceBehaviour& boulder = world.Make<HidingObjectResourceBehaviour>("Boulder");
    boulder._hidden = {cave->GetRef()};
    StructureEntity& resource = world.Link(boulder);
    world.Frame();
    ASSERT_TRUE(resource.isHidden());
    ASSERT_TRUE(caveEntity.isHidden());
    ASSERT_FALSE(cave->ActiveSelf());
    // Switching off is the sole trigger. It drops the resource's own hidden flag, and the next
    // Frame shows and unblocks the cave.
    boulder.SetActive(false);
    world.Frame();
    EXPECT_FALSE(resource.isHidden());
    EXPECT_FALSE(caveEntity.isHidden());
    EXPECT_FALSE(caveEntity.isBlocked());
    EXPECT_TRUE(cave->ActiveSelf());
}

TEST_F(Barricades, ATargetDestroyedSinceIsPassedOver) {
    Platform::Engine::SceneObject* door = nullptr;
    Platform::Engine::SceneObject* hatch = nullptr;
    StructureEntity& doorEntity = world.Target("Door", door);
    StructureEntity& hatchEntity = world.Target("Hatch", hatch);
    BarricadeBehaviour& planks = world.Make<BarricadeBehaviour>("Planks");
    planks._blocked = {door->GetRef(), hatch->GetRef()};
    HidingObjectsBarricadeBehaviour& boards = world.Make<HidingObjectsBarricadeBehaviour>("Boards");
    boards._hidden = {door->GetRef(), hatch->GetRef()};
    StructureEntity& blocking = world.Link(planks);
    StructureEntity& hiding = world.Link(boards);
    world.Frame();
    // Both lists must hold the door's id before the door is destroyed, or the Frame below would
    // not meet an id whose entity is gone.
    ASSERT_EQ(blocking.blockedTarget().List->size(), 2u);
    ASSERT_EQ(hiding.hiddenTarget().List->size(), 2u);
    doorEntity.Destroy();
    // The hatch is held by two barricades, and a hidden target is blocked too, so both are
    // released before the same Frame. The door comes first in both lists, so stopping at the
    // missing entity would leave the hatch blocked and hidden.
    blocking.isLocked(false);
    hiding.isHidden(false);
    world.Frame();
    EXPECT_FALSE(hatchEntity.isBlocked());
    EXPECT_FALSE(hatchEntity.isHidden());
    EXPECT_TRUE(hatch->ActiveSelf());
}

} // namespace
} // namespace StructuresTest::BarricadesTest
