#pragma once

// The item cell of every spinner and slot-machine window: its view on the cell's own object, and
// the pooled cell over it that draws a trade item's icon and count. Cells are never interface
// elements of their own; a window's reel or row moves and recycles them.

#include "core/pools/APrefabPool.h"
#include "economy/store/keys/TradeItemId.h"
#include "platform/di/Factory.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector2.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/elements/keys/IUiElement.h"

#include <cstdint>
#include <string_view>

namespace Platform::Tween {
class TweenManager;
}
namespace Ui {
class IIconDatabase;
}
namespace Ui::Styles {
class StyleConfig;
class UiColoredBehaviour;
} // namespace Ui::Styles

namespace Ui::Offers {

// What SlotMachineItemBehaviour keeps.
struct SlotMachineItemBehaviourNeeds {
    Platform::Tween::TweenManager& _tweens;
};

class SlotMachineItemBehaviour final : public Platform::Engine::ABehaviour,
                                       public Dudero::IUiElement,
                                       private Platform::Di::Keeps<SlotMachineItemBehaviourNeeds> {
public:
    // One turn of the glow takes this long.
    static constexpr float GlowTurnSeconds = 20.0f;

    using Keeps::Keeps;

    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    // The quantity text.
    Platform::Engine::Ref<Platform::Ui::Label> _duration;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _durabilityParent;
    Platform::Engine::Ref<Platform::Ui::Image> _durability;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _glow;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _checkMark;
    Platform::Engine::Ref<Styles::UiColoredBehaviour> _uiColored;

    void SetIcon(const Platform::Ui::SpriteRef& sprite);
    void SetQuantity(std::int32_t count);
    // The bar filled to current / maximum, left to right.
    void SetDurability(float maximum, float current);
    void SetActiveDurability(bool active);
    // The check mark and the glow shown, the glow turning about itself without end.
    void ShowGlow();
    void SetBoardColor(bool active);
    void Clear();
    // Cells are no interface elements: always refused.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

    bool IsGlowTurning() const { return _glowTurn.IsActive(); }

private:
    void StopGlow();

    Platform::Tween::TweenHandle _glowTurn;
};

class SlotMachineItem final : public Platform::Engine::ABehaviour, public Zelk::IPoolablePrefab {
public:
    class Factory;
    class Pool;

    SlotMachineItem(SlotMachineItemBehaviour& view, const IIconDatabase& iconDatabase,
                    Platform::Engine::SceneObject* parent);

    SlotMachineItemBehaviour& View() const { return _view; }

    // Under the transform, keeping its local placement, and shown.
    void SetParent(Platform::Engine::SceneObject* parent) override;
    void Build(const Trade::TradeItemId& id, std::int32_t quantity);
    void Build(const Trade::TradeItemId& id, float maximumDurability, float currentDurability);
    void ShowGlow() { _view.ShowGlow(); }
    void SetBoardColor(bool active) { _view.SetBoardColor(active); }
    void SetFirstPosition();
    void SetAsLastSibling();
    void SetPosition(float x, float y);
    Platform::Vector2 Position() const;
    void SetSize(float size);
    void ForceAnchorCenter();
    void Clear() override { _view.Clear(); }

private:
    SlotMachineItemBehaviour& _view;
    const IIconDatabase& _iconDatabase;
};

// A new cell from a new copy of the cell's view template, parented under the given transform.
class SlotMachineItem::Factory final : public Platform::Di::Factory<SlotMachineItem, Platform::Engine::SceneObject*>,
                                       public Zelk::IPrefabFactory<SlotMachineItem> {
public:
    using FactoryBase::FactoryBase;

    SlotMachineItem& Create(Platform::Engine::SceneObject* parent) override;
};

class SlotMachineItem::Pool final : public Zelk::APrefabPool<SlotMachineItem> {
public:
    explicit Pool(SlotMachineItem::Factory& factory) : APrefabPool(factory) {}
};

inline constexpr std::string_view SlotMachineItemAddress = "Ui/Widgets/SlotMachineItem";

// The cell's layout: icon, quantity, durability bar, glow, check mark and the coloured text. The
// board colour needs the style table; without it the cell refuses to colour.
SlotMachineItemBehaviour& BuildSlotMachineItemView(Platform::Engine::SceneObject& object,
                                                   Platform::Tween::TweenManager& tweens,
                                                   const Styles::StyleConfig* style);

} // namespace Ui::Offers
