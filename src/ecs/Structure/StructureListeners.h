#pragma once

// What the scene behaviours of a structure implement to hear of changes of their Structure entity.
// A behaviour puts itself into the entity's listener component when it links and takes itself out
// when it unlinks; the components point at it and never own it.

#include "world/structures/keys/ETriggerState.h"

class GameEntity;
class StructureEntity;

namespace Platform::Engine {
class SceneObject;
}

namespace Ecs::Structures {

class IOnBooleanChangedListener {
public:
    virtual void OnBooleanChanged(StructureEntity& entity) = 0;

protected:
    ~IOnBooleanChangedListener() = default;
};

class IOnFloatChangedListener {
public:
    virtual void OnFloatChanged(StructureEntity& entity) = 0;

protected:
    ~IOnFloatChangedListener() = default;
};

class IOnOperateChangedListener {
public:
    virtual void OnOperateChanged(StructureEntity& entity) = 0;

protected:
    ~IOnOperateChangedListener() = default;
};

// Told with the transform of the new parent's scene object, so only for a parent bound to one.
class IOnParentChangedListener {
public:
    virtual void OnParentChanged(StructureEntity& entity, Platform::Engine::SceneObject& parentTransform) = 0;

protected:
    ~IOnParentChangedListener() = default;
};

class IOnRotationChangedListener {
public:
    virtual void OnRotationChanged(StructureEntity& entity) = 0;

protected:
    ~IOnRotationChangedListener() = default;
};

class IOnSignalChangedListener {
public:
    virtual void OnSignalChanged(StructureEntity& entity) = 0;

protected:
    ~IOnSignalChangedListener() = default;
};

class IOnStructureStateChangedListener {
public:
    virtual void OnStructureStateChanged(StructureEntity& entity) = 0;

protected:
    ~IOnStructureStateChangedListener() = default;
};

// A station's child behaviour, told each time the station's level is set.
class IOnStationLevelChangedListener {
public:
    virtual void OnStationLevelChanged(StructureEntity& entity) = 0;

protected:
    ~IOnStationLevelChangedListener() = default;
};

// Told when a creature (its Game entity) enters or leaves the trigger structure.
class IOnStructureTriggerListener {
public:
    virtual void OnTrigger(StructureEntity& trigger, GameEntity& creature, ETriggerState state) = 0;

protected:
    ~IOnStructureTriggerListener() = default;
};

class IOnVisibleChangedListener {
public:
    virtual void OnVisibleChanged(StructureEntity& entity) = 0;

protected:
    ~IOnVisibleChangedListener() = default;
};

} // namespace Ecs::Structures
