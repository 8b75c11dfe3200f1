/*
 * Hands over a play-time reward in one of two ways: a currency is added to the trade inventory,
 * and anything else is given to the player. On the second way the room is checked first, and the
 * mailbox popup is shown if the reward does not fit. Analytics are told last, so a give that
 * throws is not reported.
 */
#include "economy/offers/rewards/PlayTimeRewardGiving.h"

#include "core/strings/StringExtensions.h"
#include "economy/offers/analytics/IPlayTimeRewardAnalytics.h"
#include "economy/store/assets/AssetDatabases.h"
#include "economy/store/keys/IInventory.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "items/entities/storage/GiveStrategies.h"
#include "services/localization/IBbCodeFormatter.h"
#include "services/localization/ILocalization.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "world/stations/keys/Ingredient.h"

namespace Ui::PlayTimeReward {

void PlayTimeRewardMailPopup::ShowPopup(const std::string& itemId) {
    using namespace Ui::Popup;
    const std::string name = _localization.Find(itemId + ".Name").Str();
    // The name is put into the text before parsing, so codes inside the name are parsed along with
    // the message.
    const std::string message =
        _formatter.Parse(Zelk::Extensions::StringExtensions::FormatFrom(_localization.Find(MessageKey).View(), name));
    _popup.Create();
    IconPopupBlockBuilderExtension::AddIcon(_popup, EIconBlockPosition::TopCenter)
        .SetIcon(itemId)
        .SetIconSize(EIconPopupIconSize::x380);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::MiddleCenterCaption).SetLabel(CaptionKey);
    // The message is already finished text, so it goes in by SetString, while the caption above is
    // passed as a key.
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::BottomCenter).SetString(message);
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel(OkKey, false);
    ClosePopupBlockBuilderExtension::AddCloseButton(_popup, false, ECloseButtonBlockPosition::TopRight);
    _popup.Flush(false, false);
}

void PlayTimeRewardGiveModel::ReceiveReward(const Blueprints::Ingredient& reward) {
    const TradeImplementation::Assets::TradeItemEntry* tradeItem = nullptr;
    // An item the trade table lacks, or one of another type than currency, falls through to the
    // player's way below.
    if (_tradeItems.TryGet(Trade::TradeItemId(reward.Item.Value()), tradeItem) && tradeItem != nullptr &&
        tradeItem->Type == Trade::ETradeItemType::Currency) {
        _inventory.Add(tradeItem->Id, reward.Quantity);
        _analytics.OnTakeGift(
            Zelk::Extensions::StringExtensions::FormatFrom("{0}_{1}", reward.Item.Value(), reward.Quantity));
        // Ends here so that a currency is not handed to the player as an item as well.
        return;
    }
    // Has to come before the give: afterwards the reward may fill the very room that is asked
    // about.
    ShowPopupIfInventoryFull(reward);
    _safeGive.GiveToPlayer(reward.Item, reward.Quantity);
    _analytics.OnTakeGift(reward.Item.Value());
}

void PlayTimeRewardGiveModel::ShowPopupIfInventoryFull(const Blueprints::Ingredient& reward) {
    const GameEntity* player = _game.playerEntity();
    // Returns quietly without a player; the give that follows is left to deal with that.
    if (player == nullptr || !player->hasId()) return;
    // Asks about the whole quantity, so room for 3 of 5 still brings up the popup.
    if (!_give.CanGive(player->id().Value, reward.Item, reward.Quantity)) _mailPopup.ShowPopup(reward.Item.Value());
}

} // namespace Ui::PlayTimeReward
