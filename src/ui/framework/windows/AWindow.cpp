#include "ui/framework/windows/AWindow.h"

#include "core/tasks/TaskExtensions.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/tasks/Scheduler.h"
#include "services/logging/D.h"
#include "ui/elements/DuderoContextExtensions.h"

#include <exception>
#include <utility>

namespace Tarvesk::Windows {

using Platform::Tasks::CancellationToken;
using Platform::Tasks::Task;
using Zelk::Extensions::TaskExtensions;

namespace {

// Waits for a task that reports its own failure, without failing the waiter.
Task<> Settled(Task<> task) {
    try {
        co_await task;
    } catch (...) {
        // Already logged by the task's failure hook.
    }
}

// Starts the step of every builder in list order; a failure is logged as "[Error!] ", never passed on.
template <typename TStep>
std::vector<Task<>> StartEach(const std::vector<IPanelBuilder*>& builders, TStep step) {
    std::vector<Task<>> started;
    started.reserve(builders.size());
    for (IPanelBuilder* builder : builders) {
        try {
            started.push_back(TaskExtensions::HandleExceptions((builder->*step)()));
        } catch (...) {
            TaskExtensions::LogFailure(std::current_exception());
        }
    }
    return started;
}

} // namespace

AWindow::AWindow() = default;

AWindow::~AWindow() { _lifetime.Cancel(); }

void AWindow::SetUp(Platform::Di::Container& container, DuderoContext& dudero) {
    _container = &container;
    _dudero = &dudero;
    _scheduler = &container.Resolve<Platform::Tasks::MainThreadScheduler>();
}

Platform::Di::Container& AWindow::Container() const {
    if (_container == nullptr) {
        throw Platform::Exception("[AWindow] " + Name() + " was not set up with its scene's container",
                                  "Call SetUp before the window is initialized");
    }
    return *_container;
}

DuderoContext& AWindow::Dudero() const {
    if (_dudero == nullptr) {
        throw Platform::Exception("[AWindow] " + Name() + " was not set up with its element context",
                                  "Call SetUp before the window is initialized");
    }
    return *_dudero;
}

Platform::Tasks::MainThreadScheduler& AWindow::Scheduler() const {
    if (_scheduler == nullptr) {
        throw Platform::Exception("[AWindow] " + Name() + " was not set up with the main-thread scheduler",
                                  "Call SetUp before the window is shown");
    }
    return *_scheduler;
}

void AWindow::Initialize() {
    if (_uiElement) return;
    DuderoContext& dudero = Dudero();
    // Made now, before the element needs it; the window keeps it.
    (void)Container();
    DuderoEntity* root = dudero.uiRootEntity();
    if (root == nullptr) throw Platform::Exception("[AWindow] " + Name() + ": the interface has no root element");
    DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Create(
        dudero, *root, Name(), Ecs::Duderos::EUiType::Window, Dudero::UiElementRef(*this, _alive),
        static_cast<Platform::Engine::SceneObject*>(nullptr));
    _uiElement.Reset(element);
    element->AddCompositeDisposable(_disposable, true);
    AddControllers();
}

void AWindow::Dispose() {
    // Shows and prebuilds under way stop at their next wait.
    _lifetime.Cancel();
    _uiElement.Reset();
    _disposable->Dispose();
}

DuderoEntity* AWindow::BuildHierarchy(DuderoContext&, DuderoEntity*) { return _uiElement.Get(); }

void AWindow::Back(bool, bool) {}

Task<> AWindow::BuildPanels() {
    if (_state != EState::New) co_return;
    _state = EState::LoadingPanels;
    // Every load starts before the first is awaited; a failed one is logged and does not block.
    const std::vector<Task<>> loads = StartEach(_builders, &IPanelBuilder::LoadPanel);
    std::size_t head = 0;
    while (head < loads.size()) {
        // A finished head goes without a frame's wait; only one still loading costs a frame.
        if (loads[head].IsDone()) {
            ++head;
            continue;
        }
        co_await Scheduler().WaitForFrames(1, _lifetime.Token());
    }
    _state = EState::Builded;
}

Task<> AWindow::OnShow() {
    Task<> show = Showing();
    show.Own(_lifetime.Token());
    return show;
}

Task<> AWindow::Showing() {
    _isVisible = true;
    co_await BuildPanels();
    // A load started elsewhere (a prebuild) is still running.
    while (_state != EState::Builded) co_await Scheduler().WaitForFrames(1, _lifetime.Token());
    if (!_isVisible) {
        D::Error("[AWindow]", Name(), " окно было выключено в момент инциализации");
        co_return;
    }
    Open();
    std::vector<Task<>> shows;
    shows.reserve(_builders.size());
    for (IPanelBuilder* builder : _builders) {
        builder->BuildHierarchy(Dudero(), _uiElement.Get());
        shows.push_back(builder->Show());
        builder->SetAsLastSibling();
    }
    for (Task<>& show : shows) co_await show;
}

Task<> AWindow::OnHide() {
    Task<> hide = Hiding();
    hide.Own(_lifetime.Token());
    return hide;
}

Task<> AWindow::Hiding() {
    _isVisible = false;
    // Not loaded yet: the show under way will refuse to show.
    if (_state != EState::Builded) co_return;
    BeforeHide();
    std::vector<Task<>> hides = StartEach(_builders, &IPanel::Hide);
    Hide();
    for (Task<>& hide : hides) co_await Settled(std::move(hide));
}

void APrebuildWindow::Prebuild() {
    Task<> prebuild = Prebuilding();
    prebuild.Own(Lifetime());
}

Task<> APrebuildWindow::Prebuilding() {
    co_await BuildPanels();
    for (IPanelBuilder* builder : Builders()) builder->BuildHierarchy(Dudero(), UiElement());
}

} // namespace Tarvesk::Windows
