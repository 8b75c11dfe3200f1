// The system bases: a system is bound under exactly the interfaces its base names, each one the
// same instance, and a group still runs it in every phase it implements.

#include "ecs/Aura/AuraContext.h"
#include "ecs/Aura/AuraMatcher.h"
#include "ecs/Systems.h"
#include "platform/di/Container.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/Systems.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <type_traits>
#include <vector>

namespace {

namespace Di = Platform::Di;
using Platform::Ecs::ICleanupSystem;
using Platform::Ecs::IExecuteSystem;
using Platform::Ecs::IInitializeSystem;
using Platform::Ecs::IReactiveSystem;
using Platform::Ecs::ISystem;
using Platform::Ecs::ITearDownSystem;

// A reactive system with a clean-up phase that also lets go of something when the container ends.
class DestroyedAuraSweeper final : public Ecs::AReactiveSystem<AuraEntity, ICleanupSystem, Di::IDisposable> {
public:
    explicit DestroyedAuraSweeper(AuraContext& auras)
        : AReactiveSystem(auras.CreateCollector(AuraMatcher::Destroyed())) {}

    void Cleanup() override { ++cleanups; }
    void Dispose() override { ++disposals; }

    std::size_t reacted = 0;
    int cleanups = 0;
    int disposals = 0;

protected:
    bool Filter(AuraEntity* entity) override { return entity->isDestroyed(); }
    void React(std::vector<AuraEntity*>& entities) override { reacted += entities.size(); }
};

// A system bound under ISystem only, though it has an initialize phase.
class PlainStarter final : public Ecs::ASystem<>, public IInitializeSystem {
public:
    void Initialize() override { ++initializations; }
    int initializations = 0;
};

// A listener of the game's.
class IAuraListener {
public:
    virtual ~IAuraListener() = default;
    virtual void OnAura() = 0;
};

// An execute and clean-up system that is also a listener: bound under each, in the order named.
class ListeningTicker final : public Ecs::ASystem<IExecuteSystem, ICleanupSystem, IAuraListener> {
public:
    void Execute() override {}
    void Cleanup() override {}
    void OnAura() override {}
};

static_assert(std::is_same_v<Di::InterfacesOf<DestroyedAuraSweeper>,
                             Di::Interfaces<ISystem, IReactiveSystem, ICleanupSystem, Di::IDisposable>>);
static_assert(std::is_same_v<Di::InterfacesOf<PlainStarter>, Di::Interfaces<ISystem>>);
static_assert(std::is_same_v<Di::InterfacesOf<ListeningTicker>,
                             Di::Interfaces<ISystem, IExecuteSystem, ICleanupSystem, IAuraListener>>);
static_assert(std::is_same_v<Di::InterfacesOf<Ecs::AExecuteSystem>, Di::Interfaces<ISystem, IExecuteSystem>>);
static_assert(Di::Bindable<DestroyedAuraSweeper> && Di::Bindable<PlainStarter> && Di::Bindable<ListeningTicker>);

template <typename TInterface>
std::vector<const void*> BoundUnder(Di::Container& container) {
    std::vector<const void*> bound;
    for (TInterface* instance : container.ResolveAll<TInterface>()) bound.push_back(instance);
    return bound;
}

template <typename TInterface, typename TSystem>
const void* As(TSystem& system) {
    return static_cast<TInterface*>(&system);
}

// One contract of a bound system: what the container holds under it, and the system seen as that
// interface (null where the system derives from it but its base does not name it).
template <typename TSystem>
struct Contract {
    const char* name;
    std::vector<const void*> (*bound)(Di::Container&);
    const void* (*as)(TSystem&);
};

template <typename TSystem>
void ExpectBoundUnderExactly(const std::vector<Contract<TSystem>>& contracts) {
    AuraContext auras; // outlives the system's collector
    Di::Container container("Scene");
    container.BindInstance(auras);
    container.Bind<TSystem>();
    container.Build();
    TSystem& system = container.Resolve<TSystem>();
    for (const Contract<TSystem>& contract : contracts) {
        std::vector<const void*> expected;
        if (contract.as != nullptr) expected.push_back(contract.as(system));
        EXPECT_EQ(contract.bound(container), expected) << contract.name;
    }
}

TEST(SystemBases, ASystemIsBoundUnderExactlyTheInterfacesItsBaseNamesAsOneInstance) {
    using Sweeper = DestroyedAuraSweeper;
    ExpectBoundUnderExactly<Sweeper>({
        {"ISystem", &BoundUnder<ISystem>, &As<ISystem, Sweeper>},
        {"IReactiveSystem", &BoundUnder<IReactiveSystem>, &As<IReactiveSystem, Sweeper>},
        {"ICleanupSystem", &BoundUnder<ICleanupSystem>, &As<ICleanupSystem, Sweeper>},
        {"IDisposable", &BoundUnder<Di::IDisposable>, &As<Di::IDisposable, Sweeper>},
        // A base of IReactiveSystem, never named: a reactive system is not listed as an execute one.
        {"IExecuteSystem", &BoundUnder<IExecuteSystem>, nullptr},
        {"IInitializeSystem", &BoundUnder<IInitializeSystem>, nullptr},
        {"ITickable", &BoundUnder<Di::ITickable>, nullptr},
    });
    ExpectBoundUnderExactly<PlainStarter>({
        {"ISystem", &BoundUnder<ISystem>, &As<ISystem, PlainStarter>},
        {"IInitializeSystem", &BoundUnder<IInitializeSystem>, nullptr},
    });
    ExpectBoundUnderExactly<ListeningTicker>({
        {"ISystem", &BoundUnder<ISystem>, &As<ISystem, ListeningTicker>},
        {"IExecuteSystem", &BoundUnder<IExecuteSystem>, &As<IExecuteSystem, ListeningTicker>},
        {"ICleanupSystem", &BoundUnder<ICleanupSystem>, &As<ICleanupSystem, ListeningTicker>},
        {"IAuraListener", &BoundUnder<IAuraListener>, &As<IAuraListener, ListeningTicker>},
        {"ITearDownSystem", &BoundUnder<ITearDownSystem>, nullptr},
    });
}

TEST(SystemBases, AGroupRunsEveryPhaseAndTheKernelDisposesWhatTheBaseNames) {
    AuraContext auras; // outlives the system's collector
    Di::Container container("Scene");
    container.BindInstance(auras);
    container.Bind<DestroyedAuraSweeper>();
    container.Bind<PlainStarter>();
    container.Build();

    Platform::Ecs::Systems group;
    for (ISystem* system : container.ResolveAll<ISystem>()) group.Add(*system);
    auto& sweeper = container.Resolve<DestroyedAuraSweeper>();
    auto& starter = container.Resolve<PlainStarter>();

    group.Initialize();
    EXPECT_EQ(starter.initializations, 1) << "a system bound under ISystem only still initializes";
    auras.CreateEntity()->isDestroyed(true);
    group.Execute();
    group.Cleanup();
    EXPECT_EQ(sweeper.reacted, 1u);
    EXPECT_EQ(sweeper.cleanups, 1);

    container.Kernel().Dispose();
    EXPECT_EQ(sweeper.disposals, 1);
}

} // namespace
