#pragma once

#include "ecs/Dudero/DuderoListeners.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/FrameStep.h"
#include "ui/elements/AWidget.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Platform::Engine {
class FrameLoop;
}
namespace Platform::Ui {
class Image;
}

// Progress bars that ease from the shown value to a new one over a reaction time in real time, so
// they keep moving while the game is paused: a plain bar, and one with a trailing second image and a
// row of delimiter marks that other objects (reward chests) sit on.
namespace Dudero {

// A mark of a delimited bar, small or large; objects attached to it go under its container.
class ASliderDelimiterBehaviour : public Platform::Engine::ABehaviour {
public:
    virtual void SetType(bool large) = 0;

    Platform::Engine::SceneObject* Container() const { return _container.Get(); }
    void SetContainer(Platform::Engine::SceneObject& container) { _container = container.GetRef(); }

private:
    Platform::Engine::Ref<Platform::Engine::SceneObject> _container;
};

// One object attached to a delimited bar: the delimiter's position in the row and the object.
struct DelimiterObject {
    std::int32_t Target = 0;
    Platform::Engine::Ref<Platform::Engine::SceneObject> Transform;
};

// The reaction time, the curve and the eased value both bars share.
class AEasedBar : public AWidget {
public:
    static constexpr float DefaultReaction = 0.25f;
    static constexpr float MinimumReaction = 0.025f;

    // The loop steps the bar and gives its real time; it lives for the whole run.
    explicit AEasedBar(Platform::Engine::FrameLoop& loop) : _loop(loop) {}

    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Slider; }

    void Reaction(float seconds) { _reaction = seconds; }
    void Curve(Platform::Tween::AnimationCurve curve) { _curve = std::move(curve); }
    // Authoring: the reaction time is raised to its least.
    void OnValidate();

    float TargetValue() const { return _targetValue; }
    float CurrentValue() const { return _currentValue; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Writes the eased value where the bar shows it this frame.
    virtual void Show(float value) = 0;
    double Now() const;
    // Moves _currentValue along the running move; false once the move and its hold are over.
    bool Step();

    Platform::Engine::FrameLoop& _loop;
    float _reaction = DefaultReaction;
    Platform::Tween::AnimationCurve _curve = Platform::Tween::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float _targetValue = 0.0f;
    float _currentValue = 0.0f;
    float _previousValue = 0.0f;
    double _timestamp = -1.0;

private:
    Platform::Ui::FrameStep _step;
};

// Float over FloatRange (0..1 at build) fills the bar along the curve; Boolean true jumps there at
// once and reads false afterwards.
class ProgressBarWidget final : public AEasedBar,
                                public Ecs::Duderos::IOnFloatChangedListener,
                                public Ecs::Duderos::IOnBooleanChangedListener {
public:
    using AEasedBar::AEasedBar;

    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnFloatChanged(DuderoEntity& element) override;
    void OnBooleanChanged(DuderoEntity& element) override;

    void SetSlider(Platform::Ui::Image& slider);

private:
    void Show(float value) override;
    float Target(const DuderoEntity& element) const;

    Platform::Engine::Ref<Platform::Ui::Image> _slider;
};

// Makes one delimiter under the parent (the delimiter template of the scene).
using DelimiterTemplate = std::function<ASliderDelimiterBehaviour&(Platform::Engine::SceneObject& parent)>;

// Float over IntRange: a gain shows the second image at the target at once and grows the bar
// after it; a loss drops the bar at once and shrinks the second image after it. Level delimiters
// show (0..100), every Index-th large; the attached objects of GenericObject sit on theirs.
class ProgressBarWithDelimitersWidget final : public AEasedBar,
                                              public Ecs::Duderos::IOnFloatChangedListener,
                                              public Ecs::Duderos::IOnLevelChangedListener,
                                              public Ecs::Duderos::IOnIndexChangedListener,
                                              public Ecs::Duderos::IOnGenericObjectChangedListener {
public:
    static constexpr std::int32_t MostDelimiters = 100;

    using AEasedBar::AEasedBar;

    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnFloatChanged(DuderoEntity& element) override;
    void OnLevelChanged(DuderoEntity& element) override;
    void OnIndexChanged(DuderoEntity& element) override;
    // Anything but a list of DelimiterObject is refused; a Target past the delimiters made is
    // reported after the entries before it were placed.
    void OnGenericObjectChanged(DuderoEntity& element) override;

    void SetImages(Platform::Ui::Image& slider, Platform::Ui::Image& additional);
    void SetDelimiters(Platform::Engine::SceneObject& parent, DelimiterTemplate make);
    void DelimitersCount(std::int32_t count) { _delimitersCount = count; }
    void DelimitersEvery(std::int32_t every) { _delimitersEvery = every; }
    bool IsLastLarge = true;

    const std::vector<Platform::Engine::Ref<ASliderDelimiterBehaviour>>& Delimiters() const { return _delimiters; }

private:
    void Show(float value) override;
    void Refresh(DuderoEntity& element);
    void Place(const DuderoEntity& element);

    std::int32_t _delimitersCount = 12;
    std::int32_t _delimitersEvery = 3;
    DelimiterTemplate _delimiterPrefab;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _delimitersParent;
    Platform::Engine::Ref<Platform::Ui::Image> _slider;
    Platform::Engine::Ref<Platform::Ui::Image> _additional;
    std::vector<Platform::Engine::Ref<ASliderDelimiterBehaviour>> _delimiters;
    bool _enlarge = false;
};

} // namespace Dudero
