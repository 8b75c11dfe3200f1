#pragma once

// Hand-wired: windows and panels over recording views that log every call.

// A scene of windows and panels on the headless engine: a container with the main-thread
// scheduler, the tweens, the asset system, the element context with its root and a canvas
// provider over a main and a message canvas. Its views record every call into one log, so a test
// compares the exact order of calls; the recording panels and windows are in RecordingPanels.h.
//
// The scene is wired once in the windows' fixture library; this header names only what tests
// reach, so a test includes the scene and the parts it checks.

#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Container.h"
#include "platform/tasks/Task.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/framework/windows/panels/UiInjectionExtensions.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Ecs {
class CanvasProvider;
}
namespace Ecs::Duderos {
class UiHierarchyBuilder;
}
namespace Platform {
class LogCapture;
}
namespace Platform::Di {
class SignalBus;
}
namespace Platform::Engine {
class SceneObject;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Tarvesk::Windows {
class AWindow;
}

namespace Support::Windows {

using PanelLog = std::vector<std::string>;

// One log of the calls of every panel, view and window of a scene, in the order they came.
struct CallRecorder {
    PanelLog lines;
    void Write(std::string line) { lines.push_back(std::move(line)); }
};

class RecordingView;
class RecordingWindow;

// How a view template is made: its animation, its canvas group, its widgets.
struct ViewShape {
    bool animated = false;
    bool canvasGroup = false;
    // Open steps of the animation: a canvas-group fade of this length each (joined after the first).
    std::vector<float> openFades;
    bool backwardsOpenOnClose = true;
    float fadeInDuration = 0.25f;

    static ViewShape Faded();
    static ViewShape AnimatedBy(std::vector<float> fades, bool backwardsOpenOnClose = true);
};

// The scene. Its parts live in Impl, declared so that what others refer to outlives them.
class PanelScene {
public:
    explicit PanelScene(double frameStep = 0.01);
    ~PanelScene();
    PanelScene(const PanelScene&) = delete;
    PanelScene& operator=(const PanelScene&) = delete;

    // A view asset under that key; the view records its calls under viewName.
    void AddViewTemplate(const std::string& key, const std::string& viewName, ViewShape shape = {});
    // A view made at once under the main canvas, as its asset would make it.
    RecordingView& MakeView(const std::string& viewName, const ViewShape& shape);
    RecordingView& BuildView(Platform::Engine::SceneObject& object, const std::string& viewName,
                             const ViewShape& shape);

    template <typename TBuilder>
    void BindPanel(const std::string& key, bool isMessage = false) {
        Tarvesk::Windows::UiInjectionExtensions::BindUiViewReference<TBuilder>(container, {key}, isMessage);
    }

    // A window bound in the container and set up, as the scene's window registration does.
    template <typename TWindow = RecordingWindow, typename... TArgs>
    TWindow& MakeWindow(TArgs&&... args) {
        auto made = std::make_unique<TWindow>(log, std::forward<TArgs>(args)...);
        TWindow& window = *made;
        Adopt(std::move(made));
        return window;
    }

    // Disposes the windows and destroys them and the container, as the end of a scene does.
    void EndScene();

    void Frames(int count);
    // Runs frames until the task ends; returns the frames it took.
    int Run(const Platform::Tasks::Task<>& task, int limit = 500);

private:
    struct Impl;
    // Sets the window up and keeps it until the scene ends.
    void Adopt(std::unique_ptr<Tarvesk::Windows::AWindow> window);
    // Declared before the parts below, which refer into it.
    std::unique_ptr<Impl> _impl;

public:
    Platform::LogCapture& capture;
    CallRecorder& log;
    Support::Engine::HeadlessEngine& engine;
    Platform::Tasks::MainThreadScheduler& scheduler;
    Platform::Tween::TweenManager& tweens;
    Platform::Di::SignalBus& signals;
    // The element context, with its entity indices.
    DuderoContext& dudero;
    Ecs::Duderos::UiHierarchyBuilder& hierarchy;
    Ecs::CanvasProvider* canvases = nullptr;
    Platform::Engine::SceneObject* mainCanvas = nullptr;
    Platform::Engine::SceneObject* messageCanvas = nullptr;
    // The scene's container; EndScene destroys it as a scene unload does.
    Platform::Di::Container& container;
};

} // namespace Support::Windows
