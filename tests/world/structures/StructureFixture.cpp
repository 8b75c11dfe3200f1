// The plan's services for the structure tests, wired once beside the fixture's header.

#include "StructureFixture.h"

#include "ecs/Contexts.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneHost.h"
#include "world/structures/containers/LocationContainerPresetProvider.h"
#include "world/structures/plan/PlanInitializer.h"
#include "world/structures/plan/PlanObjectInitializers.h"
#include "world/structures/plan/PlanServices.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace StructuresTest {

namespace {

// It stands in for the real builder and writes to the fixture's own call log, so tests can check
// when actions are built. Build reads the entity's name, so the name must be set before it is
// called.
class RecordingActionsBuilder final : public IStructureActionsBuilder {
public:
    explicit RecordingActionsBuilder(std::vector<std::string>& calls) : _calls(calls) {}
    void Initialize() override { _calls.push_back("actions initialize"); }
    void Build(StructureEntity& entity) override { _calls.push_back("actions " + entity.name().Value); }

private:
    // Only a reference is kept, so the log must outlive the builder. Impl passes the log of the
    // fixture that owns it.
    std::vector<std::string>& _calls;
};

// Names grow with the nesting while area and level stay the same. A "Chest" in "Outdoor" becomes
// "Outdoor.Chest" and a "Lid" inside it "Outdoor.Chest.Lid", but both have "Outdoor" as their
// parent.
void AddObjects(std::vector<ExpectedStructure>& out, const std::vector<PlanObjectContent>& objects,
                const std::string& area, std::optional<std::int32_t> level, const std::string& within = {}) {
    for (const PlanObjectContent& object : objects) {
        // Skipping comes before the recursion, so everything below an inactive object is left out
        // too, even objects that are active themselves.
        if (!object.Active) continue;
        const std::string name = within.empty() ? area + "." + object.Name : within + "." + object.Name;
        out.push_back({name, object.Kind, area, level});
        // Structures below a structure belong to the same area, named inside the one they stand in.
        AddObjects(out, object.Objects, area, level, name);
    }
}

// The fixed ending sets a trigger apart from an object of the same name in the same area: "Gate"
// gives "Outdoor.Gate.Trigger" here and "Outdoor.Gate" as an object.
void AddTriggers(std::vector<ExpectedStructure>& out, const std::vector<PlanTriggerContent>& triggers,
                 const std::string& area, std::optional<std::int32_t> level) {
    for (const PlanTriggerContent& trigger : triggers) {
        out.push_back({area + "." + trigger.Name + ".Trigger", EStructureType::Trigger, area, level});
    }
}

} // namespace

// The plan text is parsed against these layers, so a layer that a test plan refers to by name has
// to be defined here first.
Platform::Physics::LayerTable TestLayers() {
    Platform::Physics::LayerTable layers;
    layers.Define(8, "Buildings");
    layers.Define(11, "InteriorTrigger");
    return layers;
}

// The call is logged before the exception is thrown, so a failing listener still leaves its line
// and tests can see that it was reached.
void RecordingPlanListener::Record(const std::string& what) {
    _calls.push_back(_name + " " + what);
    if (_fails) throw Platform::Exception("[RecordingPlanListener] " + _name + " fails");
}

std::shared_ptr<Zelk::Localization::ILocalizedBehaviour>
RecordingLocalizers::Create(Zelk::Localization::LocalizationBehaviour&, std::string id, std::string key) {
    // Only the request is recorded, as "id/key". The result is null, so no localizer exists in
    // these tests and code under test must cope with that.
    made.push_back(id + "/" + key);
    return nullptr;
}

// The expected rows are worked out from the parsed content alone, without the initializer, so the
// two can be compared. For a building "House" with floor "F1" of index 1 and room "Hall", the
// room's row is "House.F1.Hall" with parent "House.F1" and level 1.
std::vector<ExpectedStructure> ExpectedTree(const PlanContent& plan) {
    // The root is the one row without a parent. Outdoor and building rows have no level; floors
    // and what lies in them take the floor's index.
    std::vector<ExpectedStructure> out{{"Outdoor", EStructureType::Outdoor, std::nullopt, std::nullopt}};
    AddTriggers(out, plan.OutdoorTriggers, "Outdoor", std::nullopt);
    AddObjects(out, plan.OutdoorObjects, "Outdoor", std::nullopt);
    for (const PlanBuildingContent& building : plan.Buildings) {
        // A building is a child of "Outdoor" but its name has no "Outdoor." in front, unlike the
        // objects standing there.
        out.push_back({building.Name, EStructureType::Building, "Outdoor", std::nullopt});
        AddObjects(out, building.Objects, building.Name, std::nullopt);
        for (const PlanFloorContent& floor : building.Floors) {
            const std::string floorName = building.Name + "." + floor.Name;
            out.push_back({floorName, EStructureType::Floor, building.Name, floor.Index});
            AddObjects(out, floor.Objects, floorName, floor.Index);
            for (const PlanRoomContent& room : floor.Rooms) {
                const std::string roomName = floorName + "." + room.Name;
                out.push_back({roomName, EStructureType::Room, floorName, floor.Index});
                AddTriggers(out, room.Triggers, roomName, floor.Index);
                AddObjects(out, room.Objects, roomName, floor.Index);
            }
        }
    }
    return out;
}

// The count catches structures that should not exist, which the search by name would miss. A
// failed ASSERT returns from this function only, so the remaining rows go unchecked while the
// calling test runs on.
void ExpectTree(StructureContext& structures, const std::vector<ExpectedStructure>& expected) {
    EXPECT_EQ(structures.count(), expected.size());
    for (const ExpectedStructure& row : expected) {
        SCOPED_TRACE(row.name);
        StructureEntity* entity = GetEntityWithName(structures, row.name);
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->structure().Type, row.type);
        // Both sides must agree on having a parent before it is read, so parent() is not called on
        // an entity without one.
        ASSERT_EQ(entity->hasParent(), row.parent.has_value());
        if (row.parent) {
            StructureEntity* parent = GetEntityWithName(structures, *row.parent);
            ASSERT_NE(parent, nullptr);
            // The entity stores its parent's id and the row its name, so the parent is first found
            // by name and then compared by id.
            EXPECT_EQ(entity->parent().Id, parent->id().Value);
        }
        ASSERT_EQ(entity->hasLevel(), row.level.has_value());
        if (row.level) {
            EXPECT_EQ(entity->level().Index, *row.level);
        }
    }
}

// The order of the members is part of the wiring: contexts before the providers that read them,
// providers before the presets, and the object initializer before the facade that takes its
// address.
struct StructureFixture::Impl {
    // This runs while the fixture is still working through its own initialiser list, so nothing
    // here may count on the body of the fixture's constructor having run.
    explicit Impl(StructureFixture& owner)
        : actions{owner.calls}, prefabs{owner.localizers}, objects{owner.structures} {}

    // The project contexts the room templates' preset is read from.
    ::Contexts presetContexts;
    ::Shared::MapContextProvider presetMaps{presetContexts};
    ::Shared::SharedContextProvider presetShared{presetContexts.shared()};
    ::Shared::RaidContextProvider presetRaids{presetContexts};
    LocationContainerPresetProvider presets{presetMaps, presetShared, presetRaids};
    RecordingActionsBuilder actions;
    PlanPrefabFactory prefabs;
    StructureBehaviourPlanObjectInitializer objects;
    // The facade holds a pointer to the member above, so an Impl must stay where it was made.
    // Keeping it behind a unique_ptr ensures that.
    PlanObjectInitializerFacade facade{{{&objects}}};
};

// The presets and prefabs are taken out of _impl, so the header must declare _impl ahead of both:
// members are initialised in the order of declaration, whatever the order written here.
StructureFixture::StructureFixture()
    : scene(engine.host.AddScene("City")), world(TestLayers()), _impl(std::make_unique<Impl>(*this)),
      presets(_impl->presets), prefabs(_impl->prefabs) {
    // The indices are set up before a test can create a structure; the lookups by name in Named
    // and ExpectTree rely on them.
    structures.InitializeEntityIndices();
}

// The initializer goes first because it was given references to the services in _impl, to the
// listeners and to the host. The scene is then unloaded while the structures' context still
// exists.
StructureFixture::~StructureFixture() {
    initializer.reset();
    engine.host.UnloadSceneImmediate(scene);
    engine.host.CollectDestroyed();
}

// The parsed content is kept in the fixture, so a test can pass it to ExpectedTree afterwards. A
// second call replaces it and adds another "City" object to the scene.
PlanBehaviour& StructureFixture::Plan(const std::string& text, PlanKindsList kinds) {
    content = PlanContent::Parse(text, "Test.plan.json", world.Layers(), std::move(kinds));
    Platform::Engine::SceneObject& root = scene.CreateObject("City");
    // The bus is looked up through the fixture when the function is called, not when the plan is
    // built, so a later change of the member is seen.
    return content.Build(
        root, world, scheduler, [this] { return bus; }, "Test.plan.json");
}

void StructureFixture::Initialize(PlanBehaviour& plan) { Initializer().OnPlanLoaded(plan); }

// The initializer is made on first use and then reused, so listeners must be added before the
// first call to this or to Initialize. One added later is not passed on.
PlanInitializer& StructureFixture::Initializer() {
    if (!initializer) {
        std::vector<IOnPlanInitializedListener*> listeners;
        // Raw pointers are handed over while initializedListeners keeps ownership, so its entries
        // must not be removed as long as the initializer lives.
        for (auto& listener : initializedListeners) listeners.push_back(listener.get());
        initializer = std::make_unique<PlanInitializer>(PlanInitializerNeeds{structures, _impl->presets, _impl->actions,
                                                                             _impl->prefabs, _impl->facade,
                                                                             std::move(listeners), engine.host});
    }
    return *initializer;
}

// A missing name is reported by EXPECT and then ends the test with an exception. ASSERT cannot be
// used here because it returns without a value, and this function must return a reference.
StructureEntity& StructureFixture::Named(const std::string& name) {
    StructureEntity* entity = GetEntityWithName(structures, name);
    EXPECT_NE(entity, nullptr) << name;
    if (entity == nullptr) throw std::runtime_error("no structure " + name);
    return *entity;
}

} // namespace StructuresTest
