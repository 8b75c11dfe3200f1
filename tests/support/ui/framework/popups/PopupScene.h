#pragma once

// A scene of the popup window: the window stack over a main window, the opener, the deferred
// queue, a small widget pool that makes one element per block and writes what it does, and the
// popup panel's view built as its asset builds it (a transform, a canvas group, two containers).

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/framework/popups/APopupPositionBehaviour.h"
#include "ui/framework/popups/IPopupWidgetPool.h"
#include "ui/framework/popups/PopupBuilder.h"
#include "ui/framework/popups/PopupPanel.h"
#include "ui/framework/popups/PopupWindow.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"

#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace PopupTests {

using Ui::Popup::EPopupBlock;

// A block that writes its kind on its widget and counts its calls.
class TestBlock final : public Ui::Popup::IPopupBlock {
public:
    explicit TestBlock(EPopupBlock type) : _type(type) {}
    EPopupBlock Type() const override { return _type; }
    void Set(DuderoEntity& widget, Ui::Popup::APopupPositionBehaviour*) override {
        widget.ReplaceLabel(Ui::Popup::ToString(_type));
        ++sets;
    }
    int sets = 0;

private:
    EPopupBlock _type;
};

// One element per block under the parent; a kind outside `kinds` has no pool and throws. Returned
// widgets are destroyed, as a pool that has too many would.
class TestPool final : public Ui::Popup::IPopupWidgetPool {
public:
    explicit TestPool(DuderoContext& dudero) : _dudero(dudero) {}

    DuderoEntity& Get(Ui::Popup::IPopupBlock& block, const std::string& name, const std::string& parentName) override {
        if (!kinds.contains(block.Type()))
            throw Platform::Exception("No pool for " + Ui::Popup::ToString(block.Type()));
        DuderoEntity* parent = Ecs::Duderos::DuderoContextExtensions::Find(_dudero, parentName);
        if (parent == nullptr) throw std::runtime_error("no parent " + parentName);
        DuderoEntity* widget =
            Ecs::Duderos::DuderoContextExtensions::Create(_dudero, *parent, name, Ecs::Duderos::EUiType::Widget);
        block.Set(*widget, nullptr);
        log.push_back("Get " + widget->name().Value);
        return *widget;
    }
    void Return(DuderoEntity& widget) override {
        log.push_back("Return " + widget.name().Value);
        widget.Destroy();
    }

    std::set<EPopupBlock> kinds{EPopupBlock::Text, EPopupBlock::Icon, EPopupBlock::Button, EPopupBlock::CloseButton};
    std::vector<std::string> log;

private:
    DuderoContext& _dudero;
};

using Platform::Ui::TemplateParts::RefTo;

class MainWindow final : public Tarvesk::Windows::AWindow, public Tarvesk::Windows::IMainWindow {
public:
    using Injection =
        Platform::Di::Injection<Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IMainWindow>>;
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override {}

private:
    std::string _name = "Main";
};

struct IndexedDeferred : DeferredMessageContext {
    IndexedDeferred() { InitializeEntityIndices(); }
};

// What a scene may build otherwise: the panel's containers under its body (by default two plain
// ones, "Top" and "Bottom") and the widget pool's binding (by default the recording TestPool).
struct PopupSceneOptions {
    std::function<void(Platform::Engine::SceneObject& body, Ui::Popup::PopupContainers& containers)> places;
    std::function<void(Platform::Di::Container& container)> bindPool;
};

class PopupScene {
public:
    PopupScene() : PopupScene(PopupSceneOptions{}) {}
    explicit PopupScene(const PopupSceneOptions& options) {
        scene.engine.assets.RegisterTemplate("Ui/PopupPanel", [this, options](Platform::Engine::SceneObject& object) {
            object.AddBehaviour<Platform::Ui::RectTransform>();
            auto& made =
                object.AddBehaviour<Ui::Popup::View::PopupPanelView>(scene.tweens, scene.scheduler, scene.engine.loop);
            Platform::Engine::SceneObject& body = object.CreateChild("Body");
            body.AddBehaviour<Platform::Ui::RectTransform>();
            made.Transform = body.GetRef();
            made.Group = RefTo(object.AddBehaviour<Platform::Ui::CanvasGroup>());
            if (options.places) {
                options.places(body, made.Containers);
            } else {
                for (const char* name : {"Top", "Bottom"}) {
                    Platform::Engine::SceneObject& place = body.CreateChild(name);
                    made.Containers.push_back(RefTo(place.AddBehaviour<Ui::Popup::APopupPositionBehaviour>()));
                }
            }
            view = &made;
        });
        auto& container = scene.container;
        container.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
        container.Bind<Dudero::WindowOpenerFacade>();
        container.BindInstance<DeferredMessageContext>(deferred);
        if (options.bindPool) {
            options.bindPool(container);
        } else {
            container.BindInstance<Ui::Popup::IPopupWidgetPool>(pool);
        }
        container.Bind<Ui::Popup::PopupPanelPresenter>();
        scene.BindPanel<Ui::Popup::PopupPanel>("Ui/PopupPanel");
        container.Bind<MainWindow>();
        container.Bind<Ui::Popup::PopupWindow>();
        container.Bind<Ui::Popup::PopupBuilder>();
        Tarvesk::Windows::WindowsInitializer(controller, container.ResolveAll<Tarvesk::Windows::IWindow>(), container,
                                             scene.dudero)
            .Initialize();
        controller.SetMainWindow(Ui::WindowTypeKey::Of<MainWindow>());
        Finish(controller.OnOpenWindow(Ui::WindowTypeKey::Of<MainWindow>(), Tarvesk::Windows::EOpenWindowType::Default,
                                       Tarvesk::Windows::WindowArgument()));
    }

    void Finish(Platform::Tasks::Task<> transition) {
        scene.Run(transition);
        if (transition.IsFaulted())
            throw std::runtime_error(Platform::Tasks::DescribeException(transition.Exception()));
    }
    // Opens the popup window with the data, as the builder's immediate path does, and runs it open.
    void Show(std::shared_ptr<Ui::Popup::PopupData> data) {
        Finish(controller.OnOpenWindow(Ui::WindowTypeKey::Of<Ui::Popup::PopupWindow>(),
                                       Tarvesk::Windows::EOpenWindowType::Default,
                                       Tarvesk::Windows::WindowArgument::Of(std::move(data))));
    }
    void Back() { Finish(controller.OnBack()); }

    static std::shared_ptr<Ui::Popup::PopupData> Data(std::initializer_list<EPopupBlock> kinds) {
        auto data = std::make_shared<Ui::Popup::PopupData>();
        for (EPopupBlock kind : kinds) data->Blocks.push_back(std::make_shared<TestBlock>(kind));
        return data;
    }

    Ui::Popup::PopupBuilder& Builder() { return scene.container.Resolve<Ui::Popup::PopupBuilder>(); }
    Ui::Popup::PopupPanel& Panel() { return scene.container.Resolve<Ui::Popup::PopupPanel>(); }
    Ui::Popup::PopupPanelPresenter& Presenter() { return scene.container.Resolve<Ui::Popup::PopupPanelPresenter>(); }
    std::string Top() const { return controller.Stack().empty() ? std::string() : controller.Stack().back()->Name(); }
    std::vector<std::string> WidgetNames() {
        std::vector<std::string> names;
        for (DuderoEntity* widget : Panel().Widgets()) names.push_back(widget->name().Value);
        return names;
    }
    std::vector<bool> ContainersActive() const {
        std::vector<bool> active;
        for (const auto& place : view->Containers) active.push_back(place->Owner().ActiveSelf());
        return active;
    }
    // The texts logged at that level, in order.
    std::vector<std::string> Logged(Platform::ELogLevel level) const {
        std::vector<std::string> texts;
        for (const auto& line : scene.capture.Lines()) {
            if (line.level == level) texts.push_back(line.text);
        }
        return texts;
    }
    float Scale() const { return view->Transform->LocalScale().x; }
    float Alpha() const { return view->Group->Alpha(); }

    Support::Windows::PanelScene scene{0.01};
    Tarvesk::Windows::WindowsController controller{scene.scheduler};
    IndexedDeferred deferred;
    TestPool pool{scene.dudero};
    Ui::Popup::View::PopupPanelView* view = nullptr;
};

} // namespace PopupTests
