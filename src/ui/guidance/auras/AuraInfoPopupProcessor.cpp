/*
 * Shows what a penalty is and offers a cure for it, either from the player's inventory or by
 * purchase. Show asks FillItem which item to present and whether the player owns it, and that
 * answer picks the button: use the item, get it, or just confirm. Getting it goes to
 * PenaltyInfoPanelFiller, whose OpenPanel puts up the product buttons and whose OnComplete applies
 * the cure after a successful purchase. Both paths end in UseItem, and both look the penalty row
 * up again by id instead of holding a pointer to it.
 */
#include "ui/guidance/auras/AuraInfoPopupProcessor.h"

#include "economy/store/IProduct.h"
#include "economy/store/analytics/CohortAnalytics.h"
#include "economy/store/keys/EProductCategory.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/products/ProductDatabases.h"
#include "items/entities/builders/ItemCreateCommands.h"
#include "items/entities/inventory/PlayerInventoryInteraction.h"
#include "platform/core/Exception.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/localization/IBbCodeFormatter.h"
#include "services/logging/D.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/ItemPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/popups/filler/PopupFiller.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/guidance/auras/AuraAnalytics.h"

#include <string>

namespace Ui::Auras {

namespace {

using namespace Ui::Popup;
using Ecs::Umpire::AuraId;
using Ecs::Umpire::EPenaltyType;
using Zelk::Storekeeper::ItemId;
using Entry = Ecs::Umpire::PenaltiesTypes::Entry;

constexpr const char* Owner = "[PenaltyInfoPanelFiller]";

// Turns a failed lookup into null, leaving each caller to decide whether a missing row is an
// error: OpenPanel throws, the others carry on without it.
const Entry* FindRow(const Ecs::Umpire::IPenalties& penalties, const AuraId& id) {
    const Entry* row = nullptr;
    if (!penalties.TryGet(id, row)) return nullptr;
    return row;
}

} // namespace

void PenaltyInfoPanelFiller::OpenPanel(const AuraId& auraId, const ItemId& itemId) {
    const Entry* row = FindRow(_penalties, auraId);
    if (row == nullptr) throw Platform::Exception(std::string(Owner) + " No penalty " + auraId.Value() + " to heal");
    // The completion callback brings only the product and the result, so the penalty and its cure
    // are remembered here for OnComplete. One pair is held at a time.
    _auraId = auraId;
    _itemId = itemId;
    auto data = _popupFiller.CreateAuraPanel(auraId.Value(), itemId.Value(), 1);
    _popupFiller.AddProductButtons(
        *data, row->HealProduct,
        [this](const ::Trade::ProductId& id, ::Trade::EPurchaseResult result) { OnComplete(id, result); });
    _popupFiller.Send(data);
}

void PenaltyInfoPanelFiller::OnComplete(const ::Trade::ProductId& productId, ::Trade::EPurchaseResult result) {
    // Only a success goes on to the cure. A lack of currency sends the player to the coin section
    // of the shop, and any other result leaves everything as it was.
    switch (result) {
    case ::Trade::EPurchaseResult::Success:
        break;
    case ::Trade::EPurchaseResult::NotEnoughCurrency:
        _shopOpener.Open(nullptr, ::Trade::EProductCategory::Coins);
        return;
    case ::Trade::EPurchaseResult::Failure:
    default:
        return;
    }
    // The product is looked up before anything is removed, so a missing one throws with the
    // inventory untouched. Outcome records with quantities 3 and 1 then lead to four Remove calls
    // of one unit each.
    const TradeImplementation::ProductPtr product = _products.Get(productId);
    if (product == nullptr)
        throw Platform::Exception(std::string(Owner) + " The bought product " + productId.Value() + " is missing");
    // The purchase has just put its outcome in the trade inventory; the cure is used instead.
    for (const ::Trade::ItemRecord& record : product->Outcome().List)
        for (std::int32_t unit = 0; unit < record.Quantity; ++unit) _tradeInventory.Remove(record.Id, 1);
    // The cure is the item remembered by OpenPanel, not something read from the product's outcome.
    // It is created as an instance of its own in a virtual container and used through that
    // instance id.
    const Zelk::Storekeeper::ItemInstanceId cure =
        _itemCreateProvider.Create(_itemId, InstanceId::None(), Ecs::Storekeeper::EContainerType::Virtual);
    if (cure == Zelk::Storekeeper::ItemInstanceId::None())
        D::Error(Owner, "No virtual container took the bought " + _itemId.Value() + "; it heals nothing");
    _inventoryInteraction.UseItem(cure);
    _cohortAnalytics.Add(product->Id(), product->Price().PurchaseMethod(), product->Price().Amount());
    // By now the cure has been used, so a missing row merely skips the report.
    if (const Entry* row = FindRow(_penalties, _auraId)) _auraAnalytics.HealPenalties(*row);
}

// The flag says whether the player owns a cure, the ingredient which item to show. An unknown
// penalty gives neither, and Show then falls back to a plain Ok button.
std::pair<bool, std::optional<::Blueprints::Ingredient>> AuraInfoPopupProcessor::FillItem(const AuraId& id) const {
    const Entry* row = FindRow(_penalties, id);
    if (row == nullptr) return {false, std::nullopt};
    // Only the first condition is considered; a row without conditions searches with None.
    const ::Storekeeper::EConsumableParameter parameter =
        row->Conditions.empty() ? ::Storekeeper::EConsumableParameter::None : row->Conditions.front().Parameter;
    const auto [owned, item] = _inventoryInteraction.FindItemWithMaxParameter(parameter);
    // This test comes before the owned one, so a penalty that lists no consumables shows no item
    // even when the search found one.
    if (row->Consumables.empty()) return {owned, std::nullopt};
    if (owned) return {true, item};
    // With nothing owned, the first listed consumable is the one offered for purchase.
    return {false, row->Consumables.front()};
}

void AuraInfoPopupProcessor::Show(const AuraId& id) {
    const auto [owned, cure] = FillItem(id);
    const std::string& aura = id.Value();

    _popupBuilder.Create();
    IconBackgroundPopupBlockBuilderExtension::AddBackgroundIcon(_popupBuilder, EIconBackgroundBlockPosition::TopCenter)
        .SetIcon(aura)
        .SetColor(Platform::Color{0.0f, 0.0f, 0.0f, 1.0f});
    LabelPopupBlockBuilderExtension::AddLabel(_popupBuilder, ETextBlockPosition::MiddleCenterCaption)
        .SetLabel(Ui::Windows::FormatIndexed("{0}.Header", {aura}));
    LabelPopupBlockBuilderExtension::AddLabel(_popupBuilder, ETextBlockPosition::MiddleCenterTall)
        .SetString(_bbCode.Localize(aura, "Description"));
    ClosePopupBlockBuilderExtension::AddCloseButton(_popupBuilder, true, ECloseButtonBlockPosition::TopRight);
    if (cure) {
        // Copied out because the button actions run after Show has returned, when cure no longer
        // exists; the lambdas keep their own copies of the item and the aura id.
        const ItemId item = cure->Item;
        ItemPopupBlockBuilderExtension::AddItem(_popupBuilder, EItemBlockPosition::BottomLeftHalf)
            .SetIcon(item.Value())
            .SetBorder(false)
            .SetCount(cure->Quantity)
            .ShowCount(owned);
        // The localized description is itself the template: placeholder 0 takes the penalty's
        // header and placeholder 1 the item's name, which is localized from a key built out of the
        // item id.
        LabelPopupBlockBuilderExtension::AddLabel(_popupBuilder, ETextBlockPosition::BottomRightHalf)
            .SetString(
                Ui::Windows::FormatIndexed(_bbCode.Localize("Penalty.Consumable.Description"),
                                           {_bbCode.Localize(aura, "Header"),
                                            _bbCode.Localize(Ui::Windows::FormatIndexed("{0}.Name", {item.Value()}))}));
        auto button = ButtonPopupBlockBuilderExtension::AddButton(_popupBuilder, EPopupButtonType::Button,
                                                                  EButtonBlockPosition::Bottom);
        if (owned) {
            button.SetLabel("Ui.Buttons.Use", false)
                .SetAction([this, id, item] { OnUseConsumableItem(id, item); })
                .SetStyle(Ui::Styles::EUiButtonType::Orange);
        } else {
            // The action captures the filler rather than this, so it is the filler that has to be
            // alive when the button is pressed.
            PenaltyInfoPanelFiller& offer = _penaltyInfoPanelFiller;
            button.SetLabel("Ui.Buttons.Get", false)
                .SetAction([&offer, id, item] { offer.OpenPanel(id, item); })
                .SetStyle(Ui::Styles::EUiButtonType::BlackOrange);
        }
    } else {
        ButtonPopupBlockBuilderExtension::AddButton(_popupBuilder, EPopupButtonType::Button,
                                                    EButtonBlockPosition::Bottom)
            .SetLabel("Ui.Buttons.Ok", false)
            .SetStyle(Ui::Styles::EUiButtonType::Orange);
    }
    _popupBuilder.Flush(true, false);
}

void AuraInfoPopupProcessor::OnUseConsumableItem(const AuraId& id, const ItemId& item) {
    _inventoryInteraction.UseItem(item);
    // The row serves the counter only, so the item is used even if the penalty is not found.
    const Entry* row = FindRow(_penalties, id);
    if (row != nullptr && (row->Type == EPenaltyType::Thirst || row->Type == EPenaltyType::RumblingBelly))
        _statistics.IncrementValue(HealHungerAds, 1);
}

} // namespace Ui::Auras
