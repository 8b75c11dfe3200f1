#pragma once

#include <string>
#include <vector>

namespace Platform::Ecs {

// Marker of everything a system group runs; the phase interfaces extend it.
class ISystem {
public:
    virtual ~ISystem() = default;
};

class IInitializeSystem : public virtual ISystem {
public:
    virtual void Initialize() = 0;
};

class IExecuteSystem : public virtual ISystem {
public:
    virtual void Execute() = 0;
};

class ICleanupSystem : public virtual ISystem {
public:
    virtual void Cleanup() = 0;
};

class ITearDownSystem : public virtual ISystem {
public:
    virtual void TearDown() = 0;
};

// An execute system that runs on what a collector gathered.
class IReactiveSystem : public virtual IExecuteSystem {
public:
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual void Clear() = 0;
};

// A group of systems: each added system is filed under every phase it implements and runs there
// in the order it was added. It does not own its systems.
class Systems : public virtual IInitializeSystem,
                public virtual IExecuteSystem,
                public virtual ICleanupSystem,
                public virtual ITearDownSystem {
public:
    Systems() = default;
    Systems(const Systems&) = delete;
    Systems& operator=(const Systems&) = delete;

    Systems& Add(ISystem& system);

    void Initialize() override;
    void Execute() override;
    void Cleanup() override;
    void TearDown() override;

    // Also in nested groups, in add order.
    void ActivateReactiveSystems();
    void DeactivateReactiveSystems();
    void ClearReactiveSystems();

private:
    std::vector<IInitializeSystem*> _initializeSystems;
    std::vector<IExecuteSystem*> _executeSystems;
    std::vector<ICleanupSystem*> _cleanupSystems;
    std::vector<ITearDownSystem*> _tearDownSystems;
    // The reactive systems and nested groups among the execute systems, in add order.
    struct ReactiveEntry {
        IReactiveSystem* reactive;
        Systems* nested;
    };
    std::vector<ReactiveEntry> _reactiveEntries;
};

} // namespace Platform::Ecs
