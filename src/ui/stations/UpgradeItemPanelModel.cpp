/*
 * Turns the id of the chosen item into what the upgrade popup shows, and carries out the upgrade
 * on request. Results go out through the presenter's properties, which the panel turns into
 * widgets. OnOpen marks the presenter active and fires Item again, which leads to OnItem; while
 * inactive, OnItem ignores ids. OnUpgrade looks the item up afresh and repeats the check, then
 * either closes the window at the last level or publishes the upgraded item's id, so that the
 * following step is drawn.
 */
#include "ui/stations/UpgradeItemPanelModel.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/entities/clothes/ClothChangeSystems.h"
#include "items/entities/equip/UpgradeItemHelper.h"
#include "items/storekeeper/EItemType.h"
#include "platform/core/Exception.h"
#include "services/analytics/IAnalytics.h"
#include "services/localization/ILocalization.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/stations/BlueprintParameterDrawers.h"
#include "ui/stations/IngredientPanel.h"
#include "world/stations/databases/BlueprintDatabase.h"

#include <algorithm>

namespace Ecs::Analytics {

void UpgradeItemAnalytics::Send(const std::string& itemType, const ::Zelk::Storekeeper::ItemId& result) {
    _analytics.Create("ItemsUpgrades").SubEvent("Upgrade").SetParameter(itemType, result.Value()).Flush();
}

} // namespace Ecs::Analytics

namespace Stations::Ui {

using ::Blueprints::ECanProduce;

namespace {

// Fills in the first {0}; a text without one comes back unchanged. "Level {0}" with 7 gives "Level
// 7".
std::string WithNumber(std::string text, std::int32_t value) {
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
    return text;
}

} // namespace

// An empty text doesn't mean the upgrade may go on: missing resources also end in the default
// case, and there CanCraft is what holds the button back.
std::string UpgradeItemPanelModel::ReasonText(ECanProduce result, std::int32_t blueprintLevel, std::int32_t nextLevel,
                                              const std::string& quest) const {
    switch (result) {
    case ECanProduce::FailedQuestNotComplete:
        return _localization.Find("Ui.Tasks.CompleteTheTask").Str() + "\n" + _localization.Find(quest + ".Name").Str();
    case ECanProduce::FailedTutorialNotComplete:
        return _localization.Find("Ui.ResourcePurchasing.CompleteTutorial.Label").Str();
    case ECanProduce::FailedDuePlayerLevel:
        // Names the higher of the two demands: 5 for the blueprint and 8 for the next level ask
        // for 8.
        return WithNumber(_localization.Find("Ui.Station.NeedLevel").Str(), std::max(blueprintLevel, nextLevel));
    default:
        return {};
    }
}

void UpgradeItemPanelModel::OnItem(const ::Zelk::Storekeeper::ItemInstanceId& id, const std::string& panelName) {
    if (!_presenter.IsActive.Value()) return;
    ItemsEntity* item = GetEntityWithItemInstanceId(_items, id);
    if (item == nullptr) return;
    const ::Zelk::Storekeeper::ItemId itemId = id.Target;
    _presenter.ItemBefore.Value(itemId);
    const ::Blueprints::BlueprintRef blueprint = _blueprints.Find(itemId);
    if (blueprint == nullptr || !blueprint->IsUpgradable()) return;
    const auto [next, nextIndex] = blueprint->FindNextItemLevel(itemId);
    // The openers pass only upgradable items; an item at its last level draws nothing.
    if (next == nullptr) {
        D::Warning("[UpgradeItemPanelModel]", itemId.Value() + " has no next level to draw");
        return;
    }
    _presenter.ItemAfter.Value(next->ResultItem());
    _presenter.WeaponIcon.Value(item->hasItemIdParent() ? item->itemIdParent().Id.Value() : itemId.Value());
    // nextIndex is the next level's place in Levels, so the current level sits one below. With
    // nextIndex 3 the popup shows 2 stars before and 3 after, and Levels[2] supplies the item
    // compared below.
    _presenter.StarsBefore.Value(nextIndex - 1);
    _presenter.StarsAfter.Value(nextIndex);

    // The container comes from the panel's BindViews and is null when the panel has no view.
    _ingredients.Initialize(_presenter.ResourceContainer, panelName);
    for (DuderoEntity* entry : _ingredients.Entries()) entry->isCloseCurrentWindow(true);
    _ingredients.Refresh(next->Ingredients);

    const ::Zelk::Storekeeper::ItemId before = blueprint->Levels[static_cast<std::size_t>(nextIndex - 1)].ResultItem();
    const ::Zelk::Storekeeper::ItemId& after = next->ResultItem();
    // Draw takes no panel name, so each column's entities are looked up right before its Draw. The
    // ids swap places between the two calls, so each side is drawn against the other.
    _parameters.FindParameterEntities(panelName + ".Before");
    _parameters.Draw(before, after, EDrawerType::Upgrade);
    _parameters.FindParameterEntities(panelName + ".After");
    _parameters.Draw(after, before, EDrawerType::Upgrade);

    const ECanProduce result = _helper.CanUpgrade(*next);
    // Goes out before the reason text, because the panel reads CanCraft when a new text makes it
    // restyle the button.
    _presenter.CanCraft.Value(Accepted(result));
    _presenter.BlockReason.Value(result);
    _presenter.BlockReasonText.Value(
        ReasonText(result, blueprint->RequiredLevel(), next->RequiredPlayerLevel, next->RequiredQuestId.Value()));
}

void UpgradeItemPanelModel::OnUpgrade() {
    const ::Zelk::Storekeeper::ItemInstanceId id = _presenter.Item.Value();
    ItemsEntity* item = GetEntityWithItemInstanceId(_items, id);
    if (item == nullptr) {
        std::string message = UnknownItem;
        // UnknownItem must keep its {0}: with find returning npos, replace would throw
        // std::out_of_range instead of this message.
        message.replace(message.find("{0}"), 3, id.ToString());
        throw Platform::Exception(message);
    }
    const ::Zelk::Storekeeper::ItemId itemId = id.Target;
    const ::Blueprints::BlueprintRef blueprint = _blueprints.Find(itemId);
    if (blueprint == nullptr || !blueprint->IsUpgradable()) return;
    const auto [next, nextIndex] = blueprint->FindNextItemLevel(itemId);
    if (next == nullptr) return;
    // Asked again rather than read from BlockReason, which holds the answer from the last draw.
    const ECanProduce result = _helper.CanUpgrade(*next);
    if (result == ECanProduce::FailedDueTheResources) throw Platform::Exception(RefusedMessage);
    if (!Accepted(result)) return;
    // Checked before the effects leave the owner: a refused result must leave everything as it was.
    if (!_helper.CellAccepts(*item, next->ResultItem())) {
        D::Error("[UpgradeItemPanelModel]", "The cell of " + itemId.Value() + " does not take " +
                                                next->ResultItem().Value() + ": nothing changes");
        return;
    }
    // Read before Upgrade is handed the item, so the event carries the old type whatever becomes
    // of that item.
    const std::string type =
        item->hasItemType() ? ::Zelk::Storekeeper::ToString(item->itemType().Value) : std::string();
    _buffs.Remove(*item);
    ItemsEntity* upgraded = _helper.Upgrade(*next, *item);
    if (upgraded == nullptr) return;
    _analytics.Send(type, next->ResultItem());
    // True when the level just reached is the last. With 4 levels, nextIndex 3 closes the window,
    // while nextIndex 2 leaves it open for one more step.
    if (static_cast<std::size_t>(nextIndex) + 1 >= blueprint->Levels.size()) {
        _windowOpener.BackWindow();
        return;
    }
    _presenter.Item.Value(upgraded->itemInstanceId().Value);
}

void UpgradeItemPanelModel::OnClose() { _windowOpener.BackWindow(); }

void UpgradeItemPanelModel::OnOpen() {
    // Must come before Fire: OnItem returns at once while IsActive is false, and the popup would
    // open without its item drawn.
    _presenter.IsActive.Value(true);
    _presenter.Item.Fire();
}

void UpgradeItemPanelModel::OnHide() {
    _presenter.IsActive.Value(false);
    _ingredients.Clear();
}

} // namespace Stations::Ui
