#pragma once

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/core/InsertionOrderedMap.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/FrameStep.h"
#include "ui/elements/AWidget.h"
#include "ui/elements/ElementHandle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {
class FrameLoop;
}
namespace Platform::Ui {
class Image;
class Label;
} // namespace Platform::Ui
namespace Ui::Styles {
class StyleConfig;
}

// The widgets that show rewards and item counts. The two containers (RewardsWidget,
// ItemsArrayWidget) take a whole collection in GenericObject and spread it over the elements of
// their child widgets, which their own listeners then show.
namespace Dudero {

enum class ERewardType : std::int32_t { Item = 0, TradeItem = 1, Experience = 2 };

// One reward row: what is given, how much, and its multiplier (0 or 1 when there is none).
struct RewardItem {
    ERewardType Type = ERewardType::Item;
    std::string Id;
    std::int32_t Quantity = 0;
    float Multiplier = 0.0f;
};

// What an ItemsArrayWidget shows: item id to count, in insertion order.
using ItemCounts = Platform::InsertionOrderedMap<std::string, std::int32_t>;

// Level from a multiplier: rounded up, saturating at the int range; NaN and infinities are 0.
std::int32_t MultiplierLevel(float multiplier);

// One reward: its icon tinted by Color, "+" and the amount from Index 1 on, and the multiplier
// (Level) in an optional container shown above 1.
class RewardElementWidget final : public AWidget,
                                  public Ecs::Duderos::IOnIconChangedListener,
                                  public Ecs::Duderos::IOnIndexChangedListener,
                                  public Ecs::Duderos::IOnColorChangedListener,
                                  public Ecs::Duderos::IOnLevelChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::RewardElement; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIconChanged(DuderoEntity& element) override;
    void OnIndexChanged(DuderoEntity& element) override;
    void OnColorChanged(DuderoEntity& element) override;
    void OnLevelChanged(DuderoEntity& element) override;

    // Scene assets set the parts; the container is optional.
    void SetParts(Platform::Ui::Image& icon, Platform::Ui::Label& label);
    void SetMultiplier(Platform::Engine::SceneObject& container, Platform::Ui::Label& label);

private:
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    Platform::Engine::Ref<Platform::Ui::Label> _label;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _multiplierContainer;
    Platform::Engine::Ref<Platform::Ui::Label> _multiplierLabel;
};

// A list of RewardItem over its reward elements, in order; rewards beyond them are not shown.
// Starts with an empty list, so it hides at the listeners' first run.
class RewardsWidget final : public AWidget, public Ecs::Duderos::IOnGenericObjectChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Rewards; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // Anything but a list of RewardItem is refused before any element changes. A text type the
    // style lacks fails, and the rewards after it are left as they were.
    void OnGenericObjectChanged(DuderoEntity& element) override;

    void AddReward(RewardElementWidget& reward);
    void SetStyle(const Ui::Styles::StyleConfig& style) { _style = &style; }

protected:
    void OnDestroy() override;

private:
    std::vector<Platform::Engine::Ref<RewardElementWidget>> _rewards;
    const Ui::Styles::StyleConfig* _style = nullptr;
    // The reward elements in build order, each read as null once it went.
    std::vector<std::unique_ptr<ElementHandle>> _elements;
};

// An ItemCounts map over its item slots, in the map's order: a slot per entry while slots last
// (IconId := the item, Level := the count), the spare slots hidden.
class ItemsArrayWidget final : public AWidget, public Ecs::Duderos::IOnGenericObjectChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Widget; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // Anything but an ItemCounts map is refused before any slot changes.
    void OnGenericObjectChanged(DuderoEntity& element) override;

    // The item popup widgets, in slot order.
    void AddWidget(APopupWidget& widget);

private:
    std::vector<Platform::Engine::Ref<APopupWidget>> _widgets;
    std::vector<std::unique_ptr<ElementHandle>> _slots;
};

// What RewardItemWidget keeps.
struct RewardItemWidgetNeeds {
    Platform::Engine::FrameLoop& _loop;
};

// An item of a reward choice: its picture, a count above 1 while Boolean is false, a check mark
// while Boolean is true, an outline while Selected, and a selection ring that turns a fixed step
// each frame it is active.
class RewardItemWidget final : public AWidget,
                               public Ecs::Duderos::IOnLevelChangedListener,
                               public Ecs::Duderos::IOnIconChangedListener,
                               public Ecs::Duderos::IOnBooleanChangedListener,
                               public Ecs::Duderos::IOnSelectedChangedListener,
                               private Platform::Di::Keeps<RewardItemWidgetNeeds> {
public:
    using Keeps::Keeps;

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Icon; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnLevelChanged(DuderoEntity& element) override;
    void OnIconChanged(DuderoEntity& element) override;
    void OnBooleanChanged(DuderoEntity& element) override;
    void OnSelectedChanged(DuderoEntity& element) override;

    // Scene assets set the parts and the ring's degrees per frame.
    void SetParts(Platform::Ui::Image& item, Platform::Ui::Label& count, Platform::Ui::Image& checkMark,
                  Platform::Ui::Image& outline);
    void SetSelection(Platform::Engine::SceneObject& selection, float rotateSpeed);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowCount(const DuderoEntity& element);
    void Turn();

    Platform::Engine::Ref<Platform::Ui::Image> _item;
    Platform::Engine::Ref<Platform::Ui::Label> _count;
    Platform::Engine::Ref<Platform::Ui::Image> _checkMark;
    Platform::Engine::Ref<Platform::Ui::Image> _outline;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _selection;
    float _rotateSpeed = 0.0f;
    Platform::Ui::FrameStep _step;
};

} // namespace Dudero
