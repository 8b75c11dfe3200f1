#pragma once

// The player's motorcycle: every motorcycle station is built at level 1 while the player owns it,
// and an outlying location gets the motorcycle at its own spot when it loads.

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "ui/framework/windows/keys/IOnLocationLoadedListener.h"

#include <vector>

namespace Ecs::Structures {
class IStructureBuilder;
}

namespace Stations {

// The structure name and object template of the motorcycle.
inline constexpr const char* MotorcycleStationId = "Station.Motorcycle";

// Marks a motorcycle station built at level 1.
void SetMotorcycleBuilt(StructureEntity& station);

// What SetMotorcycleBuiltSystem keeps.
struct SetMotorcycleBuiltSystemNeeds {
    StructureContext& _structures;
};

// Once the motorcycle is owned (bought, or loaded as owned), every motorcycle station is built.
class SetMotorcycleBuiltSystem final : public Ecs::AReactiveSystem<SharedEntity>,
                                       private Platform::Di::Keeps<SetMotorcycleBuiltSystemNeeds> {
public:
    SetMotorcycleBuiltSystem(const SetMotorcycleBuiltSystemNeeds& needs, ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override;
    void React(std::vector<SharedEntity*>& entities) override;
};

// What MotorcycleCreatedSetLevelSystem keeps.
struct MotorcycleCreatedSetLevelSystemNeeds {
    ::Shared::SharedContextProvider& _shared;
};

// A new unbuilt motorcycle station is built at once when the motorcycle is owned, else it waits
// for the purchase.
class MotorcycleCreatedSetLevelSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                              private Platform::Di::Keeps<MotorcycleCreatedSetLevelSystemNeeds> {
public:
    MotorcycleCreatedSetLevelSystem(const MotorcycleCreatedSetLevelSystemNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What SpawnMotorcycleSystem keeps.
struct SpawnMotorcycleSystemNeeds {
    ::Shared::SharedContextProvider& _shared;
    StructureContext& _structures;
    Ecs::Structures::IStructureBuilder& _builder;
};

// Places the owned motorcycle at the spot of an outlying location once it has loaded; the base and
// the city have their own. The placing belongs to the location: it stops when the location goes.
class SpawnMotorcycleSystem final : public Ui::IOnLocationLoadedListener,
                                    public Platform::Di::IDisposable,
                                    private Platform::Di::Keeps<SpawnMotorcycleSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ui::IOnLocationLoadedListener, Platform::Di::IDisposable>;

    static constexpr const char* MotorcyclePositionName = "Outdoor.MotorcyclePosition";

    using Keeps::Keeps;

    void OnLocationLoaded() override;
    void Dispose() override { _lifetime.Cancel(); }

    // The last placing; done at once when there was nothing to place.
    const Platform::Tasks::Task<>& Current() const { return _spawn; }

private:
    Platform::Tasks::Task<> Spawn();

    Platform::Tasks::Task<> _spawn;
    Platform::Tasks::CancellationSource _lifetime;
};

} // namespace Stations
