#pragma once

// What a creature's scene behaviours implement to hear of changes of their Game entity. A behaviour
// puts itself into the entity's listener component when it links and takes itself out when it
// unlinks; the components point at it and never own it.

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
