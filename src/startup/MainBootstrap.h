#pragma once

#include "ecs/NameContainer.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/Context.h"
#include "platform/ecs/Feature.h"
#include "startup/PauseProvider.h"
#include "startup/SystemPhases.h"

#include <vector>

namespace Ecs::Bootstrap {

// What MainBootstrap keeps.
struct MainBootstrapNeeds {
    const NameContainer& _name;
    std::vector<Platform::Ecs::IContext*> _contexts;
    std::vector<Platform::Ecs::ISystem*> _systems;
    std::vector<IStartable*> _startables;
    std::vector<IResetable*> _resetables;
    IPauseProvider& _pause;
};

// The one runner of a container: every system bound in it, in binding order, in one Feature, plus
// the phases the entity framework lacks. The container's kernel drives it; the global pause stops
// every frame phase.
class MainBootstrap : public Platform::Di::IInitializable,
                      public Platform::Di::ITickable,
                      public Platform::Di::ILateTickable,
                      public Platform::Di::IFixedTickable,
                      public Platform::Di::IGuiRenderable,
                      public Platform::Di::IDisposable,
                      public IBootstrap,
                      public IGizmoRenderable,
                      public ILateFixed,
                      private Platform::Di::Keeps<MainBootstrapNeeds> {
public:
    using Injection =
        Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::ITickable, Platform::Di::ILateTickable,
                                 Platform::Di::IFixedTickable, Platform::Di::IGuiRenderable, Platform::Di::IDisposable,
                                 IBootstrap, IGizmoRenderable, ILateFixed>;

    explicit MainBootstrap(const MainBootstrapNeeds& needs);

    void Initialize() override;
    void Tick() override;
    void LateTick() override;
    void FixedTick() override;
    void GuiRender() override;
    void GizmoRender() override;
    // Restarts the container's entity world.
    void Reset() override;
    void Dispose() override;

    const Feature& feature() const { return _feature; }

private:
    void PutSystem(Platform::Ecs::ISystem& system);
    void LateFixed();
    bool IsPaused() const { return _pause.IsPaused(); }

    std::vector<ILateSystem*> _late;
    std::vector<IFixedSystem*> _fixed;
    std::vector<ILateFixedSystem*> _lateFixed;
    std::vector<IGuiSystem*> _gui;
    std::vector<IGizmoSystem*> _gizmo;
    std::vector<IDisposeSystem*> _disposables;
    bool _isInitialized = false;
    Feature _feature;
};

} // namespace Ecs::Bootstrap
