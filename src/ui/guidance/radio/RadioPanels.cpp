/*
 * Binds the radio window's panels to their presenters and models. RadioPanel loads the sub-panels'
 * views, then BuildHierarchy hands each one its container, builds it under the window's element,
 * binds its own listeners and fires OnOpen. In the sub-panels an element's click fires a presenter
 * event, whose listener calls RadioPanelModel or, in the task list, sets the window's Selected.
 * Values travel the other way: a presenter property changes and its listener writes to the
 * element. Each panel shares an _alive flag with its listeners by shared pointer, so the flag can
 * still be read after the panel is gone. LoadPanel must have run before BuildHierarchy.
 */
#include "ui/guidance/radio/RadioPanels.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "ui/elements/AUiElementBehaviour.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/guidance/radio/RadioAnalytics.h"
#include "ui/guidance/radio/RadioPanelModels.h"
#include "ui/guidance/radio/RadioProgressBarPanel.h"
#include "ui/guidance/radio/RadioWidgets.h"

#include <utility>

namespace Ui::Radio {

using Dudero::Delegate;
using Ecs::Duderos::AnyObject;
using Ecs::Duderos::DuderoContextExtensions;
using ::Ecs::Quests::QuestId;

namespace {

// A listener of the property that does nothing once its panel is gone.
template <typename T, typename F>
void Follow(Dudero::IMutableProperty<T>& property, const void* key, const std::shared_ptr<bool>& alive, F function) {
    // The key's type is erased to char so that an element, a property or a panel can equally serve
    // as the listener's identity; only its address matters here.
    property.Subscribe(Delegate<void(const T&)>::Of(*static_cast<const char*>(key),
                                                    [alive, function = std::move(function)](const T& value) {
                                                        // The flag is read at each call, not at
                                                        // subscription, so clearing it silences listeners
                                                        // that are still subscribed.
                                                        if (*alive) function(value);
                                                    }),
                       false);
}

// The counterpart of Follow for events that carry no value, with the same key and flag rules.
template <typename F>
void OnEvent(Dudero::EventProperty<void>& event, const void* key, const std::shared_ptr<bool>& alive, F function) {
    event.Subscribe(Delegate<void()>::Of(*static_cast<const char*>(key), [alive, function = std::move(function)] {
        if (*alive) function();
    }));
}

// Turns a missing element into an exception while the panel is being bound, so the listeners can
// hold plain references and need no null checks. The panel's name serves the message only, as in
// [RadioDescriptionPanel].
DuderoEntity& Required(DuderoContext& context, const std::string& name, std::string_view panel) {
    DuderoEntity* element = DuderoContextExtensions::Find(context, name);
    if (element == nullptr)
        throw Platform::Exception("[" + std::string(panel) + "] The panel has no element \"" + name + "\"");
    return *element;
}

} // namespace

void FollowParent(Dudero::MutableProperty<Transform>& parent, Tarvesk::Windows::APanelBuilder& panel,
                  const std::shared_ptr<bool>& alive) {
    parent.Subscribe(Delegate<void(const Transform&)>::Of(panel,
                                                          [alive, &panel](const Transform& value) {
                                                              Platform::Engine::SceneObject* object = value.Get();
                                                              Tarvesk::Windows::IElementsPanelView* view = panel.View();
                                                              // A parent property holding no object, or a panel
                                                              // whose view is not there, leaves the view's place
                                                              // and active state as they were.
                                                              if (!*alive || object == nullptr || view == nullptr)
                                                                  return;
                                                              // The view is moved before it is activated, so it
                                                              // does not appear under its former parent first.
                                                              view->SetParent(*object);
                                                              view->SetActive(true);
                                                          }),
                     true);
}

// The task list.

RadioElementsPanel::~RadioElementsPanel() { *_alive = false; }

// The flag goes down before the buttons are disposed, so whatever their disposal sets off finds
// the listeners already inert. The destructor clears the flag too, for a panel destroyed without
// this call.
void RadioElementsPanel::Dispose() {
    *_alive = false;
    for (const auto& button : _buttons) button->Dispose();
}

// Works in two passes: the first makes a presenter for each usable task widget and binds it to the
// widget's element, the second gives the presenters their starting id and their selection
// listener.
void RadioElementsPanel::BindViews(DuderoContext& context) {
    DuderoEntity* panel = UiElement();
    if (panel == nullptr)
        throw Platform::Exception("[RadioElementsPanel] Views bound before the panel's element exists");
    Tarvesk::Windows::IElementsPanelView* view = View();
    for (const auto& widgetRef : view->Widgets()) {
        // Widgets of another type, or without an element, get no presenter and so add no room for
        // slots. With six widgets of which one is skipped, five slots can be filled and a sixth
        // makes OnQuests throw.
        auto* widget = dynamic_cast<RadioQuestButtonWidget*>(widgetRef.Get());
        if (widget == nullptr) continue;
        DuderoEntity* element = widget->Element();
        if (element == nullptr) continue;
        // The timer is a separate element found by name: a button "A.B" has its timer at
        // "A.B.Timer". It may be missing, in which case the Timestamp listener does nothing.
        DuderoEntity* timer = DuderoContextExtensions::Find(context, element->name().Value + ".Timer");
        // Each presenter is held by its own unique_ptr because the listeners and _presenter.All
        // keep its address, which must not move when _buttons grows.
        auto& presenter = *_buttons.emplace_back(std::make_unique<RadioQuestButtonPresenter>());
        // Wraps a write to the element in the flag check. The resulting listener holds the
        // element, the flag and the write, but not the panel.
        const auto on = [element, alive = _alive](auto write) {
            return [element, alive, write](const auto& value) {
                if (*alive) write(*element, value);
            };
        };
        // The id decides both visibility and title: an empty id hides the button, while an id "X"
        // shows it under the key "X.Name".
        presenter.Id.Subscribe(
            Delegate<void(const QuestId&)>::Of(presenter.Id, on([](DuderoEntity& e, const QuestId& id) {
                                                   e.isVisible(!id.Value().empty());
                                                   e.ReplaceLocalizationKey(id.Value() + ".Name");
                                               })),
            false);
        presenter.Icon.Subscribe(
            Delegate<void(const std::string&)>::Of(
                presenter.Icon, on([](DuderoEntity& e, const std::string& icon) { e.ReplaceIconId(icon); })),
            false);
        presenter.IsSelected.Subscribe(
            Delegate<void(const bool&)>::Of(presenter.IsSelected,
                                            on([](DuderoEntity& e, bool selected) { e.isSelected(selected); })),
            false);
        presenter.IsVip.Subscribe(Delegate<void(const bool&)>::Of(
                                      presenter.IsVip, on([](DuderoEntity& e, bool vip) { e.ReplaceBoolean(vip); })),
                                  false);
        // The quest type is stored as the element's level and, below, the card count as its index;
        // whatever displays the button must read them from there.
        presenter.Type.Subscribe(Delegate<void(const ::Ecs::Quests::ERadioQuestType&)>::Of(
                                     presenter.Type, on([](DuderoEntity& e, ::Ecs::Quests::ERadioQuestType type) {
                                         e.ReplaceLevel(static_cast<std::int32_t>(type));
                                     })),
                                 false);
        presenter.CardsQuantity.Subscribe(
            Delegate<void(const std::int32_t&)>::Of(
                presenter.CardsQuantity, on([](DuderoEntity& e, std::int32_t cards) { e.ReplaceIndex(cards); })),
            false);
        presenter.Timestamp.Subscribe(Delegate<void(const double&)>::Of(presenter.Timestamp,
                                                                        [timer, alive = _alive](double end) {
                                                                            if (*alive && timer != nullptr)
                                                                                DuderoContextExtensions::SetTimer(
                                                                                    *timer, end);
                                                                        }),
                                      false);
        // The banner goes straight to the widget as the enumerator's number, unlike the values
        // above, which are written to the element.
        presenter.Banner.Subscribe(
            Delegate<void(const ERadioQuestBanner&)>::Of(presenter.Banner,
                                                         [widget, alive = _alive](ERadioQuestBanner banner) {
                                                             if (*alive)
                                                                 widget->SetBanner(static_cast<std::int32_t>(banner));
                                                         }),
            false);
        // The click is passed on in two hops: here to the presenter's OnClicked, then by the
        // second pass to the window's Selected.
        DuderoContextExtensions::SubscribeOnClick(*element, [&presenter, alive = _alive](DuderoEntity&) {
            if (*alive) presenter.OnClicked.Fire();
        });
        _presenter.All.push_back(&presenter);
    }
    // The empty id is set only now, with the Id listener bound, so that it can hide a button that
    // has no quest yet.
    for (RadioQuestButtonPresenter* button : _presenter.All) {
        button->Id.Value(QuestId());
        button->OnClicked.Subscribe(Delegate<void()>::Of(*button, [this, button, alive = _alive] {
            // The id is read when the click comes, so a button refilled with another quest selects
            // the new one.
            if (*alive) _window.Selected.Value(button->Id.Value());
        }));
    }
    FollowParent(_presenter.Parent, *this, _alive);
}

// The details.

RadioDescriptionPanel::~RadioDescriptionPanel() { *_alive = false; }

void RadioDescriptionPanel::Dispose() { *_alive = false; }

// Gives null for an element that does not exist, and also before BindViews has stored the context,
// so callers must check the result.
DuderoEntity* RadioDescriptionPanel::Child(std::string_view name) const {
    if (_dudero == nullptr) return nullptr;
    return DuderoContextExtensions::Find(*_dudero, std::string(Root) + std::string(name));
}

// The switch has no default, so a number outside the listed states falls through to the exception
// below instead of showing an empty set.
std::vector<std::string_view> RadioDescriptionPanel::ShownButtons(ERadioPanelState state) {
    switch (state) {
    case ERadioPanelState::Empty:
        return {".SelectTask"};
    case ERadioPanelState::New:
        return {".Start"};
    case ERadioPanelState::InProgress:
        return {".Update", ".InProgress"};
    case ERadioPanelState::Donate:
        return {".Update", ".DonateResources"};
    case ERadioPanelState::Complete:
        return {".GetReward"};
    case ERadioPanelState::View:
        return {".Update", ".Accept"};
    }
    throw Platform::ArgumentOutOfRangeException("state", "Unknown radio panel state " +
                                                             std::to_string(static_cast<std::int32_t>(state)));
}

void RadioDescriptionPanel::SetButtonsVisibility(ERadioPanelState state) {
    // Looked up before anything is hidden: if the state is unknown, the exception leaves the
    // buttons as they were.
    const std::vector<std::string_view> shown = ShownButtons(state);
    for (std::string_view button : Buttons)
        if (DuderoEntity* element = Child(button)) element->isVisible(false);
    // Showing comes last because the first loop hides the state's own buttons as well. For Donate,
    // all of Buttons are hidden, then ".Update" and ".DonateResources" come back. A button without
    // an element is skipped.
    for (std::string_view button : shown)
        if (DuderoEntity* element = Child(button)) element->isVisible(true);
}

void RadioDescriptionPanel::BindViews(DuderoContext& context) {
    // Child depends on this pointer, so it is stored before any state can ask for the buttons.
    _dudero = &context;
    const std::string root(Root);
    // These elements are looked up before the first subscription, so if one is missing the
    // exception comes before any listener of this panel is bound.
    DuderoEntity& header = Required(context, root + ".Header", "RadioDescriptionPanel");
    DuderoEntity& description = Required(context, root + ".Description", "RadioDescriptionPanel");
    DuderoEntity& tasks = Required(context, root + ".Tasks", "RadioDescriptionPanel");
    DuderoEntity& rewards = Required(context, root + ".Rewards", "RadioDescriptionPanel");
    DuderoEntity& timer = Required(context, root + ".Timer", "RadioDescriptionPanel");
    DuderoEntity& donate = Required(context, root + ".DonateResources", "RadioDescriptionPanel");
    // One key fills two texts: "Station.Radio" becomes "Station.Radio.Name" in the header and
    // "Station.Radio.Description" below it.
    Follow(_presenter.HeaderLocalization, &header, _alive, [&header, &description](const std::string& key) {
        header.ReplaceLocalizationKey(key + ".Name");
        description.ReplaceLocalizationKey(key + ".Description");
    });
    // What is wrapped is the shared pointer to the list, not the list itself; a reader of the
    // generic object has to ask for that type. Rewards work the same way.
    Follow(_presenter.Conditions, &tasks, _alive,
           [&tasks](const std::shared_ptr<std::vector<Dudero::ConditionEntry>>& list) {
               tasks.ReplaceGenericObject(AnyObject::Of(list));
           });
    Follow(_presenter.Rewards, &rewards, _alive,
           [&rewards](const std::shared_ptr<std::vector<Dudero::RewardItem>>& list) {
               rewards.ReplaceGenericObject(AnyObject::Of(list));
           });
    Follow(_presenter.Timestamp, &timer, _alive,
           [&timer](double end) { DuderoContextExtensions::SetTimer(timer, end); });
    Follow(_presenter.TimestampLocalization, &timer.name(), _alive,
           [&timer](const std::string& key) { timer.ReplaceLocalizationKey(key); });
    // Only the button's boolean follows availability. Whether it is visible is decided by the
    // state, in SetButtonsVisibility.
    Follow(_presenter.IsDonateAvailable, &donate, _alive,
           [&donate](bool available) { donate.ReplaceBoolean(available); });
    // The helper borrows root and context from this call and must not outlive it. The click
    // listener it leaves behind holds just the presenter's event and the flag. A button passed
    // here is required, whereas ".SelectTask" is reached only through Child and may be absent.
    const auto click = [this, &context, &root](std::string_view name, Dudero::EventProperty<void>& event) {
        DuderoEntity& button = Required(context, root + std::string(name), "RadioDescriptionPanel");
        DuderoContextExtensions::SubscribeOnClick(button, [&event, alive = _alive](DuderoEntity&) {
            if (*alive) event.Fire();
        });
    };
    click(".Update", _presenter.OnUpdate);
    click(".InProgress", _presenter.OnInProgress);
    click(".Accept", _presenter.OnAccept);
    click(".GetReward", _presenter.OnGetReward);
    click(".DonateResources", _presenter.OnDonateResources);
    click(".Open", _presenter.OnOpen);
    click(".Start", _presenter.OnStart);
    FollowParent(_presenter.Parent, *this, _alive);
}

void RadioDescriptionPanel::BindModels() {
    // The model reacts first. If it throws on an unknown state, the buttons are not touched.
    Follow(_presenter.State, this, _alive, [this](ERadioPanelState state) {
        _model.OnState(state);
        SetButtonsVisibility(state);
    });
    // Analytics is told before the model acts, here and for the reward, so it sees the selection
    // as it was at the click and not as the action may leave it.
    OnEvent(_presenter.OnAccept, this, _alive, [this] {
        _analytics.OnAccept();
        _panelModel.OnAccept();
    });
    OnEvent(_presenter.OnGetReward, this, _alive, [this] {
        _analytics.OnComplete();
        _panelModel.OnGetReward();
    });
    OnEvent(_presenter.OnDonateResources, this, _alive, [this] { _panelModel.OnDonateResources(); });
    // The presenter's events and the model's methods differ in name: start unlocks the quest,
    // update swaps it.
    OnEvent(_presenter.OnStart, this, _alive, [this] { _panelModel.OnUnlock(); });
    OnEvent(_presenter.OnUpdate, this, _alive, [this] { _panelModel.OnSwap(); });
}

// The body.

RadioPanel::~RadioPanel() { *_alive = false; }

void RadioPanel::Dispose() { *_alive = false; }

// This order is the one in which the sub-panels are loaded, built, shown and hidden.
std::vector<Tarvesk::Windows::APanelBuilder*> RadioPanel::SubPanels() const {
    return {&_elements, &_progress, &_description};
}

// Binds the loading task to the panel's own cancellation source before handing it to the caller.
Platform::Tasks::Task<> RadioPanel::LoadPanel() {
    Platform::Tasks::Task<> load = Loading();
    load.Own(_loads.Token());
    return load;
}

Platform::Tasks::Task<> RadioPanel::Loading() {
    co_await APanelBuilder::LoadPanel();
    // A sub-panel's load begins only when the one before it has finished. The vector made for the
    // loop lives in the coroutine's frame, so it lasts across the waits.
    for (Tarvesk::Windows::APanelBuilder* panel : SubPanels()) co_await panel->LoadPanel();
}

DuderoEntity* RadioPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // Comes before the checks, so a repeated call succeeds even with a null parent. It also keeps
    // the listeners from being bound twice and OnOpen from being fired here again.
    if (_element != nullptr) return _element.Get();
    if (parent == nullptr) throw Platform::Exception("[RadioPanel] RadioPanel has no parent element");
    auto* view = GetView<RadioPanelView>();
    if (view == nullptr) throw Platform::Exception("[RadioPanel] RadioPanel has no view", "Load the panel first");
    // Set only after both checks, so a call that fails on a missing parent or view can be repeated
    // once that is put right.
    _element = parent;
    // The containers are set before the sub-panels are built, so the Parent listeners bound during
    // that build find them already in the properties.
    _elementsPresenter.Parent.Value(view->QuestsContainer);
    _progressPresenter.Parent.Value(view->ProgressBarContainer);
    _descriptionPresenter.Parent.Value(view->DescriptionContainer);
    for (Tarvesk::Windows::APanelBuilder* panel : SubPanels()) panel->BuildHierarchy(context, parent);

    // The label is optional: without it the header's properties simply get no listeners here.
    if (Dudero::AUiElementBehaviour* label = view->CompleteLabel.Get()) {
        DuderoEntity* element = label->BuildHierarchy(context, parent);
        element->ReplaceLocalizationKey(CompleteKey);
        // Both counts are read afresh whichever one changed, so the parameter is ignored. With 2
        // completed of 5, either change writes the range 2 to 5.
        const auto range = [this, element](std::int32_t) {
            element->ReplaceIntRange(_header.Completed.Value(), _header.Total.Value());
        };
        Follow(_header.Completed, &_header.Completed, _alive, range);
        Follow(_header.Total, &_header.Total, _alive, range);
        Follow(_header.Active, &_header.Active, _alive, [element](bool active) { element->isVisible(active); });
    }

    Follow(_presenter.Selected, this, _alive, [this](const QuestId& selected) { _model.OnSelected(selected); });
    // On opening the model goes first, so analytics runs after any change the model makes to the
    // selection.
    OnEvent(_presenter.OnOpen, this, _alive, [this] {
        _model.OnOpen();
        _analytics.OnOpen();
    });
    OnEvent(_presenter.OnHide, this, _alive, [this] { _analytics.OnClose(); });
    OnEvent(_presenter.OnResetAnalytics, this, _alive, [this] { _analytics.OnResetAnalytics(); });
    // Analytics receives the address of the property, not its present value, and must have it
    // before OnOpen is fired below.
    _analytics.Selection(&_presenter.Selected);

    // Fired only now, because a listener bound after this would miss the opening.
    _presenter.OnOpen.Fire();
    // Set after the Active listener is bound, so that the value can reach the label and hide it.
    _header.Active.Value(false);
    return _element.Get();
}

void RadioPanel::OnShowBegin() {
    for (Tarvesk::Windows::APanelBuilder* panel : SubPanels()) {
        // The task is not awaited, so the sub-panels do not wait for each other and OnOpen may
        // fire before they have finished showing.
        Platform::Tasks::Task<> show = panel->Show();
        (void)show;
    }
    // Before the build there are no listeners of this panel to hear the event; BuildHierarchy
    // fires it itself at its end.
    if (_element != nullptr) _presenter.OnOpen.Fire();
}

void RadioPanel::OnHideBegin() {
    for (Tarvesk::Windows::APanelBuilder* panel : SubPanels()) {
        Platform::Tasks::Task<> hide = panel->Hide();
        (void)hide;
    }
    // Needs no such check on the element: before the build, this panel has no OnHide listener to
    // report a close. The hiding is not awaited, so the event may come before it ends.
    _presenter.OnHide.Fire();
}

} // namespace Ui::Radio
