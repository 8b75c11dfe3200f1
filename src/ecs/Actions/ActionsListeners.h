#pragma once

// Least stand-ins: what an action's world icon implements to hear of changes of its action. The
// icon puts itself into the action's listener components when it is linked and takes itself out
// when unlinked; the components point at it and never own it. The HUD completes the icon.

class ActionsEntity;

namespace Ecs::Actions::Events {

class IOnHideBackgroundIconChangedListener {
public:
    virtual void OnHideBackgroundChanged(ActionsEntity& entity) = 0;

protected:
    ~IOnHideBackgroundIconChangedListener() = default;
};

// Not the UI-element context's listener of the same name: this one hears of an action's Icon.
class IOnIconChangedListener {
public:
    virtual void OnIconChanged(ActionsEntity& entity) = 0;

protected:
    ~IOnIconChangedListener() = default;
};

class IOnNoBackgroundIconChangedListener {
public:
    virtual void OnNoBackgroundIconChanged(ActionsEntity& entity) = 0;

protected:
    ~IOnNoBackgroundIconChangedListener() = default;
};

} // namespace Ecs::Actions::Events
