#pragma once

// Building mode's information panel "Root.BuildingWindow.Information": the piece's name and
// description, its durability, the maximum-level mark, the ingredients in rows of three with the
// player's counts, the price, the lock reason and the recipes button; and its label widgets.

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/core/Event.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Gradient.h"
#include "platform/ui/PointerEvents.h"
#include "ui/elements/AWidget.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/stations/DuderoIngredient.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Ui {
class Button;
class CanvasGroup;
class Image;
class Label;
} // namespace Platform::Ui
namespace Zelk::Debugging {
class DebugSettings;
}

namespace Ecs::Building::Ui {

class BuildingDescriptionModel;
class BuildingDescriptionPresenter;

inline constexpr std::string_view BuildingDescriptionPanelAddress = "Ui/BuildingDescriptionPanel";

// The durability line: its caption is the element's localized text; the current value shows only
// when there is one (IntRange min 0 or more), the next one always.
class BuildingDurabilityLabelBehaviour final : public Dudero::AWidget,
                                               public Ecs::Duderos::IOnLocalizationValueChangedListener,
                                               public Ecs::Duderos::IOnIntRangeChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Label; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnLocalizationValueChanged(DuderoEntity& element) override;
    void OnIntRangeChanged(DuderoEntity& element) override;

    // Set in the asset.
    Platform::Engine::Ref<Platform::Ui::Label> Label;
    Platform::Engine::Ref<Platform::Engine::SceneObject> MinimumContainer;
    Platform::Engine::Ref<Platform::Ui::Label> Minimum;
    Platform::Engine::Ref<Platform::Ui::Label> Maximum;
};

// The price: built hidden; Index is the number, Boolean shows the or-mark between the ingredients
// and the price. The mark shows only while the label does and Boolean holds, whichever is told last.
class BuildingPriceLabelBehaviour final : public Dudero::AWidget,
                                          public Ecs::Duderos::IOnBooleanChangedListener,
                                          public Ecs::Duderos::IOnIndexChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Label; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnVisibleChanged(DuderoEntity& element) override;
    void OnBooleanChanged(DuderoEntity& element) override;
    void OnIndexChanged(DuderoEntity& element) override;

    // Set in the asset.
    Platform::Engine::Ref<Platform::Engine::SceneObject> _or;
    Platform::Engine::Ref<Platform::Ui::Label> _price;

private:
    void ShowOr(const DuderoEntity& element);
};

// The ingredient rows: GenericObject (a list of RangeIngredient) shows the caption when not empty
// and row i / 3 for ingredient i; Elements puts cell i under row i / 3. A list longer than the rows
// hold shows what fits.
class BuildingIngredientListBehaviour final : public Dudero::AWidget,
                                              public Ecs::Duderos::IOnGenericObjectChangedListener,
                                              public Ecs::Duderos::IOnElementsChangedListener {
public:
    static constexpr std::size_t RowLength = 3;

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Layout; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnGenericObjectChanged(DuderoEntity& element) override;
    void OnElementsChangedChanged(DuderoEntity& element) override;

    // Set in the asset.
    Platform::Engine::Ref<Platform::Engine::SceneObject> Caption;
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> IngredientRows;

private:
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> _ingredients;
};

class BuildingDescriptionPanelView final : public Tarvesk::Windows::PanelView {
public:
    static constexpr float AnimationSeconds = 0.4f;
    static constexpr float StartScale = 0.8f;

    BuildingDescriptionPanelView(Platform::Tween::TweenManager& tweens, Platform::Tasks::MainThreadScheduler& scheduler)
        : PanelView(tweens, scheduler), _animationTweens(tweens) {}

    // Shows the view, fading the group in from 0 and scaling it up from 0.8, ease-out circular.
    void ShowAnimation();

    Platform::Engine::Ref<Platform::Ui::CanvasGroup> Group;
    Platform::Engine::Ref<Platform::Ui::Button> CheatsButton;

private:
    Platform::Tween::TweenManager& _animationTweens;
};

// What BuildingDescriptionPanel keeps.
struct BuildingDescriptionPanelNeeds {
    BuildingDescriptionPresenter& _presenter;
    const ::Zelk::Debugging::DebugSettings& _debug;
    DuderoContext& _dudero;
    BuildingDescriptionModel& _model;
};

class BuildingDescriptionPanel final : public Tarvesk::Windows::APanelBuilder,
                                       public Platform::Di::IDisposable,
                                       private Platform::Di::Keeps<BuildingDescriptionPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    static constexpr const char* ElementName = "Information";

    using Keeps::Keeps;
    ~BuildingDescriptionPanel() override;

    std::string PanelName() const override { return ElementName; }
    void Dispose() override;

    // The price line of the presenter's Price and the description's of the lock, as BindViews wires them.
    void OnPrice();
    void OnDescription();

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void Activate() override;
    void OnShow() override;

private:
    DuderoEntity* Element(std::string_view suffix) const;
    void ShowView(bool shown);
    // Listens to the property until Dispose.
    template <typename TValue, typename F>
    void Subscribe(Dudero::MutableProperty<TValue>& property, F write);

    std::string _panel;
    std::vector<std::pair<Platform::Event<>*, Platform::Event<>::Token>> _events;
    std::vector<std::function<void()>> _unsubscribes;
    Platform::CompositeDisposable _disposable;
};

void BuildBuildingDescriptionPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                   Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ecs::Building::Ui
