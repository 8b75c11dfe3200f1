/*
 * Moves the filled part of a bar smoothly to the share that an element's numbers describe. The
 * handlers of the two bars set a start value, a target and a timestamp; the shared step, driven by
 * the frame loop while the behaviour is enabled, eases between them and hands each result to the
 * bar's own Show. The value last shown is the state that links both sides, because a new move
 * starts from it. The delimited bar also keeps a reusable row of delimiters and seats attached
 * objects on them.
 */
#include "ui/elements/widgets/ProgressWidgets.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/FrameLoop.h"
#include "platform/math/Vector3.h"
#include "platform/ui/Image.h"
#include "ui/elements/widgets/WidgetParts.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

namespace Dudero {

namespace {

// (value - minimum) / maximum within 0..1: the share of the maximum, not of the span. A maximum
// that is not positive (or a NaN) aims at 0 instead of dividing by it.
float Share(float value, float minimum, float maximum) {
    // The negated comparison also catches a NaN, which fails every comparison. For a range of 20
    // to 100, the value 60 gives (60 - 20) / 100 = 0.4, and 10 gives -0.1, which is clamped to 0.
    if (!(maximum > 0.0f)) return 0.0f;
    const float share = (value - minimum) / maximum;
    // The NaN test has to come first, since std::clamp would hand a NaN back unchanged.
    return std::isnan(share) ? 0.0f : std::clamp(share, 0.0f, 1.0f);
}

void Fill(const Platform::Engine::Ref<Platform::Ui::Image>& image, float amount) {
    if (Platform::Ui::Image* live = image.Get()) live->FillAmount(amount);
}

} // namespace

// The eased move ----------------------------------------------------------------------------------

void AEasedBar::OnValidate() { _reaction = std::max(_reaction, MinimumReaction); }

void AEasedBar::OnEnable() {
    // The callback holds a bare this pointer, so the Stop in OnDisable is what ends the calls into
    // this object.
    _step.Start(_loop, [this] { Step(); });
}

void AEasedBar::OnDisable() { _step.Stop(); }

double AEasedBar::Now() const { return _loop.Time().RealtimeSinceStartup(); }

bool AEasedBar::Step() {
    const double elapsed = Now() - _timestamp;
    // With a reaction of 0.5 s the bar moves for 0.5 s, then redraws its end value until 1 s,
    // after which steps change nothing. The second span gives a late frame time to draw the end of
    // the move.
    if (elapsed > 2.0 * _reaction) return false;
    // A reaction of no time (set without the authoring check) is over at once, never a NaN.
    const float time = _reaction > 0.0f ? std::clamp(static_cast<float>(elapsed / _reaction), 0.0f, 1.0f) : 1.0f;
    // From 0.2 to 0.8 with a curve value of 0.5, the bar shows 0.2 + 0.6 * 0.5 = 0.5.
    _currentValue = _previousValue + (_targetValue - _previousValue) * _curve.Evaluate(time);
    Show(_currentValue);
    return true;
}

// The plain bar -----------------------------------------------------------------------------------

DuderoEntity* ProgressBarWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnFloatChangedListener(this);
    element->AddOnBooleanChangedListener(this);
    // Float is added before FloatRange, so Target has to cope with a missing range and then uses 0
    // to 1. No listener is registered here for the range: a new one counts only at the next Float
    // or Boolean request, so write the range first.
    element->AddFloat(0.0f);
    element->AddFloatRange(0.0f, 1.0f);
    return element;
}

float ProgressBarWidget::Target(const DuderoEntity& element) const {
    const float value = element.hasFloat() ? element.float_().Value : 0.0f;
    if (!element.hasFloatRange()) return Share(value, 0.0f, 1.0f);
    return Share(value, element.floatRange().Minimum, element.floatRange().Maximum);
}

void ProgressBarWidget::OnFloatChanged(DuderoEntity& element) {
    _targetValue = Target(element);
    // Starting from the shown value instead of the old target keeps a bar that is interrupted
    // halfway from jumping.
    _previousValue = _currentValue;
    Fill(_slider, _currentValue);
    _timestamp = Now();
}

void ProgressBarWidget::OnBooleanChanged(DuderoEntity& element) {
    // False asks for nothing. This also stops the call that the reset at the end of this method
    // may bring.
    if (!element.boolean().Value) return;
    _targetValue = Target(element);
    // With current, previous and target all equal, the steps still to come redraw the same amount
    // instead of continuing an old move.
    _currentValue = _targetValue;
    _previousValue = _targetValue;
    Fill(_slider, _targetValue);
    _timestamp = Now();
    // A one-off request.
    element.ReplaceBoolean(false);
}

void ProgressBarWidget::SetSlider(Platform::Ui::Image& slider) { _slider = WidgetParts::RefTo(slider); }

void ProgressBarWidget::Show(float value) { Fill(_slider, value); }

// The delimited bar -------------------------------------------------------------------------------

DuderoEntity* ProgressBarWithDelimitersWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // Checked before the element exists, so a refused build leaves no element holding the name.
    if (!_delimiterPrefab) WidgetParts::ThrowMissing("ProgressBarWithDelimitersWidget", Name(), "delimiter template");
    // Called only for its check; the object it returns is not used.
    WidgetParts::Required(_delimitersParent, "ProgressBarWithDelimitersWidget", Name(), "delimiters parent");
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnFloatChangedListener(this);
    element->AddOnLevelChangedListener(this);
    element->AddOnIndexChangedListener(this);
    element->AddOnGenericObjectChangedListener(this);
    element->AddIndex(_delimitersEvery);
    element->AddFloat(0.0f);
    element->AddIntRange(0, _delimitersCount);
    element->AddLevel(_delimitersCount);
    // Place accepts nothing but such a list, so the element starts with an empty one. It is added
    // last, which is why Refresh asks whether GenericObject is there before placing.
    auto attached = std::make_shared<std::vector<DelimiterObject>>();
    attached->reserve(3);
    element->AddGenericObject(Ecs::Duderos::AnyObject::Of(std::move(attached)));
    return element;
}

void ProgressBarWithDelimitersWidget::OnFloatChanged(DuderoEntity& element) {
    const float value = element.float_().Value;
    const float target = element.hasIntRange() ? Share(value, static_cast<float>(element.intRange().Minimum),
                                                       static_cast<float>(element.intRange().Maximum))
                                               : Share(value, 0.0f, 1.0f);
    const float shown = _currentValue;
    _targetValue = target;
    _previousValue = shown;
    // Chooses the image that Show will ease; the other one goes to the target at once. From 0.3 to
    // 0.7 the additional image jumps to 0.7 and the slider follows from 0.3; from 0.7 to 0.3 the
    // slider drops to 0.3 and the additional image shrinks from 0.7.
    _enlarge = shown < target;
    if (target > shown) {
        Fill(_slider, shown);
        Fill(_additional, target);
    } else {
        Fill(_additional, shown);
        Fill(_slider, target);
    }
    _timestamp = Now();
}

void ProgressBarWithDelimitersWidget::Show(float value) { Fill(_enlarge ? _slider : _additional, value); }

void ProgressBarWithDelimitersWidget::OnLevelChanged(DuderoEntity& element) { Refresh(element); }

void ProgressBarWithDelimitersWidget::OnIndexChanged(DuderoEntity& element) { Refresh(element); }

void ProgressBarWithDelimitersWidget::Refresh(DuderoEntity& element) {
    // At least 1, because it is the divisor of the remainder below.
    const std::int32_t every = std::max(element.hasIndex() ? element.index().Value : 1, 1);
    const std::int32_t level = element.hasLevel() ? element.level().Value : 0;
    const std::int32_t count = std::clamp(level, 0, MostDelimiters);
    // Written back so the element holds the count in use. A refresh caused by this write finds the
    // level within bounds and does not write again.
    if (count != level) element.ReplaceLevel(count);
    // The whole row is hidden first, so delimiters beyond a smaller count stay off while the first
    // ones are switched on again below.
    for (const auto& each : _delimiters) {
        ASliderDelimiterBehaviour* delimiter = each.Get();
        if (delimiter != nullptr && delimiter->Owner().ActiveSelf()) delimiter->Owner().SetActive(false);
    }
    Platform::Engine::SceneObject* parent = _delimitersParent.Get();
    // Delimiters are never destroyed: the row keeps them for a later, longer count.
    while (parent != nullptr && _delimiters.size() < static_cast<std::size_t>(count)) {
        ASliderDelimiterBehaviour& made = _delimiterPrefab(*parent);
        _delimiters.push_back(WidgetParts::RefTo(made));
    }
    // If the parent has gone, the row can be shorter than the count; this keeps the index within
    // what was made.
    const std::size_t shown = std::min(static_cast<std::size_t>(count), _delimiters.size());
    for (std::size_t i = 0; i < shown; ++i) {
        ASliderDelimiterBehaviour* delimiter = _delimiters[i].Get();
        if (delimiter == nullptr) continue;
        delimiter->Owner().SetActive(true);
        // With every = 5, SetType gets true for the fifth and tenth delimiter when IsLastLarge is
        // set, and for the first and sixth when it is not.
        const std::size_t position = IsLastLarge ? i + 1 : i;
        delimiter->SetType(position % static_cast<std::size_t>(every) == 0);
    }
    if (element.hasGenericObject()) Place(element);
}

void ProgressBarWithDelimitersWidget::OnGenericObjectChanged(DuderoEntity& element) { Place(element); }

void ProgressBarWithDelimitersWidget::Place(const DuderoEntity& element) {
    const auto attached = element.genericObject().Value.As<std::vector<DelimiterObject>>();
    if (!attached) {
        WidgetParts::ThrowWrongValue("ProgressBarWithDelimitersWidget", element, "a list of delimiter objects",
                                     "Write a std::vector<Dudero::DelimiterObject> into the element's GenericObject.");
    }
    // Nothing to sit on yet: the first refresh places them.
    if (_delimiters.empty()) return;
    for (const DelimiterObject& entry : *attached) {
        if (entry.Target < 0 || static_cast<std::size_t>(entry.Target) >= _delimiters.size()) {
            throw Platform::Exception("[ProgressBarWithDelimitersWidget] '" + element.name().Value +
                                          "': delimiter index " + std::to_string(entry.Target) +
                                          " is out of range of " + std::to_string(_delimiters.size()) + " delimiters",
                                      "Attach objects only to delimiters the bar shows (Level).");
        }
        ASliderDelimiterBehaviour* delimiter = _delimiters[static_cast<std::size_t>(entry.Target)].Get();
        Platform::Engine::SceneObject* container = delimiter != nullptr ? delimiter->Container() : nullptr;
        Platform::Engine::SceneObject* object = entry.Transform.Get();
        // An entry whose object or delimiter has gone, or whose delimiter has no container, is
        // passed over without stopping the rest.
        if (container == nullptr || object == nullptr) continue;
        // Local rotation and scale are kept; the object sits on the delimiter.
        object->SetParent(container);
        object->LocalPosition(Platform::Vector3{0.0f, 0.0f, 0.0f});
    }
}

void ProgressBarWithDelimitersWidget::SetImages(Platform::Ui::Image& slider, Platform::Ui::Image& additional) {
    _slider = WidgetParts::RefTo(slider);
    _additional = WidgetParts::RefTo(additional);
}

void ProgressBarWithDelimitersWidget::SetDelimiters(Platform::Engine::SceneObject& parent, DelimiterTemplate make) {
    // Both must be set before BuildHierarchy, which throws when either is missing.
    _delimitersParent = parent.GetRef();
    _delimiterPrefab = std::move(make);
}

} // namespace Dudero
