#pragma once

// One suggestion of the combat power window: a button with its icon, its text and its button's
// label. The pool keeps the widgets between showings; the factory makes new ones from the
// template.

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/engine/SceneObject.h"
#include "ui/elements/ABehaviourFactory.h"
#include "ui/elements/pools/WidgetPools.h"
#include "ui/elements/widgets/ButtonWidgets.h"

#include <string_view>

namespace Platform::Ui {
class Image;
class Label;
} // namespace Platform::Ui

namespace Ui::CombatPowerPanel {

class CombatPowerWidget final : public Dudero::ButtonWidget,
                                public Ecs::Duderos::IOnIconChangedListener,
                                public Ecs::Duderos::IOnLocalizationValueChangedListener,
                                public Ecs::Duderos::IOnLabelChangedListener {
public:
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

    void OnIconChanged(DuderoEntity& element) override;
    // The suggestion's text.
    void OnLocalizationValueChanged(DuderoEntity& element) override;
    // The button's label.
    void OnLabelChanged(DuderoEntity& element) override;

    // Scene assets set the parts.
    struct Parts {
        Platform::Ui::Image* Icon = nullptr;
        Platform::Ui::Label* Description = nullptr;
        Platform::Ui::Label* ButtonLabel = nullptr;
    };
    void SetParts(const Parts& parts);

private:
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    Platform::Engine::Ref<Platform::Ui::Label> _description;
    Platform::Engine::Ref<Platform::Ui::Label> _buttonLabel;
};

// The window's suggestion widgets: a returned one loses its click subscribers and its name and
// waits, hidden and inactive, under the main canvas until a redraw takes it again.
class CombatPowerWidgetPool final : public Ecs::Duderos::Pools::ACanvasParkedPool<CombatPowerWidget> {
public:
    // Makes a suggestion widget from the scene's template.
    class CombatPowerWidgetFactory final : public Dudero::ABehaviourFactory<CombatPowerWidget> {
    public:
        using ABehaviourFactory::ABehaviourFactory;
    };

    CombatPowerWidgetPool(CombatPowerWidgetFactory& factory, DuderoContext& dudero,
                          const Imra::SimpleUi::ICanvasProvider& canvases)
        : ACanvasParkedPool(factory, dudero, canvases) {}

    void Return(DuderoEntity& element) override;
};

using CombatPowerWidgetFactory = CombatPowerWidgetPool::CombatPowerWidgetFactory;

inline constexpr std::string_view CombatPowerWidgetAddress = "Ui/Widgets/CombatPower";

// The widget's template: the button with every part it writes.
void BuildCombatPowerWidget(Platform::Engine::SceneObject& object);

} // namespace Ui::CombatPowerPanel
