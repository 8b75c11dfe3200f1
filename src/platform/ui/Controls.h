#pragma once

#include "platform/core/Event.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/PointerEvents.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::Ui {

class AGraphic;
class RectTransform;

// The handle of an attached behaviour, or none for nullptr.
inline Engine::Ref<Engine::ABehaviour> BehaviourRef(Engine::ABehaviour* behaviour) {
    return behaviour != nullptr ? behaviour->Owner().GetBehaviourRef(*behaviour) : Engine::Ref<Engine::ABehaviour>{};
}

// A control the pointer can use while it is interactable and every group above it allows it.
class ASelectable : public Engine::ABehaviour,
                    public IPointerDownHandler,
                    public IPointerUpHandler,
                    public ISelectHandler,
                    public IDeselectHandler {
public:
    bool Interactable() const { return _interactable; }
    void Interactable(bool value) { _interactable = value; }
    // Interactable, enabled and not locked by a group.
    bool IsInteractable() const;
    // The graphic that shows the control's state; not owned, read as gone once destroyed.
    AGraphic* TargetGraphic() const;
    void TargetGraphic(AGraphic* graphic);
    bool IsPressed() const { return _pressed; }
    bool IsSelected() const { return _selected; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnSelect() override { _selected = true; }
    void OnDeselect() override { _selected = false; }

private:
    bool _interactable = true;
    bool _pressed = false;
    bool _selected = false;
    Engine::Ref<Engine::ABehaviour> _target;
};

// A button: a click while interactable calls the listeners its asset set up, then those added at
// run time. Only the run-time ones can be taken off in one go, so a feature never removes what the
// asset wired.
class Button : public ASelectable, public IPointerClickHandler {
public:
    // The listeners added at run time.
    Event<>& OnClick() { return _onClick; }
    // The listeners set up in the asset.
    Event<>& OnClickPersistent() { return _onClickPersistent; }
    void OnPointerClick(PointerEventData& data) override;
    // What a click while interactable does.
    void Click();

private:
    Event<> _onClickPersistent;
    Event<> _onClick;
};

class Toggle;

// Keeps at most one of its toggles on (exactly one unless switching all off is allowed).
class ToggleGroup final : public Engine::ABehaviour {
public:
    ~ToggleGroup() override { Release(); }
    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void AllowSwitchOff(bool value) { _allowSwitchOff = value; }
    void Register(Toggle& toggle);
    void Unregister(Toggle& toggle);
    void NotifyToggleOn(Toggle& toggle);
    bool AnyTogglesOn() const;
    std::size_t Count() const { return _toggles.size(); }

protected:
    void OnDestroy() override { Release(); }

private:
    // A group that goes first leaves its toggles without a group.
    void Release();

    std::vector<Toggle*> _toggles; // toggles unregister when they go
    bool _allowSwitchOff = false;
};

// An on/off control; a click flips it, within its group's rule.
class Toggle final : public ASelectable, public IPointerClickHandler {
public:
    ~Toggle() override;
    bool IsOn() const { return _isOn; }
    void IsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    Event<bool>& OnValueChanged() { return _onValueChanged; }
    ToggleGroup* Group() const { return _group; }
    void Group(ToggleGroup* group);

    void OnPointerClick(PointerEventData& data) override;

protected:
    void OnDestroy() override { Group(nullptr); }

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);

    bool _isOn = false;
    ToggleGroup* _group = nullptr; // not owned; the group hears this toggle go
    Event<bool> _onValueChanged;
};

// A value between a minimum and a maximum, dragged along its rectangle from left to right.
class Slider final : public ASelectable, public IDragHandler {
public:
    float MinValue() const { return _min; }
    void MinValue(float value);
    float MaxValue() const { return _max; }
    void MaxValue(float value);
    bool WholeNumbers() const { return _wholeNumbers; }
    void WholeNumbers(bool value);
    float Value() const { return _value; }
    void Value(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    float NormalizedValue() const;
    void NormalizedValue(float value);
    Event<float>& OnValueChanged() { return _onValueChanged; }

    void OnPointerDown(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    void Set(float value, bool notify);
    void FromPointer(const PointerEventData& data);

    float _min = 0.0f;
    float _max = 1.0f;
    bool _wholeNumbers = false;
    float _value = 0.0f;
    Event<float> _onValueChanged;
};

} // namespace Platform::Ui
