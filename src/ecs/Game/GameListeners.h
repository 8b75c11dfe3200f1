#pragma once

// What a creature's scene behaviours implement to hear of changes of their Game entity. A behaviour
// puts itself into the entity's listener component when it links and takes itself out when it
// unlinks or is destroyed; the components hold it by a handle and never own it.

#include "platform/engine/SceneObject.h"

#include <utility>

class GameEntity;

class IOnAnimationClipChangedListener {
public:
    virtual void OnAnimationClipChanged(GameEntity& entity) = 0;

protected:
    ~IOnAnimationClipChangedListener() = default;
};

class IOnAnimationClipLoopChangedListener {
public:
    virtual void OnAnimationClipLoopChanged(GameEntity& entity) = 0;

protected:
    ~IOnAnimationClipLoopChangedListener() = default;
};

class IOnAnimationClipWithDurationChangedListener {
public:
    virtual void OnAnimationClipWithDurationChanged(GameEntity& entity) = 0;

protected:
    ~IOnAnimationClipWithDurationChangedListener() = default;
};

class IOnAttackMomentumChangedListener {
public:
    virtual void OnAttackMomentumChanged(GameEntity& entity) = 0;

protected:
    ~IOnAttackMomentumChangedListener() = default;
};

class IOnCharacterStanceChangedListener {
public:
    virtual void OnCharacterStanceChanged(GameEntity& entity) = 0;

protected:
    ~IOnCharacterStanceChangedListener() = default;
};

class IOnClothesChangedListener {
public:
    virtual void OnClothesChanged(GameEntity& entity) = 0;

protected:
    ~IOnClothesChangedListener() = default;
};

class IOnCrouchChangedListener {
public:
    virtual void OnCrouchChanged(GameEntity& entity) = 0;

protected:
    ~IOnCrouchChangedListener() = default;
};

class IOnDeadChangedListener {
public:
    virtual void OnDeadChanged(GameEntity& entity) = 0;

protected:
    ~IOnDeadChangedListener() = default;
};

class IOnFloatChangedListener {
public:
    virtual void OnFloatChanged(GameEntity& entity) = 0;

protected:
    ~IOnFloatChangedListener() = default;
};

class IOnIndexChangedListener {
public:
    virtual void OnIndexChanged(GameEntity& entity) = 0;

protected:
    ~IOnIndexChangedListener() = default;
};

class IOnMovementTangentSpeedChangedListener {
public:
    virtual void OnMovementTangentSpeedChanged(GameEntity& entity) = 0;

protected:
    ~IOnMovementTangentSpeedChangedListener() = default;
};

class IOnPetClothesChangedListener {
public:
    virtual void OnPetClothesChanged(GameEntity& entity) = 0;

protected:
    ~IOnPetClothesChangedListener() = default;
};

class IOnRagdollChangedListener {
public:
    virtual void OnRagdollChanged(GameEntity& entity) = 0;

protected:
    ~IOnRagdollChangedListener() = default;
};

class IOnRotationChangedListener {
public:
    virtual void OnRotationChanged(GameEntity& entity) = 0;

protected:
    ~IOnRotationChangedListener() = default;
};

class IOnVisibleChangedListener {
public:
    virtual void OnVisibleChanged(GameEntity& entity) = 0;

protected:
    ~IOnVisibleChangedListener() = default;
};

// Skin changes have many listeners at once (the body and every clothes view).
class IOnSkinChangedListener {
public:
    virtual void OnSkinChanged(GameEntity& entity) = 0;

protected:
    ~IOnSkinChangedListener() = default;
};

namespace Ecs::Games {

// A registered listener. A scene behaviour is held by the engine's handle, so a view destroyed
// before it unlinked reads as gone and is skipped instead of called; any other listener is held by
// its address and must take its registration out before it goes.
template <class T>
class ListenerRef {
public:
    ListenerRef() = default;
    ListenerRef(T* listener) : _plain(listener), _identity(listener) {} // NOLINT: a plain listener converts
    ListenerRef(Platform::Engine::Ref<T> behaviour)                     // NOLINT: so does a behaviour's handle
        : _behaviour(std::move(behaviour)), _identity(_behaviour.Get()), _isBehaviour(true) {}

    // The listener, or nullptr once its behaviour was destroyed.
    T* Get() const { return _isBehaviour ? _behaviour.Get() : _plain; }
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Whether this registration is that listener's, also after its behaviour is gone.
    bool Is(const T* listener) const { return listener != nullptr && _identity == listener; }

    friend bool operator==(const ListenerRef& a, const ListenerRef& b) { return a._identity == b._identity; }

private:
    T* _plain = nullptr;
    Platform::Engine::Ref<T> _behaviour;
    const T* _identity = nullptr;
    bool _isBehaviour = false;
};

// The handle of a behaviour that listens through interface T.
template <class T, class TBehaviour>
ListenerRef<T> BehaviourListener(const TBehaviour& behaviour) {
    return ListenerRef<T>(Platform::Engine::Ref<T>(behaviour.Owner().GetBehaviourRefTo(behaviour)));
}

} // namespace Ecs::Games
