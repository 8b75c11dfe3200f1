/*
 * Turns pointer events into control state and tells listeners when a value changes. Presses,
 * clicks and drags do nothing while the control is not interactable, but a release is taken in any
 * case. Toggle and Slider change their values through Set, which returns early on an equal value
 * and stores before it fires, so a listener reads the new value. A toggle and its group point at
 * each other, so both sides must change together.
 */
#include "platform/ui/Controls.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Platform::Ui {

bool ASelectable::IsInteractable() const {
    return _interactable && IsActiveAndEnabled() && EffectiveGroupState(Owner()).interactable;
}

AGraphic* ASelectable::TargetGraphic() const { return dynamic_cast<AGraphic*>(_target.Get()); }

void ASelectable::TargetGraphic(AGraphic* graphic) { _target = BehaviourRef(graphic); }

void ASelectable::OnPointerDown(PointerEventData&) {
    if (IsInteractable()) _pressed = true;
}

// Does not ask IsInteractable, so a control locked while held down still lets go of its press.
void ASelectable::OnPointerUp(PointerEventData&) { _pressed = false; }

void Button::OnPointerClick(PointerEventData&) { Click(); }

void Button::Click() {
    if (!IsInteractable()) return;
    _onClickPersistent.Fire();
    _onClick.Fire();
}

void ToggleGroup::Register(Toggle& toggle) {
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) == _toggles.end()) _toggles.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(_toggles, &toggle); }

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
    // By index: a value-changed handler may change the group.
    for (std::size_t i = 0; i < _toggles.size(); ++i) {
        // The toggle passed in must already be on: Set on the others then finds one still on and
        // lets them go off. They fire their events even when the caller switched on without
        // notice.
        if (_toggles[i] != &toggle && _toggles[i]->IsOn()) _toggles[i]->IsOn(false);
    }
}

void ToggleGroup::Release() {
    // Writes the field directly, since Group(nullptr) would erase from the list being walked.
    for (auto* toggle : _toggles) toggle->_group = nullptr;
    _toggles.clear();
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(_toggles.begin(), _toggles.end(), [](const Toggle* toggle) { return toggle->IsOn(); });
}

Toggle::~Toggle() {
    if (_group != nullptr) _group->Unregister(*this);
}

void Toggle::Group(ToggleGroup* group) {
    if (_group == group) return;
    if (_group != nullptr) _group->Unregister(*this);
    _group = group;
    if (_group == nullptr) return;
    _group->Register(*this);
    if (_isOn) _group->NotifyToggleOn(*this);
}

void Toggle::Set(bool value, bool notify) {
    if (_isOn == value) return;
    // The last toggle on of a group that must keep one stays on.
    if (!value && _group != nullptr && !_group->AllowSwitchOff() && IsActiveAndEnabled()) {
        // AnyTogglesOn counts this toggle too, so it is put off for the question and back on
        // before any return. No event fires for this.
        _isOn = false;
        const bool othersOn = _group->AnyTogglesOn();
        _isOn = true;
        if (!othersOn) return;
    }
    _isOn = value;
    if (_isOn && _group != nullptr) _group->NotifyToggleOn(*this);
    if (notify) _onValueChanged.Fire(_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) IsOn(!_isOn);
}

void Slider::MinValue(float value) {
    _min = value;
    Set(_value, true);
}

void Slider::MaxValue(float value) {
    _max = value;
    Set(_value, true);
}

void Slider::WholeNumbers(bool value) {
    _wholeNumbers = value;
    Set(_value, true);
}

// Also holds for reversed bounds: with a minimum of 10, a maximum of 0 and a value of 4 it gives
// -6 / -10 = 0.6.
float Slider::NormalizedValue() const {
    if (_max == _min) return 0.0f;
    return std::clamp((_value - _min) / (_max - _min), 0.0f, 1.0f);
}

void Slider::NormalizedValue(float value) { Value(_min + (_max - _min) * std::clamp(value, 0.0f, 1.0f)); }

void Slider::Set(float value, bool notify) {
    if (std::isnan(value)) value = _min;
    const float low = std::min(_min, _max), high = std::max(_min, _max);
    float next = std::clamp(value, low, high);
    if (_wholeNumbers) next = std::round(next);
    if (next == _value) return;
    _value = next;
    if (notify) _onValueChanged.Fire(_value);
}

void Slider::FromPointer(const PointerEventData& data) {
    auto* rect = Owner().GetBehaviour<RectTransform>();
    if (rect == nullptr) return;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, data.position, data.pointerPressRaycast.camera,
                                                                  local)) {
        return;
    }
    const Rect area = rect->GetRect();
    if (area.width <= 0.0f) return;
    // With area.x at -50 and a width of 200, a local x of 0 gives 0.25. Past either edge the
    // fraction is clamped, so a drag beyond the rectangle holds the end value.
    NormalizedValue((local.x - area.x) / area.width);
}

void Slider::OnPointerDown(PointerEventData& data) {
    ASelectable::OnPointerDown(data);
    if (IsInteractable()) FromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (IsInteractable()) FromPointer(data);
}

} // namespace Platform::Ui
