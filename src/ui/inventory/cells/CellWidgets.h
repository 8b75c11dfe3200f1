#pragma once

// The inventory windows' cells drawn as Dudero elements: one pooled widget per cell whose element
// carries the cell's values, redrawn through the element's change listeners, and the two steps
// that refresh or clear a cell element when its container changes.

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Gradient.h"
#include "ui/elements/ABehaviourFactory.h"
#include "ui/elements/AUiElementBehaviour.h"
#include "ui/elements/ElementHandle.h"
#include "ui/elements/keys/EHintType.h"
#include "ui/elements/widgets/HintWidgets.h"
#include "ui/elements/widgets/TouchWidgets.h"
#include "ui/inventory/keys/ACellDrawerView.h"

#include <string_view>
#include <vector>

class ItemsEntity;
namespace Platform::Ui {
class Image;
class Label;
class Slider;
} // namespace Platform::Ui
namespace Ui::Blueprints {
class RecipeLevelStarBehaviour;
}
namespace Ui::Styles {
class UiColoredBehaviour;
}
namespace Zelk::Storekeeper {
class ICell;
}

namespace Ui::InventoryUi {

inline constexpr std::string_view CellDrawerWidgetAddress = "Ui/Widgets/CellDrawerWidget";
// What a blocked cell shows without an item.
inline constexpr std::string_view LockIconId = "ActionIcon.Lock";

// An inventory cell: its element's icon, quantity, durability, selection, stacking, visibility,
// broken mark, drop readiness, level and upgrade mark drive the graphics. Every part may be absent.
class CellDrawerWidget final : public Dudero::DragAndDropWidget,
                               public Ui::Inventory::ICellDropReceiver,
                               public Ecs::Duderos::IOnIconChangedListener,
                               public Ecs::Duderos::IOnIndexChangedListener,
                               public Ecs::Duderos::IOnFloatChangedListener,
                               public Ecs::Duderos::IOnSelectedChangedListener,
                               public Ecs::Duderos::IOnBooleanChangedListener,
                               public Ecs::Duderos::IOnVisibleChangedListener,
                               public Ecs::Duderos::IOnFlagChangedListener,
                               public Ecs::Duderos::IOnInteractableChangedListener,
                               public Ecs::Duderos::IOnLevelChangedListener,
                               public Ecs::Duderos::IOnMarkChangedListener {
public:
    Platform::Tween::Gradient Gradient;
    // The icon's tint: at 0 free, at 1 blocked.
    Platform::Tween::Gradient LockedGradient;
    Platform::Engine::Ref<Platform::Ui::Label> QuantityText;
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
    Platform::Engine::Ref<Platform::Ui::Slider> Bar;
    Platform::Engine::Ref<Platform::Ui::Image> BarFill;
    Platform::Engine::Ref<Platform::Ui::Image> Background;
    Platform::Engine::Ref<Platform::Ui::Image> BrokenCellBackground;
    Platform::Engine::Ref<Ui::Styles::UiColoredBehaviour> BorderColor;
    Platform::Color Orange{1.0f, 0.55f, 0.0f, 1.0f};
    Platform::Color Black{0.0f, 0.0f, 0.0f, 1.0f};
    Platform::Engine::Ref<Platform::Engine::SceneObject> BrokenIcon;
    Platform::Engine::Ref<Platform::Engine::SceneObject> BrokenBackground;
    // The graphic that catches pointer rays.
    Platform::Engine::Ref<Platform::Ui::Image> Cell;
    Platform::Engine::Ref<Platform::Engine::SceneObject> TypeIcon;
    Platform::Engine::Ref<Ui::Blueprints::RecipeLevelStarBehaviour> Stars;
    Platform::Engine::Ref<Platform::Engine::SceneObject> CanUpgradeIcon;

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::InventoryCell; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // The element's cell; CellId::None without an element or a cell id on it.
    Zelk::Storekeeper::CellId CellId() const override;
    void SetRaycastTarget(bool value);

    void OnIconChanged(DuderoEntity& element) override;
    void OnIndexChanged(DuderoEntity& element) override;
    void OnFloatChanged(DuderoEntity& element) override;
    void OnSelectedChanged(DuderoEntity& element) override;
    void OnBooleanChanged(DuderoEntity& element) override;
    void OnVisibleChanged(DuderoEntity& element) override;
    void OnFlagChanged(DuderoEntity& element) override;
    void OnInteractableChanged(DuderoEntity& element) override;
    void OnLevelChanged(DuderoEntity& element) override;
    void OnMarkChanged(DuderoEntity& element) override;

protected:
    void OnDestroy() override;

private:
    Dudero::ElementHandle _element;
};

using Dudero::AHintWidget;

// An item of an offer: its icon, quantity (shown above 1), colour, level, and which of its item,
// count and question marks show.
class OfferCellDrawerWidget final : public AHintWidget,
                                    public Ecs::Duderos::IOnIconChangedListener,
                                    public Ecs::Duderos::IOnIndexChangedListener,
                                    public Ecs::Duderos::IOnColorChangedListener,
                                    public Ecs::Duderos::IOnLevelChangedListener,
                                    public Ecs::Duderos::IOnBooleanChangedListener,
                                    public Ecs::Duderos::IOnFlagChangedListener,
                                    public Ecs::Duderos::IOnVisibleChangedListener {
public:
    // The graphic whose colour the element sets.
    Platform::Engine::Ref<Platform::Ui::Image> GradientImage;
    std::vector<Platform::Engine::Ref<Platform::Ui::Label>> QuantityList;
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
    Platform::Engine::Ref<Ui::Blueprints::RecipeLevelStarBehaviour> Stars;
    Platform::Engine::Ref<Platform::Engine::SceneObject> ItemContainer;
    Platform::Engine::Ref<Platform::Engine::SceneObject> CountContainer;
    Platform::Engine::Ref<Platform::Engine::SceneObject> QuestionContainer;

    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIconChanged(DuderoEntity& element) override;
    void OnIndexChanged(DuderoEntity& element) override;
    void OnColorChanged(DuderoEntity& element) override;
    void OnLevelChanged(DuderoEntity& element) override;
    void OnBooleanChanged(DuderoEntity& element) override;
    void OnFlagChanged(DuderoEntity& element) override;
    void OnVisibleChanged(DuderoEntity& element) override;
};

// Redraws a cell element after its container changed.
struct DuderoCellsDrawerExtensions final {
    DuderoCellsDrawerExtensions() = delete;

    // The item's icon, quantity, stacking, durability and level; the selection and the broken mark
    // stay; the click time is kept (a second tap after a change still counts as a double tap).
    static void Refresh(DuderoEntity& element, const ItemsEntity& item);
    // Nothing in the cell: the lock for a blocked element, the broken mark from the cell (none
    // without one), the click time back to 0.
    static void Clear(DuderoEntity& element, const Zelk::Storekeeper::ICell* cell);
};

} // namespace Ui::InventoryUi

namespace Ui::Organizers {

// Makes one inventory cell widget from its template under the parent (not the storage's cell store).
class CellsFactory final : public Dudero::ABehaviourFactory<Ui::InventoryUi::CellDrawerWidget> {
public:
    using ABehaviourFactory::ABehaviourFactory;
};

} // namespace Ui::Organizers
