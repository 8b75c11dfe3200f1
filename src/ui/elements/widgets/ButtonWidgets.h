#pragma once

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/anim/AnimationClip.h"
#include "platform/engine/SceneObject.h"
#include "ui/elements/AWidget.h"

#include <string>
#include <string_view>
#include <vector>

namespace Platform::Anim {
class AnimationPlayer;
}
namespace Platform::Ui {
class Button;
class Image;
class Label;
} // namespace Platform::Ui
namespace Ui::Styles {
class StyledButtonBehaviour;
}

// The buttons through which taps reach the features. A tap on the engine button sets Clicked on
// the element, which the subscriber systems hand to the click subscribers once per run; values
// written on the element reach the button through the change-listener systems.
namespace Dudero {

using ButtonRef = Platform::Engine::Ref<Platform::Ui::Button>;
using ImageRef = Platform::Engine::Ref<Platform::Ui::Image>;

// The base button: Interactable follows the engine button both ways (its authored setting first,
// then the flag), and each click sets Clicked. The click subscription ends with the parent
// element's disposables, which the parent must carry.
class ButtonWidget : public AWidget, public Ecs::Duderos::IOnInteractableChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Button; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnInteractableChanged(DuderoEntity& element) override;

    void SetButton(Platform::Ui::Button& button);
    // Authoring: an empty button reference takes the button on the same object.
    void OnValidate();

protected:
    // The engine button, which the build has checked is set.
    Platform::Ui::Button& LiveButton() const;
    // Boolean starts as the engine button's authored interactable setting, heard by listener.
    void AddInteractableBoolean(DuderoEntity& element, Ecs::Duderos::IOnBooleanChangedListener& listener) const;

    ButtonRef _button;
};

// Boolean drives the engine button's interactable setting too; the later of Boolean and
// Interactable wins.
class InteractableButtonWidget final : public ButtonWidget, public Ecs::Duderos::IOnBooleanChangedListener {
public:
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnBooleanChanged(DuderoEntity& element) override;
};

// A button with a caption: Label, starting empty.
class LabelButtonWidget final : public ButtonWidget, public Ecs::Duderos::IOnLabelChangedListener {
public:
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnLabelChanged(DuderoEntity& element) override;

    void SetLabel(Platform::Ui::Label& label);
    // Authoring: empty button and text references take those on the same object.
    void OnValidate();

private:
    Platform::Engine::Ref<Platform::Ui::Label> _label;
};

// Boolean true: interactable and orange; false: not interactable and solid grey.
class ColoredButtonWidget final : public ButtonWidget, public Ecs::Duderos::IOnBooleanChangedListener {
public:
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnBooleanChanged(DuderoEntity& element) override;

    void SetStyledButton(Ui::Styles::StyledButtonBehaviour& button);

private:
    Platform::Engine::Ref<Ui::Styles::StyledButtonBehaviour> _uiButton;
};

// A count beside an icon: Level 0 shows "+", any other level its number (negative ones too).
class TextCountButtonWidget final : public ButtonWidget,
                                    public Ecs::Duderos::IOnLevelChangedListener,
                                    public Ecs::Duderos::IOnIconChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Button; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnLevelChanged(DuderoEntity& element) override;
    void OnIconChanged(DuderoEntity& element) override;

    void SetCountLabel(Platform::Ui::Label& label);
    void SetIcon(Platform::Ui::Image& image);

private:
    Platform::Engine::Ref<Platform::Ui::Label> _countLabel;
    ImageRef _icon;
};

// A named clip of an action button.
struct ActionButtonAnimation {
    std::string Name;
    Platform::Anim::AnimationClipPtr Clip;
};

// An action of the heads-up display: its icon, a progress fill, and clips the scene's own events
// start by name. Flag and Boolean only take their listener slots; nothing shows them.
class ActionButtonWidget final : public ButtonWidget,
                                 public Ecs::Duderos::IOnFlagChangedListener,
                                 public Ecs::Duderos::IOnBooleanChangedListener,
                                 public Ecs::Duderos::IOnIconChangedListener,
                                 public Ecs::Duderos::IOnFloatChangedListener {
public:
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnFlagChanged(DuderoEntity& element) override;
    void OnBooleanChanged(DuderoEntity& element) override;
    void OnIconChanged(DuderoEntity& element) override;
    // The progress image's fill amount := Float.
    void OnFloatChanged(DuderoEntity& element) override;

    // Stops the player, then plays the clip of that name; a name with no clip plays nothing.
    void StartAnimation(std::string_view name);
    // The clip of the first animation of exactly that name, in list order; null for none.
    Platform::Anim::AnimationClipPtr GetAnimation(std::string_view name) const;

    void SetIcon(Platform::Ui::Image& image);
    void SetProgress(Platform::Ui::Image& image);
    void SetAnimations(Platform::Anim::AnimationPlayer& player, std::vector<ActionButtonAnimation> animations);

private:
    ImageRef _icon;
    ImageRef _progress;
    Platform::Engine::Ref<Platform::Anim::AnimationPlayer> _animationPlayer;
    std::vector<ActionButtonAnimation> _animations;
};

} // namespace Dudero
