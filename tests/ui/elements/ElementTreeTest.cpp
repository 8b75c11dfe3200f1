// The element tree of a scene: the root, the scene element, widgets with their parts, pooled
// widgets, window activation and presenters.

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/Exception.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/SceneHost.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/ADuderoPool.h"
#include "ui/elements/APresenter.h"
#include "ui/elements/AWidget.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/PanelGeneration.h"
#include "ui/elements/SceneUiElementViewSystem.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/elements/WindowActivation.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/simpleui/EWindowLayer.h"
#include "ui/framework/simpleui/SignalActiveWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Duderos::EUiType;
using Imra::SimpleUi::EWindowLayer;
using Imra::SimpleUi::SignalActiveWindow;
using Platform::Engine::SceneObject;

// The smallest widget the tree tests can build: it gives a type and leaves the rest to AWidget.
// Calling BuildHierarchy with the context and a parent element makes its element, which the tests
// then inspect. The using declaration makes AddCompositeDisposable callable from the test of
// shared subscriptions.
class LabelWidget final : public Dudero::AWidget {
public:
    EUiType Type() const override { return EUiType::Label; }
    using AWidget::AddCompositeDisposable;
};

// A part that marks the element it is given.
class MarkPart final : public Dudero::AWidgetPart {
public:
    // Returns the element it was given instead of a new one, so the text is later read from the
    // widget's own element.
    DuderoEntity* BuildEntity(DuderoEntity& element) override {
        element.AddString("marked");
        return &element;
    }
};

// A window as the window stack sees it, not an interface element.
class BareWindow : public Tarvesk::Windows::IWindow {
public:
    explicit BareWindow(std::string name = "Bare") : _name(std::move(name)) {}
    const std::string& Name() const override { return _name; }
    bool InProcessLoaded() const override { return false; }
    void Initialize() override {}
    void Dispose() override {}
    Platform::Tasks::Task<> OnShow() override { return {}; }
    Platform::Tasks::Task<> OnHide() override { return {}; }
    void OnBack(bool, bool) override {}
    void OnFocusLost() override {}

private:
    std::string _name;
};

// A window with its element under the root, made once.
class TestWindow final : public BareWindow, public Dudero::IUiElement {
public:
    using BareWindow::BareWindow;
    // The first call needs a parent, as it is dereferenced without a check. Later calls ignore
    // both arguments and return the stored element, so building again neither makes a second one
    // nor asks for the same name twice. The pointer is kept raw and is valid only while the
    // element lives.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override {
        if (_element == nullptr) _element = DuderoContextExtensions::Create(context, *parent, Name(), EUiType::Window);
        return _element;
    }

private:
    DuderoEntity* _element = nullptr;
};

// Sets up the indices during construction, so they are ready before the builder or a test puts an
// element in the context.
struct IndexedDudero : DuderoContext {
    IndexedDudero() { InitializeEntityIndices(); }
};

// A scene's bus with the local layer's active-window signal, as the scene installers declare it.
struct SceneSignals : Platform::Di::SignalBus {
    // Declared for the Local layer alone, which is why firing it for Project throws. The
    // subscriber is optional because the active-window test fires once more after the builder has
    // ended its subscription, and that must pass quietly.
    SceneSignals() : SignalBus("Scene") { DeclareSignal<SignalActiveWindow>(EWindowLayer::Local).OptionalSubscriber(); }
};

// Googletest makes a new fixture for each test, so names, parked elements and active flags do not
// carry over from one test to the next.
struct Tree : ::testing::Test {
    Tree() {
        host.AddScene("Ui");
        // The panel's full name becomes "Root.Panel", the prefix of the names expected below. It
        // starts inactive; a test that wants active children sets the flag before it builds them.
        panel = DuderoContextExtensions::Create(dudero, *builder.Root(), "Panel", EUiType::Panel);
    }

    // The RectTransform is added here, ahead of any widget, because a widget's element refers to
    // the one on its own object.
    SceneObject& Object(const std::string& name) {
        SceneObject& object = host.CreateObject(name);
        object.AddBehaviour<Platform::Ui::RectTransform>();
        return object;
    }

    // The order of these members matters: the builder is given the bus and the context, so both
    // must be declared before it. They are destroyed in reverse, so the builder goes while both
    // still exist.
    Platform::Engine::SceneHost host;
    SceneSignals signals;
    IndexedDudero dudero;
    Ecs::Duderos::UiHierarchyBuilder builder{{signals, dudero}};
    DuderoEntity* panel = nullptr;
};

TEST_F(Tree, TheRootCarriesOnlyItsFourComponents) {
    DuderoEntity* root = builder.Root();
    EXPECT_EQ(dudero.uiRootEntity(), root);
    EXPECT_EQ(root->name().Value, "Root");
    EXPECT_EQ(root->uiType().Value, EUiType::Root);
    EXPECT_TRUE(root->hasId());
    // The four are the name, the type, the id and the mark by which uiRootEntity finds it. A
    // component added to the root breaks this count even when no check below names it.
    EXPECT_EQ(root->componentCount(), 4);
    EXPECT_FALSE(root->isUiContainer());
    EXPECT_FALSE(root->hasParent());
    EXPECT_FALSE(root->isActive());
    // Disposing ends the subscription and leaves the root.
    builder.Dispose();
    EXPECT_EQ(dudero.uiRootEntity(), root);
}

TEST_F(Tree, TheActiveWindowSignalMakesOneWindowElementActive) {
    TestWindow hud("Hud");
    TestWindow bag("Bag");
    DuderoEntity* hudElement = hud.BuildHierarchy(dudero, builder.Root());
    DuderoEntity* bagElement = bag.BuildHierarchy(dudero, builder.Root());
    // The builder's subscription carries the signal to the window's element. The next signal shows
    // the other half: making Bag active also clears Hud, so one window element is active at a
    // time.
    signals.Fire(SignalActiveWindow{&hud}, EWindowLayer::Local);
    EXPECT_TRUE(hudElement->isActive());
    signals.Fire(SignalActiveWindow{&bag}, EWindowLayer::Local);
    EXPECT_FALSE(hudElement->isActive());
    EXPECT_TRUE(bagElement->isActive());
    // No window, or one that is not an element, changes nothing.
    BareWindow bare;
    signals.Fire(SignalActiveWindow{}, EWindowLayer::Local);
    // The empty signal goes over the bus, while the bare window is handed straight to the function
    // that activates elements. Bag must stay active after both.
    Ecs::Duderos::ActivateWindowElement(dudero, &bare);
    EXPECT_TRUE(bagElement->isActive());
    // The project layer's signal is another declaration.
    EXPECT_THROW(signals.Fire(SignalActiveWindow{&hud}, EWindowLayer::Project), Platform::Exception);
    builder.Dispose();
    // Nobody hears this one: had the subscription survived Dispose, Hud would become active and
    // Bag would be cleared.
    signals.Fire(SignalActiveWindow{&hud}, EWindowLayer::Local);
    EXPECT_TRUE(bagElement->isActive());
}

TEST_F(Tree, AWidgetNamesItselfFollowsItsObjectAndBuildsItsParts) {
    SceneObject& object = Object("Caption");
    auto& widget = object.AddBehaviour<LabelWidget>();
    auto& part = object.AddBehaviour<MarkPart>();
    widget.AddPart(part);
    // Has to come before the build, since the new element takes its active state from the parent
    // at that point. The next test leaves the panel inactive and gets an inactive element.
    panel->isActive(true);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    // The parent's full name, a dot and the object's name: "Root.Panel" and "Caption".
    EXPECT_EQ(element->name().Value, "Root.Panel.Caption");
    EXPECT_EQ(element->uiElement().Reference.Get(), &widget);
    EXPECT_EQ(element->rectTransform().Reference.Get(), object.GetBehaviour<Platform::Ui::RectTransform>());
    // The widget registers itself as the visibility listener while building, so a later change of
    // the flag can reach its object.
    EXPECT_EQ(element->onVisibleChangedListener().Reference, &widget);
    EXPECT_TRUE(element->isVisible());
    EXPECT_TRUE(element->isActive());
    // Written by MarkPart, which shows that BuildHierarchy ran the added part on this same
    // element.
    EXPECT_EQ(element->string().Value, "marked");
    EXPECT_FALSE(element->hasCompositeDisposable());

    std::vector<std::string> names;
    // An empty parent name gives "Caption" without a leading dot. Names are appended, so the
    // second call keeps the first entry.
    widget.BuildNames(names, "");
    widget.BuildNames(names, "Root.Hud");
    EXPECT_EQ(names, (std::vector<std::string>{"Caption", "Root.Hud.Caption"}));
    // A name set by hand takes the place of the object's own, which gave "Caption" above.
    widget.SetName("Title");
    EXPECT_EQ(widget.Name(), "Title");
}

TEST_F(Tree, AnInactiveObjectGivesNoVisibleUntilVisibleIsSet) {
    SceneObject& object = Object("Hint");
    // Switched off before the build, because the build reads this state: the element gets no
    // visible flag and the object stays off.
    object.SetActive(false);
    auto& widget = object.AddBehaviour<LabelWidget>();
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    EXPECT_FALSE(element->isVisible());
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_FALSE(element->isActive()); // the panel is not active
    element->isVisible(true);
    // No listener system runs in this test, so the callback is called by hand. It is what carries
    // the flag from the element over to the object.
    widget.OnVisibleChanged(*element);
    EXPECT_TRUE(object.ActiveSelf());
}

TEST_F(Tree, AWidgetSharesItsParentsSubscriptionsOrFailsWithoutThem) {
    SceneObject& object = Object("Shared");
    auto& widget = object.AddBehaviour<LabelWidget>();
    // With true the widget uses its parent's subscription set instead of having its own, so the
    // build depends on the panel having one.
    widget.AddCompositeDisposable(true);
    // The failed build does no lasting harm: the same widget builds under the same panel, with the
    // same name, once the panel has a set.
    EXPECT_THROW(widget.BuildHierarchy(dudero, panel), Platform::Exception);
    auto set = std::make_shared<Platform::CompositeDisposable>();
    panel->AddCompositeDisposable(set, true);
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    // The same set as the panel's, not a copy, and the next check shows it marked as not the
    // child's own.
    EXPECT_EQ(element->compositeDisposable().Reference, set);
    EXPECT_FALSE(element->compositeDisposable().IsGenuine);
}

// Makes label widgets on new objects under the container, all named as their template.
class LabelFactory final : public Dudero::IBehaviourFactory<LabelWidget> {
public:
    // Keeps a reference to the host, which must outlive the factory.
    explicit LabelFactory(Platform::Engine::SceneHost& host) : _host(host) {}
    LabelWidget& Create(SceneObject& parent) override {
        // All cells share one object name, so different element names must come from the pool, not
        // from here.
        SceneObject& object = _host.CreateObject("Cell");
        object.AddBehaviour<Platform::Ui::RectTransform>();
        object.SetParent(&parent);
        // Counts new objects, which lets the pool test tell a reused element from a fresh one.
        ++made;
        return object.AddBehaviour<LabelWidget>();
    }
    int made = 0;

private:
    Platform::Engine::SceneHost& _host;
};

// Adds nothing to ADuderoPool but its constructors, so taking, returning and parking are tested as
// the base class does them.
class LabelPool final : public Dudero::ADuderoPool<LabelWidget> {
public:
    using ADuderoPool::ADuderoPool;
};

TEST_F(Tree, APoolHandsOutTheLastReturnedElementRenamedAndShown) {
    LabelFactory factory(host);
    LabelPool pool(factory, dudero);
    SceneObject& list = Object("List");
    SceneObject& other = Object("Other");
    std::vector<DuderoEntity*> taken;
    // Nothing is parked yet, so each Get goes to the factory. The elements are named "0", "1" and
    // "2" rather than "Cell".
    for (int i = 0; i < 3; ++i) taken.push_back(pool.Get(list, *panel, std::to_string(i)));
    EXPECT_EQ(factory.made, 3);
    EXPECT_EQ(taken[2]->name().Value, "Root.Panel.2");
    for (DuderoEntity* e : taken) {
        EXPECT_TRUE(e->isVisible());
        EXPECT_TRUE(e->isActive());
    }
    // Left set on purpose when the element is returned; the check after "Next" shows that it comes
    // back unselected.
    taken[1]->isSelected(true);
    // Returned in the order 0, 1, 2. The last one in is the first one out, so "Again" below
    // receives element 2 and "Next" receives element 1.
    for (DuderoEntity* e : taken) pool.Return(*e);
    // Parking takes the name away, so a lookup no longer finds the element although it still
    // exists.
    EXPECT_EQ(DuderoContextExtensions::Find(dudero, "Root.Panel.1"), nullptr);
    // A parked name is free for another element.
    EXPECT_NE(DuderoContextExtensions::Create(dudero, *panel, "1", EUiType::Label), nullptr);
    DuderoEntity* again = pool.Get(other, *panel, "Again");
    EXPECT_EQ(factory.made, 3);
    EXPECT_EQ(again, taken[2]);
    EXPECT_EQ(again->name().Value, "Root.Panel.Again");
    EXPECT_TRUE(again->isVisible());
    EXPECT_TRUE(again->isActive());
    EXPECT_FALSE(again->isSelected());
    // Reuse also moves the object: it was made under List and now hangs under the container passed
    // to this Get.
    EXPECT_EQ(again->rectTransform().Reference->Owner().Parent(), &other);
    // Takes element 1 and leaves only element 0 parked.
    EXPECT_EQ(pool.Get(list, *panel, "Next"), taken[1]);
    EXPECT_FALSE(taken[1]->isSelected());
    // A second return fails: the parked element has no name left.
    pool.Return(*taken[1]);
    EXPECT_THROW(pool.Return(*taken[1]), Platform::Exception);
    // A parked element destroyed meanwhile (its context emptied) leaves the pool at once: nothing
    // keeps it from going back to its context.
    taken[0]->Destroy();
    EXPECT_EQ(pool.ParkedCount(), 1u);
    EXPECT_EQ(taken[0]->retainCount(), 0);
    DuderoEntity* fresh = pool.Get(list, *panel, "Fresh");
    // Element 1 is the only one left; the destroyed element is not handed out.
    EXPECT_EQ(fresh, taken[1]);
    pool.Dispose();
    EXPECT_EQ(pool.ParkedCount(), 0u);
}

// A view behaviour of the scene that builds its element under the scene element.
class MarkerView final : public Dudero::AUiElementBehaviour {
public:
    EUiType Type() const override { return EUiType::Icon; }
};

TEST_F(Tree, SceneViewsGetElementsUnderRootSceneNamedByTheirAction) {
    GameContext game;
    ActionsContext actions;
    // These are the plain context types, so their indices are set up by hand, before the system
    // and the first entities are made.
    game.InitializeEntityIndices();
    actions.InitializeEntityIndices();
    Ecs::Duderos::SceneUiElementViewSystem system({dudero, actions}, game);
    // Makes the scene element "Root.Scene". The root it goes under was already made by the
    // fixture's builder.
    system.Initialize();
    DuderoEntity* scene = DuderoContextExtensions::Find(dudero, "Root.Scene");
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->isUiScene());
    EXPECT_FALSE(scene->isActive());
    // The system itself stands as the scene element's interface element.
    EXPECT_EQ(scene->uiElement().Reference.Get(), &system);

    ActionsEntity* action = actions.CreateEntity();
    // The id 501 is the link: a game entity whose owner is 501 belongs to this action. Its view is
    // then named "Action.Chest.Open", the action's whole name, without the "Root.Scene." prefix.
    action->AddId(InstanceId(501));
    action->AddName("Action.Chest.Open");
    SceneObject& owned = Object("Icon");
    SceneObject& loose = Object("Marker");
    // Made directly on the host, because Object would already add the RectTransform that serves
    // below as the view.
    SceneObject& plain = host.CreateObject("Plain");
    GameEntity* withOwner = game.CreateEntity();
    withOwner->AddOwner(InstanceId(501));
    // The reference is typed as a plain behaviour, so the system has to find out for itself
    // whether the view is an interface element.
    withOwner->AddBehaviour(owned.GetBehaviourRefTo<Platform::Engine::ABehaviour>(owned.AddBehaviour<MarkerView>()));
    GameEntity* withoutOwner = game.CreateEntity();
    // With no owner there is no action to take a name from, so this view falls back to the scene's
    // name and its object's: "Root.Scene.Marker".
    withoutOwner->AddBehaviour(loose.GetBehaviourRefTo<Platform::Engine::ABehaviour>(loose.AddBehaviour<MarkerView>()));
    GameEntity* notAnElement = game.CreateEntity();
    // A RectTransform is a behaviour but no interface element, so this entity must add nothing to
    // the context.
    notAnElement->AddBehaviour(
        plain.GetBehaviourRefTo<Platform::Engine::ABehaviour>(plain.AddBehaviour<Platform::Ui::RectTransform>()));
    // A view gone by the system's turn is passed over.
    SceneObject& gone = Object("Gone");
    GameEntity* goneView = game.CreateEntity();
    goneView->AddBehaviour(gone.GetBehaviourRefTo<Platform::Engine::ABehaviour>(gone.AddBehaviour<MarkerView>()));
    // Destroyed after its entity was made but before Execute, so the system meets a reference with
    // nothing behind it.
    gone.Destroy();
    // Taken after Initialize, so the scene element is not counted again. Of the four game
    // entities, the owned and the loose view each add one element, hence + 2.
    const int before = dudero.count();
    system.Execute();
    EXPECT_EQ(dudero.count(), before + 2);
    EXPECT_NE(DuderoContextExtensions::Find(dudero, "Action.Chest.Open"), nullptr);
    EXPECT_NE(DuderoContextExtensions::Find(dudero, "Root.Scene.Marker"), nullptr);
    EXPECT_EQ(DuderoContextExtensions::Find(dudero, "Root.Scene.Gone"), nullptr);
}

TEST_F(Tree, ResettingToTransformDataNeedsALiveNode) {
    SceneObject& object = Object("Pulse");
    auto& widget = object.AddBehaviour<LabelWidget>();
    DuderoEntity* element = widget.BuildHierarchy(dudero, panel);
    element->AddTransformData(
        Ecs::Duderos::TransformData{Platform::Vector3(3.0f, 4.0f, 0.0f), 0.0f, Platform::Vector3(2.0f, 2.0f, 2.0f)});
    DuderoContextExtensions::ResetToTransformData(*element);
    // The scale stored in the data has reached the object.
    EXPECT_EQ(object.LocalScale(), Platform::Vector3(2.0f, 2.0f, 2.0f));
    // The element outlives its object and keeps its rect transform reference, which no longer
    // leads to a node.
    object.Destroy();
    DuderoContextExtensions::ResetToTransformData(*element); // the node is gone: nothing happens
    DuderoEntity* bare = DuderoContextExtensions::Create(dudero, *panel, "Bare", EUiType::Label);
    // A different case from the destroyed node: this element was made by Create alone and was
    // never given a rect transform. The call must simply return here too.
    bare->AddTransformData(Ecs::Duderos::TransformData{});
    DuderoContextExtensions::ResetToTransformData(*bare);
}

class CountPresenter final : public Dudero::APresenter {
public:
    // Starts at 3, so the 0 read after Dispose shows that the property was cleared.
    Dudero::MutableProperty<int> Count{3};

protected:
    // The presenter's Dispose takes care of IsActive and reaches this hook for the rest. A
    // property that a derived class adds has to be disposed here, or it keeps its value.
    void OnDispose() override { Count.Dispose(); }
};

TEST(PresenterTest, DisposeClearsIsActiveAndThePresentersOwnProperties) {
    CountPresenter presenter;
    EXPECT_FALSE(presenter.IsActive->Value());
    int calls = 0;
    // The final false asks for no call with the present value. The expected total of 1 is then the
    // single change to true: neither the clearing in Dispose nor the write after it is heard.
    presenter.IsActive->Subscribe(Dudero::Delegate<void(const bool&)>::Of(calls, [&calls](const bool&) { ++calls; }),
                                  false);
    presenter.IsActive->Value(true);
    presenter.Dispose();
    EXPECT_FALSE(presenter.IsActive->Value());
    EXPECT_EQ(presenter.Count.Value(), 0);
    presenter.IsActive->Value(true);
    EXPECT_EQ(calls, 1);
}

TEST(PanelGenerationTest, RecordsStartAsTheToolExpectsAndPrintTheirTextForms) {
    Dudero::PanelBuildData data;
    EXPECT_EQ(data.First.Type, Dudero::EDataType::Presenter);
    EXPECT_EQ(data.Second.Type, Dudero::EDataType::View);
    EXPECT_EQ(data.First.ModelMethod.ReturnType, "void");
    EXPECT_EQ(data.First.PanelObject.ToString(), "Empty");
    Dudero::WidgetType type{"Dudero.TextWidget", "TextWidget",
                            Zelk::Extensions::PanelGeneratorElementAttribute(Zelk::Extensions::EGeneratorGroup::Radio)};
    Dudero::WidgetData widget(type, "Title", nullptr, "Label");
    // The form is the widget's name, then the type's short name and the member in brackets.
    EXPECT_EQ(widget.ToString(), "Title(TextWidget.Label)");
    EXPECT_EQ(widget.Group(), Zelk::Extensions::EGeneratorGroup::Radio);
    // Built from a type name that matches no known type. That is no error: the text is empty and
    // the group falls back to Common.
    Dudero::WidgetData unknown("Dudero.NoSuchWidget", "Title");
    EXPECT_EQ(unknown.ToString(), "");
    EXPECT_EQ(unknown.Group(), Zelk::Extensions::EGeneratorGroup::Common);
    // A known type is not enough for a text; an empty name gives an empty one as well.
    EXPECT_EQ(Dudero::WidgetData(type, "").ToString(), "");
    Zelk::Extensions::PanelGeneratorElementAttribute keyed({"A"});
    // Giving keys to the attribute is what makes it a value attribute.
    EXPECT_TRUE(keyed.IsValue);
    EXPECT_TRUE(keyed.Contains(&keyed));
    EXPECT_FALSE(keyed.Contains(nullptr));
    EXPECT_FALSE(keyed.Contains(&*type.Attribute));
}

} // namespace
