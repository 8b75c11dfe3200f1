// Cages: what a link gives the cage's entity, its scene object following the Visible flag, its two
// records across a reload, letting the entity go, and the cage as a location's plan gives it.

#include "ContextsFixture.h"
#include "StructureFixture.h"

#include "persistence/saves/location/LocationSave.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneHost.h"
#include "platform/physics/Collider.h"
#include "support/engine/HeadlessEngine.h"
#include "world/structures/creatures/CagePlanKinds.h"
#include "world/structures/creatures/Cages.h"
#include "world/structures/plan/StructureContextExtension.h"
#include "world/structures/view/FloorSystems.h"

#include <string>
#include <vector>

namespace StructuresTest::CagesTest {
namespace {

using namespace Ecs::Structures;

// Checks cages from two sides: linked by hand from a CageBehaviour, and built from the JSON text
// of a location's plan through CagePlanKinds. In the first group a test sets the behaviour's
// fields, links it under the outdoor entity, and follows visibility, captured kind and signal
// through the entity, the scene object and the save. The second group reads the resulting entities
// by their dotted names, or expects the parser to refuse the text. Fields have to be set before
// linking, since that is when they reach the entity.
Ecs::Npc::NpcId Kind(const std::string& value) { return Ecs::Npc::NpcId(value); }

// Records that the cage let its entity go.
struct RecordingChild final : AStructureChildBehaviour {
    // Counts calls and ignores its arguments, so a test can tell one link from a repeated one.
    void Link(StructureEntity&, StructureContext&) override { ++links; }
    void Unlink() override { ++unlinks; }
    int links = 0;
    int unlinks = 0;
};

struct Cages : ContextsFixture {
    Cages() {
        // This name becomes the first part of the keys in the save, as in "Outdoor.Cage1".
        outdoor.AddName("Outdoor");
        outdoor.AddId(Gaming::InstanceIdGenerator::GetNext());
        outdoor.AddStructure(EStructureType::Outdoor);
    }

    // Returns a cage that is filled in but not yet linked, so a test can still add children or
    // change fields. The position and radius are the values the link test reads back.
    CageBehaviour& Make(const std::string& name) {
        Platform::Engine::SceneObject& object = scene.CreateObject(name);
        object.LocalPosition({4.0f, 0.0f, 2.0f});
        Platform::Engine::SceneObject& held = object.CreateChild("Held");
        CageBehaviour& cage = object.AddBehaviour<CageBehaviour>();
        cage._radius = 1.5f;
        cage._caughtNpcPosition = held.GetRef();
        cage._radarIcon = Ecs::Radar::RadarIconId(std::string("Radar.Cage"));
        return cage;
    }

    StructureEntity& Link(CageBehaviour& cage) { return StructureContextExtension::Create(structures, cage, outdoor); }

    Support::Engine::HeadlessEngine engine{0.25};
    Platform::Engine::Scene& scene = engine.host.AddScene("Convoy");
    StructureEntity& outdoor = *structures.CreateEntity();
    // Of the structure systems, this is the one the hand-linked tests run; other effects seen
    // there come straight from linking, saving, loading or letting go.
    OnVisibleChangedStructureSystem visibility{structures};
};

TEST_F(Cages, ALinkedCageIsHiddenPersistentShutOffAndCarriesItsFields) {
    CageBehaviour& cage = Make("Cage1");
    StructureEntity& entity = Link(cage);

    EXPECT_EQ(cage.Entity(), &entity);
    EXPECT_EQ(entity.structure().Type, EStructureType::Cage);
    EXPECT_EQ(entity.radius().Value, 1.5f);
    ASSERT_TRUE(entity.hasSignal());
    // The signal is present from the start with the value 0, which means shut; an active one is
    // 1.0 in the reload test.
    EXPECT_EQ(entity.signal().Value, 0.0);
    ASSERT_TRUE(entity.hasOffset());
    EXPECT_EQ(entity.offset().Vector.SqrMagnitude(), 0.0f);
    EXPECT_EQ(entity.radarIconNoAction().Id, Ecs::Radar::RadarIconId(std::string("Radar.Cage")));
    EXPECT_EQ(entity.capturedNpcTransform().Reference.Get(), cage._caughtNpcPosition.Get());
    EXPECT_TRUE(entity.hasCollider());
    EXPECT_FALSE(entity.hasCapturedNpc());
    EXPECT_FALSE(entity.isNpcInCage());
    // Flag and scene object are both off right after linking, before any system has run.
    EXPECT_FALSE(entity.isVisible());
    EXPECT_FALSE(cage.Owner().ActiveSelf());
    EXPECT_TRUE(entity.isPersistent());
    ASSERT_TRUE(entity.hasOnVisibleChangedListener());
    EXPECT_EQ(entity.onVisibleChangedListener().Reference, &cage);
    EXPECT_EQ(entity.position().Vector.x, 4.0f);
}

TEST_F(Cages, TheSceneObjectIsActiveExactlyWhileTheEntityIsVisible) {
    CageBehaviour& cage = Make("Cage1");
    StructureEntity& entity = Link(cage);
    // Run once ahead of the loop, so the first pass starts after whatever linking itself had
    // changed.
    React(visibility);
    // The first step shows a cage that was linked hidden, the second hides it, and the third
    // proves that it can be shown again.
    for (bool visible : {true, false, true}) {
        SCOPED_TRACE(visible);
        entity.isVisible(visible);
        React(visibility);
        EXPECT_EQ(cage.Owner().ActiveSelf(), visible);
    }
}

TEST_F(Cages, AReloadBringsBackTheShownCageItsKindAndItsShutSignal) {
    Saves::LocationSave save;
    {
        CageBehaviour& cage = Make("Cage1");
        StructureEntity& entity = Link(cage);
        // The system is not run here: Save takes visibility from the entity's flag, so the record
        // says visible all the same.
        entity.isVisible(true);
        entity.AddCapturedNpc(Kind("Mutant.Runner"));
        entity.ReplaceSignal(1.0);
        entity.isNpcInCage(true);
        cage.Save(save);
        CageBehaviour& empty = Make("Cage2");
        StructureEntity& emptyEntity = Link(empty);
        empty.Save(save);
        // The entities go before cages with the same names are linked again, so what is found
        // below comes from Load and not from leftovers of this pass.
        entity.Destroy();
        emptyEntity.Destroy();
    }
    // A cage is saved as two records under one key: the structure record holds the signal, the
    // cage record holds visibility and the captured kind.
    const auto* cage1 = save.GetStructure("Outdoor.Cage1");
    ASSERT_NE(cage1, nullptr);
    EXPECT_EQ(cage1->Signal, 1.0);
    const auto* cage12 = save.GetCage("Outdoor.Cage1");
    ASSERT_NE(cage12, nullptr);
    EXPECT_TRUE(cage12->IsVisible);
    EXPECT_EQ(cage12->CapturedNpc, "Mutant.Runner");
    const auto* cage2 = save.GetCage("Outdoor.Cage2");
    ASSERT_NE(cage2, nullptr);
    EXPECT_FALSE(cage2->IsVisible);
    // A cage with no captured kind is written as an empty text, which Load must read as no
    // component and not as a kind with an empty name.
    EXPECT_EQ(cage2->CapturedNpc, "");

    CageBehaviour& cage = Make("Cage1");
    StructureEntity& entity = Link(cage);
    cage.Load(save);
    EXPECT_TRUE(entity.isVisible());
    // Load switches the object on directly; the visibility system has not been run since.
    EXPECT_TRUE(cage.Owner().ActiveSelf());
    ASSERT_TRUE(entity.hasCapturedNpc());
    EXPECT_EQ(entity.capturedNpc().Id, Kind("Mutant.Runner"));
    EXPECT_TRUE(entity.signal().IsActive());
    // Who sits inside is the convoy's to put back.
    EXPECT_FALSE(entity.isNpcInCage());

    // An empty cage's record gives no kind; a cage without records stays as it linked.
    CageBehaviour& second = Make("Cage2");
    StructureEntity& secondEntity = Link(second);
    second.Load(save);
    EXPECT_FALSE(secondEntity.hasCapturedNpc());
    EXPECT_FALSE(secondEntity.isVisible());
    EXPECT_FALSE(second.Owner().ActiveSelf());

    CageBehaviour& unsaved = Make("Cage3");
    StructureEntity& unsavedEntity = Link(unsaved);
    // The kind is set by hand before loading, so the check below shows that a missing record
    // leaves it in place and does not clear it.
    unsavedEntity.AddCapturedNpc(Kind("Mutant.Runner"));
    unsaved.Load(save);
    EXPECT_EQ(unsavedEntity.capturedNpc().Id, Kind("Mutant.Runner"));
    EXPECT_FALSE(unsavedEntity.isVisible());
    EXPECT_EQ(unsavedEntity.signal().Value, 0.0);
}

TEST_F(Cages, LettingTheEntityGoRemovesTheListenerAndUnlinksTheChildren) {
    CageBehaviour& cage = Make("Cage1");
    auto& child = cage.Owner().AddBehaviour<RecordingChild>();
    // The child must be in the list before the cage is linked, because linking is what passes the
    // call on to the children.
    cage._children.push_back(cage.Owner().GetBehaviourRefTo<AStructureChildBehaviour>(child));
    StructureEntity& entity = Link(cage);
    EXPECT_EQ(child.links, 1);

    cage.DestroyEntity();
    EXPECT_EQ(child.unlinks, 1);
    EXPECT_EQ(cage.Entity(), nullptr);
    // The test's own reference still reaches the entity after the cage has forgotten it, which
    // lets it see that the listener was taken off.
    EXPECT_FALSE(entity.hasOnVisibleChangedListener());
    // A saved and loaded cage without an entity does nothing.
    Saves::LocationSave save;
    cage.Save(save);
    cage.Load(save);
    // The count of zero shows that Save left without adding an empty record.
    EXPECT_EQ(save.Cages.Count(), 0u);

    // Another listener set since is left alone.
    CageBehaviour& other = Make("Cage2");
    StructureEntity& otherEntity = Link(other);
    // The entity now points at the first cage, so the second may not remove the listener on
    // leaving: it takes off just its own.
    otherEntity.ReplaceOnVisibleChangedListener(&cage);
    other.DestroyEntity();
    EXPECT_TRUE(otherEntity.hasOnVisibleChangedListener());
}

using CagePlan = StructureFixture;

// The list holds the address of the shared instance, so it owns nothing and can be passed as a
// temporary.
PlanKindsList Kinds() { return {&CagePlanKinds::Instance()}; }

TEST_F(CagePlan, ACageObjectBuildsAHiddenCageWithItsSettingsAndCollider) {
    Initialize(Plan(R"({"Outdoor": {"Objects": [
      {"Kind": "Cage", "Name": "Cage1", "Position": [3, 0, 4],
       "Collider": {"shape": "Box", "size": [1, 2, 1]},
       "Settings": {"Radius": 2.5, "CaughtNpcPosition": [0, 0, 0.5], "RadarIcon": "Radar.Cage"}},
      {"Kind": "Cage", "Name": "Cage2", "Position": [6, 0, 4]}]}})",
                    Kinds()));
    // The plan's nesting gives the name: the object Cage1 under Outdoor is found as
    // "Outdoor.Cage1".
    StructureEntity& first = Named("Outdoor.Cage1");
    EXPECT_EQ(first.structure().Type, EStructureType::Cage);
    EXPECT_EQ(first.radius().Value, 2.5f);
    EXPECT_EQ(first.radarIconNoAction().Id, Ecs::Radar::RadarIconId(std::string("Radar.Cage")));
    ASSERT_TRUE(first.hasCollider());
    ASSERT_NE(first.collider().Component.Get(), nullptr);
    Platform::Engine::SceneObject* held = first.capturedNpcTransform().Reference.Get();
    ASSERT_NE(held, nullptr);
    // The plan gives just a position for the captive, so a scene object with a fixed name is made
    // to carry it, and the z of 0.5 is read from it below.
    EXPECT_EQ(held->Name(), CagePlanKinds::CaughtNpcPosition);
    EXPECT_EQ(held->LocalPosition().z, 0.5f);
    EXPECT_FALSE(first.isVisible());
    // ActiveInHierarchy also counts the parents, so the holder is inactive along with the hidden
    // cage.
    EXPECT_FALSE(held->ActiveInHierarchy());

    // Without settings: the default radius, no icon, no collider.
    StructureEntity& second = Named("Outdoor.Cage2");
    EXPECT_EQ(second.radius().Value, CagePlanKinds::DefaultRadius);
    EXPECT_EQ(second.radarIconNoAction().Id.Value(), "");
    EXPECT_EQ(second.collider().Component.Get(), nullptr);
}

TEST_F(CagePlan, ACageWithBadSettingsStopsThePlan) {
    // A fragment of JSON to put into a cage object, and the part of the error text it must
    // produce.
    struct Case {
        const char* settings;
        const char* message;
    };
    const std::vector<Case> cases = {
        {R"("Settings": {"Radius": -1})", "a Cage's \"Radius\" is not a finite number of at least 0"},
        {R"("Settings": {"Radius": "far"})", "a Cage's \"Radius\" is not a number"},
        {R"("Settings": {"CaughtNpcPosition": [0, 1]})", "a Cage's \"CaughtNpcPosition\" is not [x, y, z]"},
        {R"("Settings": {"CaughtNpcPosition": [0, "1", 2]})", "a Cage's \"CaughtNpcPosition\" is not [x, y, z]"},
        {R"("Settings": {"RadarIcon": 3})", "a Cage's \"RadarIcon\" is not a text"},
        {R"("Settings": {"Kind": "Mutant"})", "a Cage object's \"Settings\" has the unknown key \"Kind\""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.settings);
        // Wraps the fragment into a complete plan. The closing characters end the cage object, the
        // Objects list, the Outdoor block and the whole text, in that order, so the fragment
        // itself must be balanced.
        const std::string text =
            std::string(R"({"Outdoor": {"Objects": [{"Kind": "Cage", "Name": "C", )") + row.settings + "}]}}";
        try {
            PlanContent::Parse(text, "Convoy.plan.json", world.Layers(), Kinds());
            // Reached when Parse accepts the bad text. It marks a failure without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << "read without a fault";
        } catch (const Platform::DataException& error) {
            // The message is searched for as a part, so the error may carry more text around it.
            EXPECT_NE(std::string(error.what()).find(row.message), std::string::npos) << error.what();
        }
    }
}

TEST_F(CagePlan, OtherKindsAreLeftToThePlan) {
    Platform::Engine::SceneObject& object = engine.host.CreateObject("Shelf");
    PlanObjectContent shelf;
    shelf.Kind = EStructureType::Container;
    std::vector<StructureChildRef> children;
    // False means that this kind provider did not take the object. Check on the next line returns
    // true for the same object, so a foreign kind is passed along and not refused.
    EXPECT_FALSE(CagePlanKinds::Instance().AddStructure(object, shelf, children, {}));
    EXPECT_TRUE(CagePlanKinds::Instance().Check(shelf));
    EXPECT_FALSE(CagePlanKinds::Instance().MakesStructure(EStructureType::Container));
    EXPECT_TRUE(CagePlanKinds::Instance().MakesStructure(EStructureType::Cage));
}

} // namespace
} // namespace StructuresTest::CagesTest
