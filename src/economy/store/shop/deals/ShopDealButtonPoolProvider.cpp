#include "economy/store/shop/deals/ShopDealButtonPoolProvider.h"

#include "economy/store/IProduct.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/logging/D.h"

#include <algorithm>

namespace Ui::Store {

PlainDealButton::PlainDealButton(Platform::Engine::SceneObject* parent) {
    Platform::Engine::SceneObject& view = parent->CreateChild(ViewName);
    view.AddBehaviour<Platform::Ui::RectTransform>();
    _view = view.GetRef();
    _button = view.GetBehaviourRefTo(view.AddBehaviour<Platform::Ui::Button>());
    Platform::Engine::SceneObject& name = view.CreateChild("Name");
    _nameLabel = name.GetBehaviourRefTo(name.AddBehaviour<Platform::Ui::Label>());
    Platform::Engine::SceneObject& price = view.CreateChild("Price");
    _priceLabel = price.GetBehaviourRefTo(price.AddBehaviour<Platform::Ui::Label>());
}

void PlainDealButton::SetParent(Platform::Engine::SceneObject* parent) {
    if (Platform::Engine::SceneObject* view = _view.Get()) view->SetParent(parent);
}

void PlainDealButton::Clear() {
    if (Platform::Ui::Button* button = _button.Get()) button->OnClick().Clear();
}

std::int32_t PlainDealButton::GetSiblingIndex() const {
    const Platform::Engine::SceneObject* view = _view.Get();
    return view != nullptr ? static_cast<std::int32_t>(view->SiblingIndex()) : 0;
}

void PlainDealButton::SetSiblingIndex(std::int32_t index) {
    if (Platform::Engine::SceneObject* view = _view.Get())
        view->SetSiblingIndex(static_cast<std::size_t>(std::max(index, 0)));
}

void PlainDealButton::Initialize(const ShopShelfEntry& entry, const Trade::IProduct& product) {
    _name = entry.Id.Value();
    _price = product.Price().Text();
    if (Platform::Ui::Label* label = _nameLabel.Get()) label->SetCharArray(_name);
    if (Platform::Ui::Label* label = _priceLabel.Get()) label->SetCharArray(_price);
}

void PlainDealButton::Subscribe(std::function<void()> onTap) {
    if (Platform::Ui::Button* button = _button.Get()) button->OnClick().Subscribe(std::move(onTap));
}

void PlainDealButton::SetActive(bool active) {
    if (Platform::Engine::SceneObject* view = _view.Get()) view->SetActive(active);
}

IShopDealButton* ShopDealButtonPoolProvider::Get(Trade::EProductCategory, std::int32_t,
                                                 Platform::Engine::SceneObject* parent) {
    PlainDealButton* button = nullptr;
    while (button == nullptr && !_free.empty()) {
        button = _free.back();
        _free.pop_back();
        // A view its scene destroyed while it waited is of no more use.
        if (button->View() == nullptr) button = nullptr;
    }
    if (button != nullptr) {
        button->SetParent(parent);
    } else if (parent != nullptr) {
        button = _made.emplace_back(std::make_unique<PlainDealButton>(parent)).get();
    } else {
        D::Error("[ShopDealButtonPoolProvider]", "A deal button was asked for without a parent");
        return nullptr;
    }
    button->SetActive(true);
    return button;
}

void ShopDealButtonPoolProvider::Return(IShopDealButton& button) {
    PlainDealButton* own = Own(button);
    if (own == nullptr) {
        D::Error("[ShopDealButtonPoolProvider]", "Type not found");
        return;
    }
    if (std::find(_free.begin(), _free.end(), own) != _free.end()) return;
    own->SetParent(nullptr);
    own->SetActive(false);
    own->Clear();
    _free.push_back(own);
}

bool ShopDealButtonPoolProvider::Supported(const IShopDealButton& button, Trade::EProductCategory, std::int32_t) const {
    return Own(button) != nullptr;
}

PlainDealButton* ShopDealButtonPoolProvider::Own(const IShopDealButton& button) const {
    for (const std::unique_ptr<PlainDealButton>& made : _made) {
        if (made.get() == &button) return made.get();
    }
    return nullptr;
}

} // namespace Ui::Store
