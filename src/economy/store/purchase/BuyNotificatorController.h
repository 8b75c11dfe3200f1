/*
 * Keeps the two halves of the buy notice, a message key and a pending request, between the calls
 * that set them and the Clear that drops them.
 */
#pragma once

#include "economy/store/purchase/IBuyNotificator.h"
#include "platform/di/Injection.h"

#include <optional>
#include <string>

namespace TradeImplementation {
class IProductDatabase;
}
namespace Ui {
class IIconDatabase;
}
namespace Ui::Popup {
class IPopupBuilder;
}
namespace Zelk::Storekeeper {
class IItemsDatabase;
}

namespace TradeImplementation {

// What BuyNotificatorController keeps.
struct BuyNotificatorControllerNeeds {
    // The needs are references, so these four objects must outlive the controller.
    const IProductDatabase& _products;
    const Ui::IIconDatabase& _icons;
    Ui::Popup::IPopupBuilder& _popup;
    const Zelk::Storekeeper::IItemsDatabase& _items;
};

class BuyNotificatorController final : public IBuyNotificator,
                                       private Platform::Di::Keeps<BuyNotificatorControllerNeeds> {
public:
    // Ends in a dot because SetMessage appends the storage's name.
    static constexpr const char* DescriptionKey = "Ui.Messages.BuyComplete.Description.";
    static constexpr const char* CaptionKey = "Ui.Messages.BuyComplete.Caption";
    static constexpr const char* OkKey = "Ui.Buttons.Ok";

    using Injection = Platform::Di::Interfaces<IBuyNotificator>;
    using Keeps::Keeps;

    // Stays true while the popup is open, until Clear.
    bool IsWait() const override { return _request; }
    void SetMessage(const std::string& iconId, EBuyTargetStorage target) override;
    void SetRequest(const Trade::ProductId& product) override;
    void Clear() override;

    // The message key set last, none after Clear.
    const std::optional<std::string>& Message() const { return _message; }

private:
    // Does nothing until both halves are set.
    void TryShow(const Trade::ProductId& product);
    void Show(const Trade::ProductId& product);

    // Empty means that no message has come since the last Clear; Show relies on it being filled.
    std::optional<std::string> _message;
    bool _request = false;
};

} // namespace TradeImplementation
