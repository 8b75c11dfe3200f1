#pragma once

// The presets a location's features read: the container, action and creature rows of the current
// preset and the base's building preset, handed out by the first of the scene's sub-providers.

#include "ecs/ContextProviders.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "world/structures/plan/PlanBehaviours.h"
#include "world/structures/presets/BuildingsPreset.h"
#include "world/structures/presets/LocationContainersDatabase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ecs::Structures {

// The preset name of the player's current location on its Map entity; empty when the player, the
// location or its preset is not known.
std::string CurrentPresetName(SharedContext& shared, MapContext& map);

class ILocationContainerPresetProvider {
public:
    virtual ~ILocationContainerPresetProvider() = default;
    // nullptr when the location has none.
    virtual const ::Plan::LocationContainersDatabase::Preset* GetLocationContainerPreset() = 0;
};

class ILocationBuilderPresetProvider {
public:
    virtual ~ILocationBuilderPresetProvider() = default;
    virtual std::shared_ptr<const BuildingsPreset> FindBuildingPreset() = 0;
    virtual std::shared_ptr<const BuildingsPreset> FindPresetByVersion(std::int32_t version) = 0;
};

// One way of choosing the presets; the one of the lowest Order serves the scene.
class IPresetSubProvider {
public:
    virtual ~IPresetSubProvider() = default;
    virtual std::int32_t Order() const = 0;
    virtual void CachePresets(PlanBehaviour& plan) = 0;
    virtual const ::Plan::LocationContainersDatabase::Preset* GetLocationContainerPreset() = 0;
    virtual std::shared_ptr<const BuildingsPreset> FindPresetByVersion(std::int32_t version) = 0;
    virtual std::shared_ptr<const BuildingsPreset> FindBuildingPreset() = 0;
};

// What PresetsProviderStrategy keeps.
struct PresetsProviderStrategyNeeds {
    std::vector<IPresetSubProvider*> _providers;
};

class PresetsProviderStrategy final : public ILocationContainerPresetProvider,
                                      public ILocationBuilderPresetProvider,
                                      public IOnPlanLoadedListener,
                                      private Platform::Di::Keeps<PresetsProviderStrategyNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILocationContainerPresetProvider, ILocationBuilderPresetProvider,
                                               IOnPlanLoadedListener>;

    // Throws an argument-out-of-range error when none is bound.
    explicit PresetsProviderStrategy(const PresetsProviderStrategyNeeds& needs);

    void OnPlanLoaded(PlanBehaviour& plan) override { _provider->CachePresets(plan); }
    const ::Plan::LocationContainersDatabase::Preset* GetLocationContainerPreset() override {
        return _provider->GetLocationContainerPreset();
    }
    std::shared_ptr<const BuildingsPreset> FindBuildingPreset() override { return _provider->FindBuildingPreset(); }
    std::shared_ptr<const BuildingsPreset> FindPresetByVersion(std::int32_t version) override {
        return _provider->FindPresetByVersion(version);
    }

    IPresetSubProvider& Provider() const { return *_provider; }

private:
    IPresetSubProvider* _provider;
};

// What RegularPresetSubProvider keeps.
struct RegularPresetSubProviderNeeds {
    ::Shared::MapContextProvider& _map;
    ::Shared::SharedContextProvider& _shared;
};

// Every gameplay scene's: the presets the world map chose for the player's location.
class RegularPresetSubProvider final : public IPresetSubProvider,
                                       private Platform::Di::Keeps<RegularPresetSubProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPresetSubProvider>;

    using Keeps::Keeps;

    std::int32_t Order() const override { return 100000; }
    void CachePresets(PlanBehaviour& plan) override;
    const ::Plan::LocationContainersDatabase::Preset* GetLocationContainerPreset() override;
    std::shared_ptr<const BuildingsPreset> FindPresetByVersion(std::int32_t version) override;
    std::shared_ptr<const BuildingsPreset> FindBuildingPreset() override;

    const std::string& PresetName() const { return _presetName; }

private:
    std::shared_ptr<const ::Plan::LocationContainersDatabase> _containers;
    std::shared_ptr<const PlanBuildingPresetAsset> _buildingPreset;
    std::string _presetName;
};

} // namespace Ecs::Structures
