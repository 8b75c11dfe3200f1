/*
 * Takes a panel through its life: load the view, build the element tree under the window's
 * element, then show and hide. LoadPanel must have finished before BuildHierarchy or Show, since
 * both throw without a view. The public LoadPanel, Show and Hide each start a private coroutine
 * and tie it to the builder's lifetime token, which the destructor cancels. Subclasses join in
 * through BindViews, BindModels and the show and hide hooks, or replace BuildHierarchy and call
 * CreateOwnElement.
 */
#include "ui/framework/windows/panels/APanelBuilder.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/TypeText.h"
#include "platform/tasks/Scheduler.h"
#include "ui/elements/AUiElementBehaviour.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/windows/panels/AsyncPanelFactory.h"

#include <typeinfo>
#include <utility>

namespace Tarvesk::Windows {

using Platform::Tasks::CancellationToken;
using Platform::Tasks::Task;

APanelBuilder::APanelBuilder() = default;

APanelBuilder::~APanelBuilder() {
    // Loads and shows under way stop at their next wait instead of resuming into this builder.
    _lifetime.Cancel();
}

// The class name without its namespaces: for "Ui::Hud::TopLabelPanel" the last "::" is at 7, so
// the text from 9 on, "TopLabelPanel", is returned. It also names the panel's element, so renaming
// a class renames its element.
std::string APanelBuilder::PanelName() const {
    std::string name = Platform::TypeText(typeid(*this));
    const std::size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

void APanelBuilder::SetReference(AsyncPanelFactory& reference, Platform::Tasks::MainThreadScheduler& scheduler) {
    _reference = &reference;
    _loadScheduler = &scheduler;
}

// Looks the view up anew on each call, so a reference from it should not be kept across frames or
// waits.
IElementsPanelView& APanelBuilder::LoadedView() const {
    IElementsPanelView* view = _view.Get();
    if (view == nullptr) {
        throw Platform::Exception("[APanelBuilder] " + PanelName() + " has no view",
                                  "Load the panel first; a failed load or an asset without a panel view leaves none");
    }
    return *view;
}

Task<> APanelBuilder::LoadPanel() {
    Task<> load = Load(_lifetime.Token());
    load.Own(_lifetime.Token());
    return load;
}

Task<> APanelBuilder::Load(CancellationToken token) {
    // Fails the load, not the caller: a window starts every load before it awaits any.
    if (_reference == nullptr || _loadScheduler == nullptr) {
        throw Platform::Exception("[APanelBuilder] " + PanelName() + " has no panel factory",
                                  "Bind it with UiInjectionExtensions::BindUiViewReference");
    }
    // Another window is loading this panel: its load is shared.
    while (_loading) co_await _loadScheduler->WaitForFrames(1, token);
    // Checked after the wait: if the shared load succeeded there is nothing left to do, and if it
    // failed this call goes on to load for itself.
    if (_view) co_return;
    _loading = true;
    // Cleared however the load ends, so a failed one never keeps a later load waiting; not when
    // the load was dropped because this builder is gone.
    struct Clear {
        bool& loading;
        // Refers to the coroutine's own parameter, not to the builder, so it can still be read
        // when the builder is gone; it must be tested before the flag is touched.
        const CancellationToken& token;
        ~Clear() {
            if (!token.IsCancelled()) loading = false;
        }
    } clear{_loading, token};
    Platform::Engine::Ref<IPanelView> view = co_await _reference->GetView();
    // A view of another kind leaves the reference empty, so LoadedView throws later and the next
    // LoadPanel tries again.
    _view = view.As<IElementsPanelView>();
}

// Builds at most one element. The order matters: parent, view and subscriptions are checked first,
// then the element is made, then its widgets, and the binding hooks run last, when the widgets
// they may use have their elements.
DuderoEntity* APanelBuilder::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (DuderoEntity* built = _uiElement.Get()) return built;
    if (parent == nullptr) throw Platform::Exception("[APanelBuilder] " + PanelName() + " has no parent element");
    // Checked before the element exists, so a refused build leaves no element holding the name.
    IElementsPanelView& view = LoadedView();
    if (!parent->hasCompositeDisposable()) {
        throw Platform::Exception("[APanelBuilder] " + PanelName() + " shares its window's subscriptions, but '" +
                                  parent->name().Value + "' has none");
    }
    DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Create(
        context, *parent, PanelName(), Ecs::Duderos::EUiType::Panel, Dudero::UiElementRef(*this, _alive),
        static_cast<Platform::Engine::SceneObject*>(nullptr));
    _uiElement.Reset(element);
    // The panel uses the window's own subscription set, which is why a parent without one is
    // refused above.
    element->AddCompositeDisposable(parent->compositeDisposable().Reference, false);
    view.BuildHierarchy(*element);
    // The active state is passed down, from parent to panel and from panel to widget, so a panel
    // built under an inactive window starts inactive as well.
    element->isActive(parent->isActive());
    for (const Platform::Engine::Ref<Dudero::AUiElementBehaviour>& widget : view.Widgets()) {
        Dudero::AUiElementBehaviour* live = widget.Get();
        if (live == nullptr) continue;
        DuderoEntity* widgetElement = live->BuildHierarchy(context, element);
        widgetElement->isActive(element->isActive());
    }
    BindViews(context);
    BindModels();
    Activate();
    return element;
}

// The short build for panels that bind their own controls: it needs no loaded view and runs no
// hooks. It replaces the stored element without looking for an earlier one, so the caller must
// check for that first, as StorageButtonPanel does.
DuderoEntity* APanelBuilder::CreateOwnElement(DuderoContext& context, DuderoEntity* parent,
                                              Platform::Engine::SceneObject* object) {
    if (parent == nullptr) throw Platform::Exception("[APanelBuilder] " + PanelName() + " has no parent element");
    DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Create(
        context, *parent, PanelName(), Ecs::Duderos::EUiType::Panel, Dudero::UiElementRef(*this, _alive), object);
    _uiElement.Reset(element);
    return element;
}

void APanelBuilder::BindViews(DuderoContext&) {}

Task<> APanelBuilder::Show() {
    Task<> show = Showing();
    show.Own(_lifetime.Token());
    return show;
}

Task<> APanelBuilder::Showing() {
    if (_isVisible) co_return;
    IElementsPanelView& view = LoadedView();
    OnShowBegin();
    // Set before the wait, so a second Show during the view's show returns at once instead of
    // starting it again. A missing view throws earlier and leaves the panel marked hidden.
    _isVisible = true;
    Task<> viewShow = view.Show();
    // The view may return an empty task when it has nothing to wait for; OnShow then follows
    // directly.
    if (viewShow.IsValid()) co_await viewShow;
    OnShow();
}

Task<> APanelBuilder::Hide() {
    Task<> hide = Hiding();
    hide.Own(_lifetime.Token());
    return hide;
}

Task<> APanelBuilder::Hiding() {
    IElementsPanelView* view = _view.Get();
    // Unlike Showing, a missing view is no error here: hiding a panel that was never loaded or
    // shown, or whose view is destroyed, does nothing, and the hide hooks do not run.
    if (view == nullptr || !_isVisible) co_return;
    OnHideBegin();
    Task<> viewHide = view->Hide();
    if (viewHide.IsValid()) co_await viewHide;
    OnHide();
    _isVisible = false;
}

void APanelBuilder::SetAsLastSibling() {
    if (IElementsPanelView* view = _view.Get()) view->SetAsLastSibling();
}

} // namespace Tarvesk::Windows
