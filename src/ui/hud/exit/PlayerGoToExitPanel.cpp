/*
 * Builds the go-to-exit button and joins three flows on it. A click travels from the engine button
 * through the entity's isClicked to the model; the presenter's IsMoving picks the colour; the
 * entity's active state and Boolean decide whether the button shows. BuildHierarchy makes the
 * subscriptions and Dispose removes those on the presenter and the engine button, also when called
 * from the destructor.
 */
#include "ui/hud/exit/PlayerGoToExitPanel.h"

#include "core/math/RectExtension.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/hud/PlayerGoToExitPresenter.h"
#include "ui/hud/exit/PlayerGotoModel.h"

namespace Ui::Hud {

using Ecs::Duderos::DuderoContextExtensions;

PlayerGoToExitPanel::~PlayerGoToExitPanel() { Dispose(); }

// Used by the build, which cannot go on without a view. The change handlers test for null
// themselves and return quietly.
PlayerGoToExitPanelView& PlayerGoToExitPanel::RequiredView() const {
    auto* view = GetView<PlayerGoToExitPanelView>();
    if (view == nullptr || view->ButtonElement.Get() == nullptr) {
        throw Platform::Exception("[PlayerGoToExitPanel] The panel's view is not a loaded PlayerGoToExitPanelView "
                                  "with its button element",
                                  "Load the panel first, from an asset whose view is a PlayerGoToExitPanelView");
    }
    return *view;
}

DuderoEntity* PlayerGoToExitPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // Without this early return a second build would subscribe Recolor and the click handlers
    // again.
    if (DuderoEntity* built = UiElement()) return built;
    PlayerGoToExitPanelView& view = RequiredView();
    // The colour follows the walk from the first build on.
    _presenter.IsMoving.Subscribe(Dudero::Delegate<void(const bool&)>::Bind<&PlayerGoToExitPanel::Recolor>(*this),
                                  true);
    // Set right after the subscription, so Dispose still removes the listener if a later step of
    // the build throws.
    _subscribed = true;

    DuderoEntity* element = CreateOwnElement(context, parent, &view.GetTransform());
    DuderoEntity& button = *view.ButtonElement.Get()->BuildHierarchy(context, element);
    button.ReplaceQuadrant(Zelk::Extensions::EQuadrant::RightForward, Angle);
    button.ReplaceScale(Scale);
    button.ReplacePointerType(Ecs::Duderos::EPointerType::Arrow);
    if (!button.hasOnClickedSubscribers()) button.AddOnClickedSubscribers({});
    DuderoContextExtensions::SubscribeOnClick(button, [this](DuderoEntity& clicked) { OnClicked(clicked); });
    // Both listeners are attached before the Boolean gets its first value, so that the initial
    // true can reach OnBooleanChanged.
    button.ReplaceOnBooleanChangedListener(this);
    button.ReplaceOnActiveChangedListener(this);
    button.ReplaceBoolean(true);

    if (Platform::Ui::Button* engineButton = view.Button.Get()) {
        _button = view.Button;
        _clickToken = engineButton->OnClick().Subscribe([&button] { button.isClicked(true); });
    }
    return element;
}

// Presses are not filtered here; the model ignores them while IsMoving is true.
void PlayerGoToExitPanel::OnClicked(DuderoEntity&) { _model.GoToOptimalExit(); }

void PlayerGoToExitPanel::OnBooleanChanged(DuderoEntity& element) {
    auto* view = GetView<PlayerGoToExitPanelView>();
    UiButtonElement* button = view != nullptr ? view->ButtonElement.Get() : nullptr;
    if (button == nullptr) return;
    // The Boolean is read only after hasBoolean confirms it. An inactive element with a true
    // Boolean hides the button, and so does an active one with a false or absent Boolean.
    button->SetActive(element.isActive() && element.hasBoolean() && element.boolean().Value);
}

// The view or its coloured part may be absent; the change of colour is then skipped.
void PlayerGoToExitPanel::Recolor(const bool& moving) {
    auto* view = GetView<PlayerGoToExitPanelView>();
    Ui::Styles::UiColoredBehaviour* colored = view != nullptr ? view->Colored.Get() : nullptr;
    if (colored == nullptr) return;
    colored->Type = moving ? Ui::Styles::ETextType::Orange : Ui::Styles::ETextType::GrayDBDBDB;
    // Without the window's style the role is kept for when there is one to colour it by.
    if (colored->Style() != nullptr) colored->Set();
}

void PlayerGoToExitPanel::Dispose() {
    // The flag limits the unsubscribing to a panel that was built and to the first Dispose, as the
    // destructor calls it again.
    if (_subscribed) {
        _subscribed = false;
        // A presenter disposed first has let every listener go already.
        if (_presenter.IsMoving.ListenerCount() > 0)
            _presenter.IsMoving.Unsubscribe(
                Dudero::Delegate<void(const bool&)>::Bind<&PlayerGoToExitPanel::Recolor>(*this));
    }
    // A token already gone is as unsubscribed as it needs to be.
    if (Platform::Ui::Button* engineButton = _button.Get()) (void)engineButton->OnClick().Unsubscribe(_clickToken);
    _button = {};
}

} // namespace Ui::Hud
