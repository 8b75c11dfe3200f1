/*
 * Writes one crate's state into the burglar panel's elements: the look of its grade, the buttons,
 * the timer, the item list and the price. Elements are found by name through Child, and one that
 * the template lacks is skipped. Several methods write the same element, so the order of calls
 * matters: FillContainer and FillPossibleProducts share .ItemsContainer, and the later call
 * decides its heading. Both also reuse the member list _products, whose content lasts only until
 * the next fill.
 */
#include "ui/inventory/burglar/BurglarPanelModel.h"

#include "core/strings/StringExtensions.h"
#include "core/time/Clock.h"
#include "economy/store/IProduct.h"
#include "economy/store/assets/LootBoxDatabase.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Lootbox/LootboxContext.h"
#include "ecs/Lootbox/LootboxEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "services/localization/ILocalization.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/hud/shared/SharedWidgets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <type_traits>

namespace Ui::Inventory {

using ::Ecs::Duderos::DuderoContextExtensions;
using ::Ui::Styles::EBurglarButtonShow;
using ::Ui::Styles::ELootCrateState;
using ::Zelk::Extensions::StringExtensions::FormatFrom;
using ::Zelk::Storekeeper::EGrade;

namespace {

// A component list held by value or through a shared handle, read the same way; a missing handle
// reads as an empty list.
template <typename T>
const auto& ListOf(const T& list) {
    // A handle offers size() through the arrow operator and a plain list does not, which is how
    // the two are told apart at compile time.
    if constexpr (requires { list->size(); }) {
        using Value = std::remove_cvref_t<decltype(*list)>;
        // Static, because the function returns a reference and a local empty list would be gone by
        // the time the caller loops over it.
        static const Value none{};
        return list == nullptr ? none : *list;
    } else {
        return list;
    }
}

// A null slot and a crate without the component both read as Empty, so callers can pass the
// selection on unchecked.
ELootCrateState StateOf(const LootboxEntity* slot) {
    return slot != nullptr && slot->hasLootCrateState() ? slot->lootCrateState().Value : ELootCrateState::Empty;
}

EGrade GradeOf(const LootboxEntity* slot) {
    return slot != nullptr && slot->hasGrade() ? slot->grade().Value : EGrade::None;
}

// Null when the crate has no product alias; callers test the controller's answer for null as well.
const ::Trade::IProduct* ProductOf(const ::TradeImplementation::IProductAliasController& aliases,
                                   const LootboxEntity& slot, ::Trade::EPurchaseMethod method) {
    if (!slot.hasProductAlias()) return nullptr;
    return aliases.GetProductByType(slot.productAlias().Id, method);
}

// The quantity of the product's first outcome item; none without one.
std::int32_t FirstOutcomeQuantity(const ::Trade::IProduct* product) {
    if (product == nullptr || product->Outcome().List.empty()) return 0;
    return product->Outcome().List.front().Quantity;
}

} // namespace

// 20 is only a starting capacity: longer lists still grow, and clearing or refilling them keeps
// the memory for the next crate.
BurglarPanelModel::BurglarPanelModel(const BurglarPanelModelNeeds& needs) : Keeps(needs) {
    _itemIds.reserve(20);
    _products.reserve(20);
}

// The name must start with a dot, as it is appended directly to PanelName. The result can be null,
// so each caller checks it.
DuderoEntity* BurglarPanelModel::Child(std::string_view name) const {
    return DuderoContextExtensions::Find(_dudero, std::string(PanelName) + std::string(name));
}

void BurglarPanelModel::FillMainPanel(LootboxEntity* slot) {
    const EGrade grade = GradeOf(slot);
    // Without a crate the grade is None, and its name and style are used just like those of a real
    // grade.
    const std::string gradeName = ::Zelk::Storekeeper::ToString(grade);
    const ::Ui::Styles::LootCrateStyle& style = _style.GetLootCrateStyle(grade);
    if (DuderoEntity* container = Child(".Container")) {
        container->ReplaceLocalizationKey(FormatFrom(GradeKeyFormat, gradeName));
        container->ReplaceColor(style.Color);
        container->ReplaceIconId(style.Image);
        container->ReplaceString(gradeName);
    }
    if (DuderoEntity* description = Child(".Description"))
        description->ReplaceLocalizationKey(FormatFrom(GradeDescriptionFormat, gradeName));
    // Hidden by default here, so SetDuration or RefreshTimer must run after this method for the
    // timer to show.
    if (DuderoEntity* timer = Child(".TimerPanel")) timer->isVisible(false);
}

void BurglarPanelModel::SetActiveButton(const ::Ui::Styles::LootCrateState& style, std::string_view button,
                                        EBurglarButtonShow flag, bool isActive) {
    // Here the button name comes without its dot, which is added for Child. The button shows only
    // if the state's style has the flag and isActive holds too.
    DuderoEntity* element = Child(std::string(".") + std::string(button));
    if (element == nullptr) return;
    element->isVisible(::Ui::Styles::EBurglarButtonShowExtensions::HasFlagFast(style.ButtonShow, flag) && isActive);
}

void BurglarPanelModel::RefreshButtons(LootboxEntity* slot) {
    const ELootCrateState state = StateOf(slot);
    const ::Ui::Styles::LootCrateState& style = _style.GetLootCrateState(state);
    // Free space decides between two buttons: a style with both NoSpace and GetItems shows exactly
    // one of them. A crate without ingredients counts as having no space.
    const bool free = HasFreeSpace(slot);
    const bool full = QueueIsFull(state);
    SetActiveButton(style, "BuyButton", EBurglarButtonShow::Buy, true);
    // Free opening is not offered: its button stays hidden.
    SetActiveButton(style, "FreeOpenButton", EBurglarButtonShow::Buy, false);
    SetActiveButton(style, "AdButton", EBurglarButtonShow::Decrease, true);
    SetActiveButton(style, "StartOpeningButton", EBurglarButtonShow::StartOpen, !full);
    SetActiveButton(style, "NotEnoughSpaceButton", EBurglarButtonShow::NoSpace, !free);
    SetActiveButton(style, "OpeningButton", EBurglarButtonShow::Open, true);
    SetActiveButton(style, "FindCaseButton", EBurglarButtonShow::FindCrate, true);
    SetActiveButton(style, "GetItemButton", EBurglarButtonShow::GetItems, free);
    // No style flag is involved, since QueueIsFull is true only for a New crate.
    // StartOpeningButton needs the opposite answer, so the two never show together.
    if (DuderoEntity* queue = Child(".QueueIsFullButton")) queue->isVisible(full);
}

bool BurglarPanelModel::HasFreeSpace(LootboxEntity* slot) {
    if (slot == nullptr || !slot->hasIngredients()) return false;
    for (const ::Blueprints::Ingredient& item : ListOf(slot->ingredients().List)) {
        // One unit of one item is enough for true, so the result does not promise that the crate's
        // whole content fits.
        if (_inventory.IsEnoughSpace(item.Item, 1)) return true;
    }
    return false;
}

// A single crate InProgress makes the queue full, and the question is put only for a crate that is
// still New.
bool BurglarPanelModel::QueueIsFull(ELootCrateState state) {
    if (state != ELootCrateState::New) return false;
    for (LootboxEntity* slot : _lootbox.Context().GetEntities(_slots)) {
        if (StateOf(slot) == ELootCrateState::InProgress) return true;
    }
    return false;
}

void BurglarPanelModel::SetDuration(LootboxEntity* slot) {
    DuderoEntity* timer = Child(".TimerPanel");
    if (timer == nullptr) return;
    timer->isVisible(true);
    // Shows the crate's whole duration as a fixed number, whereas RefreshTimer shows what is left
    // of it; a crate without a duration shows 0.
    timer->ReplaceFloat(slot != nullptr && slot->hasDuration() ? slot->duration().Value : 0.0f);
}

void BurglarPanelModel::RefreshTimer(LootboxEntity* slot) {
    DuderoEntity* timer = Child(".TimerPanel");
    if (timer == nullptr) return;
    timer->isVisible(true);
    double left = 0.0;
    // The timestamp is the end time on the clock's scale: 1000 at clock 940 leaves 60, and at
    // clock 1010 it is held at 0. The subtraction is done in double and only the difference
    // becomes a float, which could not hold a large timestamp to the second.
    if (slot != nullptr && slot->hasTimestamp())
        left = std::max(slot->timestamp().Value - static_cast<double>(_clock.Timestamp()), 0.0);
    timer->ReplaceFloat(static_cast<float>(left));
}

void BurglarPanelModel::FillRewardView(DuderoEntity& element, const std::vector<::Blueprints::Ingredient>& items,
                                       bool available) {
    // An element without a reward view, or whose view reference gives null, is left as it is.
    if (!element.hasRewardItemsView()) return;
    if (const ::Dudero::IRewardItemsView* view = element.rewardItemsView().Reference.Get())
        _filler.Fill(view->Items(), items, available);
}

void BurglarPanelModel::FillContainer(LootboxEntity* slot) {
    DuderoEntity* container = Child(".ItemsContainer");
    if (container == nullptr) return;
    container->ReplaceString(FoundKey);
    if (slot == nullptr || !slot->hasIngredients()) return;
    const auto& held = ListOf(slot->ingredients().List);
    // The filler gets a vector, so the held items are copied into the shared list, replacing what
    // an earlier fill left there.
    _products.assign(held.begin(), held.end());
    FillRewardView(*container, _products, true);
}

// Merges the contents of all the crate's boxes into one list, in order of first appearance. An
// item found in several boxes is listed once with its largest quantity, not the sum: A x1 and B x2
// in one box and A x3 in the next give A x3, B x2. A crate without content gives an empty list,
// which is still passed to the view.
void BurglarPanelModel::FillPossibleProducts(LootboxEntity* slot) {
    _itemIds.clear();
    _products.clear();
    if (slot != nullptr && slot->hasLootboxContent()) {
        for (const auto& boxId : ListOf(slot->lootboxContent().List)) {
            const ::Trade::LootBoxEntry* box = _lootBoxes.Get(boxId);
            // A box id that the database does not know is skipped, and the other boxes still
            // count.
            if (box == nullptr) continue;
            for (const ::Trade::LootBoxItem& item : box->Items) {
                const ::Zelk::Storekeeper::ItemId id(item.Item.Value());
                const auto seen = std::find(_itemIds.begin(), _itemIds.end(), id);
                if (seen == _itemIds.end()) {
                    // Both lists grow together, so an item's position in _itemIds is also its
                    // position in _products; the merge below relies on this.
                    _itemIds.push_back(id);
                    _products.push_back({id, item.Quantity});
                    continue;
                }
                ::Blueprints::Ingredient& merged = _products[static_cast<std::size_t>(seen - _itemIds.begin())];
                merged.Quantity = std::max(merged.Quantity, item.Quantity);
            }
        }
    }
    DuderoEntity* container = Child(".ItemsContainer");
    if (container == nullptr) return;
    container->ReplaceString(CanFindKey);
    FillRewardView(*container, _products, true);
}

void BurglarPanelModel::PriceRefresh(LootboxEntity* slot) {
    if (slot == nullptr) return;
    if (DuderoEntity* paid = Child(".Paid")) {
        paid->isVisible(true);
        const std::int32_t unit = FirstOutcomeQuantity(ProductOf(_aliases, *slot, ::Trade::EPurchaseMethod::Currency));
        // In both error cases only the log is written, and the label keeps its earlier text.
        if (!slot->hasTimestamp()) {
            D::Error(PriceTag, "TIMESTAMP PROBLEM");
        } else if (unit <= 0) {
            // Dividing by it would show no meaningful price: none is shown.
            D::Error(PriceTag, "PRICE PROBLEM: the crate's currency product gives no quantity");
        } else {
            // The price is the time left divided by the time one unit of currency covers, rounded
            // up: 130 left at 60 a unit costs 3. Once the end time has passed the quotient is
            // negative and the price is held at 0.
            const double price = std::ceil((slot->timestamp().Value - static_cast<double>(_clock.Timestamp())) / unit);
            paid->ReplaceLabel(std::to_string(static_cast<std::int64_t>(std::max(price, 0.0))));
        }
    }
    DuderoEntity* advert = Child(".AdButton");
    if (advert == nullptr) return;
    const ::Trade::IProduct* boost = ProductOf(_aliases, *slot, ::Trade::EPurchaseMethod::Advertise);
    // RefreshButtons sets this button's visibility too, from the style's Decrease flag, so
    // whichever method runs later decides.
    advert->isVisible(boost != nullptr);
    if (boost == nullptr) return;
    // Integer division drops the part minute: 1800 gives 30, 90 gives 1 and anything under 60
    // gives 0.
    const std::int32_t minutes = FirstOutcomeQuantity(boost) / 60;
    const std::string text = FormatFrom(_localization.Find(BoostKey).View(), minutes);
    // The string is replaced only when it differs, so repeated refreshes with the same minutes
    // leave the element untouched.
    if (!advert->hasString() || advert->string().Value != text) advert->ReplaceString(text);
}

} // namespace Ui::Inventory
