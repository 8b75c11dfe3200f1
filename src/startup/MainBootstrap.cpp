#include "startup/MainBootstrap.h"

#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <exception>
#include <string>

namespace Ecs::Bootstrap {

MainBootstrap::MainBootstrap(const MainBootstrapNeeds& needs)
    : Keeps(needs), _feature("Bootstrap [" + needs._name.Value + "]") {
    for (Platform::Ecs::ISystem* system : _systems) PutSystem(*system);
}

void MainBootstrap::PutSystem(Platform::Ecs::ISystem& system) {
    _feature.Add(system);
    if (auto* s = dynamic_cast<ILateSystem*>(&system)) _late.push_back(s);
    if (auto* s = dynamic_cast<IFixedSystem*>(&system)) _fixed.push_back(s);
    if (auto* s = dynamic_cast<ILateFixedSystem*>(&system)) _lateFixed.push_back(s);
    if (auto* s = dynamic_cast<IGuiSystem*>(&system)) _gui.push_back(s);
    if (auto* s = dynamic_cast<IGizmoSystem*>(&system)) _gizmo.push_back(s);
    if (auto* s = dynamic_cast<IDisposeSystem*>(&system)) _disposables.push_back(s);
}

void MainBootstrap::Initialize() {
    if (_isInitialized) throw Platform::Exception("[MainBootstrap] Bootstrap already is initialized");
    for (std::size_t i = 0; i < _startables.size(); ++i) _startables[i]->Start();
    _feature.Initialize();
    _isInitialized = true;
}

void MainBootstrap::Tick() {
    if (IsPaused()) return;
    _feature.Execute();
}

void MainBootstrap::LateTick() {
    if (IsPaused()) return;
    for (std::size_t i = 0; i < _late.size(); ++i) _late[i]->Late();
    _feature.Cleanup();
}

void MainBootstrap::FixedTick() {
    if (IsPaused()) return;
    for (std::size_t i = 0; i < _fixed.size(); ++i) _fixed[i]->Fixed();
    LateFixed();
}

void MainBootstrap::LateFixed() {
    if (IsPaused()) return;
    for (std::size_t i = 0; i < _lateFixed.size(); ++i) _lateFixed[i]->LateFixed();
}

void MainBootstrap::GuiRender() {
    if (IsPaused()) return;
    for (std::size_t i = 0; i < _gui.size(); ++i) _gui[i]->Gui();
}

void MainBootstrap::GizmoRender() {
    if (IsPaused()) return;
    for (std::size_t i = 0; i < _gizmo.size(); ++i) _gizmo[i]->Gizmo();
}

void MainBootstrap::Reset() {
    _pause.Pause();
    // A failing step must not leave the whole game paused: resume on the way out, then let the
    // failure go on.
    struct ResumeOnExit {
        IPauseProvider& pause;
        ~ResumeOnExit() { pause.Resume(); }
    } resume{_pause};
    _feature.DeactivateReactiveSystems();
    _feature.ClearReactiveSystems();
    for (Platform::Ecs::IContext* context : _contexts) {
        context->DestroyAllEntities();
        context->ResetCreationIndex();
    }
    for (std::size_t i = 0; i < _resetables.size(); ++i) _resetables[i]->Reset();
    _feature.ActivateReactiveSystems();
    _isInitialized = false;
    Initialize();
}

void MainBootstrap::Dispose() {
    for (std::size_t i = 0; i < _disposables.size(); ++i) _disposables[i]->Dispose();
    _feature.DeactivateReactiveSystems();
    _feature.ClearReactiveSystems();
    // Every context is emptied before any is checked: an entity of one context may be held by a
    // component of another (a tree's blackboard in the state machines' context holding its creature),
    // which lets go only once its own entity is destroyed. An entity still held after that is a
    // holder that outlives the scene's contexts: named with its holder as an error (the quit's run
    // fails on it), while the scene change or the quit goes on.
    for (Platform::Ecs::IContext* context : _contexts) {
        try {
            context->DestroyAllEntities();
        } catch (const Platform::Exception&) {
            // Checked below, once every context is empty.
        }
    }
    std::string failures;
    for (Platform::Ecs::IContext* context : _contexts) {
        try {
            context->Reset();
        } catch (const Platform::Exception& error) {
            failures += failures.empty() ? error.what() : std::string("; ") + error.what();
        }
    }
    if (!failures.empty()) D::Error("[MainBootstrap] Contexts left with held entities: " + failures);
}

} // namespace Ecs::Bootstrap
