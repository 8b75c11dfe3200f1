/*
 * Draws the fixed equipment and clothing slots, each through a drawer that reads game state and a
 * view that paints it. A drawer's Refresh looks up the item entity of its cell, then hands sprite,
 * count and level to the view, or clears the view when there is no item. The equipment drawer also
 * creates a UI element and keeps that element's cell id in step with the slot. The clothing view
 * stores its state in flags that Redraw turns into tint, quantity text and a silhouette fade, so
 * the flags must be set before Redraw runs.
 */
#include "ui/inventory/cells/SlotDrawers.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "items/entities/equip/UpgradeItemHelper.h"
#include "items/storekeeper/Clothes/ECloth.h"
#include "platform/di/Container.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/widgets/RecipeLevelStarBehaviour.h"
#include "ui/icons/IIconDatabase.h"
#include "ui/inventory/keys/CellViewParts.h"

namespace Ui::InventoryUi {

namespace Parts = Ui::Inventory::CellViewParts;
using Ecs::Duderos::DuderoContextExtensions;
using Ui::Styles::ETextType;

namespace {

const Platform::Color White{1.0f, 1.0f, 1.0f, 1.0f};

} // namespace

// ---- Equipment

void LabeledCellDrawerView::SetLabel(const std::string& text) {
    if (Platform::Ui::Label* label = Label.Get()) label->Text(text);
}

void IconLabeledCellDrawerView::Refresh(const Platform::Ui::SpriteRef& sprite, bool isSelected, bool isStackable,
                                        std::int32_t quantity, std::int32_t level) {
    // The base paints first, so the slot's own border and ground below are the last ones set.
    CellDrawerView::Refresh(sprite, isSelected, isStackable, quantity, level);
    // Quantity 0 gives a gray border, the hint and an orange ground; quantity 5 gives an orange
    // border, no hint and a black ground.
    Parts::SetBorder(BorderColor, quantity < 1 ? ETextType::Gray727272 : ETextType::Orange);
    Parts::Show(HintImage, quantity == 0);
    Parts::SetColor(Background, quantity != 0 ? Black : Orange);
}

void IconLabeledCellDrawerView::Clear() {
    CellDrawerView::Clear();
    // The same look as Refresh gives quantity 0, written out again here; a change to one belongs
    // in the other too.
    Parts::Show(HintImage, true);
    Parts::SetColor(Background, Orange);
    Parts::SetBorder(BorderColor, ETextType::Gray727272);
}

EquipmentCellDrawer::EquipmentCellDrawer(IconLabeledCellDrawerView& view, ItemsContext& items,
                                         Ui::UpgradeItems::IUpgradeItemHelper& helper)
    : ACellDrawer(view), _items(items), _helper(helper) {}

IconLabeledCellDrawerView* EquipmentCellDrawer::TypedView() const {
    // The cast holds because the constructor accepts no other view type; callers still check the
    // result for null.
    return static_cast<IconLabeledCellDrawerView*>(View());
}

DuderoEntity* EquipmentCellDrawer::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (parent == nullptr) return nullptr;
    // The element refers back to this drawer together with _alive, the drawer's life marker,
    // rather than by a bare pointer.
    const Ecs::Duderos::UiElementRef self{*this, _alive};
    DuderoEntity* element = DuderoContextExtensions::Create(context, *parent, "Temporary", Ecs::Duderos::EUiType::Cell,
                                                            self, static_cast<Platform::Ui::RectTransform*>(nullptr));
    IconLabeledCellDrawerView* view = TypedView();
    if (view != nullptr) {
        Ecs::Duderos::RectTransformRef rect = view->Owner().GetBehaviourRef<Platform::Ui::RectTransform>();
        if (rect) element->ReplaceRectTransform(rect);
        view->SetUiElement(element);
    }
    // Element() answers through this handle, and Refresh depends on it to reach the element later.
    _duderoEntity.Follow(*element);
    return element;
}

void EquipmentCellDrawer::Refresh() {
    IconLabeledCellDrawerView* view = TypedView();
    if (view == nullptr) return;
    // Done before the item look-up, so an empty cell shows its blocked state too.
    if (_cell) view->SetBlocked(_cell->IsBlocked(), _cell->IsEmpty());
    // Equipment is found by the id of the cell, whereas ClothCellDrawer searches by the item
    // instance the cell holds.
    const ItemsEntity* item = _cell && !_cell->IsEmpty() ? GetEntityWithCellId(_items, _cell->Id()) : nullptr;
    DuderoEntity* element = Element();
    if (item == nullptr) {
        view->Clear();
        // The element outlives the item: only its cell id goes, and only if it has one, so
        // repeated refreshes of an empty slot change nothing here.
        if (element != nullptr && element->hasCellId()) element->RemoveCellId();
        return;
    }
    // An item is found only through a cell, so _cell needs no further null check. The sprite is
    // held weakly, and one already released arrives as null. The entity's own quantity wins over
    // the cell's count.
    view->Refresh(item->hasIconSprite() ? item->iconSprite().Value.lock() : nullptr, _cell->IsSelected(),
                  item->isStackable(), item->hasQuantity() ? item->quantity().Value : _cell->Quantity(),
                  item->hasLevel() ? item->level().Value : 0);
    view->SetDurability(Ecs::Storekeeper::ItemsContextExtension::GetFullDurabilityPercent(*item));
    view->SetCanUpgrade(_helper.CanUpgrade(*item));
    if (element != nullptr) element->ReplaceCellId(_cell->Id());
}

// ---- Clothes

void ClothCellDrawerView::Refresh(const Platform::Ui::SpriteRef& sprite, bool isSelected, bool isStackable,
                                  std::int32_t quantity, std::int32_t level) {
    if (Platform::Ui::Image* icon = Icon.Get()) {
        icon->SetSprite(sprite);
        icon->Enabled(true);
    }
    // The old text may stay when the item does not stack, because Redraw hides the label then.
    if (isStackable) Parts::SetText(QuantityText, quantity);
    _isSelected = isSelected;
    _isStackable = isStackable;
    // Redraw chooses between the empty and the filled look by this flag, so it is set before that
    // call.
    _isActive = true;
    if (Ui::Blueprints::RecipeLevelStarBehaviour* stars = Stars.Get()) stars->SetActiveCount(level);
    Redraw();
}

void ClothCellDrawerView::SetDurability(float fraction) { Parts::SetBar(Bar, BarFill, Gradient, fraction); }

void ClothCellDrawerView::SetPreviewIcon(const Platform::Ui::SpriteRef& sprite) {
    if (Platform::Ui::Image* preview = Preview.Get()) preview->SetSprite(sprite);
}

void ClothCellDrawerView::Redraw() {
    Platform::Ui::Image* preview = Preview.Get();
    // A fade still running would go on writing the silhouette's alpha over whatever is painted
    // below.
    if (_fade) _fade.Kill();
    if (!_isActive) {
        if (preview != nullptr) {
            preview->Owner().SetActive(true);
            if (Tweens != nullptr) {
                // The tween's callbacks hold this reference instead of the raw pointer, so if the
                // image goes away mid-fade they read white and write nothing.
                Platform::Engine::Ref<Platform::Ui::Image> target = Preview;
                _fade = Tweens->ToAlpha(
                    [target] {
                        const Platform::Ui::Image* image = target.Get();
                        return image != nullptr ? image->GetColor() : White;
                    },
                    [target](const Platform::Color& color) {
                        if (Platform::Ui::Image* image = target.Get()) image->SetColor(color);
                    },
                    1.0f, FadeSeconds);
            } else {
                // Only the alpha changes here; the silhouette keeps its tint.
                Platform::Color opaque = preview->GetColor();
                opaque.a = 1.0f;
                preview->SetColor(opaque);
            }
        }
        Parts::Show(QuantityText, false);
        // Drops the yellow tint a selected item may have left on the icon.
        Parts::SetColor(Icon, White);
        return;
    }
    if (preview != nullptr) {
        preview->Owner().SetActive(false);
        // Alpha 0 is the starting point of the next fade: when the slot empties, the silhouette
        // rises from 0 to 1 over FadeSeconds.
        preview->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    }
    Parts::Show(QuantityText, _isStackable);
    Parts::SetColor(Icon, _isSelected ? Yellow : White);
}

void ClothCellDrawerView::Clear() {
    if (Platform::Ui::Image* icon = Icon.Get()) {
        icon->SetSprite(nullptr);
        icon->Enabled(false);
    }
    // A negative fraction stands for an item without durability, as in ClothCellDrawer::Refresh.
    SetDurability(-1.0f);
    _isSelected = false;
    _isStackable = false;
    if (Platform::Ui::Image* preview = Preview.Get()) preview->Owner().SetActive(true);
    ACellDrawerView::Clear();
}

void ClothCellDrawerView::OnDestroy() {
    // Stops the tween before the base tears the view down.
    if (_fade) _fade.Kill();
    ACellDrawerView::OnDestroy();
}

ClothCellDrawer::ClothCellDrawer(ClothCellDrawerView& view, ItemsContext& items, const ::Ui::IIconDatabase& icons)
    : ACellDrawer(view), _items(items), _icons(icons) {}

ClothCellDrawerView* ClothCellDrawer::TypedView() const { return static_cast<ClothCellDrawerView*>(View()); }

std::string ClothCellDrawer::PreviewIconId(std::int32_t index) {
    // PetMask is the last index accepted. An index of -1 or PetMask + 1 gives the empty string,
    // which Build turns into no silhouette.
    if (index < 0 || index > static_cast<std::int32_t>(Ecs::Shared::ECloth::PetMask)) return {};
    return "PreviewCloth." + Ecs::Shared::ToString(static_cast<Ecs::Shared::ECloth>(index));
}

void ClothCellDrawer::Build(Zelk::Storekeeper::CellPtr cell) {
    // The argument is moved from here, so the code below reads the stored _cell instead.
    ACellDrawer::Build(std::move(cell));
    ClothCellDrawerView* view = TypedView();
    if (view == nullptr || !_cell) return;
    const std::string id = PreviewIconId(_cell->Index());
    // The silhouette depends on the slot's index alone, so it is set once per build and not on
    // each Refresh.
    view->SetPreviewIcon(id.empty() ? nullptr : _icons.Find(id));
}

void ClothCellDrawer::Refresh() {
    ClothCellDrawerView* view = TypedView();
    if (view == nullptr) return;
    const ItemsEntity* item = _cell && !_cell->IsEmpty() ? GetEntityWithItemInstanceId(_items, _cell->Item()) : nullptr;
    if (item == nullptr) {
        view->Clear();
        return;
    }
    view->Refresh(item->hasIconSprite() ? item->iconSprite().Value.lock() : nullptr, _cell->IsSelected(),
                  item->isStackable(), item->hasQuantity() ? item->quantity().Value : _cell->Quantity(),
                  item->hasLevel() ? item->level().Value : 0);
    float durability = -1.0f;
    // The check on Max prevents a division by zero. A value of 30 with a maximum of 120 gives
    // 0.25; without durability the fraction stays -1.
    if (item->hasDurability() && item->durability().Max > 0.0f)
        durability = item->durability().Value / item->durability().Max;
    view->SetDurability(durability);
}

std::unique_ptr<ClothCellDrawer> ClothCellDrawerFactory::Create(Platform::Engine::SceneObject* parent) {
    Platform::Di::Container& container = ProductContainer();
    ClothCellDrawerView& view = container.Resolve<ClothCellDrawerView>();
    // A scene without tweens shows the silhouettes at once.
    for (Platform::Di::Container* at = &container; at != nullptr && view.Tweens == nullptr; at = at->Parent()) {
        // The search climbs from this container through its parents and stops at the first that
        // yields a tween manager, so the nearest one wins. Asking for all of them lets a missing
        // binding come back as an empty list.
        std::vector<Platform::Tween::TweenManager*> bound = at->ResolveAll<Platform::Tween::TweenManager>();
        if (!bound.empty()) view.Tweens = bound.front();
    }
    view.Owner().SetParent(parent);
    // The drawer keeps references to the items context and the icon database, so both must outlive
    // it.
    return std::make_unique<ClothCellDrawer>(view, container.Resolve<ItemsContext>(),
                                             container.Resolve<::Ui::IIconDatabase>());
}

} // namespace Ui::InventoryUi
