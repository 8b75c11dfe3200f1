/*
 * Builds complete popups on a shared popup builder: a yes/no question, a purchase offer and a
 * repair notice. Each starts with Create and then adds its blocks; the two presets end with Flush,
 * while the question is returned unflushed. The presets look up, check and convert what they show
 * before Create, so a refusal in those steps leaves the builder untouched. Prices and repaired
 * amounts pass through two local helpers that turn them into a count and a text.
 */
#include "ui/framework/popups/PopupPresets.h"

#include "core/strings/StringExtensions.h"
#include "economy/store/IProduct.h"
#include "economy/store/IProductPurchaser.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Items/ItemsEntity.h"
#include "services/localization/ILocalization.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>

namespace Ui::Popup {

using Ui::Styles::EUiButtonType;

namespace {

// The price as a whole count, rounded half to even; anything outside 32 bits is refused.
std::int32_t PriceCount(const Trade::ProductId& id, double amount) {
    // nearbyint follows the current rounding mode, by default half to even: 2.5 gives 2 and 3.5
    // gives 4. The range test runs on the rounded value, so 2147483647.4 still passes, while
    // 2147483647.5 becomes 2147483648 and is refused.
    const double rounded = std::nearbyint(amount);
    // NaN compares false against both limits, so isfinite has to catch it. Converting a value
    // outside the range would be undefined behaviour, and a double holds both limits exactly.
    if (!std::isfinite(rounded) || rounded < static_cast<double>(std::numeric_limits<std::int32_t>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        throw Platform::Exception("[PopupPresetBuilder] The price of " + id.Value() + " is no 32-bit count");
    }
    return static_cast<std::int32_t>(rounded);
}

// The shortest text that reads back as the same float.
std::string ShortestText(float value) {
    // to_chars writes no terminating zero, so the string ends at written.ptr. The shortest text of
    // a float fits well within 32 characters: 2.0f gives "2" and 0.1f gives "0.1".
    char text[32];
    const auto written = std::to_chars(text, text + sizeof(text), value);
    return std::string(text, written.ptr);
}

} // namespace

IPopupBuilder& PopupBuilderExtensions::Confirm(IPopupBuilder& self, std::string caption, PopupAction onYes,
                                               PopupAction onNo) {
    self.Create();
    LabelPopupBlockBuilderExtension::AddLabel(self, ETextBlockPosition::BottomCenter).SetString(std::move(caption));
    ButtonPopupBlockBuilderExtension::AddButton(self, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetStyle(EUiButtonType::Orange)
        .SetLabel("Yes", true)
        .SetAction(std::move(onYes));
    ButtonPopupBlockBuilderExtension::AddButton(self, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetStyle(EUiButtonType::BlackOrange)
        .SetLabel("No", true)
        .SetAction(std::move(onNo));
    return self;
}

void PopupPresetBuilder::CreateBuy(const Trade::ProductId& id) {
    const TradeImplementation::ProductPtr product = _product.Get(id);
    if (product == nullptr) throw Platform::Exception("[PopupPresetBuilder] No product " + id.Value() + " to buy");
    const std::vector<Trade::ItemRecord>& outcome = product->Outcome().List;
    if (outcome.empty()) throw Platform::Exception("[PopupPresetBuilder] The product " + id.Value() + " gives nothing");
    // A reference into the outcome list, as is itemId below, so the list has to stay in place
    // until the blocks are added.
    const Trade::ItemRecord& entry = outcome.front();
    const std::int32_t price = PriceCount(id, product->Price().Amount());
    const std::string& itemId = entry.Id.Value();

    _popup.Create();
    IconPopupBlockBuilderExtension::AddIcon(_popup, EIconBlockPosition::TopCenter)
        .SetIcon(itemId)
        .SetCount(entry.Quantity)
        .SetSize(EIconPopupLabelSize::Big)
        .SetLabel("x")
        .SetStyle(Ui::Styles::ETextType::Lightblue);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::MiddleCenterCaption)
        .SetLabel(itemId + ".Name");
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::BottomCenter)
        .SetLabel(itemId + ".Description");
    ClosePopupBlockBuilderExtension::AddCloseButton(_popup, true, ECloseButtonBlockPosition::TopRight);
    // The action runs after this method has returned. It therefore copies the id and refers to the
    // purchaser directly rather than through this builder; the purchaser has to outlive the popup.
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::PriceButton, EButtonBlockPosition::Bottom)
        .SetLabel("Ui.Buttons.Buy", false)
        .SetCount(price)
        .SetSoundId(Audio::SoundId("Coins"))
        .SetAction([&purchaser = _purchaser, id] { purchaser.Buy(id, nullptr); });
    _popup.Flush(true, false);
}

void PopupPresetBuilder::RepairComplete(const ItemsEntity& item, float repaired) {
    if (!item.hasIconId() || !item.hasLocalization() || !item.hasLevel()) {
        throw Platform::Exception("[PopupPresetBuilder] The repaired item lacks its icon, name or level");
    }
    // Formatted ahead of Create, so an exception from the lookup or the formatting leaves no
    // half-built popup behind.
    std::string label = Zelk::Extensions::StringExtensions::FormatFrom(
        _localization.Find("Ui.RepairComplete.Label").View(), ShortestText(repaired));

    _popup.Create();
    IconPopupBlockBuilderExtension::AddIcon(_popup, EIconBlockPosition::TopCenter).SetIcon(item.iconId().Value);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::MiddleCenterCaption)
        .SetLabel(item.localization().Key + ".Name");
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::BottomCenter).SetString(std::move(label));
    StarsBlockBuilderExtension::AddStars(_popup, EStarsBlockPosition::BehindIcon).SetCount(item.level().Value);
    ClosePopupBlockBuilderExtension::AddCloseButton(_popup, true, ECloseButtonBlockPosition::TopRight);
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel("Ui.Buttons.Good", false);
    _popup.Flush(true, false);
}

} // namespace Ui::Popup
