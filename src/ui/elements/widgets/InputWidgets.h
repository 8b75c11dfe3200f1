#pragma once

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/core/Event.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector2.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/FrameStep.h"
#include "ui/elements/AWidget.h"
#include "ui/elements/ElementHandle.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Engine {
class FrameLoop;
}
namespace Platform::Ui {
class InputField;
class Label;
class ScrollRect;
class Scrollbar;
class Slider;
} // namespace Platform::Ui

// The value controls of the interface on element entities: the text inputs report what the
// player types through Changed, the scroll view its position through Vector; the slider and the
// scroll bar only show what presenters write.
namespace Dudero {

// A name entry: typed text is checked for its length and for refused characters; a refused edit
// puts the last accepted text back at once. Label is the placeholder and the default entry.
class InputWidget final : public AWidget,
                          public Ecs::Duderos::IOnLabelChangedListener,
                          public Ecs::Duderos::IOnStringChangedListener {
public:
    // No accepted entry holds any of these.
    static constexpr std::string_view ProhibitedChars = "\\/'\",|{}[]<>&^%$#!?.+=-*@";

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Input; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnLabelChanged(DuderoEntity& element) override;
    // A presenter's value is shown even when refused; it is then reported as not correct.
    void OnStringChanged(DuderoEntity& element) override;

    // The field's handlers: value changed, select and deselect.
    void OnChanged(const std::string& text);
    void OnSelect();
    void OnDeselect();

    // (is correct, text to keep): a refused character keeps the element's current String.
    std::pair<bool, std::string> CheckCorrect(const std::string& text) const;
    // Between the minimum and maximum, both included, in UTF-16 code units.
    bool IsLengthCorrect(std::string_view text) const;
    static bool ContainsProhibitedChars(std::string_view text);

    // Scene assets set these.
    void SetInput(Platform::Ui::InputField& input);
    void SetPlaceholder(Platform::Ui::Label& placeholder);
    void LengthMinimum(std::int32_t value) { _lengthMinimum = value; }
    void LengthMaximum(std::int32_t value) { _lengthMaximum = value; }

protected:
    void OnDestroy() override;

private:
    std::int32_t _lengthMinimum = 3;
    std::int32_t _lengthMaximum = 20;
    Platform::Engine::Ref<Platform::Ui::InputField> _input;
    Platform::Engine::Ref<Platform::Ui::Label> _placeholder;
    ElementHandle _entity;
    std::vector<Platform::Event<const std::string&>::Token> _tokens;
};

// A slider that eases towards the written Float over the reaction time, in real time, so it moves
// while the game is paused. It reads nothing back from the slider.
class SliderWidget final : public AWidget, public Ecs::Duderos::IOnFloatChangedListener {
public:
    static constexpr float DefaultReaction = 0.25f;
    static constexpr float MinimumReaction = 0.025f;

    // The loop steps the widget and gives its real time; it lives for the whole run.
    explicit SliderWidget(Platform::Engine::FrameLoop& loop);

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Slider; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnFloatChanged(DuderoEntity& element) override;
    void Update();

    void SetSlider(Platform::Ui::Slider& slider);
    void Reaction(float seconds) { _reaction = seconds; }
    void Curve(Platform::Tween::AnimationCurve curve) { _curve = std::move(curve); }
    // Authoring: the reaction time is raised to its least.
    void OnValidate();

    float TargetValue() const { return _targetValue; }
    float CurrentValue() const { return _currentValue; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Engine::FrameLoop& _loop;
    Platform::Engine::Ref<Platform::Ui::Slider> _slider;
    float _reaction = DefaultReaction;
    Platform::Tween::AnimationCurve _curve = Platform::Tween::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float _targetValue = 0.0f;
    float _currentValue = 0.0f;
    float _previousValue = 0.0f;
    double _timestamp = -1.0;
    Platform::Ui::FrameStep _step;
};

// Every movement of the scroll view replaces Vector with its normalised position; a written Vector
// moves the view there.
class ScrollWidget final : public AWidget, public Ecs::Duderos::IOnVectorChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Scroll; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void BuildNames(std::vector<std::string>& names, const std::string& parentName) const override;
    // Moving the view to where it already is raises no value change, so the write-back ends here.
    void OnVectorChanged(DuderoEntity& element) override;

    void SetScroll(Platform::Ui::ScrollRect& scroll);

protected:
    void OnDestroy() override;

private:
    Platform::Engine::Ref<Platform::Ui::ScrollRect> _scroll;
    Platform::Event<const Platform::Vector2&>::Token _token = 0;
};

// The bar shows Float.
class ScrollbarWidget final : public AWidget, public Ecs::Duderos::IOnFloatChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Scroll; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnFloatChanged(DuderoEntity& element) override;

    void SetScroll(Platform::Ui::Scrollbar& scroll);

private:
    Platform::Engine::Ref<Platform::Ui::Scrollbar> _scroll;
};

} // namespace Dudero

namespace Ecs::Duderos {

// A free text entry: the end of an edit stores the text in String unchecked and hands it to the
// text-input subscribers; a presenter's String is shown in the field.
class InputTextWidget final : public Dudero::AWidget, public IOnStringChangedListener {
public:
    EUiType Type() const override { return EUiType::Label; }
    // The end-edit subscription ends with the parent element's disposables.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnStringChanged(DuderoEntity& element) override;
    void OnChange(DuderoEntity& element, const std::string& text);

    void SetInput(Platform::Ui::InputField& input);

private:
    Platform::Engine::Ref<Platform::Ui::InputField> _input;
};

} // namespace Ecs::Duderos
