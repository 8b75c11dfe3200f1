/*
 * At every frame begin Sync compares _scenes with the loaded scenes, drops the entries whose scene
 * is gone and starts the new ones. The loop's phase calls then go through Run, which makes the
 * same kernel call on the project container and then on the scenes' containers in start order.
 * Fail and Release both set _failed, after which Sync and Run return at once. Scene containers are
 * children of the project container, so the pointers in _scenes are valid only while _project
 * lives.
 */
#include "startup/project/ContainerHost.h"

#include "services/logging/D.h"

#include <algorithm>
#include <exception>

namespace Ecs::Bootstrap {

namespace {

std::string ContainerSource(const std::string& name) { return "container \"" + name + "\""; }

} // namespace

ContainerHost::ContainerHost(Platform::Engine::FrameLoop& loop, Platform::Engine::SceneHost& host)
    : _loop(loop), _host(host) {
    _frameBegin = _loop.OnFrameBegin().Subscribe([this] { Sync(); });
    _loop.AddKernel(*this);
}

// The loop holds this kernel and a lambda that captures this, so both are withdrawn before any
// container goes.
ContainerHost::~ContainerHost() {
    _loop.RemoveKernel(*this);
    _loop.OnFrameBegin().Unsubscribe(_frameBegin);
    _scenes.clear();
    _project.reset(); // its scene containers go first
}

Platform::Result<> ContainerHost::Release() {
    _failed = true; // nothing is driven or started any more
    std::string first;
    // Catching inside the lambda lets the remaining containers be disposed after one throws.
    const auto dispose = [&first](Platform::Di::Container& container) {
        try {
            container.Kernel().Dispose();
        } catch (const std::exception& error) {
            if (first.empty()) first = "container \"" + container.Name() + "\": " + error.what();
        }
    };
    // The test reads i before lowering it: three entries are visited as 2, 1, 0, and an empty list
    // is never entered.
    for (std::size_t i = _scenes.size(); i-- > 0;) {
        Platform::Di::Container* container = _scenes[i].container;
        if (container == nullptr) continue;
        dispose(*container);
        _project->DestroyChild(*container);
    }
    _scenes.clear();
    if (_project) dispose(*_project);
    _project.reset();
    if (!first.empty()) return Platform::Fail("letting go of the game failed in " + first);
    return {};
}

void ContainerHost::SetProjectTemplate(std::shared_ptr<const Platform::Di::ProjectTemplate> projectTemplate) {
    _template = std::move(projectTemplate);
}

Platform::Di::Container* ContainerHost::SceneContainer(const Platform::Engine::Scene& scene) const {
    for (const SceneEntry& entry : _scenes) {
        if (entry.handle == scene.Handle()) return entry.container;
    }
    return nullptr;
}

void ContainerHost::Sync() {
    if (_failed) return;
    // Containers of scenes that were unloaded go with them, the latest first.
    for (std::size_t i = _scenes.size(); i-- > 0;) {
        // Going backwards keeps the erase from skipping anything: when entry 1 of 0, 1, 2 goes,
        // entry 2 moves into its place but was already checked, and 0 comes next.
        if (_host.FindSceneByHandle(_scenes[i].handle) != nullptr) continue;
        if (_scenes[i].container != nullptr) _project->DestroyChild(*_scenes[i].container);
        _scenes.erase(_scenes.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // By position: this runs every frame and must not allocate. A start that loads or unloads
    // scenes itself is caught by the next frame's pass.
    for (std::size_t position = 0; position < _host.SceneCount(); ++position) {
        Platform::Engine::Scene* scene = &_host.SceneAt(position);
        const bool known = std::any_of(_scenes.begin(), _scenes.end(),
                                       [&](const SceneEntry& entry) { return entry.handle == scene->Handle(); });
        if (known) continue;
        // The pointer form of any_cast gives null instead of throwing when the scene carries
        // something else or nothing. Such a scene is still recorded, without a container, so later
        // frames treat it as known.
        const auto* installers = std::any_cast<SceneInstallers>(&scene->Installers());
        if (installers == nullptr) {
            _scenes.push_back({scene->Handle(), nullptr, {}});
            continue;
        }
        try {
            StartScene(*scene, *installers);
        } catch (const std::exception& error) {
            Fail("[ContainerHost] Starting scene \"" + scene->Name() + "\" failed: " + error.what());
            return;
        }
    }
}

void ContainerHost::StartScene(Platform::Engine::Scene& scene, const SceneInstallers& installers) {
    if (!_project) BuildProject();
    // Recorded first and given its container as soon as that exists, so when Install, Build or
    // Initialize throws, Release still finds the container to dispose.
    _scenes.push_back({scene.Handle(), nullptr, ContainerSource(scene.Name())});
    Platform::Di::Container& container = _project->CreateChild(scene.Name());
    _scenes.back().container = &container;
    for (const auto& installer : installers.installers) container.Install(installer);
    container.Build();
    container.Kernel().Initialize();
}

void ContainerHost::BuildProject() {
    if (!_template) {
        throw Platform::Exception("[ContainerHost] No project template was given before the first scene started");
    }
    // _project is set before its kernel initializes, so a throw from Initialize leaves it for
    // Release. Exceptions from here pass through StartScene to Sync, which turns them into Fail.
    _project = _template->Build();
    _projectSource = ContainerSource(_project->Name());
    _project->Kernel().Initialize();
}

void ContainerHost::Fail(const std::string& message) {
    D::Error(message);
    if (_failure.empty()) _failure = message;
    _failed = true;
    _exitCode = 1;
    _loop.App().Quit();
}

// _failed is read once on entry: a Fail raised inside a phase lets the remaining containers finish
// it, and the next phase does not start.
template <typename TPhase>
void ContainerHost::Run(std::string_view call, TPhase phase) {
    if (_failed || !_project || !_project->Kernel().IsInitialized()) return;
    _loop.RunGuarded(_projectSource, call, [&] { phase(*_project); });
    // The list changes only in Sync, at frame begin, never inside a phase.
    for (const SceneEntry& entry : _scenes) {
        if (entry.container == nullptr || !entry.container->Kernel().IsInitialized()) continue;
        _loop.RunGuarded(entry.source, call, [&] { phase(*entry.container); });
    }
}

void ContainerHost::FixedTick() {
    Run("FixedTick", [](Platform::Di::Container& container) { container.Kernel().FixedTick(); });
}

void ContainerHost::Tick() {
    Run("Tick", [](Platform::Di::Container& container) { container.Kernel().Tick(); });
}

void ContainerHost::LateTick() {
    Run("LateTick", [](Platform::Di::Container& container) { container.Kernel().LateTick(); });
}

void ContainerHost::GuiRender() {
    Run("GuiRender", [](Platform::Di::Container& container) { container.Kernel().Gui(); });
}

} // namespace Ecs::Bootstrap
