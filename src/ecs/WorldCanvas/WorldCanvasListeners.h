#pragma once

// What the views of world-canvas elements implement to hear of changes of their WorldCanvas entity.
// A view puts itself into the element's listener components when it links; the components hold it
// by a handle that reads as gone once its behaviour is destroyed, and never own it.

#include "ecs/Game/GameListeners.h"

class DuderoEntity;
class WorldCanvasEntity;

namespace Ecs::WorldCanvas {

class IOnBooleanChangedListener {
public:
    virtual void OnBooleanChanged(WorldCanvasEntity& entity) = 0;

protected:
    ~IOnBooleanChangedListener() = default;
};

class IOnDuderoTargetChangedListener {
public:
    // The loot icon flies to that interface element.
    virtual void OnDuderoTargetChanged(WorldCanvasEntity& element, DuderoEntity& target) = 0;
    // The loot icon flies to the canvas target.
    virtual void OnDuderoTargetChanged(WorldCanvasEntity& canvasTarget) = 0;

protected:
    ~IOnDuderoTargetChangedListener() = default;
};

class IOnColorChangedListener {
public:
    virtual void OnColorChanged(WorldCanvasEntity& entity) = 0;

protected:
    ~IOnColorChangedListener() = default;
};

class IOnFlagsChangedListener {
public:
    virtual void OnFlagsChanged(WorldCanvasEntity& entity) = 0;

protected:
    ~IOnFlagsChangedListener() = default;
};

class IOnFloatChangedListener {
public:
    virtual void OnFloatChanged(WorldCanvasEntity& entity) = 0;

protected:
    ~IOnFloatChangedListener() = default;
};

class IOnIconChangedListener {
public:
    virtual void OnIconChanged(WorldCanvasEntity& entity) = 0;

protected:
    ~IOnIconChangedListener() = default;
};

class IOnLabelChangedListener {
public:
    virtual void OnLabelChanged(WorldCanvasEntity& entity) = 0;

protected:
    ~IOnLabelChangedListener() = default;
};

class IOnLevelChangedListener {
public:
    virtual void OnLevelChanged(WorldCanvasEntity& entity) = 0;

protected:
    ~IOnLevelChangedListener() = default;
};

class IOnNumbersChangedListener {
public:
    virtual void OnNumbersChanged(WorldCanvasEntity& entity) = 0;

protected:
    ~IOnNumbersChangedListener() = default;
};

class IOnRotationChangedListener {
public:
    virtual void OnRotationChanged(WorldCanvasEntity& entity) = 0;

protected:
    ~IOnRotationChangedListener() = default;
};

class IOnScreenChangedListener {
public:
    virtual void OnScreenChanged(WorldCanvasEntity& entity) = 0;

protected:
    ~IOnScreenChangedListener() = default;
};

class IOnVisibleChangedListener {
public:
    virtual void OnVisibleChanged(WorldCanvasEntity& entity) = 0;

protected:
    ~IOnVisibleChangedListener() = default;
};

} // namespace Ecs::WorldCanvas
