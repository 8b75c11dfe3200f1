// The popup scene on the real widget pools, wired once for every test and benchmark that opens it.

#include "PooledPopupScene.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/TimerProgressDuderoSystem.h"
#include "ui/elements/listeners/ListenerSystems.h"
#include "ui/elements/subscribers/SubscriberSystems.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/framework/popups/PopupPanel.h"
#include "ui/framework/popups/behaviours/PopupPositionBehaviours.h"
#include "ui/framework/popups/pools/PopupWidgetPoolProvider.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/StyledButtonBehaviour.h"
#include "ui/framework/styles/UiColoredBehaviour.h"

#include <stdexcept>
#include <string>

namespace PopupTests {

// Reuses a rectangle that is already there, so it can be called repeatedly on one object without
// adding a second.
Platform::Ui::RectTransform& Rect(SceneObject& object) {
    auto* rect = object.GetBehaviour<Platform::Ui::RectTransform>();
    return rect != nullptr ? *rect : object.AddBehaviour<Platform::Ui::RectTransform>();
}

// Each popup starts from fresh data, so nothing set for an earlier one carries over. The builder
// returns itself, and data stays readable afterwards.
Ui::Popup::IPopupBuilder& KeptPopup::Create() {
    data = std::make_shared<Ui::Popup::PopupData>();
    return *this;
}

// The element systems are built once over the scene's context and clock and reused by each
// ElementSystems call, so any state they hold lasts between calls.
struct PooledPopupScene::ElementSystemsOfAFrame {
    ElementSystemsOfAFrame(DuderoContext& dudero, Ecs::IClock& clock)
        : timers({dudero, clock}), timeListeners(dudero), clicks(dudero) {}

    Ecs::Duderos::TimerProgressDuderoSystem timers;
    Ecs::Duderos::OnTimeChangedDuderoSystem timeListeners;
    Ecs::Duderos::OnClickedSubscribersDuderoSystem clicks;
};

namespace {

// The game's sub-pools, as BasicPooledPopupScene<> binds them.
void BindGameSubPools(Platform::Di::Container& container) { BasicPooledPopupScene<>::BindSubPools(container); }

// Makes a child with a rectangle and a position behaviour of type T, and adds it to the
// containers. Those keep the order of the calls. The typed reference is returned so the caller can
// set what is particular to T.
template <class T>
T& Place(SceneObject& body, Ui::Popup::PopupContainers& containers, const char* name, Ui::Popup::EPopupBlock type) {
    SceneObject& object = body.CreateChild(name);
    Rect(object);
    T& place = object.AddBehaviour<T>();
    place.Type = type;
    containers.push_back(RefTo<Ui::Popup::APopupPositionBehaviour>(place));
    return place;
}

// The widget's template, made by `make` on a rectangle, and its factory.
template <class TWidget, class TMake>
void Template(Platform::Di::Container& container, TMake make) {
    auto binding = container.Bind<TWidget>();
    // make is captured by copy because the lambda can run long after Template has returned. The
    // rectangle is put on first, so each make can count on it.
    Platform::Di::FromComponentInNewTemplate(binding, [make](SceneObject& object) {
        Rect(object);
        make(object);
    });
    // Transient, so each widget asked for is a copy of its own; a pool holds several of the same
    // type.
    binding.AsTransient();
    container.Bind<Ui::Popup::PopupWidgetFactory<TWidget>>();
}

// The shared body of the three button templates. The Button is already on the object when
// OnValidate runs, which is called by hand here. The styled behaviour keeps a plain pointer to the
// style, so the style has to outlive the widgets.
template <class TWidget>
void Button(SceneObject& object, Ui::Styles::StyleConfig& style) {
    object.AddBehaviour<Platform::Ui::Button>();
    auto& widget = object.AddBehaviour<TWidget>();
    widget.OnValidate();
    auto& styled = object.AddBehaviour<Ui::Styles::StyledButtonBehaviour>();
    styled._buttonText = RefTo(object.CreateChild("Caption").AddBehaviour<Platform::Ui::Label>());
    styled._style = &style;
    widget._uiButton = RefTo(styled);
}

} // namespace

PooledPopupScene::PooledPopupScene() : PooledPopupScene(&BindGameSubPools) {}

// The order matters: popup's options lead to BindPools, whose templates use style, and _systems
// needs the context inside popup. Members are initialised as the class declares them, not as this
// list is written.
PooledPopupScene::PooledPopupScene(SubPoolBinder bindSubPools)
    : _style(std::make_unique<Ui::Styles::StyleConfig>()), style(*_style), popup(Options(bindSubPools)),
      _systems(std::make_unique<ElementSystemsOfAFrame>(popup.scene.dudero, clock)) {
    // Two text types have a colour; Orange is the one Places gives to the bottom texts.
    style.WindowStyle.LabelStyles = {{Ui::Styles::ETextType::White, StyleWhite},
                                     {Ui::Styles::ETextType::Orange, StyleOrange}};
}

// Defined where ElementSystemsOfAFrame is complete, which the unique_ptr needs to destroy it.
PooledPopupScene::~PooledPopupScene() = default;

// Elements are named by their path, so Widget(2) looks for "Root.Popup.PopupPanel.2". A missing
// one throws with its index, so callers get a reference and need no null check.
DuderoEntity& PooledPopupScene::Widget(std::size_t index) {
    DuderoEntity* found = Ecs::Duderos::DuderoContextExtensions::Find(popup.scene.dudero,
                                                                      "Root.Popup.PopupPanel." + std::to_string(index));
    if (found == nullptr) throw std::runtime_error("no widget " + std::to_string(index));
    return *found;
}

// Goes from the entity to its scene object through the rectangle component; the entity has to have
// one whose reference is still alive, as nothing is checked here.
SceneObject& PooledPopupScene::Object(DuderoEntity& widget) { return widget.rectTransform().Reference.Get()->Owner(); }

float PooledPopupScene::Width(DuderoEntity& widget) { return Rect(Object(widget)).Size().x; }

// Calls the click subscribers directly, without the button or the click system. The list is copied
// first because a callback may close the popup or change the subscribers, which would invalidate
// the loop over the original.
void PooledPopupScene::Press(DuderoEntity& widget) {
    const std::vector<Ecs::Duderos::ElementCallback> callbacks = widget.onClickedSubscribers().List;
    for (const Ecs::Duderos::ElementCallback& callback : callbacks) callback(widget);
}

// Runs the engine's loop only; a test that needs the timers or click subscribers processed calls
// ElementSystems as well.
void PooledPopupScene::Frames(int count) {
    for (int i = 0; i < count; ++i) popup.scene.engine.loop.RunFrame();
}

// Timers go first, so a time they change can reach its listeners within the same call; clicks come
// last.
void PooledPopupScene::ElementSystems() {
    _systems->timers.Execute();
    _systems->timeListeners.Execute();
    _systems->clicks.Execute();
}

// Both lambdas capture this, so the scene must stay at its address. bindSubPools is captured by
// value, since the parameter is gone by the time the lambda runs.
PopupSceneOptions PooledPopupScene::Options(SubPoolBinder bindSubPools) {
    return PopupSceneOptions{
        [this](SceneObject& body, Ui::Popup::PopupContainers& containers) { Places(body, containers); },
        [this, bindSubPools](Platform::Di::Container& container) { BindPools(container, bindSubPools); }};
}

// Lays out the places a popup's blocks can take and keeps pointers to those that tests look at.
// The sequence of the calls is the sequence in containers, so reordering them changes which of two
// places with the same block type comes first.
void PooledPopupScene::Places(SceneObject& body, Ui::Popup::PopupContainers& containers) {
    using Ui::Popup::EPopupBlock;
    caption = &Place<Behaviours::PopupTextPositionBehaviour>(body, containers, "Caption", EPopupBlock::Text);
    caption->MaxSize = 48.0f;
    // These two are alike in block type, position, style and size limit and differ only in name
    // and order. Their limit of 30 against the caption's 48 lets a test see by size which place a
    // text took.
    for (const char* name : {"BottomText", "SecondBottomText"}) {
        auto& text = Place<Behaviours::PopupTextPositionBehaviour>(body, containers, name, EPopupBlock::Text);
        text.Position = Ui::Popup::ETextBlockPosition::BottomCenter;
        text.Style = Ui::Styles::ETextType::Orange;
        text.MaxSize = 30.0f;
        bottomTexts.push_back(&text);
    }
    icon = &Place<Behaviours::PopupIconPositionBehaviour>(body, containers, "Icon", EPopupBlock::Icon);
    // The icon's container is a child with its own rectangle, so it is distinct from the place
    // itself.
    SceneObject& inner = icon->Owner().CreateChild("Inner");
    Rect(inner);
    icon->Container = inner.GetRef();
    Place<Behaviours::StarsIconPositionBehaviour>(body, containers, "Stars", EPopupBlock::Stars);
    timer = &Place<Behaviours::PopupTimerPositionBehaviour>(body, containers, "Timer", EPopupBlock::Timer);
    // Gives the timer's place a fixed height of 200, so layout results that depend on it are
    // predictable.
    Rect(timer->Owner()).SetSizeWithCurrentAnchors(Platform::Ui::EAxis::Vertical, 200.0f);
    Place<Behaviours::PopupCloseButtonPositionBehaviour>(body, containers, "Close", EPopupBlock::CloseButton);
    Place<Behaviours::PopupBackgroundPositionBehaviour>(body, containers, "Background", EPopupBlock::Background);
    // The button and price button places share one behaviour class and are told apart by their
    // block type alone; the pointer is kept for the first only.
    buttons = &Place<Behaviours::PopupButtonPositionBehaviour>(body, containers, "Buttons", EPopupBlock::Button);
    Place<Behaviours::PopupButtonPositionBehaviour>(body, containers, "PriceButtons", EPopupBlock::PriceButton);
    Place<Behaviours::PopupBigLastButtonPositionBehaviour>(body, containers, "BigLast", EPopupBlock::LastBigButton);
}

// Binds a template and a factory for each widget, then the sub-pools, then the provider over them.
// The templates that need the style or the clock read them from the scene when a widget is made.
void PooledPopupScene::BindPools(Platform::Di::Container& container, SubPoolBinder bindSubPools) {
    using namespace Ui::Popup;
    // Where the widget templates are copied into.
    container.BindInstance(popup.scene.engine.host);
    Template<View::TextPopupWidget>(container, [this](SceneObject& object) {
        auto& widget = object.AddBehaviour<View::TextPopupWidget>();
        auto& label = object.CreateChild("Text").AddBehaviour<Platform::Ui::Label>();
        widget._label = RefTo(label);
        auto& colored = label.Owner().AddBehaviour<Ui::Styles::UiColoredBehaviour>();
        // The target is the label seen as a graphic, so the label has to be on the object before
        // this lookup.
        colored.Target = label.Owner().GetBehaviourRef<Platform::Ui::AGraphic>();
        colored.Set(style);
    });
    Template<View::IconPopupWidget>(container, [](SceneObject& object) {
        auto& widget = object.AddBehaviour<View::IconPopupWidget>();
        // Each size makes two children of the same name, one for the label and one for the count.
        // Both lists end with three entries that match by index: 0 is Big, 1 Medium, 2 Small.
        for (const char* size : {"Big", "Medium", "Small"}) {
            widget._labels.push_back(RefTo(object.CreateChild(size).AddBehaviour<Platform::Ui::Label>()));
            widget._counts.push_back(RefTo(object.CreateChild(size).AddBehaviour<Platform::Ui::Label>()));
        }
    });
    Template<Dudero::StarsPopupWidget>(container,
                                       [](SceneObject& object) { object.AddBehaviour<Dudero::StarsPopupWidget>(); });
    // The widget reads the same clock as the element systems, so both follow one time. The
    // description label and its localized text share the "Text" child, while the countdown and the
    // caption have children of their own.
    Template<View::TimerPopupWidget>(container, [this](SceneObject& object) {
        auto& widget = object.AddBehaviour<View::TimerPopupWidget>(clock, popup.scene.scheduler);
        SceneObject& textObject = object.CreateChild("Text");
        auto& description = textObject.AddBehaviour<Platform::Ui::Label>();
        auto& text = textObject.AddBehaviour<Ecs::Duderos::LocalizedWidget>();
        text.SetLabel(description);
        widget.SetParts(object.CreateChild("Countdown").AddBehaviour<Platform::Ui::Label>(),
                        object.CreateChild("Caption").AddBehaviour<Platform::Ui::Label>(), text);
    });
    // As with the styled buttons, the Button is added before the widget so that it is present when
    // OnValidate runs.
    Template<View::CloseButtonPopupWidget>(container, [](SceneObject& object) {
        object.AddBehaviour<Platform::Ui::Button>();
        object.AddBehaviour<View::CloseButtonPopupWidget>().OnValidate();
    });
    Template<View::CloseBackgroundPopupWidget>(container, [](SceneObject& object) {
        object.AddBehaviour<Platform::Ui::Button>();
        object.AddBehaviour<View::CloseBackgroundPopupWidget>().OnValidate();
    });
    Template<View::ButtonPopupWidget>(container,
                                      [this](SceneObject& object) { Button<View::ButtonPopupWidget>(object, style); });
    Template<View::PriceButtonPopupWidget>(
        container, [this](SceneObject& object) { Button<View::PriceButtonPopupWidget>(object, style); });
    Template<View::BigPriceButtonPopupWidget>(
        container, [this](SceneObject& object) { Button<View::BigPriceButtonPopupWidget>(object, style); });
    // The sub-pools come from the caller, so a test or benchmark can swap them while the widget
    // templates stay the same.
    bindSubPools(container);
    container.Bind<PopupWidgetPoolProvider>();
}

} // namespace PopupTests
