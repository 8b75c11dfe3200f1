/*
 * Draws inventory and offer cells from the values on their Dudero elements. Each widget's
 * BuildHierarchy registers the widget as listener on its element, and each callback then copies
 * one value to the graphics, so the element is the state and the widget only mirrors it.
 * DuderoCellsDrawerExtensions works from the other end: it writes an item's values, or the
 * empty-cell values, into the element, and the callbacks redraw from there. CellDrawerWidget also
 * keeps a handle to its element, which CellId reads and OnDestroy uses to take the listeners off.
 */
#include "ui/inventory/cells/CellWidgets.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "items/storekeeper/ICell.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/elements/listeners/ListenerSystems.h"
#include "ui/elements/widgets/RecipeLevelStarBehaviour.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/inventory/keys/CellViewParts.h"

#include <string>

namespace Ui::InventoryUi {

namespace Parts = Ui::Inventory::CellViewParts;
using Ui::Styles::ETextType;

namespace {

// The element holds its sprite weakly, so the result is null both without an icon component and
// once the sprite has been freed; callers treat the two alike, as no icon. The returned reference
// keeps the sprite alive while the caller uses it.
Platform::Ui::SpriteRef SpriteOf(const DuderoEntity& element) {
    return element.hasIcon() ? element.icon().Sprite.lock() : nullptr;
}

void SetObject(const Platform::Engine::Ref<Platform::Engine::SceneObject>& part, bool shown) {
    Parts::ShowObject(part, shown);
}

} // namespace

// The base builds the element first, since the handle and the listeners need it. A callback added
// to this class has to be registered here as well, or its change never reaches the widget.
DuderoEntity* CellDrawerWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = DragAndDropWidget::BuildHierarchy(context, parent);
    _element.Follow(*element);
    element->AddOnIconChangedListener(this);
    element->AddOnIndexChangedListener(this);
    element->AddOnFloatChangedListener(this);
    element->AddOnSelectedChangedListener(this);
    element->AddOnBooleanChangedListener(this);
    element->AddOnVisibleChangedListener(this);
    element->AddOnFlagChangedListener(this);
    element->AddOnInteractableChangedListener(this);
    element->AddOnLevelChangedListener(this);
    element->AddOnMarkChangedListener(this);
    element->isSelectable(true);
    // The starting visibility comes from the scene object, so a template laid out inactive gives
    // an element that starts invisible.
    element->isVisible(Owner().ActiveSelf());
    return element;
}

Zelk::Storekeeper::CellId CellDrawerWidget::CellId() const {
    const DuderoEntity* element = _element.Get();
    return element != nullptr && element->hasCellId() ? element->cellId().Id : Zelk::Storekeeper::CellId::None();
}

void CellDrawerWidget::SetRaycastTarget(bool value) {
    if (Platform::Ui::Image* cell = Cell.Get()) cell->RaycastTarget(value);
}

// A sprite switches the icon on, the type placeholder off and pointer rays on; without one all
// three are reversed, so an empty cell lets rays through.
void CellDrawerWidget::OnIconChanged(DuderoEntity& element) {
    const Platform::Ui::SpriteRef sprite = SpriteOf(element);
    const bool has = sprite != nullptr;
    if (Platform::Ui::Image* icon = Icon.Get()) {
        icon->SetSprite(sprite);
        icon->Enabled(has);
        // The tint is evaluated here and not in a callback of its own, so a change of the blocked
        // state shows with the next icon change.
        icon->SetColor(LockedGradient.Evaluate(element.isBlocked() ? 1.0f : 0.0f));
    }
    SetObject(TypeIcon, !has);
    SetRaycastTarget(has);
}

void CellDrawerWidget::OnIndexChanged(DuderoEntity& element) { Parts::SetText(QuantityText, element.index().Value); }

void CellDrawerWidget::OnFloatChanged(DuderoEntity& element) {
    const float value = element.float_().Value;
    Parts::SetBar(Bar, BarFill, Gradient, value);
    // Below one percent counts as broken: 0.005 shows both broken marks, 0.01 does not. The lower
    // bound keeps out negative values, which stand for no durability: the -1 written by Clear
    // shows no mark.
    const bool broken = value >= 0.0f && value < 0.01f;
    SetObject(BrokenBackground, broken);
    SetObject(BrokenIcon, broken);
}

// Selection recolours the border and the plain background. The background takes its colour even
// while OnFlagChanged keeps it hidden, so it is right when it shows again.
void CellDrawerWidget::OnSelectedChanged(DuderoEntity& element) {
    const bool selected = element.isSelected();
    Parts::SetBorder(BorderColor, selected ? ETextType::Orange : ETextType::Gray727272);
    Parts::SetColor(Background, selected ? Orange : Black);
}

void CellDrawerWidget::OnBooleanChanged(DuderoEntity& element) { Parts::Show(QuantityText, element.boolean().Value); }

// Hiding also hides the icon; becoming visible turns on the object alone and leaves the icon as it
// was.
void CellDrawerWidget::OnVisibleChanged(DuderoEntity& element) {
    const bool visible = element.isVisible();
    Owner().SetActive(visible);
    if (!visible) Parts::Show(Icon, false);
}

// The flag concerns the cell, not the item in it: it swaps two backgrounds so that one replaces
// the other. An item's worn-out state is drawn separately in OnFloatChanged with BrokenBackground
// and BrokenIcon.
void CellDrawerWidget::OnFlagChanged(DuderoEntity& element) {
    const bool broken = element.flag().Value;
    Parts::Show(BrokenCellBackground, broken);
    Parts::Show(Background, !broken);
}

// An empty cell normally lets rays through, so being interactable is what makes it catch the
// pointer. A cell with a sprite stays a target whichever way the interactable state changes.
void CellDrawerWidget::OnInteractableChanged(DuderoEntity& element) {
    SetRaycastTarget(SpriteOf(element) != nullptr || element.isInteractable());
}

void CellDrawerWidget::OnLevelChanged(DuderoEntity& element) {
    if (Ui::Blueprints::RecipeLevelStarBehaviour* stars = Stars.Get()) stars->SetActiveCount(element.level().Value);
}

void CellDrawerWidget::OnMarkChanged(DuderoEntity& element) { SetObject(CanUpgradeIcon, element.mark().Value); }

// Each listener interface is a separate base with its own address inside the widget; dynamic_cast
// to const void* yields the address of the whole object, one identity for all of them. If the
// element is already gone there is nothing to remove.
void CellDrawerWidget::OnDestroy() {
    // Its element may outlive it; the listener systems must never call it afterwards.
    if (DuderoEntity* element = _element.Get())
        Ecs::Duderos::RemoveListenersOf(*element, dynamic_cast<const void*>(this));
    // From here on CellId answers None.
    _element.Reset();
    DragAndDropWidget::OnDestroy();
}

DuderoEntity* OfferCellDrawerWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AHintWidget::BuildHierarchy(context, parent);
    element->AddOnIconChangedListener(this);
    element->AddOnIndexChangedListener(this);
    element->AddOnColorChangedListener(this);
    element->AddOnLevelChangedListener(this);
    element->AddOnBooleanChangedListener(this);
    element->AddOnFlagChangedListener(this);
    element->AddOnVisibleChangedListener(this);
    element->isVisible(Owner().ActiveSelf());
    return element;
}

void OfferCellDrawerWidget::OnIconChanged(DuderoEntity& element) {
    const Platform::Ui::SpriteRef sprite = SpriteOf(element);
    if (Platform::Ui::Image* icon = Icon.Get()) {
        icon->SetSprite(sprite);
        icon->Enabled(sprite != nullptr);
    }
}

// Every label gets the number, but a single item shows none: 1 or 0 is written and hidden, 3 is
// written and shown.
void OfferCellDrawerWidget::OnIndexChanged(DuderoEntity& element) {
    const std::int32_t quantity = element.index().Value;
    for (const auto& text : QuantityList) {
        Parts::SetText(text, quantity);
        Parts::Show(text, quantity > 1);
    }
}

// The object ends up active whatever it was before, so a colour change also reveals the gradient.
void OfferCellDrawerWidget::OnColorChanged(DuderoEntity& element) {
    Platform::Ui::Image* image = GradientImage.Get();
    if (image == nullptr) return;
    image->SetColor(element.color().Value);
    // Off and on again, so the new colour is drawn.
    image->Owner().SetActive(false);
    image->Owner().SetActive(true);
}

void OfferCellDrawerWidget::OnLevelChanged(DuderoEntity& element) {
    if (Ui::Blueprints::RecipeLevelStarBehaviour* stars = Stars.Get()) stars->SetActiveCount(element.level().Value);
}

// The two containers exclude each other: true shows the item, false the count.
void OfferCellDrawerWidget::OnBooleanChanged(DuderoEntity& element) {
    SetObject(ItemContainer, element.boolean().Value);
    SetObject(CountContainer, !element.boolean().Value);
}

void OfferCellDrawerWidget::OnFlagChanged(DuderoEntity& element) { SetObject(QuestionContainer, element.flag().Value); }

void OfferCellDrawerWidget::OnVisibleChanged(DuderoEntity& element) {
    const bool visible = element.isVisible();
    Owner().SetActive(visible);
    if (!visible) Parts::Show(Icon, false);
}

// Absent components are written as defaults, not skipped, because the element may still hold the
// values of the previous item. A stack of 5 at level 2 gives index 5, boolean true and level 2; an
// item without a quantity gives index 0.
void DuderoCellsDrawerExtensions::Refresh(DuderoEntity& element, const ItemsEntity& item) {
    element.ReplaceIconId(item.hasIconId() ? item.iconId().Value : std::string());
    element.ReplaceIndex(item.hasQuantity() ? item.quantity().Value : 0);
    element.ReplaceBoolean(item.isStackable());
    element.ReplaceFloat(Ecs::Storekeeper::ItemsContextExtension::GetFullDurabilityPercent(item));
    element.ReplaceLevel(item.hasLevel() ? item.level().Value : 0);
}

void DuderoCellsDrawerExtensions::Clear(DuderoEntity& element, const Zelk::Storekeeper::ICell* cell) {
    element.ReplaceIconId(element.isBlocked() ? std::string(LockIconId) : std::string());
    element.ReplaceIndex(0);
    element.ReplaceBoolean(false);
    element.ReplaceTimestamp(0.0);
    // Must be negative: 0 would pass the broken test in OnFloatChanged and mark an empty cell as
    // holding a broken item.
    element.ReplaceFloat(-1.0f);
    element.ReplaceFlag(cell != nullptr && cell->IsBroken());
    element.ReplaceLevel(0);
}

} // namespace Ui::InventoryUi
