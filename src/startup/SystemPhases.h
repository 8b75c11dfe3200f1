#pragma once

#include "platform/ecs/Systems.h"

namespace Ecs::Bootstrap {

// Phases the entity framework does not have. A class that implements one runs in that phase of
// its container's runner, in binding order.
class ILateSystem : public virtual Platform::Ecs::ISystem {
public:
    virtual void Late() = 0;
};

class IFixedSystem : public virtual Platform::Ecs::ISystem {
public:
    virtual void Fixed() = 0;
};

class ILateFixedSystem : public virtual Platform::Ecs::ISystem {
public:
    virtual void LateFixed() = 0;
};

class IGuiSystem : public virtual Platform::Ecs::ISystem {
public:
    virtual void Gui() = 0;
};

class IGizmoSystem : public virtual Platform::Ecs::ISystem {
public:
    virtual void Gizmo() = 0;
};

class IDisposeSystem : public virtual Platform::Ecs::ISystem {
public:
    virtual void Dispose() = 0;
};

// Plain services the runner calls: before the initialize systems, and after a reset emptied the
// contexts.
class IStartable {
public:
    virtual ~IStartable() = default;
    virtual void Start() = 0;
};

class IResetable {
public:
    virtual ~IResetable() = default;
    virtual void Reset() = 0;
};

// Implemented by the runner.
class IBootstrap {
public:
    virtual ~IBootstrap() = default;
    virtual void Reset() = 0;
};

class IGizmoRenderable {
public:
    virtual ~IGizmoRenderable() = default;
    virtual void GizmoRender() = 0;
};

class ILateFixed {
public:
    virtual ~ILateFixed() = default;
};

} // namespace Ecs::Bootstrap
