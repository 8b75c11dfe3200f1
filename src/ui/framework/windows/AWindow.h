#pragma once

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Container.h"
#include "platform/ecs/EntityRef.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "ui/elements/keys/IUiElement.h"
#include "ui/framework/windows/keys/IWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"
#include "ui/framework/windows/panels/IPanel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Tasks {
class MainThreadScheduler;
}

namespace Tarvesk::Windows {

// The base of every window: a single instance of the scene container with an ordered list of
// panel builders. It creates its element when the stack first hands it out, loads all its panels
// the first time it is shown, and shows and hides them as the stack says. Its waits end with it:
// once disposed, no show or prebuild resumes into it.
class AWindow : public IWindow, public Dudero::IUiElement {
public:
    enum class EState : std::int32_t {
        New = 0,
        LoadingPanels = 1,
        Builded = 2, // the panels are loaded
    };

    AWindow();
    ~AWindow() override;
    AWindow(const AWindow&) = delete;
    AWindow& operator=(const AWindow&) = delete;

    // True until the panels are loaded, also before the first load started.
    bool InProcessLoaded() const override { return _state != EState::Builded; }
    // Creates the window's element "Root." + Name and adds its panels; only while it has none.
    void Initialize() override;
    void Dispose() override;
    Platform::Tasks::Task<> OnShow() override;
    Platform::Tasks::Task<> OnHide() override;
    void OnBack(bool isOpenedAsMain, bool isCurrentPopup) override { Back(isOpenedAsMain, isCurrentPopup); }
    const std::string& Name() const override = 0;
    void OnFocusLost() override {}
    // The window's element; it creates nothing.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;

    // The scene's container and element context, given before Initialize.
    void SetUp(Platform::Di::Container& container, DuderoContext& dudero);

    EState State() const { return _state; }
    bool IsVisible() const { return _isVisible; }
    DuderoEntity* UiElement() const { return _uiElement.Get(); }
    const std::vector<IPanelBuilder*>& Builders() const { return _builders; }

protected:
    // Calls AddController once per panel, in the order they are built and drawn.
    virtual void AddControllers() = 0;
    // Every time the window is shown, also again after a back.
    virtual void Open() {}
    virtual void Hide() {}
    virtual void BeforeHide() {}
    virtual void Back(bool isOpenedAsMain, bool isCurrentPopup);

    // The scene's one builder of that class (several windows may share it), appended to the panels.
    template <typename TBuilder>
    TBuilder& AddController() {
        TBuilder& builder = Container().template Resolve<TBuilder>();
        _builders.push_back(&builder);
        return builder;
    }

    // Loads every panel once: all loads started in list order, then polled from the head.
    Platform::Tasks::Task<> BuildPanels();
    Platform::Tasks::CancellationToken Lifetime() const { return _lifetime.Token(); }
    Platform::Tasks::MainThreadScheduler& Scheduler() const;
    DuderoContext& Dudero() const;

    // Subclasses add their subscriptions; the element owns it.
    std::shared_ptr<Platform::CompositeDisposable> _disposable = std::make_shared<Platform::CompositeDisposable>();

private:
    Platform::Di::Container& Container() const;
    Platform::Tasks::Task<> Showing();
    Platform::Tasks::Task<> Hiding();

    EState _state = EState::New;
    bool _isVisible = false;
    Platform::Ecs::EntityRef<DuderoEntity> _uiElement{"Window", Platform::Ecs::EOnDestroyed::LetGo};
    std::vector<IPanelBuilder*> _builders;
    Platform::Di::Container* _container = nullptr;
    DuderoContext* _dudero = nullptr;
    Platform::Tasks::MainThreadScheduler* _scheduler = nullptr;
    // Lets the window's element tell that this window is gone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
    Platform::Tasks::CancellationSource _lifetime;
};

// A window the scene builds at its start, before it is first opened, so its panels' views and
// elements exist (inactive) from then on.
class APrebuildWindow : public AWindow, public IPrebuildWindow {
public:
    // Started, not awaited: a failure is reported as an unobserved task failure; disposing the
    // window ends it.
    void Prebuild() override;

protected:
    virtual Platform::Tasks::Task<> Prebuilding();
};

// A window under its name with no panels yet: the least form of a screen still to come, which its
// own panels replace.
template <typename TBase = AWindow>
class StandInWindow : public TBase {
public:
    explicit StandInWindow(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override {}

private:
    std::string _name;
};

} // namespace Tarvesk::Windows
