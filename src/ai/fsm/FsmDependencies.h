#pragma once

#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "platform/di/TypeName.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <cstdint>
#include <unordered_map>
#include <utility>

class AttackContext;
class CombatContext;
class CommandContext;
class DuderoContext;
class FsmContext;
class FsmStateContext;
class GameContext;
class IncidentContext;
class ItemsContext;
class MapContext;
class NpcContext;
class OffersContext;
class QuestContext;
class ScenarioFsmContext;
class SharedContext;
class SoundContext;
class StorekeeperContext;
class StructureContext;
class UmpireContext;

namespace Ecs::Offers {
class IOfferController;
}
namespace Platform {
class IRandom;
}
namespace Trade {
class IInventory;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Fsm {

// The ten contexts both providers hand out: the four of the scene root, then the project's.
struct FsmContextsSet {
    UmpireContext* Umpire = nullptr;
    GameContext* Game = nullptr;
    CommandContext* Command = nullptr;
    StructureContext* Structure = nullptr;
    NpcContext* Npc = nullptr;
    IncidentContext* Incident = nullptr;
    SoundContext* Sound = nullptr;
    QuestContext* Quest = nullptr;
    SharedContext* Shared = nullptr;
    MapContext* MapShared = nullptr;
};

// What conditions, variable values and behaviour-tree tasks read of the running scene. They are
// made from content, not by the container, so they get this object, which lives for the whole run
// in the project container; the newest scene's providers fill it and clear it again (see
// FsmDependenciesProvider). A reference that nobody filled, or that was cleared, reads as null.
class FsmDependencies final : public FsmContextsSet, public Platform::Di::ASettingsInstaller<FsmDependencies> {
public:
    // In the order the game lists them: the ten of the base first.
    AttackContext* Attack = nullptr;
    FsmContext* Fsm = nullptr;
    ScenarioFsmContext* ScenarioFsm = nullptr;
    FsmStateContext* FsmState = nullptr;
    CombatContext* Combat = nullptr;
    DuderoContext* Dudero = nullptr;
    StorekeeperContext* Storekeeper = nullptr;
    ItemsContext* Items = nullptr;
    OffersContext* Offers = nullptr;
    Zelk::Statistics::IStatistics* Statistics = nullptr;
    // Whether a shop offer may be shown, for the offer scenarios.
    ::Ecs::Offers::IOfferController* OfferController = nullptr;
    // The player's trade items, for conditions on currencies and tokens.
    Trade::IInventory* Inventory = nullptr;
    // The scene's random source, for the values that draw a number.
    Platform::IRandom* Random = nullptr;

    // The ten that a few conditions and the scenario machine read through the second provider.
    FsmContextsSet Contexts;

    // The object of that type from the newest scene's container, asked once and kept; throws the
    // container's error, and keeps nothing, when it can't supply one or no scene is up.
    template <typename T>
    T& Resolve() {
        const Platform::Di::TypeKey key = Platform::Di::TypeOf<T>();
        if (auto found = _cache.find(key); found != _cache.end()) return *static_cast<T*>(found->second);
        if (_container == nullptr)
            throw Platform::Exception("[FsmDependenciesProvider] No scene container to resolve " +
                                      std::string(Platform::Di::TypeName<T>()) + " from");
        T& resolved = _container->Resolve<T>();
        _cache.emplace(key, &resolved);
        return resolved;
    }

    // The same, or null when no scene is up or its container does not bind T.
    template <typename T>
    T* TryResolve() {
        const Platform::Di::TypeKey key = Platform::Di::TypeOf<T>();
        if (auto found = _cache.find(key); found != _cache.end()) return static_cast<T*>(found->second);
        if (_container == nullptr) return nullptr;
        T* resolved = _container->TryResolve<T>();
        if (resolved != nullptr) _cache.emplace(key, resolved);
        return resolved;
    }

    // Window changes of scenario code, through the newest scene's window opener, as default opens.
    template <typename TWindow>
    void OpenWindow() {
        WindowOpener().template OpenWindow<TWindow>(Tarvesk::Windows::EOpenWindowType::Default);
    }
    template <typename TWindow, typename TArgument>
    void OpenWindow(TArgument argument) {
        WindowOpener().template OpenWindow<TWindow, TArgument>(std::move(argument),
                                                               Tarvesk::Windows::EOpenWindowType::Default);
    }
    void BackWindow() { WindowOpener().BackWindow(); }
    void RootWindow() { WindowOpener().RootWindow(); }

    // Back to a fresh run, for tests.
    void Reset() {
        ClearScene();
        Statistics = nullptr;
        Contexts = {};
        _counter = 100;
        _contextsCounter = 100;
    }

private:
    friend class FsmDependenciesProvider;
    friend class FsmContextsProvider;

    // Every reference of the first set but the statistics service, the container and the cache.
    void ClearScene() {
        static_cast<FsmContextsSet&>(*this) = {};
        Attack = nullptr;
        Fsm = nullptr;
        ScenarioFsm = nullptr;
        FsmState = nullptr;
        Combat = nullptr;
        Dudero = nullptr;
        Storekeeper = nullptr;
        Items = nullptr;
        Offers = nullptr;
        OfferController = nullptr;
        Inventory = nullptr;
        Random = nullptr;
        _container = nullptr;
        _windowOpener = nullptr;
        _cache.clear();
    }

    std::int32_t _counter = 100;
    std::int32_t _contextsCounter = 100;
    Tarvesk::Windows::IWindowOpener& WindowOpener() const {
        if (_windowOpener == nullptr)
            throw Platform::Exception("[FsmDependenciesProvider] The scene has no window opener");
        return *_windowOpener;
    }

    std::unordered_map<Platform::Di::TypeKey, void*> _cache;
    Platform::Di::Container* _container = nullptr;
    Tarvesk::Windows::IWindowOpener* _windowOpener = nullptr;
};

} // namespace Ecs::Fsm
