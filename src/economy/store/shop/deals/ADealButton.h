#pragma once

// The logic half of a deal button: a plain object that holds its view (a scene object the scene
// owns) and draws one shelf entry into it. Buttons live in their kind's pool for the whole scene.

#include "economy/store/shop/IShopDealButton.h"
#include "economy/store/shop/deals/ADealButtonBehaviour.h"
#include "platform/engine/SceneObject.h"

#include <cstdint>
#include <functional>

namespace Ui::Store {

class ADealButton : public IShopDealButton {
public:
    // Puts the view under the parent at once, keeping its local layout.
    ADealButton(ADealButtonBehaviour& view, Platform::Engine::SceneObject* parent);
    ~ADealButton() override = default;

    std::int32_t GetSiblingIndex() const override;
    void SetSiblingIndex(std::int32_t index) override;
    void SetActive(bool active) override;
    // Adds a click listener to the view's button.
    void Subscribe(std::function<void()> onPressed) override;
    // Keeps the view's local layout, not its world position.
    void SetParent(Platform::Engine::SceneObject* parent) override;
    // Removes every click listener of the view's button.
    void Clear() override;
    void Initialize(const ShopShelfEntry& entry, const Trade::IProduct& product) override = 0;

    // Takes the other button's place: its parent and its sibling index.
    void SwapParentTo(const ADealButton& other);

    // None once the view's object is gone.
    ADealButtonBehaviour* View() const { return _view.Get(); }

private:
    Platform::Engine::Ref<ADealButtonBehaviour> _view;
};

// A deal button whose content changes while it shows; the shop calls Update every frame.
class ATimeoutDealButton : public ADealButton, public IUpdateableDealButton {
public:
    using ADealButton::ADealButton;

    // The entry it was initialized with; an empty entry once cleared.
    const ShopShelfEntry& Entry() const override { return _entry; }
    void Update() override = 0;
    // Forgets the entry, then clears as every button does.
    void Clear() override;

protected:
    // Kinds keep the entry they draw from Initialize.
    void SetEntry(const ShopShelfEntry& entry) { _entry = entry; }

private:
    ShopShelfEntry _entry;
};

} // namespace Ui::Store
