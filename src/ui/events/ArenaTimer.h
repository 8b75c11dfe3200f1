#pragma once

// The 4-3-2-1 countdown before an arena fight ("Root.ArenaLoad"): the window, its panel, the view
// that counts and the model that closes the window once the count has run on the game clock.

#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Platform::Anim {
class Animator;
}
namespace Platform::Engine {
class ITime;
}
namespace Platform::Ui {
class Label;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ui::Arena {

class ArenaTimerPanelPresenter;

// The countdown's view. Its animation counts on: the least one here calls OnCount once a real
// second after SetTimer until the count is out.
class ArenaTimerPanelView : public Ui::UiElementsView {
public:
    static constexpr const char* FinishTrigger = "Finish";
    static constexpr std::int32_t InitialTime = 10;

    ArenaTimerPanelView(Platform::Tween::TweenManager& tweens, Platform::Tasks::MainThreadScheduler& scheduler);
    ~ArenaTimerPanelView() override;

    // Starts the count from seconds.
    void SetTimer(std::int32_t seconds);
    // One step: the current and the next number, then one less; the last one sets "Finish".
    void OnCount();

    std::int32_t Time() const { return _time; }
    void SetParts(Platform::Ui::Label& currentSecond, Platform::Ui::Label& nextSecond,
                  Platform::Anim::Animator* animator);

private:
    Platform::Tasks::Task<> Animate(Platform::Tasks::CancellationToken token);

    Platform::Tasks::MainThreadScheduler& _scheduler;
    std::int32_t _time = InitialTime;
    Platform::Engine::Ref<Platform::Ui::Label> _currentSecond;
    Platform::Engine::Ref<Platform::Ui::Label> _nextSecond;
    Platform::Engine::Ref<Platform::Anim::Animator> _animator;
    std::unique_ptr<Platform::Tasks::CancellationSource> _counting;
};

// What ArenaLoadPanelModel keeps.
struct ArenaLoadPanelModelNeeds {
    ArenaTimerPanelPresenter& _presenter;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    const Platform::Engine::ITime& _gameTime;
};

// Counts the countdown on the game clock (a pause holds it) and closes the window at its end.
class ArenaLoadPanelModel final : public Platform::Di::ITickable,
                                  private Platform::Di::Keeps<ArenaLoadPanelModelNeeds> {
public:
    // Where the count starts, so the window closes 3.05 s after it opened.
    static constexpr float StartTime = 0.95f;
    static constexpr std::int32_t Seconds = 4;

    using Injection = Platform::Di::Interfaces<Platform::Di::ITickable>;
    using Keeps::Keeps;

    void Tick() override;
    void OnOpen();
    void OnClose();

    float Elapsed() const { return _time; }

private:
    float _time = 0.0f;
};

// What ArenaTimerPanel keeps.
struct ArenaTimerPanelNeeds {
    ArenaLoadPanelModel& _model;
    ArenaTimerPanelPresenter& _presenter;
};

class ArenaTimerPanel final : public Tarvesk::Windows::APanelBuilder,
                              public Platform::Di::IDisposable,
                              private Platform::Di::Keeps<ArenaTimerPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~ArenaTimerPanel() override;

    std::string PanelName() const override { return "Panel"; }
    // Built once; every call starts the count over.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override { _disposed = true; }

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;

private:
    bool _disposed = false;
};

class ArenaTimerWindow final : public Tarvesk::Windows::AWindow {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;

    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override;

private:
    std::string _name = "ArenaLoad";
};

inline constexpr std::string_view ArenaTimerPanelAddress = "Ui/ArenaTimerPanel";

} // namespace Ui::Arena
