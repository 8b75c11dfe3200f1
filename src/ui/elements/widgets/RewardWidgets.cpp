/*
 * Turns one written collection into many small element updates. RewardsWidget and ItemsArrayWidget
 * read a list or map from their element's GenericObject and copy each entry into the components of
 * a child element built earlier, and the child's own listeners then redraw its icon, labels and
 * colour. The children therefore have to be added before the container is built. RewardItemWidget
 * stands apart: it shows a single item from its own components and also turns its selection ring
 * from a frame callback while enabled.
 */
#include "ui/elements/widgets/RewardWidgets.h"

#include "core/text/RichTextExtensions.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/FrameLoop.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/elements/widgets/WidgetParts.h"
#include "ui/framework/styles/StyleConfig.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace Dudero {

namespace RichText = Zelk::Extensions::RichTextExtensions;
using WidgetParts::BuildChildren;
using WidgetParts::LabelText;
using WidgetParts::RefTo;
using WidgetParts::ShowIcon;
using WidgetParts::ThrowWrongValue;

namespace {

// Switches the scene object that carries the part, so whatever sits under it goes with it. A part
// that is unset or gone is passed over.
template <typename T>
void SetOwnerActive(const Platform::Engine::Ref<T>& part, bool active) {
    if (T* live = part.Get()) live->Owner().SetActive(active);
}

} // namespace

// 1.0 gives 1, 1.2 gives 2 and -0.5 gives 0. Both bounds are tested before the cast because
// converting an out-of-range floating value to an integer is undefined, and in double because
// float cannot hold the largest int32 exactly.
std::int32_t MultiplierLevel(float multiplier) {
    if (!std::isfinite(multiplier)) return 0;
    const double up = std::ceil(static_cast<double>(multiplier));
    if (up >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (up <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(up);
}

// One reward ------------------------------------------------------------------------------------------

DuderoEntity* RewardElementWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    // The starting values go in before the listeners, so a handler finds its component present.
    // Index 0 means no amount label and Level 0 no multiplier container.
    element->AddIndex(0);
    element->AddIcon({});
    element->AddLevel(0);
    element->AddColor(Platform::Color{1.0f, 1.0f, 1.0f, 1.0f});
    element->AddOnIconChangedListener(this);
    element->AddOnIndexChangedListener(this);
    element->AddOnColorChangedListener(this);
    element->AddOnLevelChangedListener(this);
    return element;
}

void RewardElementWidget::OnIconChanged(DuderoEntity& element) { ShowIcon(_icon, element); }

void RewardElementWidget::OnIndexChanged(DuderoEntity& element) {
    const std::int32_t amount = element.index().Value;
    // Below 1 the label's object is switched off and its old text stays, unseen; an amount of 5
    // switches it on and reads "+5".
    if (amount < 1) {
        SetOwnerActive(_label, false);
        return;
    }
    SetOwnerActive(_label, true);
    LabelText text{_label};
    RichText::SetInt(text, "+", amount);
}

void RewardElementWidget::OnColorChanged(DuderoEntity& element) {
    if (Platform::Ui::Image* icon = _icon.Get()) icon->SetColor(element.color().Value);
}

void RewardElementWidget::OnLevelChanged(DuderoEntity& element) {
    Platform::Engine::SceneObject* container = _multiplierContainer.Get();
    // The container decides whether there is a multiplier at all: without it the multiplier label
    // is not written either.
    if (container == nullptr) return;
    // Level is the rounded-up multiplier, so 1.5 arrives as 2 and shows, while 1.0 arrives as 1
    // and hides.
    container->SetActive(element.level().Value > 1);
    LabelText text{_multiplierLabel};
    RichText::SetInt(text, element.level().Value);
}

void RewardElementWidget::SetParts(Platform::Ui::Image& icon, Platform::Ui::Label& label) {
    _icon = RefTo(icon);
    _label = RefTo(label);
}

void RewardElementWidget::SetMultiplier(Platform::Engine::SceneObject& container, Platform::Ui::Label& label) {
    _multiplierContainer = container.GetRef();
    _multiplierLabel = RefTo(label);
}

// The list of rewards -----------------------------------------------------------------------------------

DuderoEntity* RewardsWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // Checked before the element exists, so a refused build leaves no element holding the name.
    if (_style == nullptr) {
        throw Platform::Exception("[RewardsWidget] '" + Name() + "' has no style to colour its rewards with",
                                  "Hand the widget the style configuration (SetStyle) before its panel builds.");
    }
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    // Fills _elements, which the handler below indexes, so it comes before the listener and the
    // first list are added.
    BuildChildren(_rewards, _elements, context, element);
    element->AddOnGenericObjectChangedListener(this);
    // An empty list has the right type for the handler, which then takes its hiding branch instead
    // of throwing.
    auto empty = std::make_shared<std::vector<RewardItem>>();
    empty->reserve(_rewards.size());
    element->AddGenericObject(Ecs::Duderos::AnyObject::Of(std::move(empty)));
    return element;
}

void RewardsWidget::OnGenericObjectChanged(DuderoEntity& element) {
    const auto rewards = element.genericObject().Value.As<std::vector<RewardItem>>();
    if (!rewards) {
        ThrowWrongValue("RewardsWidget", element, "a list of rewards",
                        "Write a std::vector<Dudero::RewardItem> into the element's GenericObject.");
    }
    // Every row is hidden first so that a shorter list leaves no old rows behind: going from three
    // rewards to one, rows 1 and 2 stay hidden.
    for (const auto& each : _elements) {
        if (DuderoEntity* reward = each->Get()) reward->isVisible(false);
    }
    if (rewards->empty()) {
        element.isVisible(false);
        return;
    }
    element.isVisible(true);
    // Five rewards over three elements show the first three; two rewards over three leave the last
    // one hidden.
    const std::size_t shown = std::min(rewards->size(), _elements.size());
    for (std::size_t i = 0; i < shown; ++i) {
        DuderoEntity* reward = _elements[i]->Get();
        // Reward i belongs to element i. When that element is gone its reward is dropped, not
        // moved to the next row.
        if (reward == nullptr) continue;
        const RewardItem& item = (*rewards)[i];
        reward->isVisible(true);
        reward->ReplaceIndex(item.Quantity);
        reward->ReplaceIconId(item.Id);
        const auto type =
            item.Type == ERewardType::Experience ? Ui::Styles::ETextType::Lightblue : Ui::Styles::ETextType::White;
        // The build refuses a null _style, so it is set by now. It is held as a plain pointer, so
        // the configuration must outlive the updates of this widget.
        reward->ReplaceColor(_style->WindowStyle.GetLabelStyle(type).Color);
        // A multiplier of 1.2 is written twice: as Level 2, which RewardElementWidget prints, and
        // as the exact Float 1.2, which that widget does not listen to.
        reward->ReplaceLevel(MultiplierLevel(item.Multiplier));
        reward->ReplaceFloat(item.Multiplier);
    }
}

void RewardsWidget::AddReward(RewardElementWidget& reward) { _rewards.push_back(RefTo(reward)); }

void RewardsWidget::OnDestroy() {
    // The handles go before the base teardown, so none is still held while AWidget runs its own.
    _elements.clear();
    AWidget::OnDestroy();
}

// Item counts --------------------------------------------------------------------------------------------

DuderoEntity* ItemsArrayWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    BuildChildren(_widgets, _slots, context, element);
    // Unlike RewardsWidget, no starting value is added here; the slots are first filled or hidden
    // when a map is written.
    element->AddOnGenericObjectChangedListener(this);
    return element;
}

void ItemsArrayWidget::OnGenericObjectChanged(DuderoEntity& element) {
    const auto items = element.genericObject().Value.As<ItemCounts>();
    if (!items) {
        ThrowWrongValue("ItemsArrayWidget", element, "a map of item counts",
                        "Write a Dudero::ItemCounts into the element's GenericObject.");
    }
    // i counts slots and is shared by both loops. With two entries and four slots the first loop
    // stops at 2 and the second hides slots 2 and 3; with more entries than slots the second has
    // nothing to do.
    std::size_t i = 0;
    for (const auto& [id, count] : items->Entries()) {
        if (i >= _slots.size()) break;
        if (DuderoEntity* slot = _slots[i]->Get()) {
            slot->isVisible(true);
            slot->ReplaceIconId(id);
            slot->ReplaceLevel(count);
        }
        // Advances even when the slot's element is gone, which keeps entry i paired with slot i.
        ++i;
    }
    for (; i < _slots.size(); ++i) {
        if (DuderoEntity* slot = _slots[i]->Get()) slot->isVisible(false);
    }
}

void ItemsArrayWidget::AddWidget(APopupWidget& widget) { _widgets.push_back(RefTo(widget)); }

// A reward item ------------------------------------------------------------------------------------------

DuderoEntity* RewardItemWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    // No Boolean or Selected value is added in this build, so both marks are switched off by hand
    // until their listeners have something to show.
    SetOwnerActive(_checkMark, false);
    SetOwnerActive(_outline, false);
    element->AddOnLevelChangedListener(this);
    element->AddOnIconChangedListener(this);
    element->AddOnBooleanChangedListener(this);
    element->AddOnSelectedChangedListener(this);
    return element;
}

void RewardItemWidget::OnLevelChanged(DuderoEntity& element) {
    LabelText text{_count};
    RichText::SetInt(text, element.level().Value);
    ShowCount(element);
}

void RewardItemWidget::OnIconChanged(DuderoEntity& element) { ShowIcon(_item, element); }

void RewardItemWidget::OnBooleanChanged(DuderoEntity& element) {
    SetOwnerActive(_checkMark, element.boolean().Value);
    ShowCount(element);
}

void RewardItemWidget::OnSelectedChanged(DuderoEntity& element) { SetOwnerActive(_outline, element.isSelected()); }

// The count depends on both Level and Boolean, and either may arrive first, so both handlers end
// here and a missing component counts as hidden. Level 5 with Boolean false shows it; Level 1, or
// Boolean true, hides it.
void RewardItemWidget::ShowCount(const DuderoEntity& element) {
    const bool counted =
        element.hasBoolean() && !element.boolean().Value && element.hasLevel() && element.level().Value > 1;
    SetOwnerActive(_count, counted);
}

void RewardItemWidget::SetParts(Platform::Ui::Image& item, Platform::Ui::Label& count, Platform::Ui::Image& checkMark,
                                Platform::Ui::Image& outline) {
    _item = RefTo(item);
    _count = RefTo(count);
    _checkMark = RefTo(checkMark);
    _outline = RefTo(outline);
}

void RewardItemWidget::SetSelection(Platform::Engine::SceneObject& selection, float rotateSpeed) {
    _selection = selection.GetRef();
    _rotateSpeed = rotateSpeed;
}

void RewardItemWidget::OnEnable() {
    // The callback captures this, so OnDisable has to stop the step; that also halts the ring
    // while the widget is inactive.
    _step.Start(_loop, [this] { Turn(); });
}

void RewardItemWidget::OnDisable() { _step.Stop(); }

void RewardItemWidget::Turn() {
    // A fixed step a frame, whatever the frame's length or the time scale.
    if (Platform::Engine::SceneObject* selection = _selection.Get()) {
        // Adds the step to the rotation the ring already has, about the z axis. At 3 degrees a
        // frame a full turn takes 120 frames, so the speed seen follows the frame rate.
        selection->LocalRotation(selection->LocalRotation() *
                                 Platform::Quaternion::AngleAxis(_rotateSpeed, Platform::Vector3(0.0f, 0.0f, 1.0f)));
    }
}

} // namespace Dudero
