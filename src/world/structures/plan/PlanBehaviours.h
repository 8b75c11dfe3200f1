#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "world/structures/keys/TimesOfDay/TimeOfDaySettingsId.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Di {
class SignalBus;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}

namespace Plan {
// The container, action and creature presets of the plan's location.
class LocationContainersDatabase;
} // namespace Plan

namespace Ecs::Structures {

// Assets the plan refers to: the room and outdoor templates and the versioned building presets.
class PlanDatabaseAsset;
class PlanBuildingPresetAsset;

// The root under which an area's interactive objects are placed; none for an area without any.
class IActiveObjectsContainer {
public:
    virtual Platform::Engine::SceneObject* Active() const = 0;

protected:
    ~IActiveObjectsContainer() = default;
};

// The part of the hierarchy behaviours that holds an active root.
class AActiveObjectsBehaviour : public Platform::Engine::ABehaviour, public IActiveObjectsContainer {
public:
    Platform::Engine::SceneObject* Active() const override { return _active.Get(); }
    void Active(Platform::Engine::SceneObject* active) {
        _active = active != nullptr ? active->GetRef() : Platform::Engine::Ref<Platform::Engine::SceneObject>{};
    }

private:
    Platform::Engine::Ref<Platform::Engine::SceneObject> _active;
};

using SceneObjectRefs = std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>>;

class OutdoorBehaviour final : public AActiveObjectsBehaviour {
public:
    // Each trigger object carries a collider.
    SceneObjectRefs Triggers;
};

class RoomBehaviour final : public AActiveObjectsBehaviour {
public:
    SceneObjectRefs Triggers;
};

class FloorBehaviour final : public AActiveObjectsBehaviour {
public:
    std::int32_t Index = 0; // the floor's level
    std::vector<Platform::Engine::Ref<RoomBehaviour>> Rooms;
};

class BuildingBehaviour final : public AActiveObjectsBehaviour {
public:
    std::vector<Platform::Engine::Ref<FloorBehaviour>> Floors;
};

class InteriorBehaviour final : public AActiveObjectsBehaviour {};

class PresetBehaviour final : public AActiveObjectsBehaviour {
public:
    Platform::Vector3 Position; // nothing reads it
};

// Whether the location is a building ground, its size and the box the building camera keeps to.
struct BuildingSettings {
    bool Enabled = false;
    std::array<std::int32_t, 2> Size{};
    Platform::Engine::Ref<Platform::Engine::SceneObject> CameraLimit;
};

// The root of a location's plan. Once started it announces itself on the project bus, and the
// scene's plan handler builds the location's structures from it.
class PlanBehaviour final : public Platform::Engine::ABehaviour {
public:
    // The project container's bus, or nullptr while there is none.
    using BusSource = std::function<Platform::Di::SignalBus*()>;

    PlanBehaviour(Platform::Tasks::MainThreadScheduler& scheduler, BusSource projectBus);

    std::shared_ptr<const PlanDatabaseAsset> Plan;
    std::shared_ptr<const ::Plan::LocationContainersDatabase> Containers;
    std::shared_ptr<const PlanBuildingPresetAsset> BuildingPreset;
    Platform::Engine::Ref<OutdoorBehaviour> Outdoor;
    std::vector<Platform::Engine::Ref<BuildingBehaviour>> Buildings;
    // The keeper of the cached path-finding graphs per preset, which the navigation owns.
    Platform::Engine::Ref<Platform::Engine::ABehaviour> NavmeshUpdater;
    BuildingSettings Settings;
    TimesOfDay::TimeOfDaySettingsId TimeOfDaySettings;

    // Logs "[PlanBehaviour.Materials]" with the number of distinct material names of the renderers
    // under the plan; the headless engine draws nothing, so it has none.
    std::size_t CountMaterials() const;

    // Whether the plan has been handed to the bus.
    bool Announced() const { return _announced; }

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    Platform::Tasks::Task<> Announce();

    Platform::Tasks::MainThreadScheduler& _scheduler;
    BusSource _projectBus;
    Platform::Tasks::CancellationSource _lifetime;
    Platform::Tasks::Task<> _announcement;
    bool _started = false;
    bool _announced = false;
};

// Fired once per load on the project bus with the plan that announced itself.
struct OnPlanLoadedSignal {
    PlanBehaviour* Plan = nullptr;
};

// Told once per load, in binding order, when the plan has announced itself.
class IOnPlanLoadedListener {
public:
    virtual void OnPlanLoaded(PlanBehaviour& plan) = 0;

protected:
    ~IOnPlanLoadedListener() = default;
};

// Told once per load, in binding order, once the whole structure tree exists with its actions.
class IOnPlanInitializedListener {
public:
    virtual void OnPlanInitialized() = 0;

protected:
    ~IOnPlanInitializedListener() = default;
};

} // namespace Ecs::Structures
