#pragma once

// Cell drawers: a plain object bound to one storage cell that redraws its view, pooled per kind and
// re-bound to another cell whenever a panel shows another container. A drawer also stands for its
// cell in the Dudero context, as the element "Cell{index:00}" under the panel's element.

#include "core/scene/SceneObjectExtensions.h"
#include "economy/store/keys/TradeItemId.h"
#include "ecs/Items/ItemsContext.h"
#include "items/storekeeper/ICell.h"
#include "platform/di/Factory.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Gradient.h"
#include "platform/ui/Image.h"
#include "ui/elements/keys/IUiElement.h"
#include "ui/inventory/keys/ACellDrawerView.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Ui {
class Label;
class Slider;
} // namespace Platform::Ui
namespace Ui {
class IIconDatabase;
}
namespace Ui::Blueprints {
class RecipeLevelStarBehaviour;
}
namespace Ui::Styles {
class UiColoredBehaviour;
}

namespace Ui::InventoryUi {

using Ui::Inventory::ACellDrawerView;
using Ui::Inventory::IHinted;

// One drawer as its panel and pool see it; its element is built through BuildHierarchy.
class ICellDrawer : public Dudero::IUiElement {
public:
    // The bound cell's id; CellId::None while the drawer is free.
    virtual Zelk::Storekeeper::CellId Id() const = 0;
    virtual bool IsFor(Zelk::Storekeeper::CellId id) const = 0;
    virtual void Attach(Platform::Engine::SceneObject* parent) = 0;
    // Forgets the cell, clears the view and takes it out of its parent.
    virtual void Detach() = 0;
    virtual void Build(Zelk::Storekeeper::CellPtr cell) = 0;
    virtual void Refresh() = 0;
};

class ICellDrawerPool {
public:
    virtual ~ICellDrawerPool() = default;
    virtual ICellDrawer& Get() = 0;
    virtual void Return(ICellDrawer& drawer) = 0;
};

// What every drawer does with its view and its cell. The view belongs to its scene: once its object
// is destroyed the drawer draws nothing.
class ACellDrawer : public ICellDrawer, public IHinted {
public:
    ~ACellDrawer() override = default;
    ACellDrawer(const ACellDrawer&) = delete;
    ACellDrawer& operator=(const ACellDrawer&) = delete;

    Zelk::Storekeeper::CellId Id() const override;
    Platform::Rect ContentRect() const override;
    bool IsFor(Zelk::Storekeeper::CellId id) const override;
    void Attach(Platform::Engine::SceneObject* parent) override;
    void Detach() override;
    void Build(Zelk::Storekeeper::CellPtr cell) override;
    void Refresh() override = 0;
    // The element "{parent}.Cell{index:00}", made once per panel element and taken over by whichever
    // drawer shows that index next.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

    // "Cell" and the index with at least two digits; "Cell" alone without a cell.
    static std::string ShortName(const Zelk::Storekeeper::ICell* cell);

    // None once the view's object is destroyed.
    ACellDrawerView* View() const { return _view.Get(); }
    const Zelk::Storekeeper::ICell* Cell() const { return _cell.get(); }

protected:
    explicit ACellDrawer(ACellDrawerView& view);

    Platform::Engine::Ref<ACellDrawerView> _view;
    Zelk::Storekeeper::CellPtr _cell;
    // Lets the drawer's element tell that the drawer is gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

// The graphics and the look both item cell views share: icon, quantity, durability bar, lock,
// border and background. Every part may be absent from a template.
class ACellItemView : public ACellDrawerView {
public:
    Platform::Tween::Gradient Gradient;
    Platform::Engine::Ref<Platform::Ui::Label> QuantityText;
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
    Platform::Engine::Ref<Platform::Ui::Slider> Bar;
    Platform::Engine::Ref<Platform::Ui::Image> BarFill;
    Platform::Engine::Ref<Platform::Ui::Image> Border;
    Platform::Engine::Ref<Platform::Ui::Image> Background;
    Platform::Engine::Ref<Platform::Engine::SceneObject> Block;
    Platform::Engine::Ref<Ui::Styles::UiColoredBehaviour> BorderColor;
    Platform::Color Orange{1.0f, 0.55f, 0.0f, 1.0f};
    Platform::Color Black{0.0f, 0.0f, 0.0f, 1.0f};

    // Active: the quantity for a stackable item, the border and background by selection. Inactive:
    // no quantity, the plain border and background.
    void Redraw() override;
    void SetBlocked(bool blocked, bool empty);

    bool IsSelected() const { return _isSelected; }
    bool IsStackable() const { return _isStackable; }
    bool IsBlocked() const { return _isBlocked; }

protected:
    // The icon, the quantity for a stackable item and the stored flags; the element follows the
    // selection.
    void Show(const Platform::Ui::SpriteRef& sprite, bool showIcon, bool isSelected, bool isStackable,
              std::int32_t quantity);
    // The common part of Clear, before the abstract one.
    void ClearItem();
    void MirrorSelection(bool selected);

    bool _isSelected = false;
    bool _isStackable = false;
    bool _isBlocked = false;
};

// The view of a storage cell: the item cell view with the broken background, the level stars and
// the upgrade mark.
class CellDrawerView : public ACellItemView {
public:
    Platform::Engine::Ref<Platform::Engine::SceneObject> BrokenBackground;
    Platform::Engine::Ref<Ui::Blueprints::RecipeLevelStarBehaviour> Stars;
    Platform::Engine::Ref<Platform::Engine::SceneObject> CanUpgradeIcon;

    virtual void Refresh(const Platform::Ui::SpriteRef& sprite, bool isSelected, bool isStackable,
                         std::int32_t quantity, std::int32_t level);
    // Below 0 shows no bar; within 0.01 of 0 shows the broken background.
    void SetDurability(float fraction);
    void SetCanUpgrade(bool canUpgrade);
    void Clear() override;
    // The element "{parent}.{object name}", of kind Cell, with this view as its interface component.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

    bool CanUpgrade() const { return _canUpgrade; }

private:
    bool _canUpgrade = false;
};

// The view of a loot-box slot: a possible content, or the label cell "+{n}" for the rest.
class CellSlotDrawerView final : public ACellItemView {
public:
    Platform::Engine::Ref<Platform::Ui::Label> QuantityOther;

    // A label keeps its icon hidden until it is cleared.
    void Refresh(const Platform::Ui::SpriteRef& sprite, bool isSelected, bool isStackable, std::int32_t quantity);
    void SetDurability(float fraction);
    void SetLabel(std::int32_t count);
    void Clear() override;

    bool IsLabel() const { return _isLabel; }

private:
    bool _isLabel = false;
};

// A storage cell's drawer: the item the Items context holds for the cell.
class CellDrawer final : public ACellDrawer {
public:
    CellDrawer(CellDrawerView& view, ItemsContext& items);

    void Refresh() override;

private:
    CellDrawerView* TypedView() const;

    ItemsContext& _items;
};

// A loot-box slot's drawer: a possible content of a loot box, not a stored item.
class CellSlotDrawer final : public ACellDrawer {
public:
    CellSlotDrawer(CellSlotDrawerView& view, const ::Ui::IIconDatabase& icons);

    using ACellDrawer::Build;
    void Build(Zelk::Storekeeper::CellPtr cell, const Trade::TradeItemId& item, std::int32_t quantity,
               bool isStackable);
    void Refresh() override;
    void SetLabel(std::int32_t count);

    const Trade::TradeItemId& ItemId() const { return _itemId; }
    std::int32_t Quantity() const { return _quantity; }
    bool IsStackable() const { return _isStackable; }

private:
    CellSlotDrawerView* TypedView() const;

    Trade::TradeItemId _itemId;
    std::int32_t _quantity = 0;
    bool _isStackable = false;
    const ::Ui::IIconDatabase& _icons;
};

// Each call makes a new drawer with a new copy of the cell view template, under the parent.
class CellDrawerFactory final : public Platform::Di::Factory<CellDrawer, Platform::Engine::SceneObject*> {
public:
    using FactoryBase::FactoryBase;
    std::unique_ptr<CellDrawer> Create(Platform::Engine::SceneObject* parent);
};

class CellSlotDrawerFactory final : public Platform::Di::Factory<CellSlotDrawer, Platform::Engine::SceneObject*> {
public:
    using FactoryBase::FactoryBase;
    std::unique_ptr<CellSlotDrawer> Create(Platform::Engine::SceneObject* parent);
};

// The free drawers of one kind under a hidden holder "CellDrawerPool" in the main scene. The pool
// keeps every drawer it made for the scene's life; a panel only borrows them. The last one returned
// is the first handed out again.
template <typename T, typename TFactory>
class ACellDrawerPool : public ICellDrawerPool {
public:
    static constexpr std::size_t Room = 50;

    ACellDrawerPool(TFactory& factory, Platform::Engine::SceneHost& host,
                    Zelk::Extensions::SceneObjectExtensions& scenes)
        : _factory(factory) {
        Platform::Engine::SceneObject& holder = host.CreateObject("CellDrawerPool");
        // A scene without its main scene loaded keeps the holder in the active one.
        (void)scenes.MoveToMainScene(holder);
        holder.SetActive(false);
        _parent = holder.GetRef();
        _made.reserve(Room);
        _drawers.reserve(Room);
    }
    ~ACellDrawerPool() override = default;
    ACellDrawerPool(const ACellDrawerPool&) = delete;
    ACellDrawerPool& operator=(const ACellDrawerPool&) = delete;

    ICellDrawer& Get() override { return GetDrawer(); }
    T& GetDrawer() {
        if (!_drawers.empty()) {
            T* drawer = _drawers.back();
            _drawers.pop_back();
            return *drawer;
        }
        _made.push_back(_factory.Create(_parent.Get()));
        return *_made.back();
    }
    // A drawer of another pool is refused; one returned twice is kept once.
    void Return(ICellDrawer& drawer) override {
        const auto made = std::find_if(_made.begin(), _made.end(), [&drawer](const std::unique_ptr<T>& own) {
            return static_cast<ICellDrawer*>(own.get()) == &drawer;
        });
        if (made == _made.end()) return;
        T* own = made->get();
        if (std::find(_drawers.begin(), _drawers.end(), own) == _drawers.end()) _drawers.push_back(own);
        own->Detach();
        own->Attach(_parent.Get());
    }

    // None once the scene that held it is gone.
    Platform::Engine::SceneObject* Holder() const { return _parent.Get(); }
    std::size_t FreeCount() const { return _drawers.size(); }
    std::size_t MadeCount() const { return _made.size(); }

private:
    TFactory& _factory;
    std::vector<std::unique_ptr<T>> _made;
    std::vector<T*> _drawers;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _parent;
};

class CellDrawerPool final : public ACellDrawerPool<CellDrawer, CellDrawerFactory> {
public:
    CellDrawerPool(CellDrawerFactory& factory, Platform::Engine::SceneHost& host,
                   Zelk::Extensions::SceneObjectExtensions& scenes)
        : ACellDrawerPool(factory, host, scenes) {}
};

class CellSlotDrawerPool final : public ACellDrawerPool<CellSlotDrawer, CellSlotDrawerFactory> {
public:
    CellSlotDrawerPool(CellSlotDrawerFactory& factory, Platform::Engine::SceneHost& host,
                       Zelk::Extensions::SceneObjectExtensions& scenes)
        : ACellDrawerPool(factory, host, scenes) {}
};

} // namespace Ui::InventoryUi
