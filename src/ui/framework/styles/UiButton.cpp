/*
 * Gives pooled buttons their life cycle on top of a view. The factory resolves the view first,
 * because the button is added as a behaviour to the view's own object; after that SetParent moves
 * and shows that object and Clear hides it. The localized button runs the same way on its own view
 * type.
 */
#include "ui/framework/styles/UiButton.h"

namespace Ui::Styles {

namespace {

void Place(Platform::Engine::ABehaviour& view, Platform::Engine::SceneObject* parent) {
    view.Owner().SetParent(parent);
}

} // namespace

// Leaves the object's active state alone, where SetParent also switches it on.
UiButton::UiButton(UiButtonBehaviour& view, Platform::Engine::SceneObject* parent) : View(view) { Place(view, parent); }

void UiButton::SetParent(Platform::Engine::SceneObject* parent) {
    Place(View, parent);
    View.Owner().SetActive(true);
}

void UiButton::Clear() { View.Owner().SetActive(false); }

UiButton& UiButton::Factory::Create(Platform::Engine::SceneObject* parent) {
    UiButtonBehaviour& view = ProductContainer().Resolve<UiButtonBehaviour>();
    return view.Owner().AddBehaviour<UiButton>(view, parent);
}

UiButtonLocalized::UiButtonLocalized(UiButtonLocalizedBehaviour& view, Platform::Engine::SceneObject* parent)
    : _view(view) {
    Place(view, parent);
}

void UiButtonLocalized::SetParent(Platform::Engine::SceneObject* parent) {
    Place(_view, parent);
    _view.Owner().SetActive(true);
}

void UiButtonLocalized::Clear() { _view.Owner().SetActive(false); }

UiButtonLocalized& UiButtonLocalized::Factory::Create(Platform::Engine::SceneObject* parent) {
    UiButtonLocalizedBehaviour& view = ProductContainer().Resolve<UiButtonLocalizedBehaviour>();
    return view.Owner().AddBehaviour<UiButtonLocalized>(view, parent);
}

} // namespace Ui::Styles
