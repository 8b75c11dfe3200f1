// The end of structures: a structure flagged Destroyed gives up its actions, containers, scene object
// and list contents and is gone with its actions by the end of the frame's pass.

#include "ContextsFixture.h"

#include "ecs/Radar/RadarEntity.h"
#include "ecs/Radar/RadarExtensions.h"
#include "platform/ecs/EntityIndex.h"
#include "support/engine/HeadlessEngine.h"
#include "world/structures/destruction/StructureDestroyedSystems.h"
#include "world/structures/plan/StructureTagBehaviours.h"

#include <memory>

namespace StructuresTest::StructureDestructionTest {
namespace {

using namespace Ecs::Structures;

// An action icon as the world icons panel holds one.
class IconDrawer final : public Platform::Engine::ABehaviour, public Ecs::Games::IEcsActionBehaviour {
public:
    // The tests need this drawer only as something to refer to and compare by address, so linking
    // does nothing.
    void Link(ActionsEntity&) override {}
    void Unlink() override {}
};

// The systems are built on the contexts of the base fixture and run by hand, which lets a test
// look at entities between being flagged and being destroyed.
struct Destruction : ContextsFixture {
    // A destructor's body runs before the members are destroyed, so the scene's objects go while
    // the engine, the presenter and the contexts still stand.
    ~Destruction() override {
        engine.host.UnloadSceneImmediate(scene);
        engine.host.CollectDestroyed();
    }

    // The clean-up chain as the frame's last group runs it.
    void EndOfPass() {
        // The order matters. The structure's clean-up flags its actions, the second system then
        // cleans up those actions in the same pass, and only the last step destroys the entities.
        // With the first two swapped, the actions' icons would not be dealt with in this pass.
        React(structureDestroyed);
        React(actionsDestroyed);
        finallyDestroyed.Execute();
    }

    // A container is tied to its structure only by the owner's id. The structure itself is not
    // changed, so a test decides separately whether it has a Container component.
    StorekeeperEntity& ContainerOf(StructureEntity& owner) {
        StorekeeperEntity& container = *storekeeper.CreateEntity();
        container.AddOwner(owner.id().Value);
        return container;
    }

    Support::Engine::HeadlessEngine engine;
    // Members are built in the order they are written: the engine must precede the scene taken
    // from it, and the presenter must precede the system that receives it.
    Platform::Engine::Scene& scene = engine.host.AddScene("City");
    Ui::WorldIcons::WorldIconsPanelPresenter presenter;
    StructureDestroyedSystem structureDestroyed{{actions, storekeeper, radar}, structures};
    ActionsDestroyedSystem actionsDestroyed{{radar, presenter}, actions};
    StructureFinallyDestroyedSystem finallyDestroyed{structures, actions};
};

TEST_F(Destruction, AContainerStructureGoesWithItsActionsAndItsContainersAreFlaggedInTheFrame) {
    StructureEntity& chest = Structure("Outdoor.Chest");
    // This component is what makes the clean-up look for owned containers. A later test leaves it
    // out and its container stays.
    chest.AddContainer(Zelk::Storekeeper::ContainerId{});
    ActionOn(chest.id().Value, EStructureOperate::None, EStructureOperate::None);
    ActionOn(chest.id().Value, EStructureOperate::None, EStructureOperate::None);
    StorekeeperEntity& container = ContainerOf(chest);
    // The second structure, with its own container and action, shows that the clean-up picks by
    // owner and does not sweep up everything.
    StructureEntity& other = Structure("Outdoor.Other");
    StorekeeperEntity& otherContainer = ContainerOf(other);
    ActionOn(other.id().Value, EStructureOperate::None, EStructureOperate::None);
    chest.isDestroyed(true);
    EndOfPass();
    EXPECT_EQ(structures.count(), 1u);
    // Three actions were made, two on the chest and one on the other structure, so the one left is
    // the other's.
    EXPECT_EQ(actions.count(), 1u);
    EXPECT_TRUE(container.isDestroyed()); // its own clean-up destroys it next
    EXPECT_FALSE(otherContainer.isDestroyed());
}

TEST_F(Destruction, TheStructuresAndItsActionsRadarIconsAreFlaggedAndOthersKept) {
    StructureEntity& door = Structure("Indoor.Door");
    ActionsEntity& open = ActionOn(door.id().Value, EStructureOperate::None, EStructureOperate::None);
    StructureEntity& other = Structure("Indoor.Other");
    RadarEntity& doorIcon = Ecs::Radar::RadarExtensions::Create(radar, {}, door.id().Value, {}, true);
    // This icon belongs to the action and not to the door. It can be flagged in the same pass only
    // if the door's action is cleaned up after the door.
    RadarEntity& actionIcon = Ecs::Radar::RadarExtensions::Create(radar, {}, open.id().Value, {}, true);
    RadarEntity& otherIcon = Ecs::Radar::RadarExtensions::Create(radar, {}, other.id().Value, {}, true);
    door.isDestroyed(true);
    EndOfPass();
    // The icons are flagged and not destroyed by this chain, so the references to them can still
    // be read after the pass.
    EXPECT_TRUE(doorIcon.isDestroyed());
    EXPECT_TRUE(actionIcon.isDestroyed());
    EXPECT_FALSE(otherIcon.isDestroyed());
}

// The container has the sign as its owner, yet the sign has no Container component, so the
// clean-up passes it by although the sign itself goes.
TEST_F(Destruction, AStructureWithoutAContainerLeavesOwnedContainersAlone) {
    StructureEntity& sign = Structure("Outdoor.Sign");
    StorekeeperEntity& container = ContainerOf(sign);
    sign.isDestroyed(true);
    EndOfPass();
    EXPECT_FALSE(container.isDestroyed());
    EXPECT_EQ(structures.count(), 0u);
}

TEST_F(Destruction, TheSceneObjectIsDestroyedAndOneAlreadyGoneIsSkipped) {
    Platform::Engine::SceneObject& object = scene.CreateObject("Chest");
    auto& behaviour = object.AddBehaviour<OfferShowStructureBehaviour>();
    StructureEntity& chest = Structure("Outdoor.Chest");
    chest.AddBehaviour(object.GetBehaviourRef(behaviour));
    Platform::Engine::SceneObject& gone = scene.CreateObject("Gone");
    auto& goneBehaviour = gone.AddBehaviour<OfferShowStructureBehaviour>();
    StructureEntity& removed = Structure("Outdoor.Removed");
    removed.AddBehaviour(gone.GetBehaviourRef(goneBehaviour));
    // Destroying and collecting this object before the pass leaves the second structure with a
    // reference to a behaviour that no longer exists, which the clean-up has to detect.
    gone.Destroy();
    engine.host.CollectDestroyed();
    chest.isDestroyed(true);
    removed.isDestroyed(true);
    // The reference is taken beforehand because the object itself may no longer be touched once it
    // has been collected; the Ref can still be asked whether it is alive.
    const auto ref = object.GetRef();
    EXPECT_NO_THROW(EndOfPass());
    engine.host.CollectDestroyed();
    EXPECT_FALSE(ref.IsAlive());
    EXPECT_EQ(structures.count(), 0u);
}

TEST_F(Destruction, ReusedComponentsComeBackEmpty) {
    StructureEntity& station = Structure("Outdoor.Bench", EStructureType::Station);
    // The test keeps its own shared pointers, so it can look into the lists after the structure
    // has let go of them.
    auto stored = std::make_shared<std::vector<Blueprints::Ingredient>>(
        1, Blueprints::Ingredient{Zelk::Storekeeper::ItemId("Bread"), 2});
    // These ids are handed over by value, so the test has no view of the component's own list.
    // That is why they are checked below through the next structure.
    auto references = std::vector<InstanceId>{Gaming::InstanceIdGenerator::GetNext()};
    auto timed = std::make_shared<std::vector<double>>(2, 5.0);
    auto runs = std::make_shared<std::vector<std::int32_t>>(1, 3);
    auto blueprints =
        std::make_shared<std::vector<Blueprints::BlueprintRef>>(1, std::make_shared<Blueprints::Blueprint>());
    station.AddStoredItems(stored);
    station.AddReferences(references);
    station.AddTemporaryUnlockedSlots(timed, runs);
    station.AddBlueprints(blueprints);
    station.AddAnimationExecuteEvent(std::vector<std::string>{"Open"});
    station.isDestroyed(true);
    EndOfPass();
    // The lists are emptied in place: the test's pointers lead to the same vectors and now see no
    // entries.
    EXPECT_TRUE(stored->empty());
    EXPECT_TRUE(timed->empty());
    EXPECT_TRUE(runs->empty());
    // The blueprints are the configuration's: only the reference goes.
    EXPECT_EQ(blueprints->size(), 1u);
    // A count of 1 is the test's own pointer, so the destroyed structure no longer holds the
    // blueprints although the list kept its entry.
    EXPECT_EQ(blueprints.use_count(), 1);

    // The next structure takes the pooled components over.
    StructureEntity& next = Structure("Outdoor.Next");
    // If the old contents were kept and the new ones appended, the earlier id would show up here
    // despite the empty list passed in.
    next.AddReferences(std::vector<InstanceId>{});
    next.AddAnimationExecuteEvent(std::vector<std::string>{});
    EXPECT_TRUE(next.references().List.empty());
    EXPECT_TRUE(next.animationExecuteEvent().List.empty());
}

TEST_F(Destruction, AnActionsIconLeavesThePanelAndItsParametersGo) {
    StructureEntity& chest = Structure("Outdoor.Chest");
    ActionsEntity& search = ActionOn(chest.id().Value, EStructureOperate::None, EStructureOperate::None);
    Platform::Engine::SceneObject& icon = scene.CreateObject("Icon");
    auto& drawer = icon.AddBehaviour<IconDrawer>();
    Platform::Engine::SceneObject& kept = scene.CreateObject("KeptIcon");
    auto& keptDrawer = kept.AddBehaviour<IconDrawer>();
    // The kept icon is placed first and the doomed one second, so after the removal index 0 must
    // be the kept drawer.
    presenter.Instances.Value({kept.GetBehaviourRef<Ecs::Games::IEcsActionBehaviour>(),
                               icon.GetBehaviourRef<Ecs::Games::IEcsActionBehaviour>()});
    // Counting starts after the two icons were set, so the single change expected below is the
    // removal made by the pass.
    std::size_t changes = 0;
    presenter.Instances.Subscribe(
        Dudero::MutableProperty<std::vector<Ui::WorldIcons::ActionBehaviourRef>>::Listener::Of(
            *this, [&changes](const auto&) { ++changes; }),
        false);
    search.AddIconBehaviour(icon.GetBehaviourRef(drawer), {});
    // One list serves as both costs and rewards, so one action enters two indices under the same
    // key. The test holds on to the list to be able to ask both indices after the action is gone.
    auto parameters = std::make_shared<std::vector<Storekeeper::ConsumableParameter>>(1);
    search.AddConsumeParameters(parameters);
    search.AddRewardParameters(parameters);
    const auto iconRef = icon.GetRef();
    chest.isDestroyed(true);
    EndOfPass();
    engine.host.CollectDestroyed();
    EXPECT_EQ(actions.count(), 0u);
    // ASSERT stops the test if the list is empty, as the next line reads its first element.
    ASSERT_EQ(presenter.Instances.Value().size(), 1u);
    EXPECT_EQ(presenter.Instances.Value()[0].Get(), &keptDrawer);
    EXPECT_EQ(changes, 1u);
    EXPECT_FALSE(iconRef.IsAlive());
    // The parameter indices no longer hold the destroyed action.
    EXPECT_TRUE(GetEntitiesWithConsumeParameters(actions, parameters).Empty());
    EXPECT_TRUE(GetEntitiesWithRewardParameters(actions, parameters).Empty());
}

TEST_F(Destruction, StructuresFlaggedAfterThePassGoTheNextFrame) {
    StructureEntity& chest = Structure("Outdoor.Chest");
    // This pass finds nothing flagged and must leave the chest alone. The flag set afterwards has
    // no effect until another pass runs, which is why the count is still 1 in between.
    EndOfPass();
    chest.isDestroyed(true); // by a late system
    EXPECT_EQ(structures.count(), 1u);
    EndOfPass();
    EXPECT_EQ(structures.count(), 0u);
}

// No fixture is used: these behaviours are plain locals without a scene object, and Link needs
// only the entity and its context.
TEST(StructureTags, TheTaggingBehavioursAddTheirComponents) {
    StructureContext structures;
    StructureEntity& station = *structures.CreateEntity();
    AliasStructureBehaviour alias;
    OfferShowStructureBehaviour offer;
    QuestCompleteDependencyStructureBehaviour quest(Ecs::Quests::QuestId("Quest.Bench"));
    alias.Link(station, structures);
    offer.Link(station, structures);
    quest.Link(station, structures);
    EXPECT_EQ(station.alias().Id, "");
    EXPECT_EQ(station.offerShow().Count, 0);
    EXPECT_EQ(station.questCompleteDependency().Id, Ecs::Quests::QuestId("Quest.Bench"));
    EXPECT_EQ(BuildingMeshesBehaviour().Atlas, EBuildingAtlas::Default);
    // This pins the number behind the name, so adding an enumerator ahead of it or reordering the
    // list fails here.
    EXPECT_EQ(static_cast<int>(EBuildingAtlas::Stations3), 6);
}

} // namespace
} // namespace StructuresTest::StructureDestructionTest
