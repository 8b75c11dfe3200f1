#pragma once

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/Gradient.h"
#include "platform/tween/TweenHandle.h"
#include "ui/elements/AWidget.h"
#include "ui/elements/ElementHandle.h"

#include <cstdint>
#include <vector>

namespace Platform::Tween {
class TweenManager;
}
namespace Platform::Ui {
class AGraphic;
class Button;
class Image;
} // namespace Platform::Ui

// Toggles: a free two-state button coloured by Boolean, and a radio-style group whose members
// report the chosen position through the group element's Index, Level and Changed.
namespace Dudero {

// Not a ButtonWidget: no Interactable and no Boolean of its own (presenters add Boolean). A tap sets
// Clicked; Boolean colours every graphic with the gradient at 1 (true) or 0 (false).
class ToggleButtonWidget final : public AWidget, public Ecs::Duderos::IOnBooleanChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Button; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnBooleanChanged(DuderoEntity& element) override;

    void SetButton(Platform::Ui::Button& button);
    void AddImage(Platform::Ui::AGraphic& graphic);
    void SetColors(Platform::Tween::Gradient colors) { _colors = std::move(colors); }

private:
    Platform::Engine::Ref<Platform::Ui::Button> _button;
    std::vector<Platform::Engine::Ref<Platform::Ui::AGraphic>> _images;
    Platform::Tween::Gradient _colors;
};

// A member of a static toggle group: a part of the group's widget with no element of its own. A tap
// replaces the group's Index with the member's position, also when it is the chosen one already.
class StaticToggleButtonWidget : public AWidgetPart {
public:
    DuderoEntity* BuildEntity(DuderoEntity& element) override;
    // Stores the position and shows the member unselected without animation.
    void SetIndex(std::int32_t index);
    virtual void SetSelected(bool isSelected, bool animate);
    // The engine button's click of a member; nothing without a group element.
    void OnClick();

    void SetButton(Platform::Ui::Button& button);
    std::int32_t Index() const { return _index; }

protected:
    // A member that goes forgets its group.
    void OnDestroy() override { _parent.Reset(); }

private:
    Platform::Engine::Ref<Platform::Ui::Button> _button;
    std::int32_t _index = 0;
    ElementHandle _parent;
};

// The group: starts with nothing chosen (Index and Level -1). Each Index write of -1 or more
// re-applies the selection to every member with animation; a choice that differs from Level sets
// Changed and becomes Level, so each new choice is reported once. Every part must be a member.
class StaticToggleGroupWidget final : public AWidget, public Ecs::Duderos::IOnIndexChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Button; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIndexChanged(DuderoEntity& element) override;
};

// What OptionsToggleButtonWidget keeps.
struct OptionsToggleButtonWidgetNeeds {
    // Lives for the whole run; the fades hold only the image's handle, never this widget.
    Platform::Tween::TweenManager& _tweens;
};

// A member that fades its image in when selected (over 0.3 s) and out when not (over 0.12 s); a new
// selection first completes a fade that still runs.
class OptionsToggleButtonWidget final : public StaticToggleButtonWidget,
                                        private Platform::Di::Keeps<OptionsToggleButtonWidgetNeeds> {
public:
    using Keeps::Keeps;

    void SetSelected(bool isSelected, bool animate) override;

    void SetImage(Platform::Ui::Image& image);
    void FadeDurations(float fadeIn, float fadeOut);

private:
    Platform::Engine::Ref<Platform::Ui::Image> _image;
    float _fadeInDuration = 0.3f;
    float _fadeOutDuration = 0.12f;
    Platform::Tween::TweenHandle _tween;
};

} // namespace Dudero
