/*
 * Binds storage cells and loot-box slots to the views that draw them. A drawer gets its cell
 * through Build, and Refresh then pushes the cell's state into the view: CellDrawer reads the item
 * entity from the Items context, while CellSlotDrawer uses the content handed to its own Build.
 * The views store the selection, stack and lock flags, and Redraw turns them into colours and
 * visibility. Detach undoes the binding before a drawer goes back to its pool. A drawer holds its
 * view by a Ref that can become null, so view access is checked first.
 */
#include "ui/inventory/cells/CellDrawers.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "platform/di/Container.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/RecipeLevelStarBehaviour.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/inventory/keys/CellViewParts.h"

namespace Ui::InventoryUi {

using Ecs::Duderos::DuderoContextExtensions;
using Ecs::Duderos::EUiType;
using Ui::Styles::ETextType;
using Zelk::Storekeeper::CellId;
namespace Parts = Ui::Inventory::CellViewParts;

// ---- ACellDrawer

ACellDrawer::ACellDrawer(ACellDrawerView& view) : _view(view.Owner().GetBehaviourRefTo(view)) {}

CellId ACellDrawer::Id() const { return _cell ? _cell->Id() : CellId::None(); }

Platform::Rect ACellDrawer::ContentRect() const {
    const ACellDrawerView* view = View();
    return view != nullptr ? view->ContentRect() : Platform::Rect{};
}

bool ACellDrawer::IsFor(CellId id) const { return Id() == id; }

void ACellDrawer::Attach(Platform::Engine::SceneObject* parent) {
    if (ACellDrawerView* view = View()) view->Attach(parent);
}

// The cell is forgotten even when the view is already destroyed, so a detached drawer answers
// CellId::None either way.
void ACellDrawer::Detach() {
    _cell.reset();
    if (ACellDrawerView* view = View()) {
        view->Clear();
        view->Detach();
    }
}

void ACellDrawer::Build(Zelk::Storekeeper::CellPtr cell) {
    _cell = std::move(cell);
    if (ACellDrawerView* view = View()) view->Build(Id());
}

// Index 7 gives "Cell07" and 12 gives "Cell12". The name is also the lookup key in BuildHierarchy,
// so changing the format changes which element a drawer finds.
std::string ACellDrawer::ShortName(const Zelk::Storekeeper::ICell* cell) {
    std::string name = "Cell";
    if (cell == nullptr) return name;
    const std::int32_t index = cell->Index();
    if (index >= 0 && index < 10) name += '0';
    name += std::to_string(index);
    return name;
}

// Looks for the element before creating one, since drawers are pooled and another drawer may have
// shown this index earlier. Without a parent there is no name to build, and nothing is made.
DuderoEntity* ACellDrawer::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (parent == nullptr) return nullptr;
    const std::string name = ShortName(Cell());
    const Ecs::Duderos::UiElementRef self{*this, _alive};
    DuderoEntity* element = DuderoContextExtensions::Find(context, DuderoContextExtensions::ChildName(*parent, name));
    if (element == nullptr)
        element = DuderoContextExtensions::Create(context, *parent, name, EUiType::Cell, self,
                                                  static_cast<Platform::Ui::RectTransform*>(nullptr));
    ACellDrawerView* view = View();
    if (view != nullptr) {
        // Create was given no rect, so a new element gets it here, and a reused one swaps the
        // previous view's rect for this one's.
        Ecs::Duderos::RectTransformRef rect = view->Owner().GetBehaviourRef<Platform::Ui::RectTransform>();
        if (rect) element->ReplaceRectTransform(rect);
    }
    // A found element still refers to the drawer that held it before; this points it at the
    // current one.
    element->ReplaceUiElement(self);
    if (view != nullptr) view->SetUiElement(element);
    return element;
}

// ---- ACellItemView

void ACellItemView::Redraw() {
    // An inactive cell is drawn plain even if its selection flag is still set.
    const bool selected = _isActive && _isSelected;
    Parts::Show(QuantityText, _isActive && _isStackable);
    Parts::SetBorder(BorderColor, selected ? ETextType::Orange : ETextType::Gray727272);
    Parts::SetColor(Background, selected ? Orange : Black);
}

// The flag is stored apart from what is shown, because ClearItem decides on the lock again from
// _isBlocked. A blocked cell holding an item stores true but shows no lock.
void ACellItemView::SetBlocked(bool blocked, bool empty) {
    _isBlocked = blocked;
    Parts::ShowObject(Block, blocked && empty);
}

void ACellItemView::Show(const Platform::Ui::SpriteRef& sprite, bool showIcon, bool isSelected, bool isStackable,
                         std::int32_t quantity) {
    if (Platform::Ui::Image* icon = Icon.Get()) {
        icon->SetSprite(sprite);
        icon->Enabled(showIcon);
    }
    // A quantity that is not shown keeps its last text.
    if (isStackable) Parts::SetText(QuantityText, quantity);
    // Only the flags change here; the border, background and quantity visibility follow when the
    // caller runs Redraw.
    _isSelected = isSelected;
    _isActive = true;
    _isStackable = isStackable;
    MirrorSelection(isSelected);
}

void ACellItemView::ClearItem() {
    if (Platform::Ui::Image* icon = Icon.Get()) {
        icon->SetSprite(nullptr);
        icon->Enabled(false);
    }
    // A negative fraction hides the bar.
    Parts::SetBar(Bar, BarFill, Gradient, -1.0f);
    _isSelected = false;
    _isStackable = false;
    MirrorSelection(false);
    Parts::ShowObject(Block, _isBlocked);
}

void ACellItemView::MirrorSelection(bool selected) {
    // The view may be drawn before BuildHierarchy has given it an element.
    if (DuderoEntity* element = UiElement()) element->isSelected(selected);
}

// ---- CellDrawerView

void CellDrawerView::Refresh(const Platform::Ui::SpriteRef& sprite, bool isSelected, bool isStackable,
                             std::int32_t quantity, std::int32_t level) {
    if (Ui::Blueprints::RecipeLevelStarBehaviour* stars = Stars.Get()) stars->SetActiveCount(level);
    Show(sprite, true, isSelected, isStackable, quantity);
    Redraw();
}

void CellDrawerView::SetDurability(float fraction) {
    Parts::SetBar(Bar, BarFill, Gradient, fraction);
    // A fraction of 0.005 shows the broken background, while 0.5 does not. The -1 that stands for
    // no durability hides the bar and is not taken for broken.
    Parts::ShowObject(BrokenBackground, Parts::LooksBroken(fraction));
}

void CellDrawerView::SetCanUpgrade(bool canUpgrade) {
    _canUpgrade = canUpgrade;
    Parts::ShowObject(CanUpgradeIcon, canUpgrade);
}

void CellDrawerView::Clear() {
    ClearItem();
    _canUpgrade = false;
    Parts::ShowObject(CanUpgradeIcon, false);
    Parts::ShowObject(BrokenBackground, false);
    if (Ui::Blueprints::RecipeLevelStarBehaviour* stars = Stars.Get()) stars->SetActiveCount(0);
    ACellDrawerView::Clear();
}

// The element is keyed by the object's own name, not by the cell index. The interface reference
// and rect are used only when a new element is created; one found by name is just linked to this
// view.
DuderoEntity* CellDrawerView::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (parent == nullptr) return nullptr;
    const Ecs::Duderos::UiElementRef self{Owner().GetBehaviourRef<Dudero::IUiElement>()};
    auto* rect = Owner().GetBehaviour<Platform::Ui::RectTransform>();
    DuderoEntity* element =
        DuderoContextExtensions::Find(context, DuderoContextExtensions::ChildName(*parent, Owner().Name()));
    if (element == nullptr)
        element = DuderoContextExtensions::Create(context, *parent, Owner().Name(), EUiType::Cell, self, rect);
    SetUiElement(element);
    return element;
}

// ---- CellSlotDrawerView

void CellSlotDrawerView::Refresh(const Platform::Ui::SpriteRef& sprite, bool isSelected, bool isStackable,
                                 std::int32_t quantity) {
    // SetLabel has to come before this call for the icon to stay hidden, since _isLabel is read
    // here.
    Show(sprite, !_isLabel, isSelected, isStackable, quantity);
    Redraw();
}

void CellSlotDrawerView::SetDurability(float fraction) { Parts::SetBar(Bar, BarFill, Gradient, fraction); }

// A count of 5 shows "+5" in place of the icon and the bar.
void CellSlotDrawerView::SetLabel(std::int32_t count) {
    if (Platform::Ui::Label* label = QuantityOther.Get()) {
        label->Text("+" + std::to_string(count));
        label->Enabled(true);
    }
    Parts::Show(Icon, false);
    Parts::SetBar(Bar, BarFill, Gradient, -1.0f);
    _isLabel = true;
}

void CellSlotDrawerView::Clear() {
    Parts::Show(QuantityOther, false);
    ClearItem();
    // A pooled view may next show a real content, and with the flag left set its icon would stay
    // hidden.
    _isLabel = false;
    ACellDrawerView::Clear();
}

// ---- CellDrawer

CellDrawer::CellDrawer(CellDrawerView& view, ItemsContext& items) : ACellDrawer(view), _items(items) {}

// The cast holds because the constructor takes only a CellDrawerView; a null view stays null.
CellDrawerView* CellDrawer::TypedView() const { return static_cast<CellDrawerView*>(View()); }

void CellDrawer::Refresh() {
    CellDrawerView* view = TypedView();
    if (view == nullptr) return;
    // The lock comes before the item lookup, because the Clear below shows it from the flag stored
    // here.
    if (_cell) view->SetBlocked(_cell->IsBlocked(), _cell->IsEmpty());
    // An empty cell is not looked up. A filled cell whose item entity is not found is drawn as
    // empty too.
    const ItemsEntity* item = _cell && !_cell->IsEmpty() ? GetEntityWithCellId(_items, _cell->Id()) : nullptr;
    if (item == nullptr) {
        view->Clear();
        return;
    }
    // The item's own quantity wins over the cell's count, which is used only when the item has
    // none. An item without a level shows 0 stars.
    view->Refresh(item->hasIconSprite() ? item->iconSprite().Value.lock() : nullptr, _cell->IsSelected(),
                  item->isStackable(), item->hasQuantity() ? item->quantity().Value : _cell->Quantity(),
                  item->hasLevel() ? item->level().Value : 0);
    // Refresh leaves the bar and the broken background alone, so without this call a reused view
    // would keep the previous item's.
    view->SetDurability(Ecs::Storekeeper::ItemsContextExtension::GetFullDurabilityPercent(*item));
}

// ---- CellSlotDrawer

CellSlotDrawer::CellSlotDrawer(CellSlotDrawerView& view, const ::Ui::IIconDatabase& icons)
    : ACellDrawer(view), _icons(icons) {}

CellSlotDrawerView* CellSlotDrawer::TypedView() const { return static_cast<CellSlotDrawerView*>(View()); }

// Only stores the content; Refresh draws it. The one-argument Build replaces the cell alone and
// keeps the earlier item, quantity and stack flag.
void CellSlotDrawer::Build(Zelk::Storekeeper::CellPtr cell, const Trade::TradeItemId& item, std::int32_t quantity,
                           bool isStackable) {
    ACellDrawer::Build(std::move(cell));
    _itemId = item;
    _quantity = quantity;
    _isStackable = isStackable;
}

void CellSlotDrawer::Refresh() {
    CellSlotDrawerView* view = TypedView();
    if (view == nullptr) return;
    if (_cell) view->SetBlocked(_cell->IsBlocked(), _cell->IsEmpty());
    // The icon comes from the database by item id, as a possible content has no item entity.
    // Without a cell the slot is drawn unselected.
    view->Refresh(_icons.Find(_itemId), _cell && _cell->IsSelected(), _isStackable, _quantity);
    // No stored item means no durability, so the bar is hidden.
    view->SetDurability(-1.0f);
}

void CellSlotDrawer::SetLabel(std::int32_t count) {
    if (CellSlotDrawerView* view = TypedView()) view->SetLabel(count);
}

// ---- Factories

std::unique_ptr<CellDrawer> CellDrawerFactory::Create(Platform::Engine::SceneObject* parent) {
    Platform::Di::Container& container = ProductContainer();
    CellDrawerView& view = container.Resolve<CellDrawerView>();
    view.Owner().SetParent(parent);
    // The drawer owns neither argument: it keeps a Ref to the view, which belongs to the scene,
    // and a plain reference to the context, which must outlive it.
    return std::make_unique<CellDrawer>(view, container.Resolve<ItemsContext>());
}

// Works as CellDrawerFactory does, but the drawer gets the icon database in place of the Items
// context.
std::unique_ptr<CellSlotDrawer> CellSlotDrawerFactory::Create(Platform::Engine::SceneObject* parent) {
    Platform::Di::Container& container = ProductContainer();
    CellSlotDrawerView& view = container.Resolve<CellSlotDrawerView>();
    view.Owner().SetParent(parent);
    return std::make_unique<CellSlotDrawer>(view, container.Resolve<::Ui::IIconDatabase>());
}

} // namespace Ui::InventoryUi
