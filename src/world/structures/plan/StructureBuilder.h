#pragma once

#include "core/ids/InstanceId.h"
#include "core/views/ParentProvider.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "startup/pools/IInstancePool.h"
#include "world/structures/plan/StructureBehaviours.h"

#include <string>

namespace Ecs::Structures {

class IStructureBuilder {
public:
    virtual ~IStructureBuilder() = default;
    // A structure behaviour already in the scene made into an entity under the structure parentId
    // names, with the full name given.
    virtual StructureEntity& Initialize(InstanceId parentId, IStructureBehaviour& behaviour,
                                        const std::string& fullName) = 0;
    // A new object of the template under the parent's transform, its entity named "{name}.{key}".
    virtual Platform::Tasks::Task<StructureEntity*>
    Instantiate(InstanceId parentId, std::string name, std::string templateKey, Platform::Vector3 localPosition) = 0;
};

// What StructureBuilder keeps.
struct StructureBuilderNeeds {
    IInstanceProvider& _instances;
    Views::IParentProvider& _parents;
    IInstancePoolContainer& _pool;
    StructureContext& _context;
};

// Work still waiting for an instance stops when the builder goes with its scene. A parent that names
// no structure, or a template without a structure behaviour, fails the task with the object given
// back to its pool.
class StructureBuilder final : public IStructureBuilder,
                               public Platform::Di::IDisposable,
                               private Platform::Di::Keeps<StructureBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IStructureBuilder, Platform::Di::IDisposable>;

    using Keeps::Keeps;

    StructureEntity& Initialize(InstanceId parentId, IStructureBehaviour& behaviour,
                                const std::string& fullName) override;
    Platform::Tasks::Task<StructureEntity*> Instantiate(InstanceId parentId, std::string name, std::string templateKey,
                                                        Platform::Vector3 localPosition) override;

    void Dispose() override { _lifetime.Cancel(); }

private:
    StructureEntity& ParentOf(InstanceId parentId) const;

    Platform::Tasks::CancellationSource _lifetime;
};

} // namespace Ecs::Structures
