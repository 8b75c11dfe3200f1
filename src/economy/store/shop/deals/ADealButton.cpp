/*
 * Passes a deal button's calls on to its view's scene object and press target. The view is looked
 * up again on every call, because the scene may destroy it while the button object lives on;
 * setters then do nothing and the sibling index reads as 0.
 */
#include "economy/store/shop/deals/ADealButton.h"

#include <utility>

namespace Ui::Store {

ADealButton::ADealButton(ADealButtonBehaviour& view, Platform::Engine::SceneObject* parent)
    : _view(view.Owner().GetBehaviourRefTo(view)) {
    view.Owner().SetParent(parent);
}

std::int32_t ADealButton::GetSiblingIndex() const {
    const ADealButtonBehaviour* view = View();
    return view != nullptr ? static_cast<std::int32_t>(view->Owner().SiblingIndex()) : 0;
}

void ADealButton::SetSiblingIndex(std::int32_t index) {
    // The clamp comes before the cast to an unsigned type, where -1 would turn into a huge index;
    // -1 becomes 0 and 3 stays 3.
    if (ADealButtonBehaviour* view = View())
        view->Owner().SetSiblingIndex(index < 0 ? 0 : static_cast<std::size_t>(index));
}

void ADealButton::SetActive(bool active) {
    if (ADealButtonBehaviour* view = View()) view->Owner().SetActive(active);
}

void ADealButton::Subscribe(std::function<void()> onPressed) {
    ADealButtonBehaviour* view = View();
    if (view == nullptr) return;
    if (Platform::Ui::Button* button = view->_button.Get()) button->OnClick().Subscribe(std::move(onPressed));
}

void ADealButton::SetParent(Platform::Engine::SceneObject* parent) {
    if (ADealButtonBehaviour* view = View()) view->Owner().SetParent(parent);
}

void ADealButton::Clear() {
    ADealButtonBehaviour* view = View();
    if (view == nullptr) return;
    if (Platform::Ui::Button* button = view->_button.Get()) button->OnClick().Clear();
}

void ADealButton::SwapParentTo(const ADealButton& other) {
    const ADealButtonBehaviour* place = other.View();
    if (place == nullptr) return;
    // Read before the move, because joining that parent can change the sibling order the index
    // describes.
    const std::int32_t index = other.GetSiblingIndex();
    SetParent(place->Owner().Parent());
    SetSiblingIndex(index);
}

void ATimeoutDealButton::Clear() {
    _entry = ShopShelfEntry{};
    ADealButton::Clear();
}

} // namespace Ui::Store
