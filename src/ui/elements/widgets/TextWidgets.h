#pragma once

#include "core/text/TimeFormatExtensions.h"
#include "ecs/Dudero/DuderoListeners.h"
#include "platform/anim/AnimationClip.h"
#include "platform/engine/SceneObject.h"
#include "ui/elements/AWidget.h"

#include <string_view>
#include <vector>

namespace Ecs {
class IClock;
}
namespace Platform::Anim {
class AnimationPlayer;
}
namespace Platform::Ui {
class Label;
}

// The widgets that show one value of their element as text. Each adds its start values and
// registers itself as the listener of what it shows when it builds its element; the listener
// systems then call it once per run for each value that changed, and it writes the value into its
// text, numbers and times through the shared number writers.
namespace Dudero {

using LabelRef = Platform::Engine::Ref<Platform::Ui::Label>;
using Zelk::Extensions::ETimeFormat;

// Text := Label; starts empty.
class TextWidget : public AWidget, public Ecs::Duderos::IOnLabelChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Label; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnLabelChanged(DuderoEntity& element) override;

    void SetLabel(Platform::Ui::Label& label);

private:
    LabelRef _label;
};

// A list of 32-bit integers spread over its text children, in order: a child past the list's end
// is hidden and stays hidden when a later list reaches it again (only its label changes).
class TextArrayWidget final : public AWidget, public Ecs::Duderos::IOnGenericObjectChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Widget; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // Anything but a list of 32-bit integers is refused before any child changes.
    void OnGenericObjectChanged(DuderoEntity& element) override;

    void AddWidget(TextWidget& widget);

private:
    std::vector<Platform::Engine::Ref<TextWidget>> _widgets;
    // The children's elements, read through their widgets, which let them go when destroyed.
    DuderoEntity* Text(std::size_t index) const;
};

// Float as a decimal, Level as an integer, Color as the text's colour: the last write wins.
class CountWidget final : public AWidget,
                          public Ecs::Duderos::IOnFloatChangedListener,
                          public Ecs::Duderos::IOnLevelChangedListener,
                          public Ecs::Duderos::IOnColorChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Label; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnFloatChanged(DuderoEntity& element) override;
    void OnLevelChanged(DuderoEntity& element) override;
    void OnColorChanged(DuderoEntity& element) override;

    void SetCount(Platform::Ui::Label& label);
    // Authoring: an empty text reference takes the text on the same object.
    void OnValidate();

private:
    LabelRef _count;
};

// Index as an integer.
class IndexWidget final : public AWidget, public Ecs::Duderos::IOnIndexChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Label; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIndexChanged(DuderoEntity& element) override;

    void SetLabel(Platform::Ui::Label& label);

private:
    LabelRef _label;
};

// Text := String.
class StringLabelWidget final : public AWidget, public Ecs::Duderos::IOnStringChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Label; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnStringChanged(DuderoEntity& element) override;

    void SetLabel(Platform::Ui::Label& label);
    // Authoring: an empty text reference takes the text on the same object.
    void OnValidate();

private:
    LabelRef _label;
};

// Time in its format; starts at 0.
class TimeWidget final : public AWidget, public Ecs::Duderos::IOnTimeChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Timer; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // After Time is taken away the text keeps what it showed.
    void OnTimeChanged(DuderoEntity& element) override;

    void SetTime(Platform::Ui::Label& label);
    void Format(ETimeFormat format) { _format = format; }

private:
    LabelRef _time;
    ETimeFormat _format = ETimeFormat::FullDigital;
};

// A countdown: Time starts at 0 and Timer at (now, 180 seconds, not future), so a new timer element
// counts three minutes down until a presenter gives it its own timer.
class TimerWidget : public AWidget, public Ecs::Duderos::IOnTimeChangedListener {
public:
    static constexpr double DefaultDuration = 180.0;

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Timer; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnTimeChanged(DuderoEntity& element) override;

    // The scene hands the game clock before the panel builds.
    void SetClock(const Ecs::IClock& clock) { _clock = &clock; }
    void SetTimer(Platform::Ui::Label& label);
    void Format(ETimeFormat format) { _format = format; }

private:
    const Ecs::IClock* _clock = nullptr;
    LabelRef _timer;
    ETimeFormat _format = ETimeFormat::FullDigital;
};

// A countdown with a caption: LocalizationValue (resolved from the element's key) in its label.
class TimerLocalizedWidget final : public TimerWidget, public Ecs::Duderos::IOnLocalizationValueChangedListener {
public:
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnLocalizationValueChanged(DuderoEntity& element) override;

    void SetLabel(Platform::Ui::Label& label);

private:
    LabelRef _label;
};

// Float seconds, rounded up to a whole second, as HH:MM:SS.
class ClockWidget final : public AWidget, public Ecs::Duderos::IOnFloatChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Label; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnFloatChanged(DuderoEntity& element) override;

    void SetLabel(Platform::Ui::Label& label);

private:
    LabelRef _label;
};

// The wave number: Index starts at 1; every change writes the number and plays the entrance clip
// from its first frame with no cross-fade, also for an equal number or while it still plays.
class WaveWidget final : public AWidget, public Ecs::Duderos::IOnIndexChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Label; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIndexChanged(DuderoEntity& element) override;

    void SetIndex(Platform::Ui::Label& label);
    void SetAnimation(Platform::Anim::AnimationClipPtr clip, Platform::Anim::AnimationPlayer& player);

private:
    LabelRef _index;
    Platform::Anim::AnimationClipPtr _animation;
    Platform::Engine::Ref<Platform::Anim::AnimationPlayer> _animationPlayer;
};

} // namespace Dudero
