/*
 * Declares a tab that is itself the listener of its element. Six kinds of element change each have
 * a handler, and the selection handler passes its value on to SetSelected, which can also be
 * called directly. The scene parts and gradients are public fields to be filled from outside,
 * while the tween manager comes in through the constructor and is held by reference.
 */
#pragma once

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector2.h"
#include "platform/tween/Gradient.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/elements/widgets/ButtonWidgets.h"

namespace Platform::Tween {
class TweenManager;
}

namespace Ui::Hud {

// What FilterButtonBehaviour keeps.
struct FilterButtonBehaviourNeeds {
    // Held by reference, so the manager has to outlive the tab.
    Platform::Tween::TweenManager& _tweens;
};

// A filter tab: bigger and in its selected colours when selected, with a caption or an icon, a
// new mark and a quest count.
class FilterButtonBehaviour : public Dudero::ButtonWidget,
                              public Ecs::Duderos::IOnIconChangedListener,
                              public Ecs::Duderos::IOnSelectedChangedListener,
                              public Ecs::Duderos::IOnLocalizationValueChangedListener,
                              public Ecs::Duderos::IOnBooleanChangedListener,
                              public Ecs::Duderos::IOnFlagChangedListener,
                              public Ecs::Duderos::IOnStringChangedListener,
                              private Platform::Di::Keeps<FilterButtonBehaviourNeeds> {
public:
    // Width, then height, of the background. The selected tab is 17 wider and 5 taller than an
    // unselected one.
    static constexpr Platform::Vector2 ActiveSize{471.0f, 108.0f};
    static constexpr Platform::Vector2 InactiveSize{454.0f, 103.0f};
    static constexpr float ActiveIconSize = 96.0f;
    static constexpr float InactiveIconSize = 86.0f;
    // Covers the colours only; sizes do not pass through a tween.
    static constexpr float ColourDuration = 0.25f;

    using Keeps::Keeps;

    Platform::Engine::Ref<Platform::Ui::Image> Background;
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
    Platform::Tween::Gradient BackgroundGradient;
    // Colours the icon, the caption and the quest count alike, so these three change together.
    // Position 0 is the selected colour and 1 the unselected one, as in BackgroundGradient.
    Platform::Tween::Gradient IconGradient;
    Platform::Engine::Ref<Platform::Ui::Label> Label;
    // Switched on and off by the element's boolean value.
    Platform::Engine::Ref<Platform::Engine::SceneObject> NewMark;
    // Takes its text from the element's string value, apart from the caption, which follows the
    // localization value.
    Platform::Engine::Ref<Platform::Ui::Label> QuestCount;

    // After the button's own, the element gets Index 0 and the listeners; the tab starts unselected.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void SetSelected(bool selected);

    void OnIconChanged(DuderoEntity& element) override;
    void OnSelectedChanged(DuderoEntity& element) override;
    void OnLocalizationValueChanged(DuderoEntity& element) override;
    void OnBooleanChanged(DuderoEntity& element) override;
    void OnFlagChanged(DuderoEntity& element) override;
    void OnStringChanged(DuderoEntity& element) override;

private:
    // Defined in the .cpp and so usable only there. It serves both Image and Label, as it reads
    // and writes the colour through GetColor and SetColor.
    template <typename TGraphic>
    void TweenColour(const Platform::Engine::Ref<TGraphic>& graphic, const Platform::Color& colour);
};

} // namespace Ui::Hud
