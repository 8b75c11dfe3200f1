// The plan's loading: its announcement on the project bus, the handler's listeners in binding
// order, and the steps of the plan initializer (triggers, positions, actions, initialized listeners).

#include "StructureFixture.h"

#include "platform/di/SignalBus.h"
#include "platform/engine/WorldPose.h"
#include "platform/physics/Collider.h"
#include "world/structures/plan/PlanInitializer.h"
#include "world/structures/plan/PlanServices.h"
#include "world/structures/plan/StructureContextExtension.h"

namespace StructuresTest {
namespace {

using PlanLoading = StructureFixture;

// The numbers are chosen so that each axis of the mean differs from any single trigger: x is (0 +
// 3 + 0) / 3 = 1 and z is (0 + 0 + 6) / 3 = 2, while y is 1 only because the collider centres are
// raised above their objects. The house has a room but no triggers, for the case without a
// position.
const char* const ThreeTriggers = R"({"Outdoor": {"Triggers": [
    {"Name": "A", "Position": [0, 0, 0], "Collider": {"shape": "Box", "center": [0, 1, 0], "trigger": true}},
    {"Name": "B", "Position": [3, 0, 0], "Collider": {"shape": "Box", "center": [0, 1, 0], "trigger": true}},
    {"Name": "C", "Position": [0, 0, 6], "Collider": {"shape": "Box", "center": [0, 1, 0], "trigger": true}}]},
  "Buildings": [{"Name": "House", "Floors": [{"Name": "F", "Index": 2, "Rooms": [{"Name": "Hall"}]}]}]})";

TEST_F(PlanLoading, AnAreaIsPlacedAtTheMeanOfItsTriggerCentresAndWithoutTriggersNowhere) {
    PlanBehaviour& plan = Plan(ThreeTriggers);
    Initialize(plan);
    StructureEntity& outdoor = Named("Outdoor");
    ASSERT_TRUE(outdoor.hasPosition());
    EXPECT_NEAR(outdoor.position().Vector.x, 1.0f, 1e-5f);
    EXPECT_NEAR(outdoor.position().Vector.y, 1.0f, 1e-5f);
    EXPECT_NEAR(outdoor.position().Vector.z, 2.0f, 1e-5f);
    // Hall is addressed by building, floor and room name; the floor's Index of 2 takes no part in
    // the name. An area without triggers has no position component at all, so callers must ask
    // hasPosition() before reading one.
    EXPECT_FALSE(Named("House.F.Hall").hasPosition());
    EXPECT_FALSE(Named("House").hasPosition());

    // Each trigger is renamed after its entity and moved under the trigger root where it was.
    StructureEntity& trigger = Named("Outdoor.B.Trigger");
    ASSERT_TRUE(trigger.hasCollider());
    Platform::Physics::ACollider* collider = trigger.collider().Component.Get();
    ASSERT_NE(collider, nullptr);
    Platform::Engine::SceneObject& object = collider->Owner();
    EXPECT_EQ(object.Name(), "Outdoor.B.Trigger");
    EXPECT_EQ(object.Parent(), Initializer().TriggerRoot());
    EXPECT_EQ(Initializer().TriggerRoot()->Name(), "Triggers");
    // B stood at x = 3 in the plan and still does, so changing its parent must keep the world
    // pose.
    EXPECT_NEAR(Platform::Engine::PoseOf(object).position.x, 3.0f, 1e-5f);
    // The entity carries the id of the object that owns the collider, which ties the two together.
    EXPECT_EQ(trigger.instanceId().Value, object.InstanceId());
    EXPECT_FALSE(trigger.hasBehaviour());
}

// The actions and the listeners write to the same call log, so one comparison fixes the order
// across both and not just within each.
TEST_F(PlanLoading, TheStepsRunInOrderAndTheInitializedListenersComeAfterTheActions) {
    initializedListeners.push_back(std::make_unique<RecordingPlanListener>("first", calls));
    initializedListeners.push_back(std::make_unique<RecordingPlanListener>("second", calls));
    Initialize(Plan(R"({"Outdoor": {"Objects": [{"Kind": "Exit", "Name": "Gate"}]}})"));
    // An area is handled before the objects inside it: Outdoor comes first, then Outdoor.Gate.
    EXPECT_EQ(calls, (std::vector<std::string>{"actions initialize", "actions Outdoor", "actions Outdoor.Gate",
                                               "first initialized", "second initialized"}));
    ASSERT_FALSE(logs.Lines().empty());
    // The load message has to be the very first line logged, so nothing that runs during loading
    // may log ahead of it.
    EXPECT_NE(logs.Lines().front().text.find("[PlanInitializer.Loaded]"), std::string::npos);
}

TEST_F(PlanLoading, AFailingInitializedListenerStopsTheRest) {
    // The third argument makes this listener throw. It records its call before doing so, which is
    // why "first initialized" still appears in the expected calls.
    initializedListeners.push_back(std::make_unique<RecordingPlanListener>("first", calls, true));
    initializedListeners.push_back(std::make_unique<RecordingPlanListener>("second", calls));
    EXPECT_THROW(Initialize(Plan(R"({"Outdoor": {}})")), Platform::Exception);
    EXPECT_EQ(calls, (std::vector<std::string>{"actions initialize", "actions Outdoor", "first initialized"}));
}

TEST_F(PlanLoading, ATriggerObjectWithoutAColliderStopsTheLoadNamingIt) {
    PlanBehaviour& plan = Plan(R"({"Outdoor": {}})");
    OutdoorBehaviour& outdoor = *plan.Outdoor.Get();
    // The bare object is added by hand after the plan is built and before it is initialized, so it
    // is the initializer that meets a trigger without a collider.
    outdoor.Triggers.push_back(outdoor.Owner().CreateChild("Bare").GetRef());
    try {
        Initialize(plan);
        // FAIL ends the test here, so a load that raises nothing cannot pass unnoticed.
        FAIL();
    } catch (const Platform::Exception& error) {
        // The message must give both the object and its area, since the object's name alone would
        // not tell where in the plan to look.
        EXPECT_NE(std::string(error.what()).find("\"Bare\" of \"Outdoor\" has no collider"), std::string::npos);
    }
}

// An initializer that records the areas it was asked about.
class RecordingObjectInitializer final : public IPlanObjectInitializer {
public:
    void Initialize(const IActiveObjectsContainer&, StructureEntity& parent) override {
        // The name kept is that of the parent entity. Both calls in the test below pass the
        // outdoor one, so it is the number of entries that tells how many areas got through.
        Areas.push_back(parent.name().Value);
    }
    std::vector<std::string> Areas;
};

TEST_F(PlanLoading, TheFacadeSkipsAnAreaWithoutAnActiveRoot) {
    RecordingObjectInitializer first, second;
    PlanObjectInitializerFacade both({{&first, &second}});
    PlanBehaviour& plan = Plan(R"({"Outdoor": {}, "Buildings": [{"Name": "Shed"}, {"Name": "Barn"}]})");
    // Shed loses its active root while Barn keeps its own, so two calls to the facade must leave
    // one entry in each recorder.
    plan.Buildings[0]->Active(nullptr);
    // The outdoor entity is created directly, without the plan initializer, because the facade
    // only needs a parent to hand on.
    StructureEntity& outdoor = StructureContextExtension::CreateOutdoor(structures, *plan.Outdoor.Get());
    both.Initialize(*plan.Buildings[0].Get(), outdoor);
    both.Initialize(*plan.Buildings[1].Get(), outdoor);
    EXPECT_EQ(first.Areas, std::vector<std::string>{"Outdoor"});
    EXPECT_EQ(second.Areas, std::vector<std::string>{"Outdoor"});
}

TEST_F(PlanLoading, APresetCopyHasItsLocalizedTextsConstructedAlsoWhenSwitchedOff) {
    Platform::Engine::SceneObject& area = scene.CreateObject("Area");
    const PlanTemplate shelf{"Shelf", [](Platform::Engine::SceneObject& copy) {
                                 auto& sign =
                                     copy.CreateChild("Sign").AddBehaviour<Zelk::Localization::LocalizationBehaviour>();
                                 sign.Id("Structures");
                                 sign.Key("Shelf.Title");
                                 Platform::Engine::SceneObject& hidden = copy.CreateChild("Hidden");
                                 // The object is switched off before the behaviour is added, so
                                 // this text is never on an active object and must still be
                                 // constructed.
                                 hidden.SetActive(false);
                                 hidden.AddBehaviour<Zelk::Localization::LocalizationBehaviour>().Key("Shelf.Hint");
                             }};
    Platform::Engine::SceneObject& copy = prefabs.Instantiate(shelf, area);
    EXPECT_EQ(copy.Name(), "Shelf");
    // Each entry is the id, a slash and the key. The hidden text is given a key but no id, so
    // nothing stands before its slash.
    EXPECT_EQ(localizers.made, (std::vector<std::string>{"Structures/Shelf.Title", "/Shelf.Hint"}));
    for (auto* text : copy.GetBehavioursInChildren<Zelk::Localization::LocalizationBehaviour>(true)) {
        EXPECT_TRUE(text->Initialized());
    }
}

// The project and scene buses, the handler on the scene's, and frames that resume the plan.
struct Announcement : StructureFixture {
    // The plan side uses the project bus while the handler is given the scene's, so an
    // announcement has to cross from one to the other.
    Announcement() { bus = &project; }

    void Frame() {
        // A fatal assertion in a helper returns from the helper only; the calling test carries on.
        // The engine's frame runs before the scheduler's update, and the tests rely on both having
        // happened once per call.
        ASSERT_TRUE(engine.loop.RunFrame());
        scheduler.Update();
    }

    OnPlanLoadedSignalHandler& Handler(std::vector<IOnPlanLoadedListener*> listeners) {
        // Handlers are held by pointer, so a reference returned earlier stays valid when the
        // vector grows. The handler is not subscribed yet: the test calls Initialize when it wants
        // that.
        handlers.push_back(std::make_unique<OnPlanLoadedSignalHandler>(
            OnPlanLoadedSignalHandlerNeeds{sceneBus, std::move(listeners)}));
        return *handlers.back();
    }

    // Members are destroyed in reverse order, so the handlers go first, then the scene bus, then
    // the project bus that is its parent. Keep this order of declaration.
    Platform::Di::SignalBus project{"Project"};
    Platform::Di::SignalBus sceneBus{"Main", &project};
    std::vector<std::unique_ptr<OnPlanLoadedSignalHandler>> handlers;
};

TEST_F(Announcement, ThePlanWaitsAFrameThenReachesTheListenersInBindingOrder) {
    RecordingPlanListener first("first", calls), second("second", calls);
    Handler({&first, &second}).Initialize();
    PlanBehaviour& plan = Plan(R"({"Outdoor": {}})");
    // The handler has already subscribed, yet the plan does not announce itself while it is being
    // created; one frame has to pass.
    EXPECT_FALSE(plan.Announced());
    Frame();
    EXPECT_TRUE(plan.Announced());
    EXPECT_EQ(calls, (std::vector<std::string>{"first loaded", "second loaded"}));
    // The handler was given the scene bus only, so its declaration must have reached the parent
    // bus.
    EXPECT_TRUE(project.IsDeclared<OnPlanLoadedSignal>());
}

TEST_F(Announcement, AFailingListenerStopsTheRestAndTheFailureGoesOn) {
    RecordingPlanListener first("first", calls, true), second("second", calls);
    OnPlanLoadedSignalHandler& handler = Handler({&first, &second});
    PlanBehaviour& plan = Plan(R"({"Outdoor": {}})");
    // ProcessLoaded is called directly and the handler is never initialized, so the exception is
    // seen without a bus in between.
    EXPECT_THROW(handler.ProcessLoaded(OnPlanLoadedSignal{&plan}), Platform::Exception);
    EXPECT_EQ(calls, std::vector<std::string>{"first loaded"});
}

// A declaration left on the project bus by an earlier location, whose handler has gone, is no
// reason to announce: the plan waits until this scene's handler has subscribed.
TEST_F(Announcement, ADeclarationWithoutASubscriberMakesThePlanWaitForTheHandler) {
    RecordingPlanListener listener("scene", calls);
    {
        Platform::Di::SignalBus earlier{"Earlier", &project};
        OnPlanLoadedSignalHandler old({earlier, {}});
        old.Initialize();
        // Disposing ends the subscription but leaves the declaration on the project bus, which
        // outlives the inner scope. That is the state the plan must not take for a ready handler.
        old.Dispose();
    }
    ASSERT_TRUE(project.IsDeclared<OnPlanLoadedSignal>());
    PlanBehaviour& plan = Plan(R"({"Outdoor": {}})");
    // One frame is enough when a handler is subscribed, so a second one shows that the plan is
    // really waiting.
    Frame();
    Frame();
    EXPECT_FALSE(plan.Announced());
    OnPlanLoadedSignalHandler& handler = Handler({&listener});
    handler.Initialize();
    Frame();
    EXPECT_TRUE(plan.Announced());
    EXPECT_EQ(calls, std::vector<std::string>{"scene loaded"});
    handler.Dispose();
    // The count is taken on the project bus, where a subscription left behind would outlast the
    // scene.
    EXPECT_EQ(project.SubscriberCount<OnPlanLoadedSignal>(), 0u);
}

TEST_F(Announcement, WithoutAProjectBusThePlanKeepsWaiting) {
    // The bus is cleared before the plan is created, so at no point does the plan have one to
    // announce itself on.
    bus = nullptr;
    PlanBehaviour& plan = Plan(R"({"Outdoor": {}})");
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(plan.Announced());
    EXPECT_EQ(plan.CountMaterials(), 0u);
}

} // namespace
} // namespace StructuresTest
