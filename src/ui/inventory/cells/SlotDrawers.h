#pragma once

// The fixed slots' cell drawers: the character panel's equipment slots and the clothing slots,
// each over a view of its own.

#include "platform/tween/TweenHandle.h"
#include "ui/elements/ElementHandle.h"
#include "ui/inventory/cells/CellDrawers.h"

#include <string>

namespace Platform::Tween {
class TweenManager;
}
namespace Ui::UpgradeItems {
class IUpgradeItemHelper;
}

namespace Ui::InventoryUi {

// The storage cell view with a caption.
class LabeledCellDrawerView : public CellDrawerView {
public:
    Platform::Engine::Ref<Platform::Ui::Label> Label;

    void SetLabel(const std::string& text);
};

// An equipment slot: an empty slot shows its hint picture on an orange ground; a filled one the
// item with the plain border on black.
class IconLabeledCellDrawerView final : public LabeledCellDrawerView {
public:
    Platform::Engine::Ref<Platform::Ui::Image> HintImage;

    void Refresh(const Platform::Ui::SpriteRef& sprite, bool isSelected, bool isStackable, std::int32_t quantity,
                 std::int32_t level) override;
    void Clear() override;

    Platform::Ui::Image* Hint() const { return HintImage.Get(); }
};

// An equipment slot's drawer: it keeps one element for its life and only adds or removes the
// element's cell id.
class EquipmentCellDrawer final : public ACellDrawer {
public:
    EquipmentCellDrawer(IconLabeledCellDrawerView& view, ItemsContext& items,
                        Ui::UpgradeItems::IUpgradeItemHelper& helper);

    // The element "Temporary" under the parent; its owner names it right after.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Refresh() override;

    // None before it is built or once destroyed.
    DuderoEntity* Element() const { return _duderoEntity.Get(); }

private:
    IconLabeledCellDrawerView* TypedView() const;

    ItemsContext& _items;
    Ui::UpgradeItems::IUpgradeItemHelper& _helper;
    Dudero::ElementHandle _duderoEntity;
};

// A clothing slot: the slot's silhouette while empty, the item tinted yellow while selected.
class ClothCellDrawerView final : public ACellDrawerView {
public:
    static constexpr float FadeSeconds = 0.5f;

    Platform::Engine::Ref<Platform::Ui::Label> QuantityText;
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
    Platform::Engine::Ref<Platform::Ui::Image> Preview;
    Platform::Engine::Ref<Platform::Ui::Slider> Bar;
    Platform::Engine::Ref<Platform::Ui::Image> BarFill;
    Platform::Tween::Gradient Gradient;
    Platform::Engine::Ref<Ui::Blueprints::RecipeLevelStarBehaviour> Stars;
    Platform::Color Yellow{1.0f, 0.85f, 0.2f, 1.0f};
    // Fades the silhouette in; without one it shows at once.
    Platform::Tween::TweenManager* Tweens = nullptr;

    void Refresh(const Platform::Ui::SpriteRef& sprite, bool isSelected, bool isStackable, std::int32_t quantity,
                 std::int32_t level);
    void SetDurability(float fraction);
    void SetPreviewIcon(const Platform::Ui::SpriteRef& sprite);
    void Redraw() override;
    void Clear() override;

    bool IsSelected() const { return _isSelected; }
    bool IsStackable() const { return _isStackable; }

protected:
    void OnDestroy() override;

private:
    bool _isSelected = false;
    bool _isStackable = false;
    Platform::Tween::TweenHandle _fade;
};

// A clothing slot's drawer: the silhouette of the slot its cell index names.
class ClothCellDrawer final : public ACellDrawer {
public:
    ClothCellDrawer(ClothCellDrawerView& view, ItemsContext& items, const ::Ui::IIconDatabase& icons);

    void Build(Zelk::Storekeeper::CellPtr cell) override;
    void Refresh() override;

    // "PreviewCloth." and the slot's name; empty for an index no slot has.
    static std::string PreviewIconId(std::int32_t index);

private:
    ClothCellDrawerView* TypedView() const;

    ItemsContext& _items;
    const ::Ui::IIconDatabase& _icons;
};

class ClothCellDrawerFactory final : public Platform::Di::Factory<ClothCellDrawer, Platform::Engine::SceneObject*> {
public:
    using FactoryBase::FactoryBase;
    std::unique_ptr<ClothCellDrawer> Create(Platform::Engine::SceneObject* parent);
};

class ClothCellDrawerPool final : public ACellDrawerPool<ClothCellDrawer, ClothCellDrawerFactory> {
public:
    ClothCellDrawerPool(ClothCellDrawerFactory& factory, Platform::Engine::SceneHost& host,
                        Zelk::Extensions::SceneObjectExtensions& scenes)
        : ACellDrawerPool(factory, host, scenes) {}
};

} // namespace Ui::InventoryUi
