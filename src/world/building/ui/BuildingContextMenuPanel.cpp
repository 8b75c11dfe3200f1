/*
 * Builds the menu's element and ties it to the presenter and the model. A click on a button
 * element fires the presenter's event, the event calls the model's handler, and the model's
 * answers return through the ButtonsVisibility and ErrorMessage properties to the layout and the
 * error line. The element's visible flag decides whether the view is active. Subscriptions on the
 * presenter are gathered in the disposable, which undoes them on Dispose or destruction. The
 * template function at the end creates the objects under the same name constants that the
 * subscriptions look up.
 */
#include "world/building/ui/BuildingContextMenuPanel.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/LocalizedWidgets.h"
#include "ui/layouts/CurveLayouts.h"
#include "world/building/ui/BuildingContextMenuModel.h"
#include "world/building/ui/BuildingModePresenters.h"

#include <memory>
#include <vector>

namespace Ecs::Building::Ui {

using Ecs::Duderos::DuderoContextExtensions;

namespace {

// A name that matches none of the tests falls through to Upgrade, so a new button needs its own
// test here or its click would fire Upgrade.
Platform::Event<>& EventOf(BuildingContextMenuPresenter& presenter, std::string_view button) {
    if (button == "Apply") return presenter.Apply;
    if (button == "Cancel") return presenter.Cancel;
    if (button == "Delete") return presenter.Delete;
    if (button == "Move") return presenter.Move;
    if (button == "Rotate") return presenter.Rotate;
    return presenter.Upgrade;
}

} // namespace

// The handlers capture this panel, so they must be off the presenter before the panel goes.
BuildingContextMenuPanel::~BuildingContextMenuPanel() { _disposable.Dispose(); }

DuderoEntity* BuildingContextMenuPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // A repeated build stops here; going on would subscribe every handler a second time, and one
    // click would then act twice.
    if (DuderoEntity* built = UiElement()) return built;
    DuderoEntity* menu = APanelBuilder::BuildHierarchy(context, parent);
    menu->ReplaceOnVisibleChangedListener(this);
    menu->ReplaceWorldPosition(ParkedPosition);
    menu->isVisible(false);
    // Hides the view directly as well, so its first state does not depend on the flag change
    // reaching the listener.
    ShowView(false);
    SubscribeToView(context, *menu);
    SubscribeToModel(context, *menu);
    return menu;
}

void BuildingContextMenuPanel::SubscribeToView(DuderoContext& context, DuderoEntity& menu) {
    for (const char* name : Buttons) {
        DuderoEntity* button = DuderoContextExtensions::Find(context, DuderoContextExtensions::ChildName(menu, name));
        if (button == nullptr) continue;
        // Adds an empty subscriber list only where there is none, so existing subscribers are
        // kept.
        if (!button->hasOnClickedSubscribers()) button->AddOnClickedSubscribers({});
        Platform::Event<>& event = EventOf(_presenter, name);
        // The click holds a reference to the presenter's event and nothing of the panel. It is not
        // in the disposable, so the presenter must live as long as the button can be clicked.
        DuderoContextExtensions::SubscribeOnClick(*button, [&event](DuderoEntity&) { event.Fire(); });
    }
}

void BuildingContextMenuPanel::SubscribeToModel(DuderoContext& context, DuderoEntity& menu) {
    // Pairs each subscription with its removal: the token from Subscribe is kept in the disposable
    // and handed back to the same event.
    const auto bind = [this](Platform::Event<>& event, void (BuildingContextMenuModel::*handler)()) {
        const auto token = event.Subscribe([this, handler] { (_model.*handler)(); });
        _disposable.Add([&event, token] { event.Unsubscribe(token); });
    };
    bind(_presenter.Apply, &BuildingContextMenuModel::OnApply);
    bind(_presenter.Cancel, &BuildingContextMenuModel::OnCancel);
    bind(_presenter.Delete, &BuildingContextMenuModel::OnDelete);
    bind(_presenter.Move, &BuildingContextMenuModel::OnMove);
    bind(_presenter.Rotate, &BuildingContextMenuModel::OnRotate);
    bind(_presenter.Upgrade, &BuildingContextMenuModel::OnUpgrade);
    bind(_presenter.RefreshLayout, &BuildingContextMenuModel::Refresh);
    bind(_presenter.OnPreOpen, &BuildingContextMenuModel::OnPreOpen);
    bind(_presenter.OnOpen, &BuildingContextMenuModel::OnOpen);
    bind(_presenter.OnClose, &BuildingContextMenuModel::OnClose);

    const std::string layoutName = DuderoContextExtensions::ChildName(menu, LayoutName);
    // The layout is looked up by name at each change instead of being held, so a change that comes
    // while it does not exist is dropped. The names are copied into a vector of their own, and the
    // element shares nothing with the property's value.
    const auto buttons = Dudero::Delegate<void(const std::vector<std::string>&)>::Of(
        *this, [&context, layoutName](const std::vector<std::string>& names) {
            if (DuderoEntity* layout = DuderoContextExtensions::Find(context, layoutName))
                layout->ReplaceGenericObject(
                    Ecs::Duderos::AnyObject::Of(std::make_shared<std::vector<std::string>>(names)));
        });
    _presenter.ButtonsVisibility.Subscribe(buttons, false);
    // Unsubscribing takes the same delegate that was subscribed, hence the copy kept in the
    // removal.
    _disposable.Add([this, buttons] { _presenter.ButtonsVisibility.Unsubscribe(buttons); });

    const std::string errorName = DuderoContextExtensions::ChildName(menu, ErrorName);
    const auto error =
        Dudero::Delegate<void(const std::string&)>::Of(*this, [&context, errorName](const std::string& key) {
            DuderoEntity* line = DuderoContextExtensions::Find(context, errorName);
            if (line == nullptr) return;
            // An empty key hides the line and leaves its old key in place; any other key shows the
            // line and replaces it.
            if (key.empty()) {
                line->isVisible(false);
                return;
            }
            line->isVisible(true);
            line->ReplaceLocalizationKey(key);
        });
    _presenter.ErrorMessage.Subscribe(error, false);
    _disposable.Add([this, error] { _presenter.ErrorMessage.Unsubscribe(error); });
}

void BuildingContextMenuPanel::OnVisibleChanged(DuderoEntity& element) { ShowView(element.isVisible()); }

void BuildingContextMenuPanel::ShowView(bool shown) {
    if (Tarvesk::Windows::IElementsPanelView* view = View()) view->SetActive(shown);
}

// Opening the panel does not reveal the menu by itself: the view follows the element's flag, which
// Refresh sets only when there is a piece. OnOpen fires either way.
void BuildingContextMenuPanel::OnShow() {
    const DuderoEntity* menu = UiElement();
    ShowView(menu != nullptr && menu->isVisible());
    _presenter.OnOpen.Fire();
}

void BuildingContextMenuPanel::OnHide() { _presenter.OnClose.Fire(); }

void BuildingContextMenuPanel::Dispose() {
    // The presenter's subscriptions go first, then the element stops reporting visibility to this
    // panel.
    _disposable.Dispose();
    // A menu without the listener is as wanted.
    if (DuderoEntity* menu = UiElement()) (void)menu->TryRemoveOnVisibleChangedListener();
}

void BuildBuildingContextMenuPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                   Platform::Tasks::MainThreadScheduler& scheduler) {
    using Platform::Ui::TemplateParts::Child;
    object.AddBehaviour<Platform::Ui::RectTransform>().SizeDelta({520.0f, 200.0f});
    auto& view = object.AddBehaviour<BuildingContextMenuPanelView>(tweens, scheduler);
    Platform::Engine::SceneObject& row = Child(object, BuildingContextMenuPanel::LayoutName);
    row.GetBehaviour<Platform::Ui::RectTransform>()->SizeDelta({520.0f, 120.0f});
    auto& layout = row.AddBehaviour<::Ui::Behaviours::CurveLayoutGroupBehaviour>();
    // Refresh offers at most three names at once, either Upgrade, Delete and Move or Cancel,
    // Rotate and Apply, so three buttons of 120 take 360 of the row's 520. The objects stand under
    // the row, but SubscribeToView looks their elements up by names under the menu.
    for (const char* name : BuildingContextMenuPanel::Buttons) {
        Platform::Engine::SceneObject& buttonObject = Child(row, name);
        buttonObject.GetBehaviour<Platform::Ui::RectTransform>()->SizeDelta({120.0f, 120.0f});
        auto& widget = buttonObject.AddBehaviour<Dudero::ButtonWidget>();
        widget.SetButton(buttonObject.AddBehaviour<Platform::Ui::Button>());
        // The widget is registered twice: with the layout that arranges it and with the view's
        // list of elements.
        layout.AddChild(widget);
        view.Elements.push_back(buttonObject.GetBehaviourRefTo<Dudero::AUiElementBehaviour>(widget));
    }
    // The layout is an element too, because the list of button names is delivered to the element
    // called LayoutName.
    view.Elements.push_back(row.GetBehaviourRefTo<Dudero::AUiElementBehaviour>(layout));
    Platform::Engine::SceneObject& line = Child(object, BuildingContextMenuPanel::ErrorName);
    auto& error = line.AddBehaviour<Ecs::Duderos::LocalizedWidget>();
    error.SetLabel(line.AddBehaviour<Platform::Ui::Label>());
    view.Elements.push_back(line.GetBehaviourRefTo<Dudero::AUiElementBehaviour>(error));
}

} // namespace Ecs::Building::Ui
