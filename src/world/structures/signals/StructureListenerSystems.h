#pragma once

// The systems that tell a structure's scene behaviours of a change of one of its components: one
// call a frame with the last value, for structures that have the matching listener.

#include "ecs/Structure/StructureContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Structures {

using StructureSystemInterfaces = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;

class OnBooleanChangedStructureSystem final : public Platform::Ecs::ReactiveSystem<StructureEntity> {
public:
    using Injection = Platform::Di::Injection<StructureSystemInterfaces, StructureContext&>;
    explicit OnBooleanChangedStructureSystem(StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void Execute(std::vector<StructureEntity*>& entities) override;
};

class OnFloatChangedStructureSystem final : public Platform::Ecs::ReactiveSystem<StructureEntity> {
public:
    using Injection = Platform::Di::Injection<StructureSystemInterfaces, StructureContext&>;
    explicit OnFloatChangedStructureSystem(StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void Execute(std::vector<StructureEntity*>& entities) override;
};

// Every listener of the list, in list order.
class OnOperateChangedStructureSystem final : public Platform::Ecs::ReactiveSystem<StructureEntity> {
public:
    using Injection = Platform::Di::Injection<StructureSystemInterfaces, StructureContext&>;
    explicit OnOperateChangedStructureSystem(StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void Execute(std::vector<StructureEntity*>& entities) override;
};

// With the new parent's transform, only when the parent structure exists and has a scene object.
class OnParentChangedStructureSystem final : public Platform::Ecs::ReactiveSystem<StructureEntity> {
public:
    using Injection = Platform::Di::Injection<StructureSystemInterfaces, StructureContext&>;
    explicit OnParentChangedStructureSystem(StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void Execute(std::vector<StructureEntity*>& entities) override;

private:
    StructureContext& _context;
};

// Watches removals too, but calls only while the structure has Rotation.
class OnRotationChangedStructureSystem final : public Platform::Ecs::ReactiveSystem<StructureEntity> {
public:
    using Injection = Platform::Di::Injection<StructureSystemInterfaces, StructureContext&>;
    explicit OnRotationChangedStructureSystem(StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void Execute(std::vector<StructureEntity*>& entities) override;
};

class OnStructureStateChangedStructureSystem final : public Platform::Ecs::ReactiveSystem<StructureEntity> {
public:
    using Injection = Platform::Di::Injection<StructureSystemInterfaces, StructureContext&>;
    explicit OnStructureStateChangedStructureSystem(StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void Execute(std::vector<StructureEntity*>& entities) override;
};

} // namespace Ecs::Structures
