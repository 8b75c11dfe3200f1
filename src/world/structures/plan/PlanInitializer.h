#pragma once

#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/SceneObject.h"
#include "world/structures/containers/LocationContainerPresetProvider.h"
#include "world/structures/plan/PlanBehaviours.h"
#include "world/structures/plan/PlanObjectInitializers.h"
#include "world/structures/plan/PlanServices.h"

#include <vector>

namespace Platform::Engine {
class SceneHost;
}

namespace Ecs::Structures {

// What PlanInitializer keeps.
struct PlanInitializerNeeds {
    StructureContext& _context;
    LocationContainerPresetProvider& _presets;
    IStructureActionsBuilder& _actions;
    IPlanPrefabFactory& _prefabs;
    IPlanActiveObjectInitializerFacade& _objects;
    std::vector<IOnPlanInitializedListener*> _listeners;
    Platform::Engine::SceneHost& _host;
};

// Builds the location's structure tree from its plan: the outdoor with its triggers and objects,
// every building with its floors and rooms, then the actions, then tells the plan-initialized
// listeners.
class PlanInitializer final : public IOnPlanLoadedListener, private Platform::Di::Keeps<PlanInitializerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOnPlanLoadedListener>;

    // Makes the "Triggers" root, under which every trigger object of the plan goes, in the scene
    // being built.
    explicit PlanInitializer(const PlanInitializerNeeds& needs);

    void OnPlanLoaded(PlanBehaviour& plan) override;

    Platform::Engine::SceneObject* TriggerRoot() const { return _triggers.Get(); }

private:
    void CreateTriggers(const SceneObjectRefs& triggers, StructureEntity& area);
    void PlaceTemplate(Platform::Engine::SceneObject& area, StructureEntity& entity);
    void CreateFloors(const BuildingBehaviour& building, StructureEntity& entity);

    Platform::Engine::Ref<Platform::Engine::SceneObject> _triggers;
};

// What OnPlanLoadedSignalHandler keeps.
struct OnPlanLoadedSignalHandlerNeeds {
    Platform::Di::SignalBus& _bus;
    std::vector<IOnPlanLoadedListener*> _listeners;
};

// Hands the plan's announcement to the plan-loaded listeners. The signal lives on the project bus
// (declared there once, for every later location); this scene's subscription ends with the scene.
class OnPlanLoadedSignalHandler final : public Platform::Di::IInitializable,
                                        public Platform::Di::IDisposable,
                                        private Platform::Di::Keeps<OnPlanLoadedSignalHandlerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;

    explicit OnPlanLoadedSignalHandler(const OnPlanLoadedSignalHandlerNeeds& needs) : Keeps(needs) {}

    void Initialize() override;
    void Dispose() override;

    // Each listener in list order; a failing one stops the rest and its failure goes on.
    void ProcessLoaded(const OnPlanLoadedSignal& signal);

private:
    Platform::Di::SignalToken _token = 0;
};

} // namespace Ecs::Structures
