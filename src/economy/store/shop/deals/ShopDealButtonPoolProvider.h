#pragma once

// Until the deal buttons of their own kinds come, every category is drawn by one plain deal button:
// the product's id as its name, its price, and a press. Its view is made here, a button with two
// labels, so the shop's grid has buttons to place, reuse and press.

#include "economy/store/shop/IShopDealButton.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Ui {
class Button;
class Label;
} // namespace Platform::Ui

namespace Ui::Store {

class PlainDealButton final : public IShopDealButton {
public:
    static constexpr const char* ViewName = "PlainDealButton";

    // Makes its view under the parent.
    explicit PlainDealButton(Platform::Engine::SceneObject* parent);

    void SetParent(Platform::Engine::SceneObject* parent) override;
    // Forgets every tap listener.
    void Clear() override;
    std::int32_t GetSiblingIndex() const override;
    void SetSiblingIndex(std::int32_t index) override;
    void Initialize(const ShopShelfEntry& entry, const Trade::IProduct& product) override;
    void Subscribe(std::function<void()> onTap) override;
    void SetActive(bool active) override;

    // The view; none once its scene has destroyed it.
    Platform::Engine::SceneObject* View() const { return _view.Get(); }
    Platform::Ui::Button* Button() const { return _button.Get(); }
    const std::string& Name() const { return _name; }
    const std::string& Price() const { return _price; }

private:
    Platform::Engine::Ref<Platform::Engine::SceneObject> _view;
    Platform::Engine::Ref<Platform::Ui::Button> _button;
    Platform::Engine::Ref<Platform::Ui::Label> _nameLabel;
    Platform::Engine::Ref<Platform::Ui::Label> _priceLabel;
    std::string _name;
    std::string _price;
};

// One pool of plain buttons for every category: a returned button waits hidden, out of the grid.
class ShopDealButtonPoolProvider final : public IShopDealButtonPoolProvider, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<IShopDealButtonPoolProvider, Platform::Di::IDisposable>;

    IShopDealButton* Get(Trade::EProductCategory category, std::int32_t outcomeCount,
                         Platform::Engine::SceneObject* parent) override;
    void Return(IShopDealButton& button) override;
    bool Supported(const IShopDealButton& button, Trade::EProductCategory category,
                   std::int32_t outcomeCount) const override;
    // The free buttons are forgotten; their views stay with their scene.
    void Dispose() override { _free.clear(); }

    std::size_t FreeCount() const { return _free.size(); }

private:
    PlainDealButton* Own(const IShopDealButton& button) const;

    std::vector<std::unique_ptr<PlainDealButton>> _made;
    std::vector<PlainDealButton*> _free;
};

} // namespace Ui::Store
