/*
 * Draws the day cells of the calendar strip and the entries of the pack strip, and recycles the
 * day cells. The mediator looks a row up in the presenter's Rewards, takes a cell from its pool or
 * the factory, places it under the presenter's container and draws the row into it. A day cell is
 * drawn by Draw, with its icon passing through its element; a pack entry follows its element's
 * changes alone. SetParent has to run before GetElement if new cells are to get elements, and
 * Dispose undoes it.
 */
#include "ui/hud/daily/DailyRewardWidgets.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/FrameLoop.h"
#include "platform/math/Quaternion.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/elements/widgets/WidgetParts.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/hud/daily/DailyRewardPanel.h"

#include <string>

namespace DailyRewards {

using Dudero::WidgetParts::LabelText;
using Dudero::WidgetParts::ShowIcon;

namespace {

// Switches the whole object that carries the part, not just the part itself. A reference that no
// longer resolves is skipped.
template <typename T>
void SetOwnerActive(const Platform::Engine::Ref<T>& part, bool active) {
    if (T* live = part.Get()) live->Owner().SetActive(active);
}

void SetActive(const Platform::Engine::Ref<Platform::Engine::SceneObject>& part, bool active) {
    if (Platform::Engine::SceneObject* live = part.Get()) live->SetActive(active);
}

DailyRewardWidget& WidgetOf(Zelk::PooledScrollList::IElementDrawer<DailyRewardItem>& drawer) {
    // Every drawer this mediator hands out is a day cell.
    return static_cast<DailyRewardWidget&>(drawer);
}

} // namespace

// --- Day cell ---

DuderoEntity* DailyRewardWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // The base call comes first because it yields the element that the listener is attached to.
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnIconChangedListener(this);
    // The cells are recycled: none is found by name.
    if (element->hasName()) element->RemoveName();
    return element;
}

void DailyRewardWidget::OnIconChanged(DuderoEntity& element) { ShowIcon(_itemIcon, element); }

void DailyRewardWidget::Draw(const DailyRewardItem& item) {
    LabelText{_count}.SetCharArray(std::to_string(item.Data.Amount));
    SetActive(_border, item.Data.IsSpecial);
    // The icon is not written to the image here: the new id goes to the element, whose icon
    // listener is this cell. A cell without an element skips this step but still gets its texts,
    // colours and flags.
    if (DuderoEntity* element = Element()) element->ReplaceIconId(item.Data.Item.Value());
    if (Zelk::Localization::LocalizationBehaviour* name = _itemLocalization.Get())
        name->SetKey(item.Data.Item.Value(), "Name");
    LabelText{_currentDayLabel}.SetCharArray(item.DayLabel);
    const Ui::Styles::DailyRewardStyle& style = item.Style;
    // One colour from the style table tints both the glow border and the day's plate, so the two
    // match.
    const Platform::Color color = _style.GetColor(style.Color);
    if (Platform::Ui::Image* glow = _glowBorder.Get()) glow->SetColor(color);
    if (Platform::Ui::Image* day = _currentDayStyle.Get()) day->SetColor(color);
    SetOwnerActive(_glowBorder, style.ShowGlowBorder);
    SetActive(_glowItem, style.ShowGlowItem);
    SetOwnerActive(_checker, style.ShowCheck);
    // A recycled cell that hid its count shows it again for a row that has one.
    SetOwnerActive(_count, style.ShowCount);
    // Only the alpha changes: the tint is read, altered and written back, so the image keeps its
    // red, green and blue. With an ItemAlpha of 0.5, (1, 1, 1, 1) becomes (1, 1, 1, 0.5).
    if (Platform::Ui::Image* icon = _itemIcon.Get()) {
        Platform::Color tint = icon->GetColor();
        tint.a = style.ItemAlpha;
        icon->SetColor(tint);
    }
}

// The turning step runs only between OnEnable and OnDisable, so a disabled cell costs no work per
// frame.
void DailyRewardWidget::OnEnable() {
    _step.Start(_loop, [this] { Turn(); });
}

void DailyRewardWidget::OnDisable() { _step.Stop(); }

void DailyRewardWidget::Turn() {
    // A fixed step a frame, whatever the frame's length.
    if (Platform::Engine::SceneObject* glow = _glowItem.Get()) {
        // The new turn is multiplied onto the current rotation, so the angle adds up around the z
        // axis. At a speed of 2 the glow needs 180 frames for a full circle.
        glow->LocalRotation(glow->LocalRotation() *
                            Platform::Quaternion::AngleAxis(_rotateSpeed, Platform::Vector3(0.0f, 0.0f, 1.0f)));
    }
}

// --- Pack strip element ---

DuderoEntity* PackRewardWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnIconChangedListener(this);
    element->AddOnLabelChangedListener(this);
    element->AddOnBooleanChangedListener(this);
    return element;
}

void PackRewardWidget::OnIconChanged(DuderoEntity& element) { ShowIcon(_itemIcon, element); }

void PackRewardWidget::OnLabelChanged(DuderoEntity& element) {
    // An element without a label clears the text, so an earlier caption does not linger.
    LabelText{_dayLabel}.SetCharArray(element.hasLabel() ? element.label().Value : std::string());
}

void PackRewardWidget::OnBooleanChanged(DuderoEntity& element) {
    // A missing boolean counts as unclaimed. The claimed mark and the day caption exclude each
    // other: one is shown exactly when the other is hidden.
    const bool claimed = element.hasBoolean() && element.boolean().Value;
    SetActive(_complete, claimed);
    SetActive(_day, !claimed);
}

// --- Mediator ---

void DailyRewardScrollRectMediator::SetParent(DuderoContext& context, DuderoEntity& panel,
                                              DailyRewardPooledScrollRectBehaviour* list) {
    _context = &context;
    _panel = &panel;
    // The list is kept as a reference that is resolved at each use, and a null list becomes an
    // empty one, which Dispose skips.
    _list = list != nullptr ? list->Owner().GetBehaviourRefTo(*list)
                            : Platform::Engine::Ref<DailyRewardPooledScrollRectBehaviour>{};
}

void DailyRewardScrollRectMediator::Dispose() {
    // The list is released before the containers are emptied, so a cell handed back during the
    // release is dropped with the rest of the pool.
    if (DailyRewardPooledScrollRectBehaviour* list = _list.Get()) list->Release();
    _list = {};
    _active.clear();
    _pool.clear();
    _context = nullptr;
    _panel = nullptr;
}

// Gives null when there is no list or the index lies outside it: with 7 rows, 0 to 6 are valid.
// The pointer leads into the presenter's list, so use it at once and do not store it.
const DailyRewardItem* DailyRewardScrollRectMediator::ItemAt(std::int32_t index) const {
    const RewardList& rewards = _presenter.Rewards.Value();
    if (!rewards || index < 0 || static_cast<std::size_t>(index) >= rewards->size()) return nullptr;
    return &(*rewards)[static_cast<std::size_t>(index)];
}

std::int32_t DailyRewardScrollRectMediator::Count() const {
    const RewardList& rewards = _presenter.Rewards.Value();
    return rewards ? static_cast<std::int32_t>(rewards->size()) : 0;
}

// An index without a row leaves the cell as it was last drawn.
void DailyRewardScrollRectMediator::RedrawElement(Drawer& drawer, std::int32_t dataIndex) {
    if (const DailyRewardItem* item = ItemAt(dataIndex)) WidgetOf(drawer).Draw(*item);
}

// Returns null while the presenter has no container, since a cell would have no parent to go
// under.
DailyRewardScrollRectMediator::Drawer* DailyRewardScrollRectMediator::GetElement(std::int32_t dataIndex) {
    Platform::Ui::RectTransform* container = _presenter.Container.Value();
    if (container == nullptr) return nullptr;
    DailyRewardWidget* widget = nullptr;
    // Takes the cell returned last and discards references whose cell is gone, until a live one
    // turns up or the pool is empty.
    while (widget == nullptr && !_pool.empty()) {
        widget = _pool.back().Get();
        _pool.pop_back();
    }
    if (widget == nullptr) {
        // Only a new cell builds its element; one from the pool keeps the element it was built
        // with.
        widget = &_factory.Create(container->Owner());
        // A cell made after the panel's element went has no element of its own: it draws all the same.
        if (_context != nullptr && _panel) widget->BuildHierarchy(*_context, _panel.Get());
    }
    // ReturnElement detached the cell, so it is attached again here. This has to precede
    // SetSiblingIndex, because a sibling index counts within the current parent.
    widget->Owner().SetParent(&container->Owner());
    widget->Owner().SetActive(true);
    RedrawElement(*widget, dataIndex);
    widget->SetSiblingIndex(dataIndex);
    return widget;
}

void DailyRewardScrollRectMediator::ReturnElement(std::int32_t, Drawer& drawer) {
    DailyRewardWidget& widget = WidgetOf(drawer);
    // Detaching takes the cell out of the container's children, so it no longer shifts the sibling
    // indices of the cells still shown.
    widget.Owner().SetParent(nullptr);
    _pool.push_back(widget.Owner().GetBehaviourRefTo(widget));
}

} // namespace DailyRewards
