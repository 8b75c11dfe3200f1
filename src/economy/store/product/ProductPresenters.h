/*
 * Holds the properties through which the window's panels, models and states talk without calling
 * each other directly. Opening sets OpenData, the listeners work out what to show and write it to
 * the other properties, and the panels draw from those. Clicks travel the opposite way as events
 * without a value. Each presenter owns its properties and disposes of them together, which ends
 * their use.
 */
#pragma once

// The product window's two presenters, one of each per scene container: the buy area's
// (ProductPanel) and the preview's (ProductPreviewPanel).

#include "economy/store/ProductPreviewData.h"
#include "economy/store/product/ProductPanelTypes.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/EntityRef.h"
#include "platform/ui/Image.h"
#include "ui/elements/APresenter.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "world/stations/keys/Ingredient.h"

#include <memory>
#include <string>
#include <vector>

namespace TradeImplementation::Ui {

// The deferred message a window was opened with, held retained until it is completed.
class HeldMessage {
public:
    // An empty holder stands for a window opened without a message.
    HeldMessage() = default;
    // A null message creates no reference, so HasValue stays false. Copies of the holder share one
    // EntityRef, so passing it through a property retains the entity only once.
    explicit HeldMessage(DeferredMessageEntity* message) {
        if (message != nullptr)
            _message = std::make_shared<Platform::Ecs::EntityRef<DeferredMessageEntity>>("ProductPanel", message);
    }

    // None without one and once it was destroyed.
    DeferredMessageEntity* Get() const {
        // The reference can outlive the entity's active life, so isEnabled is tested on top of the
        // null check.
        DeferredMessageEntity* message = _message != nullptr ? _message->Get() : nullptr;
        return message != nullptr && message->isEnabled() ? message : nullptr;
    }
    // Stays true after the message was destroyed, when Get already gives null. The two together
    // tell a window opened without a message from one whose message is gone.
    bool HasValue() const { return _message != nullptr; }

private:
    std::shared_ptr<const Platform::Ecs::EntityRef<DeferredMessageEntity>> _message;
};

class ProductPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    ~ProductPanelPresenter() override;

    Dudero::EventProperty<void> OnBuyOffer;
    Dudero::EventProperty<void> OnBuyLootBox;
    // What the window was opened with; the offer state reads it again when a purchase answers.
    Dudero::MutableProperty<ProductPreviewData> OpenData;
    Dudero::MutableProperty<ProductButtonData> ButtonData;
    Dudero::MutableProperty<HeldMessage> Message;

    // Sends a call made through IDisposable to the base's disposal, so the container and the
    // destructor take the same path.
    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override;
};

class ProductPreviewPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    ~ProductPreviewPresenter() override;

    Dudero::MutableProperty<ProductPreviewData> OpenData;
    Dudero::EventProperty<void> OnClose;
    // One list, cleared and refilled at every open.
    Dudero::MutableProperty<std::vector<Blueprints::Ingredient>> Items;
    // May be null; the preview then hides the character picture.
    Dudero::MutableProperty<Platform::Ui::SpriteRef> Character;
    Dudero::MutableProperty<std::string> Name;
    Dudero::MutableProperty<std::string> Description;
    // An icon id, not a picture: the offer's icon id or, for a plain product, the product id.
    Dudero::MutableProperty<std::string> Icon;
    Dudero::MutableProperty<std::string> RewardLabel;

    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override;
};

} // namespace TradeImplementation::Ui
