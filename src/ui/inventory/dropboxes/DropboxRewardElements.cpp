/*
 * Builds, draws and recycles the reward elements of the drop box rows. The factory turns loot
 * boxes into items, takes an element from the pool for each and writes the item's data as element
 * values; the widget listens to those values and updates its parts or plays animations. The same
 * values carry the roll's effects, so callers change the element and not the widget. Clearing a
 * row resets marks and selection, then parks the elements with the pool for reuse. Position in a
 * row matters throughout: it names the element and identifies which guaranteed rewards were
 * received.
 */
#include "ui/inventory/dropboxes/DropboxRewardElements.h"

#include "core/math/Vector3Extension.h"
#include "economy/store/TradeExtensions.h"
#include "economy/store/assets/LootBoxDatabase.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/core/Exception.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/RecipeLevelStarBehaviour.h"
#include "ui/framework/simpleui/ICanvasProvider.h"
#include "ui/framework/styles/ColorExtensions.h"
#include "ui/inventory/dropboxes/DropboxRewardsEntry.h"

#include <algorithm>

namespace Ui::Dropboxes {

namespace {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Duderos::EHintType;
using Platform::Ui::TemplateParts::RefTo;

// Turns an absent part into an empty reference, so the handlers need just one check on Get() for a
// part that was not supplied.
template <typename T>
Platform::Engine::Ref<T> RefOrNone(T* part) {
    return part != nullptr ? RefTo(*part) : Platform::Engine::Ref<T>();
}

void PlayIf(const Platform::Engine::Ref<Zelk::TweenEditor::TweenAnimationBehaviour>& animation) {
    // Whether it started is the animation's own state.
    if (Zelk::TweenEditor::TweenAnimationBehaviour* live = animation.Get()) (void)live->Play();
}

void ResetIf(const Platform::Engine::Ref<Zelk::TweenEditor::TweenAnimationBehaviour>& animation) {
    if (Zelk::TweenEditor::TweenAnimationBehaviour* live = animation.Get()) live->Clear();
}

} // namespace

// The base class makes the element, then the widget subscribes to each value it draws. The
// selection handler is also called once by hand, so an element that is already selected plays its
// animation without waiting for a change.
DuderoEntity* DropboxRewardWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AHintWidget::BuildHierarchy(context, parent);
    element->AddOnIconChangedListener(this);
    element->AddOnIndexChangedListener(this);
    element->AddOnGradeChangedListener(this);
    element->AddOnBooleanChangedListener(this);
    element->AddOnFlagChangedListener(this);
    element->AddOnSelectedChangedListener(this);
    element->AddOnMarkChangedListener(this);
    element->AddOnLevelChangedListener(this);
    OnSelectedChanged(*element);
    return element;
}

void DropboxRewardWidget::SetParts(const DropboxRewardWidgetParts& parts) {
    _icon = RefOrNone(parts.Icon);
    _quantity = RefOrNone(parts.Quantity);
    _grade = RefOrNone(parts.Grade);
    _group = RefOrNone(parts.Group);
    _stars = RefOrNone(parts.Stars);
    _showAnimation = RefOrNone(parts.ShowAnimation);
    _hideAnimation = RefOrNone(parts.HideAnimation);
    _pickAnimation = RefOrNone(parts.PickAnimation);
    _selectAnimation = RefOrNone(parts.SelectAnimation);
    _rewardedAnimation = RefOrNone(parts.RewardedAnimation);
}

// An element without an icon, or one whose sprite has expired, gets a null sprite, so a recycled
// widget does not keep the previous picture.
void DropboxRewardWidget::OnIconChanged(DuderoEntity& element) {
    if (Platform::Ui::Image* icon = _icon.Get())
        icon->SetSprite(element.hasIcon() ? element.icon().Sprite.lock() : nullptr);
}

// The index value carries the quantity. A missing value counts as 0; 0 and 1 hide the label, while
// 5 shows it with the text "5".
void DropboxRewardWidget::OnIndexChanged(DuderoEntity& element) {
    Platform::Ui::Label* quantity = _quantity.Get();
    if (quantity == nullptr) return;
    const std::int32_t value = element.hasIndex() ? element.index().Value : 0;
    quantity->Owner().SetActive(value > 1);
    quantity->Text(std::to_string(value));
}

void DropboxRewardWidget::OnGradeChanged(DuderoEntity& element) {
    if (Platform::Ui::Image* grade = _grade.Get())
        grade->SetColor(Ui::Styles::ColorExtensions::GradeCellColor(
            element.hasGrade() ? element.grade().Value : Zelk::Storekeeper::EGrade::None));
}

// The boolean means shown and tappable, and a missing value counts as false. False plays the hide;
// true plays the show, unless the element is marked as received, in which case the hide is just
// cleared. The mark is read at this moment, so it has to be right before the boolean is written.
void DropboxRewardWidget::OnBooleanChanged(DuderoEntity& element) {
    const bool value = element.hasBoolean() && element.boolean().Value;
    if (Platform::Ui::CanvasGroup* group = _group.Get()) {
        group->Interactable(value);
        group->BlocksRaycasts(value);
    }
    if (!value) {
        PlayIf(_hideAnimation);
    } else if (element.hasMark() && element.mark().Value) {
        // A received item comes back faded: the hide is undone without the show.
        ResetIf(_hideAnimation);
    } else {
        PlayIf(_showAnimation);
    }
}

// Acts on true alone: writing false, as Recover does, neither plays nor clears the pick animation.
void DropboxRewardWidget::OnFlagChanged(DuderoEntity& element) {
    if (element.hasFlag() && element.flag().Value) PlayIf(_pickAnimation);
}

void DropboxRewardWidget::OnSelectedChanged(DuderoEntity& element) {
    if (element.isSelected()) PlayIf(_selectAnimation);
}

// Unlike the flag and the selection, a mark that is false or missing clears its animation, which
// takes the received look off a recycled element.
void DropboxRewardWidget::OnMarkChanged(DuderoEntity& element) {
    if (element.hasMark() && element.mark().Value)
        PlayIf(_rewardedAnimation);
    else
        ResetIf(_rewardedAnimation);
}

void DropboxRewardWidget::OnLevelChanged(DuderoEntity& element) {
    if (Ui::Blueprints::RecipeLevelStarBehaviour* stars = _stars.Get())
        stars->SetActiveCount(element.hasLevel() ? element.level().Value : 0);
}

// The canvas is looked up once, here, and held by reference, so ReturnToPool checks that the
// object is still there each time.
DropboxRewardItemPool::DropboxRewardItemPool(DropboxRewardItemFactory& factory, DuderoContext& dudero,
                                             const Imra::SimpleUi::ICanvasProvider& canvasProvider)
    : ADuderoPool(factory, dudero) {
    // A scene without its canvas yet leaves returned elements where they are.
    if (Platform::Ui::Canvas* canvas = canvasProvider.Canvas()) _poolParent = canvas->Owner().GetRef();
}

// The parent element is found by name on each call. A missing parent or container gives null
// before the pool is touched; CreateItem turns that null into an exception.
DuderoEntity* DropboxRewardItemPool::Get(std::string_view name, std::string_view parentName,
                                         Platform::Engine::SceneObject* container) {
    DuderoEntity* parent = DuderoContextExtensions::Find(_dudero, std::string(parentName));
    if (parent == nullptr || container == nullptr) return nullptr;
    return ADuderoPool::Get(*container, *parent, name);
}

void DropboxRewardItemPool::Return(DuderoEntity& element) { ReturnToPool(element); }

// Return leads here, and the last line must name the base class: a plain Return call would come
// back to this method without end.
void DropboxRewardItemPool::ReturnToPool(DuderoEntity& element) {
    Platform::Ui::RectTransform* rect = element.hasRectTransform() ? element.rectTransform().Reference.Get() : nullptr;
    if (rect != nullptr) {
        // The parent is changed first because the position that follows is local to it. If the
        // canvas object is gone, the element keeps its current parent and is still moved to the
        // point behind the screen.
        if (Platform::Engine::SceneObject* parent = _poolParent.Get()) rect->Owner().SetParent(parent);
        rect->Owner().LocalPosition(Zelk::Extensions::Vector3Extension::PointBehindScreen);
    }
    // Makes the widget play its hide and stop taking taps before the base pool gets the element
    // back.
    element.ReplaceBoolean(false);
    ADuderoPool::Return(element);
}

// Guaranteed loot boxes are already a list of ids, while possible ones are spins, so their ids are
// copied out first, in the same order. Both rows share one parent element, and the prefix keeps
// their names apart.
void DropboxElementsFactory::CreateAllRewards(const DropboxEntry& entry, DropboxRewardsEntry& guaranteed,
                                              DropboxRewardsEntry& possible, const std::string& parentName) {
    std::vector<Ecs::Lootbox::LootBoxId> possibleIds;
    possibleIds.reserve(entry.PossibleLootboxes.size());
    for (const PossibleDropboxSpin& spin : entry.PossibleLootboxes) possibleIds.push_back(spin.LootboxId);
    CreateRewards(entry.GuaranteedLootboxes, guaranteed, parentName, Guaranteed);
    CreateRewards(possibleIds, possible, parentName, Possible);
}

// Fills row.Items from every loot box first, then makes one element per item, so Items[n] and
// Entities[n] belong together. Loot boxes of 2 and 3 items give elements 0 to 4. The row must be
// empty on entry: the second loop walks all of row.Items, so items left from an earlier build
// would get elements again.
void DropboxElementsFactory::CreateRewards(const std::vector<Ecs::Lootbox::LootBoxId>& ids, DropboxRewardsEntry& row,
                                           const std::string& parentName, std::string_view prefix) {
    for (const Ecs::Lootbox::LootBoxId& id : ids) {
        // A loot box the table lacks adds nothing; the table logs it.
        if (const Trade::LootBoxEntry* lootBox = _lootBoxes.Get(id))
            row.Items.insert(row.Items.end(), lootBox->Items.begin(), lootBox->Items.end());
    }
    Platform::Ui::RectTransform* container = row.Container.Get();
    for (const Trade::LootBoxItem& item : row.Items)
        CreateItem(item, row.Entities, container != nullptr ? &container->Owner() : nullptr, parentName, prefix);
}

// The number in the name is the list's size before the element is added, so the first guaranteed
// element is "GuaranteedReward_0" and the next "GuaranteedReward_1". An exception leaves the list
// as it was, with earlier elements still in it for ClearItems to return.
void DropboxElementsFactory::CreateItem(const Trade::LootBoxItem& reward, std::vector<DuderoEntity*>& list,
                                        Platform::Engine::SceneObject* container, const std::string& parentName,
                                        std::string_view prefix) {
    const std::string name = std::string(prefix) + "Reward_" + std::to_string(list.size());
    DuderoEntity* element = _pool.Get(name, parentName, container);
    if (element == nullptr)
        throw Platform::Exception("[DropboxElementsFactory] No reward element '" + parentName + "." + name +
                                      "' can be made: the element '" + parentName +
                                      "' or its row's container is missing",
                                  "Build the drop box rows only while their panel is built.");
    element->ReplaceIconId(reward.Item.Value());
    element->ReplaceIndex(reward.Quantity);
    // Reverses the false written when a recycled element was returned. ReturnToPoolList has
    // cleared its mark by then, so the widget takes the show branch.
    element->ReplaceBoolean(true);
    const RewardGradeAndLevel item = GetGradeAndLevel(reward);
    element->ReplaceGrade(item.Grade);
    element->ReplaceLevel(item.Level);
    element->ReplaceItemId(Trade::TradeExtensions::ToItemId(reward.Item));
    // Chooses which hint a tap asks for: equipment gets the item hint, everything else the
    // resource hint.
    element->ReplaceHintType(Ecs::Storekeeper::ItemsContextExtension::IsEquipment(item.Type) ? EHintType::ItemInfo
                                                                                             : EHintType::ResourceInfo);
    list.push_back(element);
}

// Adds to current.Entities alone and leaves current.Items untouched. Numbering goes on from the
// elements already listed, so a row that was not cleared keeps its old rewards next to the new
// ones.
void DropboxElementsFactory::CreateCurrentRewards(const std::vector<Trade::LootBoxItem>& rewards,
                                                  DropboxRewardsEntry& current, const std::string& parentName) {
    Platform::Ui::RectTransform* container = current.Container.Get();
    for (const Trade::LootBoxItem& reward : rewards)
        CreateItem(reward, current.Entities, container != nullptr ? &container->Owner() : nullptr, parentName, Current);
}

RewardGradeAndLevel DropboxElementsFactory::GetGradeAndLevel(const Trade::LootBoxItem& reward) const {
    const Zelk::Storekeeper::ItemId id = Trade::TradeExtensions::ToItemId(reward.Item);
    // The database is asked with Has before Get, so a reward it does not know gets the default
    // level, grade and type.
    if (!_items.Has(id)) return {};
    const Zelk::Storekeeper::Item& item = _items.Get(id);
    return {item.Level, item.Grade, item.Type};
}

// The player's record holds row positions, not item ids: with 0 and 2 recorded, a row of three is
// marked true, false, true. Without a player, the component or a record for this box, every
// element is marked false. This relies on the row being built in the same order each time.
void DropboxElementsFactory::BlockUsedGuaranteedRewards(const DropboxId& id, DropboxRewardsEntry& guaranteed) {
    const SharedEntity* player = _shared.Context().playerEntity();
    const std::vector<std::int32_t>* received = player != nullptr && player->hasGuaranteedDropboxRewards()
                                                    ? player->guaranteedDropboxRewards().Dictionary.Find(id)
                                                    : nullptr;
    for (std::size_t i = 0; i < guaranteed.Entities.size(); ++i) {
        DuderoEntity* element = guaranteed.Entities[i];
        const bool value = received != nullptr && std::find(received->begin(), received->end(),
                                                            static_cast<std::int32_t>(i)) != received->end();
        // An equal mark is left alone so its animation does not play again.
        if (!element->hasMark() || element->mark().Value != value) element->ReplaceMark(value);
    }
}

// The elements go back to the pool first, while the row still lists them.
void DropboxElementsFactory::ClearItems(DropboxRewardsEntry& row) {
    ReturnToPoolList(row.Entities);
    row.Clear();
}

void DropboxElementsFactory::ReturnToPoolList(const std::vector<DuderoEntity*>& list) {
    for (DuderoEntity* element : list) {
        // Mark and selection are reset here because CreateItem writes neither. A stale mark would
        // make the next item look received and skip its show animation.
        element->ReplaceMark(false);
        element->isSelected(false);
        _pool.Return(*element);
    }
}

} // namespace Ui::Dropboxes
