#pragma once

// The systems that tell a structure's scene behaviours of a change of one of its components: one
// call a frame with the last value, for structures that have the matching listener.

#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <memory>
#include <vector>

namespace Ecs::Structures {

// What the listener systems share: the watched component's collector, the listener component that
// makes a structure pass, and the call.
class AStructureListenerSystem : public Ecs::AReactiveSystem<StructureEntity> {
protected:
    using Has = bool (StructureEntity::*)() const;
    using Notify = void (*)(StructureEntity&);

    AStructureListenerSystem(std::unique_ptr<Platform::Ecs::Collector<StructureEntity>> collector, Has hasListener,
                             Notify notify)
        : AReactiveSystem(std::move(collector)), _hasListener(hasListener), _notify(notify) {}

    bool Filter(StructureEntity* entity) override { return (entity->*_hasListener)(); }
    void React(std::vector<StructureEntity*>& entities) override {
        for (StructureEntity* entity : entities) _notify(*entity);
    }

private:
    Has _hasListener;
    Notify _notify;
};

class OnBooleanChangedStructureSystem final : public AStructureListenerSystem {
public:
    explicit OnBooleanChangedStructureSystem(StructureContext& context);
};

class OnFloatChangedStructureSystem final : public AStructureListenerSystem {
public:
    explicit OnFloatChangedStructureSystem(StructureContext& context);
};

// Every listener of the list, in list order.
class OnOperateChangedStructureSystem final : public AStructureListenerSystem {
public:
    explicit OnOperateChangedStructureSystem(StructureContext& context);
};

// Watches removals too, but calls only while the structure has Rotation.
class OnRotationChangedStructureSystem final : public AStructureListenerSystem {
public:
    explicit OnRotationChangedStructureSystem(StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
};

class OnStructureStateChangedStructureSystem final : public AStructureListenerSystem {
public:
    explicit OnStructureStateChangedStructureSystem(StructureContext& context);
};

// What OnParentChangedStructureSystem keeps.
struct OnParentChangedStructureSystemNeeds {
    StructureContext& _context;
};

// With the new parent's transform, only when the parent structure exists and has a scene object.
class OnParentChangedStructureSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                             private Platform::Di::Keeps<OnParentChangedStructureSystemNeeds> {
public:
    explicit OnParentChangedStructureSystem(const OnParentChangedStructureSystemNeeds& needs);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

} // namespace Ecs::Structures
