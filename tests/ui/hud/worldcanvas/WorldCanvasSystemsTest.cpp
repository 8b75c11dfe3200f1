// World-canvas elements becoming objects on the world-space panel: waiting for the layers, linking
// main and child behaviours, elements destroyed or re-templated meanwhile, a layer the panel lacks;
// the speech lines' localization, the canvas target, destruction on request and the extensions.

#include "ui/hud/worldcanvas/WorldCanvasSystems.h"

#include "ecs/WorldCanvas/IWorldCanvasBehaviour.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "ecs/WorldCanvas/WorldCanvasExtensions.h"
#include "ecs/WorldCanvas/WorldCanvasListeners.h"
#include "ecs/WorldCanvas/WorldCanvasMatcher.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/hud/worldcanvas/WorldCanvasPanel.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace WorldCanvasSystemsTest {

namespace {

using Ecs::WorldCanvas::EAliasVisibleFlag;
using Ecs::WorldCanvas::EHealthBarFlag;
using Ecs::WorldCanvas::ELayer;
using Ecs::WorldCanvas::EWorldCanvasUiType;
using Ecs::WorldCanvas::WorldCanvasExtensions;
using Platform::Engine::SceneObject;

// The main behaviour of a template: records the element it was linked to and what it saw then.
struct RecordingView final : Platform::Engine::ABehaviour, Ecs::WorldCanvas::IWorldCanvasBehaviour {
    void Link(WorldCanvasEntity& entity) override {
        linked = &entity;
        ++links;
        // Taken at the moment of the call, because later the element has its IconBehaviour and the
        // order could no longer be told.
        sawIconBehaviour = entity.hasIconBehaviour();
    }
    WorldCanvasEntity* linked = nullptr;
    int links = 0;
    bool sawIconBehaviour = false;
};

// A further part, told after the main one; it notes the order.
struct RecordingPart final : Platform::Engine::ABehaviour, Ecs::WorldCanvas::IWorldCanvasChildBehaviour {
    explicit RecordingPart(std::vector<std::string>& order, std::string name) : _order(order), _name(std::move(name)) {}
    void Link(WorldCanvasEntity& entity) override {
        // The suffix would appear if a part were linked after IconBehaviour was added, so a plain
        // name in the list proves both the order and the time.
        _order.push_back(_name + (entity.hasIconBehaviour() ? "+icon" : ""));
        // A visible effect on the element, which lets a test see that the parts were given the
        // right one.
        entity.isRotatable(true);
    }
    std::vector<std::string>& _order;
    std::string _name;
};

// Makes each template's object after a number of frames; keeps what comes back.
class FakeInstances final : public Ecs::IInstanceProvider, public Ecs::IInstancePoolContainer {
public:
    FakeInstances(Platform::Engine::SceneHost& host, Platform::Tasks::MainThreadScheduler& scheduler)
        : _host(host), _scheduler(scheduler) {}

    // The name is taken by value because the coroutine goes on after the caller's statement has
    // ended, when a view of the caller's string might point to nothing. The request is counted
    // before the wait, so one that fails or is abandoned later counts too.
    Platform::Tasks::Task<Platform::Engine::Ref<SceneObject>> Get(std::string name) override {
        ++requests;
        co_await _scheduler.WaitForFrames(delayFrames);
        const auto found = templates.find(name);
        // Thrown after the wait, so the failure reaches the caller through the awaited task in a
        // later frame and not from the call itself.
        if (found == templates.end()) throw Platform::Exception("no template \"" + name + "\"");
        SceneObject& object = _host.CreateObject(name);
        found->second(object);
        co_return object.GetRef();
    }
    // Only switches the object off: it is neither destroyed nor taken from its parent. An object
    // left under a layer would therefore still be counted among that layer's children.
    void Return(std::string_view name, SceneObject& object) override {
        returned.emplace_back(name);
        object.SetActive(false);
    }

    std::map<std::string, std::function<void(SceneObject&)>> templates;
    // Tests raise this to get time between the request and the arrival of the object, in which the
    // element can change.
    int delayFrames = 1;
    int requests = 0;
    std::vector<std::string> returned;

private:
    Platform::Engine::SceneHost& _host;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// Joins the system to a scheduler and a pool driven by hand, so a test decides in which frame a
// load ends and when the panel's layers appear. No layers are set at first, as if no panel were
// open.
struct CanvasScene : ::testing::Test {
    CanvasScene() {
        worldCanvas.InitializeEntityIndices();
        // The fullest template: a rectangle, a main behaviour and two parts. The others each leave
        // something out, so the tests can see what the system does without a rectangle, without
        // parts or without a main behaviour.
        instances.templates["HealthBar"] = [this](SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            object.AddBehaviour<RecordingView>();
            object.AddBehaviour<RecordingPart>(order, "arrow");
            object.AddBehaviour<RecordingPart>(order, "fade");
        };
        instances.templates["SpeakMessage"] = [](SceneObject& object) { object.AddBehaviour<RecordingView>(); };
        // Only parts, no main behaviour.
        instances.templates["MapHomePoint"] = [this](SceneObject& object) {
            object.AddBehaviour<RecordingPart>(order, "mark");
        };
    }

    // Waiting requests go on first, and only then does the system take up new prefabs. A request
    // begun in one frame can thus get its object in the next frame at the earliest, which is why
    // tests run a few frames after making an element.
    void Frame() {
        time.BeginFrame(1.0 / 60.0);
        scheduler.Update();
        instantiate.Execute();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // The references stand in the order of the layers, and setting the value is what wakes
    // requests that already have their object and wait for a parent.
    void ActivatePanel() {
        presenter.Layers.Value(Ecs::WorldCanvas::LayerParents{first.GetRef(), second.GetRef(), third.GetRef()});
    }
    // A new Prefab is what starts a request, and the layer must be there when Execute() takes it
    // up, so both are set before a frame runs.
    WorldCanvasEntity& Element(const std::string& prefab, ELayer layer) {
        WorldCanvasEntity& element = *worldCanvas.CreateEntity();
        element.AddLayer(layer);
        element.AddPrefab(prefab);
        return element;
    }
    // Gives null in two cases: when the element was not linked, and when its main behaviour is
    // gone although IconBehaviour remains. Tests therefore assert on the result before using it.
    static SceneObject* ObjectOf(const WorldCanvasEntity& element) {
        if (!element.hasIconBehaviour()) return nullptr;
        auto* view = element.iconBehaviour().Component.Get();
        return view == nullptr ? nullptr : &view->Owner();
    }

    WorldCanvasContext worldCanvas; // outlives the objects, whose links hold elements
    Platform::Engine::EngineTime time;
    Platform::Engine::SceneHost host;
    Platform::Tasks::MainThreadScheduler scheduler{time};
    SceneObject& first = host.CreateObject("First");
    SceneObject& second = host.CreateObject("Second");
    SceneObject& third = host.CreateObject("Third");
    std::vector<std::string> order;
    // Plays two roles for the system below, the provider that makes objects and the pool that
    // takes them back, so `requests` and `returned` describe the same objects.
    FakeInstances instances{host, scheduler};
    Ecs::WorldCanvas::WorldCanvasPanelPresenter presenter;
    Ecs::WorldCanvas::InstantiateWorldCanvasSystem instantiate{{instances, instances, presenter, scheduler},
                                                               worldCanvas};
};

TEST_F(CanvasScene, AnElementMadeBeforeAnyPanelIsLinkedIntoItsLayerOnceOneActivates) {
    WorldCanvasEntity& bar = Element("HealthBar", ELayer::Second);
    // Far more frames than the load needs. The object is there, but the request stays pending
    // without a layer, and it must not ask for a second object meanwhile.
    Frames(5);
    EXPECT_EQ(instances.requests, 1);
    EXPECT_FALSE(bar.hasIconBehaviour());
    EXPECT_EQ(instantiate.PendingCount(), 1u);

    ActivatePanel();
    Frames(2);
    EXPECT_EQ(instantiate.PendingCount(), 0u);
    SceneObject* object = ObjectOf(bar);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Parent(), &second);
    auto* view = object->GetBehaviour<RecordingView>();
    EXPECT_EQ(view->linked, &bar);
    EXPECT_EQ(view->links, 1);
    // The main behaviour is linked while the element still has no IconBehaviour, so whoever reacts
    // to that component finds the behaviours already linked.
    EXPECT_FALSE(view->sawIconBehaviour);
    // Main first, then the parts in their order, all before IconBehaviour.
    EXPECT_EQ(order, (std::vector<std::string>{"arrow", "fade"}));
    // Set by the parts, which shows that they got this element too.
    EXPECT_TRUE(bar.isRotatable());
    EXPECT_EQ(bar.iconBehaviour().Transform.Get(), object->GetBehaviour<Platform::Ui::RectTransform>());
    // More frames without a change must not link the same view again.
    Frames(3);
    EXPECT_EQ(view->links, 1);
}

TEST_F(CanvasScene, AFinishedRequestLetsItsElementGoAndServesTheNextElement) {
    ActivatePanel();
    WorldCanvasEntity& early = Element("HealthBar", ELayer::First);
    Frames(3);
    ASSERT_NE(ObjectOf(early), nullptr);
    // The number of holds on a linked element once its request has ended. It serves as the measure
    // for the later ones, so the test does not depend on who holds the element.
    const int linkedHolds = early.retainCount();

    // Requests of one frame run side by side; each holds its own element.
    WorldCanvasEntity& bar = Element("HealthBar", ELayer::Second);
    WorldCanvasEntity& speech = Element("SpeakMessage", ELayer::Third);
    // Called directly, without a frame, so both requests have begun and neither can have ended:
    // two are pending at once.
    instantiate.Execute();
    EXPECT_EQ(instantiate.PendingCount(), 2u);
    // New requests must neither hold nor release an element served earlier. A stale reference kept
    // in a request would change this count.
    EXPECT_EQ(early.retainCount(), linkedHolds);
    Frames(3);
    EXPECT_EQ(instantiate.PendingCount(), 0u);
    ASSERT_NE(ObjectOf(bar), nullptr);
    ASSERT_NE(ObjectOf(speech), nullptr);
    EXPECT_EQ(ObjectOf(bar)->Parent(), &second);
    EXPECT_EQ(ObjectOf(speech)->Name(), "SpeakMessage");
    EXPECT_EQ(bar.retainCount(), linkedHolds);
    EXPECT_EQ(speech.retainCount(), linkedHolds);

    // A destroyed element is still let go by a request that was used before.
    WorldCanvasEntity& gone = Element("HealthBar", ELayer::First);
    instantiate.Execute();
    // Destroyed after the request began and before the object arrives. The object then has no
    // element to go to and must return to the pool, and the request must end all the same.
    gone.Destroy();
    Frames(3);
    EXPECT_EQ(instances.returned, std::vector<std::string>{"HealthBar"});
    EXPECT_EQ(instantiate.PendingCount(), 0u);
}

TEST_F(CanvasScene, WithoutALayerThereIsNoViewUntilANewPrefab) {
    ActivatePanel();
    WorldCanvasEntity& element = *worldCanvas.CreateEntity();
    element.AddPrefab("SpeakMessage");
    Frames(3);
    // The prefab was seen without a layer and dropped, not kept for later; that is why adding the
    // layer below starts nothing.
    EXPECT_EQ(instances.requests, 0);
    element.AddLayer(ELayer::Third); // a layer later makes nothing
    Frames(3);
    EXPECT_EQ(instances.requests, 0);
    // The name is the same as before. The replacement itself counts, not a difference in value.
    element.ReplacePrefab("SpeakMessage"); // a new Prefab does
    Frames(3);
    EXPECT_EQ(instances.requests, 1);
    const auto* objectOf = ObjectOf(element);
    ASSERT_NE(objectOf, nullptr);
    EXPECT_EQ(objectOf->Parent(), &third);
    EXPECT_FALSE(element.iconBehaviour().Transform); // no rectangle on that template

    // Another template for an element that has its view: the new object becomes its view.
    SceneObject* before = ObjectOf(element);
    // The element already has an IconBehaviour here, so the system has to replace it; adding the
    // component a second time would not do.
    element.ReplacePrefab("HealthBar");
    Frames(3);
    ASSERT_NE(ObjectOf(element), nullptr);
    EXPECT_NE(ObjectOf(element), before);
    EXPECT_EQ(ObjectOf(element)->Name(), "HealthBar");
}

TEST_F(CanvasScene, ATemplateWithoutMainBehaviourLinksItsPartsButGetsNoIconBehaviour) {
    ActivatePanel();
    WorldCanvasEntity& mark = Element("MapHomePoint", ELayer::First);
    Frames(3);
    EXPECT_EQ(order, std::vector<std::string>{"mark"});
    // IconBehaviour needs a main behaviour to refer to. Without one the object still goes under
    // its layer and its parts are linked, but the element has no way back to it.
    EXPECT_FALSE(mark.hasIconBehaviour());
    EXPECT_EQ(first.ChildCount(), 1u);
    EXPECT_TRUE(instances.returned.empty());
}

TEST_F(CanvasScene, AnElementDestroyedOrRetemplatedWhileLoadingSendsItsObjectBack) {
    ActivatePanel();
    // Two frames of loading leave room to destroy one element and change the other after the
    // request has begun.
    instances.delayFrames = 2;
    WorldCanvasEntity& gone = Element("HealthBar", ELayer::Second);
    WorldCanvasEntity& changed = Element("HealthBar", ELayer::Second);
    Frame(); // both requested
    // From here on both running loads are out of date: one element is gone and the other wants a
    // different template. Each has to be checked again when its object arrives, not only when it
    // is requested.
    gone.Destroy();
    changed.ReplacePrefab("SpeakMessage");
    // Enough for the old loads to end, for the new prefab to be taken up in the first of these
    // frames and for its own two frames of loading.
    Frames(4);
    // Each object went back under the name it was fetched for; the new template came instead.
    EXPECT_EQ(instances.returned, (std::vector<std::string>{"HealthBar", "HealthBar"}));
    const auto* objectOf2 = ObjectOf(changed);
    ASSERT_NE(objectOf2, nullptr);
    EXPECT_EQ(objectOf2->Name(), "SpeakMessage");
    // The returned objects keep whatever parent they have, so a count of 1 also shows that neither
    // of them was left under the layer.
    EXPECT_EQ(second.ChildCount(), 1u); // the new template's object only
    EXPECT_EQ(ObjectOf(changed)->GetBehaviourRef<RecordingView>()->links, 1);
    EXPECT_EQ(instantiate.PendingCount(), 0u);

    // Destroyed while waiting for the layers: back too.
    presenter.Layers.Value({});
    WorldCanvasEntity& waiting = Element("SpeakMessage", ELayer::Third);
    // Longer than the two frames of loading, so the element below is destroyed during the wait for
    // the layers and not during the load.
    Frames(4);
    waiting.Destroy();
    Frames(2);
    // Only the last entry is looked at, because the two health bars from above are still in the
    // list.
    EXPECT_EQ(instances.returned.back(), "SpeakMessage");
    EXPECT_EQ(instantiate.PendingCount(), 0u);
}

TEST_F(CanvasScene, ARecycledElementStillLinks) {
    ActivatePanel();
    WorldCanvasEntity& message = Element("SpeakMessage", ELayer::Third);
    // The recycle mark says that the element may be used again, not that it is gone, so its view
    // must still be made.
    message.isRecycle(true);
    Frames(3);
    EXPECT_TRUE(message.hasIconBehaviour());
}

TEST_F(CanvasScene, ALayerThePanelLacksSendsTheObjectBackWithOneError) {
    // Made before the element so that it catches what the system logs while linking.
    Platform::LogCapture capture;
    ActivatePanel();
    // The panel offers three parents, so this value has none. The system must find that out before
    // it looks up a parent, return the object it has already fetched, and name the template and
    // the layer in the log.
    WorldCanvasEntity& element = Element("SpeakMessage", static_cast<ELayer>(7));
    Frames(3);
    EXPECT_FALSE(element.hasIconBehaviour());
    EXPECT_EQ(instances.returned, std::vector<std::string>{"SpeakMessage"});
    // Exactly one after three frames: the failed request is given up and not tried again in each
    // frame.
    ASSERT_EQ(capture.Count(Platform::ELogLevel::Error), 1u);
    const std::string& text = capture.Lines()[0].text;
    EXPECT_NE(text.find("\"SpeakMessage\""), std::string::npos) << text;
    EXPECT_NE(text.find("layer 7"), std::string::npos) << text;
}

TEST_F(CanvasScene, ATemplateThePoolCannotMakeIsLoggedAndTheElementStaysWithoutView) {
    Platform::LogCapture capture;
    ActivatePanel();
    WorldCanvasEntity& element = Element("NoSuchTemplate", ELayer::First);
    Frames(3);
    EXPECT_FALSE(element.hasIconBehaviour());
    // The exception from the pool has to end the request like any other outcome. Otherwise it
    // would stay pending and go on holding its element.
    EXPECT_EQ(instantiate.PendingCount(), 0u);
    // Either level will do; the test asks only that the failure does not pass in silence.
    EXPECT_GE(capture.Count(Platform::ELogLevel::Error) + capture.Count(Platform::ELogLevel::Exception), 1u);
    EXPECT_EQ(element.retainCount(), 1); // only its context's own hold is left
}

TEST_F(CanvasScene, PendingRequestsEndWithTheSystem) {
    // A second system beside the one in the fixture, held by a pointer so that the test can end it
    // while a request is running.
    auto system = std::make_unique<Ecs::WorldCanvas::InstantiateWorldCanvasSystem>(
        Ecs::WorldCanvas::InstantiateWorldCanvasSystemNeeds{instances, instances, presenter, scheduler}, worldCanvas);
    WorldCanvasEntity& element = Element("HealthBar", ELayer::Second);
    system->Execute();
    // Read after Execute(), so the hold of the request is included. Ending the system must give
    // back exactly that one.
    const int held = element.retainCount(); // the request holds the element while it waits
    system.reset();
    EXPECT_EQ(element.retainCount(), held - 1);
    ActivatePanel();
    // The scheduler is driven by hand here because Frame() would also run the fixture's own
    // system, which would take up the same prefab and link the element after all.
    time.BeginFrame(1.0 / 60.0);
    scheduler.Update();
    scheduler.Update();
    EXPECT_FALSE(element.hasIconBehaviour());
}

// ---- localization of speech lines

struct CountingFactory final : Zelk::Localization::ILocalizedBehaviourFactory {
    std::shared_ptr<Zelk::Localization::ILocalizedBehaviour> Create(Zelk::Localization::LocalizationBehaviour&,
                                                                    std::string, std::string) override {
        // Counts the texts that were set up. No localized behaviour is needed for that, so the
        // result is null and the system has to accept it.
        ++made;
        return nullptr;
    }
    int made = 0;
};

TEST_F(CanvasScene, ASpeechLinesTextsAreLocalizedOnceInactiveOnesToo) {
    // Replaces the plain template before any element asks for it. One of the two texts is on an
    // inactive child, which a search limited to active objects would miss.
    instances.templates["SpeakMessage"] = [](SceneObject& object) {
        object.AddBehaviour<RecordingView>();
        object.CreateChild("Text").AddBehaviour<Zelk::Localization::LocalizationBehaviour>();
        SceneObject& hidden = object.CreateChild("Hidden");
        hidden.AddBehaviour<Zelk::Localization::LocalizationBehaviour>();
        hidden.SetActive(false);
    };
    CountingFactory factory;
    Ecs::WorldCanvas::InitializeLocalizeBehaviourSystem localize{{factory}, worldCanvas};
    ActivatePanel();
    WorldCanvasEntity& speech = Element("SpeakMessage", ELayer::Third);
    speech.AddElementType(EWorldCanvasUiType::SpeakMessage);
    WorldCanvasEntity& other = Element("SpeakMessage", ELayer::Third); // no speech kind: left alone
    Frames(3);
    ASSERT_TRUE(speech.hasIconBehaviour());
    ASSERT_TRUE(other.hasIconBehaviour());
    localize.Execute();
    // Two texts from the speech element. The other element has the same template and two texts of
    // its own, so a missing check of the element type would give 4.
    EXPECT_EQ(factory.made, 2);
    // Puts back the same component and rectangle. That counts as a change and brings the element
    // before the system again, yet its texts must not be set up a second time.
    speech.ReplaceIconBehaviour(speech.iconBehaviour().Component, speech.iconBehaviour().Transform);
    localize.Execute();
    EXPECT_EQ(factory.made, 2);
}

// ---- the canvas target and destruction

TEST_F(CanvasScene, TheCanvasTargetIsAVisibleElementAtTheOriginWithoutTemplate) {
    Ecs::WorldCanvas::CreateCanvasTargetSystem create{{worldCanvas}};
    create.Initialize();
    // Found through the context itself, without an id or owner, so other code can reach it as the
    // one canvas target. It has a position from the start and can be read before any projection
    // has run.
    WorldCanvasEntity* target = worldCanvas.canvasTargetEntity();
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->context().Value, Ecs::WorldCanvas::EEcsContext::Game);
    EXPECT_EQ(target->worldPosition().Vector, Platform::Vector3());
    EXPECT_EQ(target->position().Vector, Platform::Vector3());
    EXPECT_TRUE(target->isVisible());
    EXPECT_FALSE(target->hasPrefab());
    EXPECT_FALSE(target->hasOwner());
}

TEST_F(CanvasScene, DestroyedRemovesObjectAndElementInTheSameFrame) {
    Ecs::WorldCanvas::WorldCanvasDestroySystem destroy{worldCanvas};
    ActivatePanel();
    WorldCanvasEntity& mark = Element("HealthBar", ELayer::First);
    WorldCanvasEntity& bare = Element("MapHomePoint", ELayer::First);
    Frames(3);
    // Fetched beforehand, because after destroy.Execute() the element can no longer be asked for
    // its object.
    SceneObject* object = ObjectOf(mark);
    ASSERT_NE(object, nullptr);
    mark.isDestroyed(true);
    // This one has no IconBehaviour. The element must still be removed, although the system has no
    // way from it to its object.
    bare.isDestroyed(true);
    destroy.Execute();
    EXPECT_TRUE(object->IsDestroyed());
    EXPECT_EQ(worldCanvas.count(), 0);
    EXPECT_EQ(first.ChildCount(), 1u); // the object of the template without a main behaviour stays
}

// ---- the extensions

TEST(WorldCanvasExtensionsTest, FindWithOwnerTakesTheElementOfThatKind) {
    WorldCanvasContext context;
    // The search goes by owner id, which needs the indices in place before owners are added.
    context.InitializeEntityIndices();
    WorldCanvasEntity& speech = *context.CreateEntity();
    speech.AddOwner(InstanceId(3));
    speech.AddElementType(EWorldCanvasUiType::SpeakMessage);
    // Has the right owner but no element type. The search must pass over it rather than read a
    // component that is not there.
    WorldCanvasEntity& untyped = *context.CreateEntity();
    untyped.AddOwner(InstanceId(3));
    // Made last, after two elements of the same owner, so taking the first match by owner alone
    // would give the wrong one.
    WorldCanvasEntity& bar = *context.CreateEntity();
    bar.AddOwner(InstanceId(3));
    bar.AddElementType(EWorldCanvasUiType::HealthBar);
    EXPECT_EQ(WorldCanvasExtensions::FindWithOwner(context, InstanceId(3), EWorldCanvasUiType::HealthBar), &bar);
    EXPECT_EQ(WorldCanvasExtensions::FindWithOwner(context, InstanceId(3), EWorldCanvasUiType::SpeakMessage), &speech);
    // The owner is known but has no element of this kind, and in the next case the kind exists but
    // the owner does not. Both give null, which a caller has to expect.
    EXPECT_EQ(WorldCanvasExtensions::FindWithOwner(context, InstanceId(3), EWorldCanvasUiType::Alias), nullptr);
    EXPECT_EQ(WorldCanvasExtensions::FindWithOwner(context, InstanceId(4), EWorldCanvasUiType::HealthBar), nullptr);
}

struct FlagsView final : Ecs::WorldCanvas::IOnFlagsChangedListener {
    void OnFlagsChanged(WorldCanvasEntity&) override { ++calls; }
    int calls = 0;
};

TEST(WorldCanvasExtensionsTest, SetFlagsReplacesTheSameArrayAlsoWhenTheBitHeld) {
    WorldCanvasContext context;
    WorldCanvasEntity& label = *context.CreateEntity();
    // The test keeps its own pointer to the array, so it can see both that the element still
    // shares it and which bits were written.
    auto values = std::make_shared<std::vector<bool>>(3, false);
    label.AddFlags(values);
    // Collects elements whose Flags component is set again. Since the array is shared, writing a
    // bit in it would go unnoticed without such a replacement.
    auto changed = context.CreateCollector(WorldCanvasMatcher::Flags());
    const struct {
        std::function<void()> set;
        bool bit;
    } rows[] = {
        {[&] { WorldCanvasExtensions::SetFlags(label, EAliasVisibleFlag::NotNullAlias, true); }, true},
        {[&] { WorldCanvasExtensions::SetFlags(label, EAliasVisibleFlag::NotNullAlias, true); }, true}, // held already
        {[&] { WorldCanvasExtensions::SetFlags(label, 2, false); }, false},
    };
    for (const auto& row : rows) {
        // Emptied before each step, so the count of 1 belongs to this step alone, also in the
        // second row, where the bit already had that value.
        changed->ClearCollectedEntities();
        row.set();
        EXPECT_EQ(changed->count(), 1);
        EXPECT_EQ(label.flags().Values, values); // shared, not copied
        // The named flag and the plain number 2 address the same bit: the first two rows set it
        // and the third clears it again.
        EXPECT_EQ((*values)[2], row.bit);
    }
    // A short array grows (clear) to hold the bit.
    WorldCanvasExtensions::SetFlags(label, EHealthBarFlag::ForceVisible, true);
    // The array had 3 bits. The new flag has index 8, so the array grows to 9, and the places
    // added in between are clear.
    EXPECT_EQ(label.flags().Values->size(), 9u);
    EXPECT_TRUE(label.flags().IsSet(EHealthBarFlag::ForceVisible));
}

TEST(WorldCanvasExtensionsTest, GetSpeakMessageHandsOutRecycledSpeechOnly) {
    WorldCanvasContext context;
    // Makes elements that differ only in the recycle mark and the kind, so each one that is passed
    // over fails for a single reason.
    auto speech = [&context](bool recycled, EWorldCanvasUiType type) -> WorldCanvasEntity& {
        WorldCanvasEntity& element = *context.CreateEntity();
        element.AddPrefab("SpeakMessage");
        element.AddElementType(type);
        element.isRecycle(recycled);
        return element;
    };
    speech(false, EWorldCanvasUiType::SpeakMessage); // busy
    speech(true, EWorldCanvasUiType::HealthBar);     // recycled, but not speech
    WorldCanvasEntity& free = speech(true, EWorldCanvasUiType::SpeakMessage);
    EXPECT_EQ(&WorldCanvasExtensions::GetSpeakMessage(context), &free);
    // Clearing the mark is what takes the element out of the pool. With the mark left on, the next
    // call would hand out the same element again while it is in use.
    EXPECT_FALSE(free.isRecycle());

    WorldCanvasEntity& made = WorldCanvasExtensions::GetSpeakMessage(context);
    // Three elements were there and none is free any more, so the second call makes a fourth.
    EXPECT_EQ(context.count(), 4);
    EXPECT_FALSE(made.isRecycle());
    // The new element comes with all that the code reading it expects: a prefab and a layer to get
    // an object, a context for following its owner, its kind, and a label that can be read
    // although it is still empty.
    EXPECT_EQ(made.prefab().Name, "SpeakMessage");
    EXPECT_EQ(made.layer().Value, ELayer::First);
    EXPECT_EQ(made.context().Value, Ecs::WorldCanvas::EEcsContext::Game);
    EXPECT_EQ(made.elementType().Value, EWorldCanvasUiType::SpeakMessage);
    EXPECT_EQ(made.label().Value, "");
}

} // namespace

} // namespace WorldCanvasSystemsTest
