/*
 * Checks the life of a highlight: a factory gives each action marked for one a game entity that
 * holds place and radius, and the visible object is lent from a pool only while the structure is
 * in view. The entity is owned by its action, which is how the tests find it, and has no object
 * until the frustum system runs. A further system hides, shows or removes highlights as the
 * building mode, the action's visibility or the action itself changes. The tests run each system
 * by hand, so the factory must come before any change of view.
 */
#include "ContextsFixture.h"

#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Building/BuildingContext.h"
#include "platform/di/Container.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/WorldPose.h"
#include "platform/render/Renderers.h"
#include "world/building/keys/EBuildingMode.h"
#include "world/structures/plan/StructureTransforms.h"
#include "world/structures/view/Backlights.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace BacklightsTest {

using namespace Ecs::Views::Backlights;
using Ecs::Structures::EOwnerType;
using Platform::Vector3;

// Counts the objects handed to it; leaves them where they are.
class CountingParents final : public Ecs::Views::IParentProvider {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Views::IParentProvider>;
    void SetParent(Platform::Engine::SceneObject&) override { ++Count; }
    int Count = 0;
};

struct Backlights : StructuresTest::ContextsFixture {
    // Runs before the members that resolve from the container.
    bool Wire() {
        // The order is fixed: the scene and the host have to be there before the bindings, since
        // new copies are made in the host, and nothing can be resolved before Build.
        host.AddScene("Gameplay");
        container.BindInstance(host);
        Platform::Di::FromComponentInNewTemplate(container.Bind<BacklightBehaviour>().AsTransient(),
                                                 [](Platform::Engine::SceneObject& copy) {
                                                     // The disc is added first because the backlight
                                                     // needs a reference to it. The binding is transient,
                                                     // so each object the pool makes is a new copy with
                                                     // its own disc.
                                                     auto& disc = copy.AddBehaviour<Platform::Render::Disc>();
                                                     auto& backlight = copy.AddBehaviour<BacklightBehaviour>();
                                                     backlight._shape = copy.GetBehaviourRefTo(disc);
                                                 });
        container.Bind<CountingParents>();
        container.Bind<BacklightFactory>();
        container.Bind<BacklightPool>();
        container.Build();
        // The value itself says nothing; it lets the call serve as the initializer of a member and
        // so run at a set point during construction.
        return true;
    }

    ActionsEntity& ActionAt(const StructureEntity& target, EOwnerType owner = EOwnerType::Structure) {
        ActionsEntity& action = *actions.CreateEntity();
        action.AddId(Gaming::InstanceIdGenerator::GetNext());
        action.AddActionTarget(target.id().Value);
        action.AddOwnerType(owner);
        action.isBacklight(true);
        return action;
    }
    StructureEntity& Placed(const std::string& name, const Vector3& at, float yaw = 0.0f) {
        StructureEntity& structure = Structure(name);
        structure.AddPosition(at);
        structure.AddRotation(yaw);
        // Position and rotation are stored a second time as a matrix. Whoever moves the structure
        // has to replace both, as the test of the moved crate does, or the two would disagree.
        structure.AddMatrix(Ecs::Structures::LocalToWorld(
            Platform::Engine::WorldPose{at, Platform::Quaternion::AngleAxis(yaw, Vector3::Up())}));
        return structure;
    }
    GameEntity& BacklightOf(const ActionsEntity& action) {
        const auto& owned = GetEntitiesWithOwner(game, action.id().Value);
        EXPECT_EQ(owned.Count(), 1);
        return **owned.begin();
    }
    BacklightBehaviour* ViewOf(const GameEntity& backlight) {
        // Null means that no object is lent at the moment, or that the component is of another
        // type; the tests read it as "nothing shown".
        return backlight.hasBehaviour() ? dynamic_cast<BacklightBehaviour*>(backlight.behaviour().Component.Get())
                                        : nullptr;
    }
    void InView(StructureEntity& structure, bool inView) {
        // Changing the flag does nothing visible by itself; the system has to run after it to lend
        // or take back the object.
        structure.isInCameraFrustum(inView);
        StructuresTest::React(frustum);
    }

    Platform::Engine::SceneHost host;
    Platform::Di::Container container{"Gameplay"};
    // Has to stay above pool and parents: members are initialized in the order of declaration, and
    // those two resolve from the container that this call builds.
    bool wired = Wire();
    BuildingContext building;
    BacklightPool& pool = container.Resolve<BacklightPool>();
    CountingParents& parents = container.Resolve<CountingParents>();
    BacklightsActivateHelper helper{{game, pool, parents}};
    BacklightFactorySystem factory{{game, structures}, actions};
    InCameraFrustumChangedBacklightsStructureSystem frustum{{actions, helper}, structures};
    StartActiveBacklightSystem start{{game, actions, building, pool}};
};

TEST_F(Backlights, AStructureHighlightStandsAtItsTurnedOffsetsAndACreatureOneAboveAndBeside) {
    StructureEntity& crate = Placed("Crate", {10, 0, 0}, 90.0f);
    crate.AddOffset(Vector3{0, 0, 1});
    crate.AddBacklightOffset(Vector3{0, 0, 1});
    ActionsEntity& search = ActionAt(crate);
    StructureEntity& wide = Placed("Wide", {0, 0, 0});
    wide.AddBacklightRadius(2.5f);
    ActionsEntity& wideAction = ActionAt(wide);
    StructureEntity& oddOwner = Placed("Odd", {0, 0, 0});
    // An owner that is neither a structure nor a creature. It still gets its highlight entity, but
    // there is nothing to take a place from, so position and radius stay unset.
    ActionsEntity& viewAction = ActionAt(oddOwner, EOwnerType::View);
    GameEntity& dog = *game.CreateEntity();
    dog.AddId(Gaming::InstanceIdGenerator::GetNext());
    dog.AddPosition(Vector3{1, 0, 1});
    ActionsEntity& pet = *actions.CreateEntity();
    pet.AddId(Gaming::InstanceIdGenerator::GetNext());
    pet.AddActionTarget(dog.id().Value);
    pet.AddOwnerType(EOwnerType::Game);
    pet.isBacklight(true);
    StructuresTest::React(factory);

    const GameEntity& crateLight = BacklightOf(search);
    // The local (0, 0, 2) turned a quarter clockwise is +x.
    EXPECT_NEAR(crateLight.position().Vector.x, 12.0f, 1e-4f);
    EXPECT_NEAR(crateLight.position().Vector.z, 0.0f, 1e-4f);
    EXPECT_EQ(crateLight.radius().Value, 1.0f);
    EXPECT_EQ(BacklightOf(wideAction).radius().Value, 2.5f);
    const GameEntity& petLight = BacklightOf(pet);
    // A creature's highlight is moved by 2 on each axis, (1, 0, 1) + (2, 2, 2) = (3, 2, 3), and
    // doesn't depend on any offset of its own.
    EXPECT_EQ(petLight.position().Vector, (Vector3{3, 2, 3}));
    EXPECT_EQ(petLight.radius().Value, 1.0f);
    const GameEntity& odd = BacklightOf(viewAction);
    EXPECT_FALSE(odd.hasPosition() || odd.hasRadius());
    EXPECT_TRUE(odd.isBacklight());
    EXPECT_FALSE(petLight.hasBehaviour()) << "no object before the view";

    Ecs::Views::Backlights::BacklightUpdatePositionSystem moved({game, actions}, structures);
    crate.ReplacePosition(Vector3{0, 0, 0});
    crate.ReplaceMatrix(Ecs::Structures::LocalToWorld(Platform::Engine::WorldPose{}));
    StructuresTest::React(moved);
    // The offsets of 1 and 1 are applied again to the new matrix, which is now the identity, so
    // they end up unturned on z.
    EXPECT_EQ(BacklightOf(search).position().Vector, (Vector3{0, 0, 2}));
}

TEST_F(Backlights, EnteringTheViewTwiceGivesOneObjectAndLeavingReturnsItOnce) {
    StructureEntity& crate = Placed("Crate", {0, 0, 0});
    ActionsEntity& search = ActionAt(crate);
    StructuresTest::React(factory);
    const std::size_t free = pool.FreeCount();

    InView(crate, true);
    GameEntity& light = BacklightOf(search);
    BacklightBehaviour* view = ViewOf(light);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->IsHidden());
    EXPECT_TRUE(view->Owner().ActiveSelf());
    EXPECT_EQ(view->Owner().LocalScale(), (Vector3{0.8f, 0.8f, 0.8f}));
    // Called directly, past the frustum system, to ask for the same state twice. The object
    // already lent has to stay; a second one would leave the first without an owner.
    helper.SwitchActionBacklightsActive(std::vector<ActionsEntity*>{&search}, true);
    EXPECT_EQ(ViewOf(light), view);

    InView(crate, false);
    EXPECT_FALSE(light.hasBehaviour());
    EXPECT_FALSE(view->Owner().ActiveSelf());
    helper.SwitchActionBacklightsActive(std::vector<ActionsEntity*>{&search}, false);
    // The count was taken before anything was lent and the pool hadn't been filled, so the object
    // was made on demand and its return adds one. A second return would add another and let two
    // highlights share one object.
    EXPECT_EQ(pool.FreeCount(), free + 1) << "returned once";
}

TEST_F(Backlights, BuildingModeFadesShownHighlightsOutAndTheyComeBackAfterIt) {
    StructureEntity& crate = Placed("Crate", {0, 0, 0});
    ActionsEntity& search = ActionAt(crate);
    StructuresTest::React(factory);
    InView(crate, true);
    BacklightBehaviour* view = ViewOf(BacklightOf(search));
    ASSERT_NE(view, nullptr);

    building.SetBuildingMode(Ecs::Building::EBuildingMode::Create);
    // The mode is only read when the system runs, so each change is followed by a run. The object
    // stays with its highlight while hidden, which is why the same view can be checked throughout.
    StructuresTest::RunOnce(start);
    EXPECT_TRUE(view->IsHidden());
    building.ReplaceBuildingMode(Ecs::Building::EBuildingMode::None);
    StructuresTest::RunOnce(start);
    EXPECT_FALSE(view->IsHidden());

    // The building mode is over by now, so it is the action's visibility alone that hides the
    // highlight here.
    search.AddActionVisibility(Ecs::Structures::EActionVisibility::Radius);
    StructuresTest::RunOnce(start);
    EXPECT_TRUE(view->IsHidden());
}

TEST_F(Backlights, AHiddenHighlightIgnoresHighlightsAndShowsAgainFromTheShownState) {
    StructureEntity& crate = Placed("Crate", {0, 0, 0});
    ActionsEntity& search = ActionAt(crate);
    StructuresTest::React(factory);
    InView(crate, true);
    BacklightBehaviour* view = ViewOf(BacklightOf(search));
    ASSERT_NE(view, nullptr);
    view->SetHighlight(true);
    EXPECT_EQ(view->Owner().LocalScale(), (Vector3{1, 1, 1}));

    view->Hide();
    // Ignored, and not remembered either: the scale stays at the hidden 0.3, and showing leads to
    // the plain 0.8 and not to the highlighted 1.
    view->SetHighlight(true);
    EXPECT_EQ(view->Owner().LocalScale(), (Vector3{0.3f, 0.3f, 0.3f}));
    view->Show();
    EXPECT_EQ(view->Owner().LocalScale(), (Vector3{0.8f, 0.8f, 0.8f}));
}

TEST_F(Backlights, TheStartPoolsFiveAndAnEmptyPoolMakesOneOnDemand) {
    PoolBacklightsInitializeSystem initialize(PoolBacklightsInitializeSystemNeeds{pool});
    initialize.Initialize();
    EXPECT_EQ(pool.FreeCount(), 5u);
    EXPECT_EQ(parents.Count, 5);
    // Five come from the stock and the sixth has to be made on the spot. Nothing is given back, so
    // the pool ends at 0 and doesn't go below it.
    for (int i = 0; i < 6; ++i) (void)pool.Get(nullptr);
    EXPECT_EQ(pool.FreeCount(), 0u);
}

TEST_F(Backlights, AShownHighlightWhoseActionIsGoneGivesItsObjectBackAndGoes) {
    StructureEntity& crate = Placed("Crate", {0, 0, 0});
    ActionsEntity& search = ActionAt(crate);
    StructuresTest::React(factory);
    InView(crate, true);
    GameEntity& light = BacklightOf(search);
    BacklightBehaviour* view = ViewOf(light);
    ASSERT_NE(view, nullptr);
    // Counted while the object is out on loan, so its return has to raise the number by exactly
    // one.
    const std::size_t free = pool.FreeCount();

    // The structure doesn't leave the view, so the frustum system has no reason to act. The
    // regular run has to notice that the owner is gone, give the object back and mark the
    // highlight destroyed.
    search.Destroy();
    StructuresTest::RunOnce(start);
    EXPECT_EQ(pool.FreeCount(), free + 1);
    EXPECT_FALSE(view->Owner().ActiveSelf());
    EXPECT_TRUE(light.isDestroyed());
    EXPECT_FALSE(light.hasBehaviour());
}

} // namespace BacklightsTest
