// The windows' scene, wired once for every test that builds windows and panels on it.

#include "PanelScene.h"

#include "ecs/Dudero/DuderoContext.h"
#include "platform/core/LogSink.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/ui/framework/windows/RecordingPanels.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/framework/simpleui/CanvasProvider.h"
#include "ui/framework/simpleui/EWindowLayer.h"
#include "ui/framework/simpleui/SignalActiveWindow.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/animations/AnimationSteps.h"
#include "ui/framework/windows/animations/PanelViewAnimationBehaviour.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Support::Windows {

namespace {

// Wires a window scene by hand. Impl owns the parts, and the constructor hooks the scheduler and
// tweens into the frame loop, makes two canvases and a provider, and binds what panels and windows
// ask the container for. Views come from one builder, BuildView, reached through an asset template
// or directly under the main canvas. Adopt sets windows up against the container and keeps them
// until EndScene disposes them. Frames and Run then step the loop.
struct IndexedDudero : DuderoContext {
    IndexedDudero() { InitializeEntityIndices(); }
};

struct SceneSignals : Platform::Di::SignalBus {
    SceneSignals() : SignalBus("Scene") {
        DeclareSignal<Imra::SimpleUi::SignalActiveWindow>(Imra::SimpleUi::EWindowLayer::Local).OptionalSubscriber();
    }
};

} // namespace

// Animated stays false, so BuildView hands the group to the view itself and adds no animator.
ViewShape ViewShape::Faded() {
    ViewShape shape;
    shape.canvasGroup = true;
    return shape;
}

// Leaves canvasGroup false. With fades given, BuildView still makes a group, but only the fade
// steps receive it. An empty list gives an animator without steps and no group.
ViewShape ViewShape::AnimatedBy(std::vector<float> fades, bool backwardsOpenOnClose) {
    ViewShape shape;
    shape.animated = true;
    shape.openFades = std::move(fades);
    shape.backwardsOpenOnClose = backwardsOpenOnClose;
    return shape;
}

// Members are built top to bottom and destroyed in reverse. The scheduler and tweens need
// engine.time to exist first, and the windows must go before the container and contexts they were
// set up with.
struct PanelScene::Impl {
    explicit Impl(double frameStep) : engine(frameStep) {}

    Platform::LogCapture capture;
    CallRecorder log;
    Support::Engine::HeadlessEngine engine;
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    Platform::Tween::TweenManager tweens{engine.time};
    SceneSignals signals;
    IndexedDudero dudero;
    Ecs::Duderos::UiHierarchyBuilder hierarchy{{signals, dudero}};
    // Held by pointer so that EndScene can destroy the container while the rest of the scene lives
    // on.
    std::unique_ptr<Platform::Di::Container> scope = std::make_unique<Platform::Di::Container>("Scene");
    std::vector<std::unique_ptr<Tarvesk::Windows::AWindow>> windows;
};

// The public references bind into Impl, which works because _impl is declared, and so initialized,
// before them.
PanelScene::PanelScene(double frameStep)
    : _impl(std::make_unique<Impl>(frameStep)), capture(_impl->capture), log(_impl->log), engine(_impl->engine),
      scheduler(_impl->scheduler), tweens(_impl->tweens), signals(_impl->signals), dudero(_impl->dudero),
      hierarchy(_impl->hierarchy), container(*_impl->scope) {
    engine.loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
    engine.loop.Tweens(&tweens);
    Platform::Engine::SceneObject& canvasObject = engine.host.CreateObject("Canvas");
    mainCanvas = &canvasObject;
    canvasObject.AddBehaviour<Platform::Ui::RectTransform>();
    Platform::Ui::Canvas& main = canvasObject.AddBehaviour<Platform::Ui::Canvas>();
    Platform::Engine::SceneObject& messageObject = engine.host.CreateObject("MessageCanvas");
    messageCanvas = &messageObject;
    messageObject.AddBehaviour<Platform::Ui::RectTransform>();
    Platform::Ui::Canvas& message = messageObject.AddBehaviour<Platform::Ui::Canvas>();
    Platform::Engine::SceneObject& providerObject = engine.host.CreateObject("CanvasProvider");
    // The empty reference stands for the input module, which this scene does not have.
    canvases = &providerObject.AddBehaviour<Ecs::CanvasProvider>(
        canvasObject.GetBehaviourRefTo(main), messageObject.GetBehaviourRefTo(message),
        Platform::Engine::Ref<Imra::SimpleUi::InputModuleBehaviour>{});
    // The recording panels take the log in their constructor, so the container must be able to
    // supply it.
    container.BindInstance(log);
    container.BindInstance(scheduler);
    container.BindInstance<Platform::Engine::AssetSystem>(engine.assets);
    container.BindInstance(tweens);
    // Bound under the base type, since users ask for DuderoContext and not for the local
    // IndexedDudero.
    container.BindInstance<DuderoContext>(dudero);
    container.BindInstance<Imra::SimpleUi::ICanvasProvider>(*canvases);
}

// Defined here because destroying the unique_ptr needs the complete Impl, which the header only
// declares.
PanelScene::~PanelScene() = default;

void PanelScene::AddViewTemplate(const std::string& key, const std::string& viewName, ViewShape shape) {
    // The name and shape are captured by value because the template builds its view later, when
    // the arguments are gone. The captured scene must still exist by then.
    engine.assets.RegisterTemplate(
        key, [this, viewName, shape](Platform::Engine::SceneObject& object) { BuildView(object, viewName, shape); });
}

RecordingView& PanelScene::MakeView(const std::string& viewName, const ViewShape& shape) {
    return BuildView(mainCanvas->CreateChild(viewName), viewName, shape);
}

RecordingView& PanelScene::BuildView(Platform::Engine::SceneObject& object, const std::string& viewName,
                                     const ViewShape& shape) {
    object.AddBehaviour<Platform::Ui::RectTransform>();
    RecordingView& view = object.AddBehaviour<RecordingView>(tweens, scheduler, log, viewName);
    view.FadeInDuration(shape.fadeInDuration);
    Platform::Engine::Ref<Platform::Ui::CanvasGroup> group;
    // One group serves both uses: the view's own fade and the animation's steps.
    if (shape.canvasGroup || !shape.openFades.empty()) {
        Platform::Ui::CanvasGroup& made = object.AddBehaviour<Platform::Ui::CanvasGroup>();
        group = object.GetBehaviourRefTo(made);
    }
    if (shape.canvasGroup) view.SetCanvasGroup(group);
    if (shape.animated) {
        Tarvesk::Windows::PanelViewAnimationBehaviour::Steps open;
        bool first = true;
        for (float length : shape.openFades) {
            auto fade = std::make_unique<Tarvesk::Windows::FadeCanvasGroupAnimationStep>();
            fade->CanvasGroup = group;
            fade->Duration = length;
            fade->Ease = Platform::Tween::EEase::Linear;
            // Fades of {0.1, 0.3} give one Append step of 0.1 followed by one Join step of 0.3.
            fade->AppendType =
                first ? Tarvesk::Windows::Types::AppendType::Append : Tarvesk::Windows::Types::AppendType::Join;
            first = false;
            open.push_back(std::move(fade));
        }
        auto& animator = object.AddBehaviour<Tarvesk::Windows::PanelViewAnimationBehaviour>(
            tweens, std::move(open), shape.backwardsOpenOnClose,
            Tarvesk::Windows::PanelViewAnimationBehaviour::Steps{});
        view.Animated(true, object.GetBehaviourRefTo(animator));
    }
    return view;
}

// The window is stored before SetUp, so it already has an owner if SetUp throws. Growing the
// vector moves pointers and not windows, so references from MakeWindow stay valid.
void PanelScene::Adopt(std::unique_ptr<Tarvesk::Windows::AWindow> window) {
    _impl->windows.push_back(std::move(window));
    _impl->windows.back()->SetUp(container, dudero);
}

// Every window is disposed before the first is destroyed, and the container goes last because the
// windows were set up with it. Afterwards the public container reference dangles and must not be
// used. A second call finds nothing left to do.
void PanelScene::EndScene() {
    for (const auto& window : _impl->windows) window->Dispose();
    _impl->windows.clear();
    _impl->scope.reset();
}

void PanelScene::Frames(int count) {
    for (int i = 0; i < count; ++i) engine.loop.RunFrame();
}

// The task is checked before each frame, so a finished one returns 0. A result equal to limit is
// ambiguous: a task ending on frame 500 and one that never ends both give 500, so check IsDone as
// well.
int PanelScene::Run(const Platform::Tasks::Task<>& task, int limit) {
    int frames = 0;
    while (!task.IsDone() && frames < limit) {
        engine.loop.RunFrame();
        ++frames;
    }
    return frames;
}

} // namespace Support::Windows
