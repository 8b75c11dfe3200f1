/*
 * Builds the pet panel in the organizer's right side and connects its elements to a presenter and
 * a model. Player input fires presenter events, which BindModels routes to the model; changed
 * presenter values come back to the elements through the listeners set in BindViews. Elements are
 * found by the panel's name plus a suffix, so no lookup succeeds until BindViews has stored that
 * name. The view's frame subscription drives the model's tick while the view is enabled. The
 * functions at the end build the view's object tree, whose child names have to match those
 * suffixes.
 */
#include "ui/inventory/pet/PetInventoryPanel.h"

#include "core/time/Clock.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/InputWidgets.h"
#include "ui/elements/widgets/TextWidgets.h"
#include "ui/elements/widgets/VisibilityWidgets.h"
#include "ui/inventory/cells/CellWidgets.h"
#include "ui/inventory/pet/PetInventoryPanelModel.h"
#include "ui/inventory/pet/PetInventoryPanelPresenter.h"
#include "ui/inventory/window/OrganizerPanels.h"

#include <memory>
#include <utility>

namespace Ui::Pet {

using Ecs::Duderos::DuderoContextExtensions;

// --- View ---

void PetInventoryPanelView::OnEnable() {
    PanelView::OnEnable();
    // Zero means not subscribed. The check keeps a repeated enable from adding a second
    // subscription, which would tick twice a frame and lose the first token.
    if (_update == 0)
        _update = _loop.OnUpdate().Subscribe([this] {
            // The callback can be empty: BindViews sets it after the view exists, and Dispose
            // clears it again.
            if (OnUpdate) OnUpdate();
        });
}

void PetInventoryPanelView::OnDisable() {
    if (_update != 0) _loop.OnUpdate().Unsubscribe(_update);
    _update = 0;
    PanelView::OnDisable();
}

// Repeats the unsubscription for a view destroyed while still subscribed. After OnDisable the
// token is already 0, so the loop is not asked twice.
void PetInventoryPanelView::OnDestroy() {
    if (_update != 0) _loop.OnUpdate().Unsubscribe(_update);
    _update = 0;
    PanelView::OnDestroy();
}

// --- Panel ---

PetInventoryPanel::~PetInventoryPanel() { Dispose(); }

void PetInventoryPanel::Dispose() {
    // The element's subscriptions end with it; the presenter's end here, so none reaches a panel gone.
    _disposed = true;
    // Clearing the callback stops the ticks even if the view outlives the panel, since the
    // callback captures the panel by pointer. Dispose may run more than once: the destructor calls
    // it too.
    if (PetInventoryPanelView* view = GetView<PetInventoryPanelView>()) view->OnUpdate = nullptr;
}

// An empty suffix finds the panel's own element, which is how BuildHierarchy and OnShowBegin test
// whether the panel is built. Before BindViews the name is empty, and the early return avoids
// searching for a bare suffix such as ".Price".
DuderoEntity* PetInventoryPanel::Child(std::string_view suffix) const {
    if (_name.empty()) return nullptr;
    return DuderoContextExtensions::Find(_dudero, _name + std::string(suffix));
}

// For elements the panel cannot work without, such as its buttons. Labels and containers go
// through Child instead, and a missing one is skipped quietly.
DuderoEntity& PetInventoryPanel::Required(std::string_view suffix) const {
    DuderoEntity* element = Child(suffix);
    if (element == nullptr) {
        throw Platform::Exception("[PetInventoryPanel] The panel has no element \"" + _name + std::string(suffix) +
                                      "\"",
                                  "The pet panel's view must provide it");
    }
    return *element;
}

void PetInventoryPanel::SetString(std::string_view suffix, const std::string& value) const {
    if (DuderoEntity* element = Child(suffix)) element->ReplaceString(value);
}

void PetInventoryPanel::SetVisible(std::string_view suffix, bool visible) const {
    if (DuderoEntity* element = Child(suffix)) element->isVisible(visible);
}

DuderoEntity* PetInventoryPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // A panel that is already built is switched on again and refreshed; building it a second time
    // would bind its listeners twice.
    if (DuderoEntity* built = Child("")) {
        Activate();
        return built;
    }
    if (PetInventoryPanelView* view = GetView<PetInventoryPanelView>())
        if (Platform::Ui::RectTransform* right = _organizer.PanelRight.Value().Get())
            view->Owner().SetParent(&right->Owner());
    // The base builds the element and its widgets, binds views and models, and activates.
    DuderoEntity* element = APanelBuilder::BuildHierarchy(context, parent);
    // Fired after the base has bound views and models, because an earlier event would find no
    // listener.
    _presenter.OnOpen.Fire();
    return element;
}

void PetInventoryPanel::Activate() {
    if (PetInventoryPanelView* view = GetView<PetInventoryPanelView>()) {
        // Off and on again, so what the object does when enabled runs once more.
        view->Owner().SetActive(false);
        // Going through off and on runs OnDisable and then OnEnable, so the frame subscription is
        // dropped and taken afresh.
        view->SetActive(true);
    }
    _presenter.OnRefresh.Fire();
}

void PetInventoryPanel::OnShowBegin() {
    APanelBuilder::OnShowBegin();
    // A panel that is shown before it is built has no listeners yet; BuildHierarchy fires OnOpen
    // itself once they exist.
    if (Child("") == nullptr) return;
    // IsActive is set before OnOpen, so the model opens with the panel already marked active.
    _presenter.IsActive.Value(true);
    _presenter.OnOpen.Fire();
}

void PetInventoryPanel::OnHideBegin() {
    // Mirrors OnShowBegin in reverse: the model handles the hide while IsActive is still true, and
    // the flag drops last.
    _presenter.OnHide.Fire();
    APanelBuilder::OnHideBegin();
    _presenter.IsActive.Value(false);
}

void PetInventoryPanel::BindViews(DuderoContext&) {
    DuderoEntity* panel = UiElement();
    if (panel == nullptr)
        throw Platform::Exception("[PetInventoryPanel] Views bound before the panel's element exists");
    // Each lookup below depends on this name, so it has to be stored before the first SetString or
    // Required call.
    _name = panel->name().Value;
    PetInventoryPanelPresenter& presenter = _presenter;

    SetString(".NameLabel", DefaultName);
    // The listener keeps a reference to the presenter's event, so the presenter has to live as
    // long as the element's subscriptions. The suffix is used at once and not kept.
    const auto click = [this](std::string_view suffix, Dudero::EventProperty<>& event) {
        DuderoContextExtensions::SubscribeOnClick(Required(suffix), [this, &event](DuderoEntity&) {
            if (!_disposed) event.Fire();
        });
    };
    click(".RenameButton", presenter.OnRename);
    click(".CreateBagButton", presenter.OnCreateBag);
    click(".PutOnBagButton", presenter.OnPutOnBag);
    click(".TakeAllButton", presenter.OnTakeAll);
    click(".PutAllButton", presenter.OnPutAll);
    click(".PutAllToChestsButton", presenter.OnPutToChests);
    click(".TakeButton", presenter.OnTakePet);
    DuderoContextExtensions::SubscribeOnClick(Required(".BagScroll"), [this](DuderoEntity&) {
        if (!_disposed) OnScrollClick();
    });
    DuderoContextExtensions::SubscribeOnVectorChanged(Required(".ScrollView"), [this](DuderoEntity&) {
        if (!_disposed) OnScrollMoved();
    });

    // The returned listener keeps the suffix as a view, not a copy, and runs long after BindViews
    // has returned. Pass string literals here and to the helper below; a view of a temporary
    // string would dangle.
    const auto text = [this](std::string_view suffix) {
        return [this, suffix](const std::int32_t& value) { SetString(suffix, std::to_string(value)); };
    };
    const auto shown = [this](std::string_view suffix) {
        return [this, suffix](const bool& value) { SetVisible(suffix, value); };
    };
    using IntListener = Dudero::Delegate<void(const std::int32_t&)>;
    using BoolListener = Dudero::Delegate<void(const bool&)>;
    presenter.PetName.Subscribe(Dudero::Delegate<void(const std::string&)>::Of(
                                    *this, [this](const std::string& name) { SetString(".NameLabel", name); }),
                                false);
    presenter.FoodTimer.Subscribe(IntListener::Of(presenter.FoodTimer,
                                                  [this](const std::int32_t& seconds) {
                                                      // The seconds are paired with the clock's timestamp
                                                      // at the moment the value arrives, so a late
                                                      // notification would start the countdown late.
                                                      if (DuderoEntity* timer = Child(".FoodTimer"))
                                                          timer->ReplaceTimer(_clock.RealtimeTimestamp(),
                                                                              static_cast<double>(seconds), false);
                                                  }),
                                  false);
    presenter.FoodQuantity.Subscribe(IntListener::Of(presenter.FoodQuantity, text(".FoodQuantity")), false);
    presenter.DutyPrice.Subscribe(IntListener::Of(presenter.DutyPrice, text(".Price")), false);
    presenter.FoodProgress.Subscribe(Dudero::Delegate<void(const float&)>::Of(presenter.FoodProgress,
                                                                              [this](const float& progress) {
                                                                                  if (DuderoEntity* bar =
                                                                                          Child(".FoodProgressBar"))
                                                                                      bar->ReplaceFloat(progress);
                                                                              }),
                                     false);
    presenter.ParameterAttack.Subscribe(IntListener::Of(presenter.ParameterAttack, text(".ParameterAttackLabel")),
                                        false);
    presenter.ParameterHealth.Subscribe(IntListener::Of(presenter.ParameterHealth, text(".ParameterHealthLabel")),
                                        false);
    presenter.ParameterArmor.Subscribe(IntListener::Of(presenter.ParameterArmor, text(".ParameterArmorLabel")), false);
    presenter.ParameterBagSize.Subscribe(IntListener::Of(presenter.ParameterBagSize, text(".ParameterBagSizeLabel")),
                                         false);
    // The visibility goes to the container around the timer, while the seconds above are written
    // to the timer element inside it.
    presenter.IsFoodTimerVisible.Subscribe(
        BoolListener::Of(presenter.IsFoodTimerVisible, shown(".AdditionalFoodTimer")), false);
    presenter.IsFoodMaximum.Subscribe(BoolListener::Of(presenter.IsFoodMaximum, shown(".FoodMaximumLabel")), false);
    presenter.Wearables.Subscribe(
        Dudero::Delegate<void(const std::vector<Zelk::Storekeeper::CellId>&)>::Bind<&PetInventoryPanel::OnWearables>(
            *this),
        false);
    presenter.HasBackpack.Subscribe(BoolListener::Bind<&PetInventoryPanel::OnHasBackpack>(*this), false);
    presenter.BackpackControlsState.Subscribe(
        Dudero::Delegate<void(const EPetBackpackControlsState&)>::Bind<&PetInventoryPanel::OnControlsState>(*this),
        false);
    presenter.BackpackCells.Subscribe(
        Dudero::Delegate<void(const std::vector<InstanceId>&)>::Bind<&PetInventoryPanel::OnBackpackCells>(*this),
        false);
    if (PetInventoryPanelView* view = GetView<PetInventoryPanelView>()) {
        // The view calls this from its loop subscription, which exists only between OnEnable and
        // OnDisable, so a disabled view sends no ticks.
        view->OnUpdate = [this] {
            if (!_disposed) _presenter.OnTick.Fire();
        };
    }
}

// The listeners hold the model by reference, so it has to outlive the presenter's subscriptions.
// The order of these lines does not matter for the player's events, since nothing is fired until
// the building is done.
void PetInventoryPanel::BindModels() {
    PetInventoryPanelModel& model = _model;
    PetInventoryPanelPresenter& presenter = _presenter;
    using Event = Dudero::Delegate<void()>;
    using ContainerEvent = Dudero::Delegate<void(StorekeeperEntity* const&)>;
    presenter.OnOpen.Subscribe(Event::Bind<&PetInventoryPanelModel::OnOpen>(model));
    presenter.OnRefresh.Subscribe(Event::Bind<&PetInventoryPanelModel::Refresh>(model));
    presenter.OnTick.Subscribe(Event::Bind<&PetInventoryPanelModel::OnTick>(model));
    presenter.OnHide.Subscribe(Event::Bind<&PetInventoryPanelModel::OnHide>(model));
    presenter.OnRename.Subscribe(Event::Bind<&PetInventoryPanelModel::OnRenamePressed>(model));
    presenter.OnCreateBag.Subscribe(Event::Bind<&PetInventoryPanelModel::OnCreateBagPressed>(model));
    presenter.OnPutOnBag.Subscribe(Event::Bind<&PetInventoryPanelModel::OnPutOnBagPressed>(model));
    presenter.OnTakeAll.Subscribe(Event::Bind<&PetInventoryPanelModel::OnTakeAllPressed>(model));
    presenter.OnPutAll.Subscribe(Event::Bind<&PetInventoryPanelModel::OnPutAllPressed>(model));
    presenter.OnPutToChests.Subscribe(Event::Bind<&PetInventoryPanelModel::OnPutToChestsPressed>(model));
    presenter.OnTakePet.Subscribe(Event::Bind<&PetInventoryPanelModel::OnTakePetPressed>(model));
    presenter.OnSpineContainerChanged.Subscribe(ContainerEvent::Of(
        presenter.OnSpineContainerChanged, [&model](StorekeeperEntity* const& c) { model.OnSpineChanged(c); }));
    presenter.OnWearablesContainerChanged.Subscribe(ContainerEvent::Of(
        presenter.OnWearablesContainerChanged, [&model](StorekeeperEntity* const& c) { model.OnWearablesChanged(c); }));
    presenter.OnBackpackContainerChanged.Subscribe(ContainerEvent::Of(
        presenter.OnBackpackContainerChanged, [&model](StorekeeperEntity* const& c) { model.OnBackpackChanged(c); }));
    // Published after the subscriptions above, so a reaction to the panel's id finds the model
    // already connected.
    if (DuderoEntity* panel = UiElement()) presenter.PanelDuderoId.Value(panel->id().Value);
}

void PetInventoryPanel::OnBackpackCells(const std::vector<InstanceId>& widgets) {
    // The scroll button appears only above the limit: a list of exactly WidgetsWithoutScroll
    // widgets leaves it hidden, and so does an empty one.
    SetVisible(".BagScroll", widgets.size() > WidgetsWithoutScroll);
    // The cell refresh gives real cells their own icon back; the lock stays on the unlock widgets.
    for (const InstanceId& id : widgets)
        if (DuderoEntity* widget = GetEntityWithId(_dudero, id)) widget->ReplaceIconId(LockIcon);
}

void PetInventoryPanel::OnControlsState(const EPetBackpackControlsState& state) {
    // Each listed element is set on every change, shown or hidden, so the elements of the previous
    // state vanish without that state being remembered.
    for (std::string_view suffix : StateElements) SetVisible(suffix, IsShownIn(suffix, state));
}

void PetInventoryPanel::OnHasBackpack(const bool& hasBackpack) {
    for (std::string_view suffix :
         {std::string_view(".NoBagMessageContainer"), std::string_view(".BagInABagMessageContainer")}) {
        DuderoEntity* element = Child(suffix);
        // Having a bag can hide a message but lacking one does not show it: a visible message
        // stays visible without a bag, and a hidden one stays hidden. Which message to show is
        // decided by OnControlsState.
        if (element != nullptr) element->isVisible(element->isVisible() && !hasBackpack);
    }
    SetVisible(".BagContainer", hasBackpack);
}

void PetInventoryPanel::OnWearables(const std::vector<Zelk::Storekeeper::CellId>& wearables) {
    // The check comes before any cell is touched, so a short list throws and leaves the three
    // cells as they were. Entries past the third are ignored.
    if (wearables.size() < 3) {
        throw Platform::Exception("[PetInventoryPanel] The dog's wearables list has " +
                                  std::to_string(wearables.size()) + " cells; the muzzle, armour and bag need three");
    }
    // The order is the contract with the list: index 0 is the muzzle, 1 the armour and 2 the bag.
    // Swapping names here would show items in the wrong cells.
    const std::array<std::string_view, 3> cells{".MuzzleCell", ".ArmorCell", ".BagCell"};
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (DuderoEntity* cell = Child(cells[i])) cell->ReplaceCellId(wearables[i]);
}

void PetInventoryPanel::OnScrollClick() {
    DuderoEntity* view = Child(".ScrollView");
    if (view == nullptr) return;
    // A click jumps to the far end: from y = 0.7 it goes to 0, and from 0.3 to 1. The comparison
    // is strict, so 0.5 counts as the lower half, as does a view that has no vector yet.
    const bool upper = view->hasVector() && view->vector().Value.y > 0.5f;
    view->ReplaceVector(upper ? Platform::Vector3{0.0f, 0.0f, 0.0f} : Platform::Vector3{0.0f, 1.0f, 0.0f});
}

void PetInventoryPanel::OnScrollMoved() {
    DuderoEntity* view = Child(".ScrollView");
    DuderoEntity* icon = Child(".ScrollButtonIcon");
    if (view == nullptr || icon == nullptr) return;
    // Uses the same threshold as OnScrollClick, so the arrow points to where the next click will
    // go: at 0.7 it points down, and the click goes to 0. Change both together.
    icon->ReplaceIconId(view->hasVector() && view->vector().Value.y > 0.5f ? ArrowDown : ArrowUp);
}

// --- Template ---

namespace {

using Platform::Engine::SceneObject;
using Platform::Ui::TemplateParts::Child;
using Platform::Ui::TemplateParts::ChildRect;
using Platform::Ui::TemplateParts::RefTo;

// Creates a child object with the widget on it and records the widget in the view's Elements. The
// panel looks elements up by a flat suffix, so "TakeButton" is sought as ".TakeButton" although it
// sits inside "TakeButtonContainer"; names must therefore be unique across the whole view, not
// just within one parent.
template <typename TWidget, typename... TArgs>
TWidget& Widget(PetInventoryPanelView& view, SceneObject& parent, const char* name, TArgs&... args) {
    SceneObject& object = ChildRect(parent, name).Owner();
    auto& widget = object.AddBehaviour<TWidget>(args...);
    view.Elements.push_back(RefTo<Dudero::AUiElementBehaviour>(widget));
    return widget;
}

// Returns the object and not the widget, so the caller can nest children in it or put a fixed
// label on it. It suits elements whose visibility changes but whose content the panel does not
// write.
SceneObject& Shown(PetInventoryPanelView& view, SceneObject& parent, const char* name) {
    return Widget<Dudero::VisibleWidget>(view, parent, name).Owner();
}

void Button(PetInventoryPanelView& view, SceneObject& parent, const char* name) {
    auto& widget = Widget<Dudero::ButtonWidget>(view, parent, name);
    widget.Owner().AddBehaviour<Platform::Ui::Image>();
    widget.SetButton(widget.Owner().AddBehaviour<Platform::Ui::Button>());
}

void Text(PetInventoryPanelView& view, SceneObject& parent, const char* name) {
    auto& widget = Widget<Dudero::StringLabelWidget>(view, parent, name);
    widget.SetLabel(widget.Owner().AddBehaviour<Platform::Ui::Label>());
}

// The drawer sits on the cell's own object, while its image goes on a child named "Icon", which is
// not recorded as an element of the view.
void Cell(PetInventoryPanelView& view, SceneObject& parent, const char* name) {
    auto& cell = Widget<::Ui::InventoryUi::CellDrawerWidget>(view, parent, name);
    cell.Icon = RefTo(Child(cell.Owner(), "Icon").AddBehaviour<Platform::Ui::Image>());
}

} // namespace

PetInventoryPanelView& BuildPetInventoryPanelView(SceneObject& object, Platform::Tween::TweenManager& tweens,
                                                  Platform::Tasks::MainThreadScheduler& scheduler,
                                                  Platform::Engine::FrameLoop& loop, const Ecs::IClock& clock) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<PetInventoryPanelView>(tweens, scheduler, loop);

    // The dog: its name, parameters and food.
    Text(view, object, "NameLabel");
    Button(view, object, "RenameButton");
    Text(view, object, "ParameterAttackLabel");
    Text(view, object, "ParameterHealthLabel");
    Text(view, object, "ParameterArmorLabel");
    Text(view, object, "ParameterBagSizeLabel");
    Text(view, object, "FoodQuantity");
    auto& bar = Widget<Dudero::SliderWidget>(view, object, "FoodProgressBar", loop);
    bar.SetSlider(bar.Owner().AddBehaviour<Platform::Ui::Slider>());
    SceneObject& additional = Shown(view, object, "AdditionalFoodTimer");
    auto& timer = Widget<Dudero::TimerWidget>(view, additional, "FoodTimer");
    // The widget gets the caller's clock by reference, so that clock has to live as long as the
    // view.
    timer.SetClock(clock);
    timer.SetTimer(timer.Owner().AddBehaviour<Platform::Ui::Label>());
    Shown(view, object, "FoodMaximumLabel").AddBehaviour<Platform::Ui::Label>();

    // What the dog wears.
    Cell(view, object, "MuzzleCell");
    Cell(view, object, "ArmorCell");
    Cell(view, object, "BagCell");

    // The bag area: the messages and buttons of the control states.
    Shown(view, object, "NeedBagMessage").AddBehaviour<Platform::Ui::Label>();
    SceneObject& noBag = Shown(view, object, "NoBagMessageContainer");
    Button(view, noBag, "CreateBagButton");
    SceneObject& bagInABag = Shown(view, object, "BagInABagMessageContainer");
    Button(view, bagInABag, "PutOnBagButton");
    SceneObject& controls = Shown(view, object, "InventoryControlButtons");
    Button(view, controls, "TakeAllButton");
    Button(view, controls, "PutAllButton");
    Button(view, object, "PutAllToChestsButton");
    Shown(view, object, "EmptyYourInventoryLabel").AddBehaviour<Platform::Ui::Label>();
    Shown(view, object, "CantEmptyInventoryLabel").AddBehaviour<Platform::Ui::Label>();
    SceneObject& take = Shown(view, object, "TakeButtonContainer");
    Button(view, take, "TakeButton");
    Text(view, take, "Price");

    // The bag's cells in their scroll view, with the button that scrolls it.
    SceneObject& bag = Shown(view, object, "BagContainer");
    // The widget that carries the scroll position and the ScrollRect share one object.
    // OnScrollClick writes that position as the vector's y, which fits a view with horizontal
    // scrolling turned off.
    auto& scrollWidget = Widget<Dudero::ScrollWidget>(view, bag, "ScrollView");
    SceneObject& scrollObject = scrollWidget.Owner();
    auto& scroll = scrollObject.AddBehaviour<Platform::Ui::ScrollRect>();
    Platform::Ui::RectTransform& content = ChildRect(scrollObject, "Content");
    scroll.Content(&content);
    scroll.Horizontal(false);
    scrollWidget.SetScroll(scroll);
    // The container takes its name from the model's constant, so the model and the template cannot
    // drift apart on it.
    Shown(view, content.Owner(), PetInventoryPanelModel::ItemsContainer);
    Button(view, bag, "BagScroll");
    auto& icon = Widget<Ecs::Duderos::IconWidget>(view, bag, "ScrollButtonIcon");
    auto& image = icon.Owner().AddBehaviour<Platform::Ui::Image>();
    // The icon lies beside the BagScroll button, not inside it; without this it could catch the
    // presses meant for the button.
    image.RaycastTarget(false);
    icon.SetIcon(image);
    return view;
}

void RegisterPetInventoryPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                               Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop) {
    // The food timer counts from the current UTC time of the loop's clock.
    auto clock = std::make_shared<Ecs::Clock>(Ecs::ClockNeeds{loop.Time()});
    // The template's callback shares ownership of the clock, because each view it builds keeps
    // only a reference. The tween manager, scheduler and loop are captured by reference and have
    // to outlive the registration.
    assets.RegisterTemplate(std::string(PetInventoryPanelAddress),
                            [&tweens, &scheduler, &loop, clock](SceneObject& object) {
                                BuildPetInventoryPanelView(object, tweens, scheduler, loop, *clock);
                            });
}

} // namespace Ui::Pet
