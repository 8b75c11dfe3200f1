#pragma once

// A scene of windows and panels on the headless engine: a container with the main-thread
// scheduler, the tweens, the asset system, the element context with its root and a canvas
// provider over a main and a message canvas; recording panel builders, views and windows that
// write every call into one log, so a test compares the exact order of calls.

#include "core/tasks/TaskExtensions.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/engine/HeadlessEngine.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/framework/simpleui/CanvasProvider.h"
#include "ui/framework/simpleui/EWindowLayer.h"
#include "ui/framework/simpleui/SignalActiveWindow.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/animations/PanelViewAnimationBehaviour.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/framework/windows/panels/UiInjectionExtensions.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Support::Windows {

using PanelLog = std::vector<std::string>;

// One log of the calls of every panel, view and window of a scene, in the order they came.
struct CallRecorder {
    PanelLog lines;
    void Write(std::string line) { lines.push_back(std::move(line)); }
};

// A panel view that records its shows, hides and reorders, and can fail its show or hide.
class RecordingView : public Tarvesk::Windows::PanelView {
public:
    RecordingView(Platform::Tween::TweenManager& tweens, Platform::Tasks::MainThreadScheduler& scheduler,
                  CallRecorder& log, std::string name)
        : PanelView(tweens, scheduler), _log(log), _name(std::move(name)) {}

    Platform::Tasks::Task<> Show() override {
        _log.Write(_name + ".Show");
        return PanelView::Show();
    }
    Platform::Tasks::Task<> Hide() override {
        _log.Write(_name + ".Hide");
        if (failHide) return Failing();
        return PanelView::Hide();
    }
    void SetAsLastSibling() override {
        _log.Write(_name + ".SetAsLastSibling");
        PanelView::SetAsLastSibling();
    }

    bool failHide = false;

private:
    static Platform::Tasks::Task<> Failing() {
        throw std::runtime_error("the hide animation broke");
        co_return;
    }
    CallRecorder& _log;
    std::string _name;
};

// A panel builder that records its loads, element builds, hooks, shows and hides.
class RecordingPanel : public Tarvesk::Windows::APanelBuilder {
public:
    explicit RecordingPanel(CallRecorder& log) : _log(log) {}

    Platform::Tasks::Task<> LoadPanel() override {
        Write("LoadPanel");
        return APanelBuilder::LoadPanel();
    }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override {
        Write("BuildHierarchy");
        return APanelBuilder::BuildHierarchy(context, parent);
    }
    Platform::Tasks::Task<> Show() override {
        Write("Show");
        return APanelBuilder::Show();
    }
    Platform::Tasks::Task<> Hide() override {
        Write("Hide");
        return APanelBuilder::Hide();
    }

protected:
    void BindViews(DuderoContext&) override { Write("BindViews"); }
    void BindModels() override { Write("BindModels"); }
    void Activate() override { Write("Activate"); }
    void OnShowBegin() override { Write("OnShowBegin"); }
    void OnShow() override { Write("OnShow"); }
    void OnHideBegin() override { Write("OnHideBegin"); }
    void OnHide() override { Write("OnHide"); }

private:
    void Write(const std::string& call) { _log.Write(PanelName() + "." + call); }
    CallRecorder& _log;
};

#define SUPPORT_RECORDING_PANEL(Name)                                                                                  \
    class Name final : public RecordingPanel {                                                                         \
    public:                                                                                                            \
        using Injection = Platform::Di::Injection<Platform::Di::Interfaces<>, CallRecorder&>;                          \
        using RecordingPanel::RecordingPanel;                                                                          \
    }
SUPPORT_RECORDING_PANEL(TitlePanel);
SUPPORT_RECORDING_PANEL(CurrencyPanel);
SUPPORT_RECORDING_PANEL(StashPanel);
#undef SUPPORT_RECORDING_PANEL

// A window that records its hooks; its panels are given as a list of adders.
class RecordingWindow : public Tarvesk::Windows::AWindow {
public:
    RecordingWindow(CallRecorder& log, std::string name) : _log(log), _name(std::move(name)) {}

    const std::string& Name() const override { return _name; }

    std::function<void(RecordingWindow&)> addControllers;

    template <typename TBuilder>
    TBuilder& Add() {
        return AddController<TBuilder>();
    }
    Platform::Tasks::Task<> LoadAll() { return BuildPanels(); }

protected:
    void AddControllers() override {
        _log.Write(_name + ".AddControllers");
        if (addControllers) addControllers(*this);
    }
    void Open() override { _log.Write(_name + ".Open"); }
    void BeforeHide() override { _log.Write(_name + ".BeforeHide"); }
    void Hide() override { _log.Write(_name + ".Hide"); }
    void Back(bool isOpenedAsMain, bool isCurrentPopup) override {
        _log.Write(_name + ".Back(" + (isOpenedAsMain ? "true" : "false") + "," + (isCurrentPopup ? "true" : "false") +
                   ")");
    }

private:
    CallRecorder& _log;
    std::string _name;
};

class PrebuiltWindow : public Tarvesk::Windows::APrebuildWindow {
public:
    explicit PrebuiltWindow(CallRecorder& log) : _log(log) {}
    const std::string& Name() const override { return _name; }
    std::function<void(PrebuiltWindow&)> addControllers;
    template <typename TBuilder>
    TBuilder& Add() {
        return AddController<TBuilder>();
    }

protected:
    void AddControllers() override {
        if (addControllers) addControllers(*this);
    }
    void Open() override { _log.Write(_name + ".Open"); }

private:
    CallRecorder& _log;
    std::string _name = "Prebuilt";
};

struct IndexedDudero : DuderoContext {
    IndexedDudero() { InitializeEntityIndices(); }
};

struct SceneSignals : Platform::Di::SignalBus {
    SceneSignals() : SignalBus("Scene") {
        DeclareSignal<Imra::SimpleUi::SignalActiveWindow>(Imra::SimpleUi::EWindowLayer::Local).OptionalSubscriber();
    }
};

// How a view template is made: its animation, its canvas group, its widgets.
struct ViewShape {
    bool animated = false;
    bool canvasGroup = false;
    // Open steps of the animation: a canvas-group fade of this length each (joined after the first).
    std::vector<float> openFades;
    bool backwardsOpenOnClose = true;
    float fadeInDuration = 0.25f;

    static ViewShape Faded() {
        ViewShape shape;
        shape.canvasGroup = true;
        return shape;
    }
    static ViewShape AnimatedBy(std::vector<float> fades, bool backwardsOpenOnClose = true) {
        ViewShape shape;
        shape.animated = true;
        shape.openFades = std::move(fades);
        shape.backwardsOpenOnClose = backwardsOpenOnClose;
        return shape;
    }
};

// The scene. Members are declared so that what others refer to outlives them.
class PanelScene {
public:
    explicit PanelScene(double frameStep = 0.01) : engine(frameStep) {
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
        canvases = &providerObject.AddBehaviour<Ecs::CanvasProvider>(
            canvasObject.GetBehaviourRefTo(main), messageObject.GetBehaviourRefTo(message),
            Platform::Engine::Ref<Imra::SimpleUi::InputModuleBehaviour>{});
        container.BindInstance(log);
        container.BindInstance(scheduler);
        container.BindInstance<Platform::Engine::AssetSystem>(engine.assets);
        container.BindInstance(tweens);
        container.BindInstance<DuderoContext>(dudero);
        container.BindInstance<Imra::SimpleUi::ICanvasProvider>(*canvases);
    }
    ~PanelScene() = default;
    PanelScene(const PanelScene&) = delete;
    PanelScene& operator=(const PanelScene&) = delete;

    // A view asset under that key; the view records its calls under viewName.
    void AddViewTemplate(const std::string& key, const std::string& viewName, ViewShape shape = {}) {
        engine.assets.RegisterTemplate(key, [this, viewName, shape](Platform::Engine::SceneObject& object) {
            BuildView(object, viewName, shape);
        });
    }
    // A view made at once under the main canvas, as its asset would make it.
    RecordingView& MakeView(const std::string& viewName, const ViewShape& shape) {
        return BuildView(mainCanvas->CreateChild(viewName), viewName, shape);
    }

    RecordingView& BuildView(Platform::Engine::SceneObject& object, const std::string& viewName,
                             const ViewShape& shape) {
        object.AddBehaviour<Platform::Ui::RectTransform>();
        RecordingView& view = object.AddBehaviour<RecordingView>(tweens, scheduler, log, viewName);
        view.FadeInDuration(shape.fadeInDuration);
        Platform::Engine::Ref<Platform::Ui::CanvasGroup> group;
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

    template <typename TBuilder>
    void BindPanel(const std::string& key, bool isMessage = false) {
        Tarvesk::Windows::UiInjectionExtensions::BindUiViewReference<TBuilder>(container, {key}, isMessage);
    }

    // A window bound in the container and set up, as the scene's window registration does.
    template <typename TWindow = RecordingWindow, typename... TArgs>
    TWindow& MakeWindow(TArgs&&... args) {
        windows.push_back(std::make_unique<TWindow>(log, std::forward<TArgs>(args)...));
        auto& window = static_cast<TWindow&>(*windows.back());
        window.SetUp(container, dudero);
        return window;
    }

    // Disposes the windows and destroys them and the container, as the end of a scene does.
    void EndScene() {
        for (const auto& window : windows) window->Dispose();
        windows.clear();
        scope.reset();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine.loop.RunFrame();
    }
    // Runs frames until the task ends; returns the frames it took.
    int Run(const Platform::Tasks::Task<>& task, int limit = 500) {
        int frames = 0;
        while (!task.IsDone() && frames < limit) {
            engine.loop.RunFrame();
            ++frames;
        }
        return frames;
    }

    Platform::LogCapture capture;
    CallRecorder log;
    Support::Engine::HeadlessEngine engine;
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    Platform::Tween::TweenManager tweens{engine.time};
    SceneSignals signals;
    IndexedDudero dudero;
    Ecs::Duderos::UiHierarchyBuilder hierarchy{signals, dudero};
    Ecs::CanvasProvider* canvases = nullptr;
    Platform::Engine::SceneObject* mainCanvas = nullptr;
    Platform::Engine::SceneObject* messageCanvas = nullptr;
    // The scene's container; EndScene destroys it as a scene unload does.
    std::unique_ptr<Platform::Di::Container> scope = std::make_unique<Platform::Di::Container>("Scene");
    Platform::Di::Container& container = *scope;
    std::vector<std::unique_ptr<Tarvesk::Windows::AWindow>> windows;
};

} // namespace Support::Windows
