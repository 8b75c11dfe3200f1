/*
 * Declares one small abstract interface per kind of change, each with a single callback that
 * receives the element concerned. The callback carries neither the old nor the new value, so a
 * widget reads the current state from the entity it is handed. The interfaces share no base class,
 * which lets one widget implement several of them side by side and be registered for each kind
 * separately. DuderoEntity is only forward-declared because references need no more; an
 * implementation that reads the element has to include its full definition.
 */
#pragma once

// What widgets implement to hear of a change of their element. A widget puts itself into the
// element's listener component when it builds the element and takes itself out when it goes; the
// components point at it and never own it.

class DuderoEntity;

namespace Ecs::Duderos {

// The pattern for the interfaces below: one pure virtual callback, so a widget that inherits the
// interface stays abstract until it defines the method.
class IOnActiveChangedListener {
public:
    // The element comes by reference, so there is no null to check, and a widget listening to
    // several elements can tell by it which one changed.
    virtual void OnActiveChanged(DuderoEntity& entity) = 0;

protected:
    // Protected and not virtual: deleting a widget through a pointer to this interface does not
    // compile, which keeps destruction with the widget's owner. A widget class that is itself
    // deleted through a base of its own still needs a virtual destructor there.
    ~IOnActiveChangedListener() = default;
};

class IOnBooleanChangedListener {
public:
    virtual void OnBooleanChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnBooleanChangedListener() = default;
};

class IOnBuildingIdChangedListener {
public:
    virtual void OnBuildingIdChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnBuildingIdChangedListener() = default;
};

class IOnButtonStyleChangedListener {
public:
    virtual void OnButtonStyleChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnButtonStyleChangedListener() = default;
};

// Color, color list and color value are three unrelated interfaces; implementing one brings no
// calls meant for the other two.
class IOnColorChangedListener {
public:
    virtual void OnColorChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnColorChangedListener() = default;
};

class IOnColorListChangedListener {
public:
    virtual void OnColorListChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnColorListChangedListener() = default;
};

class IOnColorValueChangedListener {
public:
    virtual void OnColorValueChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnColorValueChangedListener() = default;
};

class IOnElementsChangedListener {
public:
    // Changed stands twice in this method's name, unlike its neighbours. An implementation has to
    // spell it the same way, and marking it override lets the compiler catch a mismatch.
    virtual void OnElementsChangedChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnElementsChangedListener() = default;
};

class IOnFlagChangedListener {
public:
    virtual void OnFlagChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnFlagChangedListener() = default;
};

class IOnFloatChangedListener {
public:
    virtual void OnFloatChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnFloatChangedListener() = default;
};

// Separate from the plain float interface, so a widget that needs both a float and a float range
// inherits both and defines two callbacks.
class IOnFloatRangeChangedListener {
public:
    virtual void OnFloatRangeChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnFloatRangeChangedListener() = default;
};

class IOnGenericObjectChangedListener {
public:
    virtual void OnGenericObjectChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnGenericObjectChangedListener() = default;
};

class IOnGradeChangedListener {
public:
    virtual void OnGradeChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnGradeChangedListener() = default;
};

class IOnIconChangedListener {
public:
    virtual void OnIconChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnIconChangedListener() = default;
};

class IOnIndexChangedListener {
public:
    virtual void OnIndexChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnIndexChangedListener() = default;
};

class IOnInteractableChangedListener {
public:
    virtual void OnInteractableChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnInteractableChangedListener() = default;
};

// A type of its own beside the float range: the callbacks differ in name, so one widget can
// implement both without a clash.
class IOnIntRangeChangedListener {
public:
    virtual void OnIntRangeChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnIntRangeChangedListener() = default;
};

class IOnLabelChangedListener {
public:
    virtual void OnLabelChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnLabelChangedListener() = default;
};

class IOnLevelChangedListener {
public:
    virtual void OnLevelChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnLevelChangedListener() = default;
};

class IOnLocalizationValueChangedListener {
public:
    virtual void OnLocalizationValueChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnLocalizationValueChangedListener() = default;
};

class IOnMarkChangedListener {
public:
    virtual void OnMarkChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnMarkChangedListener() = default;
};

class IOnMutationIdChangedListener {
public:
    virtual void OnMutationIdChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnMutationIdChangedListener() = default;
};

class IOnNotificationChangedListener {
public:
    virtual void OnNotificationChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnNotificationChangedListener() = default;
};

class IOnPurchaseMethodChangedListener {
public:
    virtual void OnPurchaseMethodChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnPurchaseMethodChangedListener() = default;
};

class IOnSelectedChangedListener {
public:
    virtual void OnSelectedChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnSelectedChangedListener() = default;
};

class IOnSoundIdChangedListener {
public:
    virtual void OnSoundIdChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnSoundIdChangedListener() = default;
};

class IOnStringChangedListener {
public:
    virtual void OnStringChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnStringChangedListener() = default;
};

// Does not derive from the single-string interface, so a pointer to one does not convert to the
// other.
class IOnStringListChangedListener {
public:
    virtual void OnStringListChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnStringListChangedListener() = default;
};

class IOnTimeChangedListener {
public:
    virtual void OnTimeChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnTimeChangedListener() = default;
};

class IOnVectorChangedListener {
public:
    virtual void OnVectorChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnVectorChangedListener() = default;
};

// In a widget with several of these bases, each base may sit at a different address. Let the
// compiler convert the widget pointer to the interface; a cast through void* would lose that
// adjustment.
class IOnVisibleChangedListener {
public:
    virtual void OnVisibleChanged(DuderoEntity& entity) = 0;

protected:
    ~IOnVisibleChangedListener() = default;
};

} // namespace Ecs::Duderos
