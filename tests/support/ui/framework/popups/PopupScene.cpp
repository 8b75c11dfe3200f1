// The popup window's scene, wired once for every popup test that opens it.

#include "PopupScene.h"

#include "PopupMainWindow.h"

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/framework/popups/APopupPositionBehaviour.h"
#include "ui/framework/popups/PopupBuilder.h"
#include "ui/framework/popups/PopupPanel.h"
#include "ui/framework/popups/PopupWindow.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace PopupTests {

namespace {

// A part of the popup's view, which the panel's template builds; reading one before it is built is
// the test's mistake, so it says which part.
template <typename T>
T& Built(T* part, const char* what) {
    if (part == nullptr) throw Platform::Exception(std::string("The popup's ") + what + " is not built");
    return *part;
}

} // namespace

// The place is ignored, so TestPool::Get can pass null for it. The label becomes the kind's name,
// which lets a test tell from the widget which block filled it.
void TestBlock::Set(DuderoEntity& widget, Ui::Popup::APopupPositionBehaviour*) {
    widget.ReplaceLabel(Ui::Popup::ToString(_type));
    ++sets;
}

DuderoEntity& TestPool::Get(Ui::Popup::IPopupBlock& block, const std::string& name, const std::string& parentName) {
    // The kind is checked first and the parent next, both before anything is made, so a failed
    // call leaves no element and no log line behind.
    if (!kinds.contains(block.Type())) throw Platform::Exception("No pool for " + Ui::Popup::ToString(block.Type()));
    DuderoEntity* parent = Ecs::Duderos::DuderoContextExtensions::Find(_dudero, parentName);
    if (parent == nullptr) throw std::runtime_error("no parent " + parentName);
    DuderoEntity* widget =
        Ecs::Duderos::DuderoContextExtensions::Create(_dudero, *parent, name, Ecs::Duderos::EUiType::Widget);
    // The block fills the widget before the line is logged, so a "Get" line means that Set has
    // already returned.
    block.Set(*widget, nullptr);
    log.push_back("Get " + widget->name().Value);
    return *widget;
}

void TestPool::Return(DuderoEntity& widget) {
    // The name is read before Destroy, while the element still has it.
    log.push_back("Return " + widget.name().Value);
    widget.Destroy();
}

// Holds the two parts that the header only declares. The scene member is declared before _impl, so
// its scheduler is there when the controller is made and is still there when the controller goes.
struct PopupScene::Impl {
    explicit Impl(Support::Windows::PanelScene& scene) : controller({scene.scheduler}) {}

    Tarvesk::Windows::WindowsController controller;
    IndexedDeferred deferred;
};

PopupScene::PopupScene() : PopupScene(PopupSceneOptions{}) {}

PopupScene::PopupScene(const PopupSceneOptions& options)
    : _impl(std::make_unique<Impl>(scene)), controller(_impl->controller), deferred(_impl->deferred) {
    // The template takes its own copy of the options, because the caller's may be a temporary, as
    // in the default constructor. It also takes this, to record the view it builds.
    scene.engine.assets.RegisterTemplate("Ui/PopupPanel", [this, options](Platform::Engine::SceneObject& object) {
        object.AddBehaviour<Platform::Ui::RectTransform>();
        auto& made =
            object.AddBehaviour<Ui::Popup::View::PopupPanelView>(scene.tweens, scene.scheduler, scene.engine.loop);
        Platform::Engine::SceneObject& body = object.CreateChild("Body");
        body.AddBehaviour<Platform::Ui::RectTransform>();
        // The view's transform is the body and its canvas group is on the root, so Scale() reads
        // the child object and Alpha() the outer one.
        made.Transform = body.GetRef();
        made.Group = RefTo(object.AddBehaviour<Platform::Ui::CanvasGroup>());
        // The order in which places are added here is the order ContainersActive() reports; by
        // default index 0 is "Top" and index 1 is "Bottom".
        if (options.places) {
            options.places(body, made.Containers);
        } else {
            for (const char* name : {"Top", "Bottom"}) {
                Platform::Engine::SceneObject& place = body.CreateChild(name);
                made.Containers.push_back(RefTo(place.AddBehaviour<Ui::Popup::APopupPositionBehaviour>()));
            }
        }
        // Each build overwrites the pointer, so the readers below see the view built last.
        view = &made;
    });
    auto& container = scene.container;
    container.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
    container.Bind<Dudero::WindowOpenerFacade>();
    container.BindInstance<DeferredMessageContext>(deferred);
    // With a binding of the caller's own, the pool member is not bound, and its log tells nothing
    // about the popup.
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
    // The initializer is given the windows the container resolves at this moment, so both windows
    // have to be bound above it.
    Tarvesk::Windows::WindowsInitializer(
        {controller, container.ResolveAll<Tarvesk::Windows::IWindow>(), container, scene.dudero})
        .Initialize();
    controller.SetMainWindow(Ui::WindowTypeKey::Of<MainWindow>());
    // The main window is opened at once, so that Show() has a window to open over and Back() one
    // to return to. If opening fails, Finish throws and no scene is made.
    Finish(controller.OnOpenWindow(Ui::WindowTypeKey::Of<MainWindow>(), Tarvesk::Windows::EOpenWindowType::Default,
                                   Tarvesk::Windows::WindowArgument()));
}

PopupScene::~PopupScene() = default;

void PopupScene::Finish(Platform::Tasks::Task<> transition) {
    scene.Run(transition);
    // A fault stays inside the task, so without this check a failed transition would pass
    // unnoticed. Only the description is carried on, not the exception's type.
    if (transition.IsFaulted()) throw std::runtime_error(Platform::Tasks::DescribeException(transition.Exception()));
}

// The pointer is moved into the window argument, so a caller who wants to check the blocks later
// keeps a copy.
void PopupScene::Show(std::shared_ptr<Ui::Popup::PopupData> data) {
    Finish(controller.OnOpenWindow(Ui::WindowTypeKey::Of<Ui::Popup::PopupWindow>(),
                                   Tarvesk::Windows::EOpenWindowType::Default,
                                   Tarvesk::Windows::WindowArgument::Of(std::move(data))));
}

void PopupScene::Back() { Finish(controller.OnBack()); }

// Makes one block per entry, in order and with repeats: {Text, Text} gives two separate blocks,
// and an empty list gives data with no blocks.
std::shared_ptr<Ui::Popup::PopupData> PopupScene::Data(std::initializer_list<EPopupBlock> kinds) {
    auto data = std::make_shared<Ui::Popup::PopupData>();
    for (EPopupBlock kind : kinds) data->Blocks.push_back(std::make_shared<TestBlock>(kind));
    return data;
}

Ui::Popup::PopupBuilder& PopupScene::Builder() { return scene.container.Resolve<Ui::Popup::PopupBuilder>(); }
Ui::Popup::PopupPanel& PopupScene::Panel() { return scene.container.Resolve<Ui::Popup::PopupPanel>(); }
Ui::Popup::PopupPanelPresenter& PopupScene::Presenter() {
    return scene.container.Resolve<Ui::Popup::PopupPanelPresenter>();
}

// The top of the stack is its last entry; an empty stack gives an empty name instead of a read
// past the end.
std::string PopupScene::Top() const {
    return controller.Stack().empty() ? std::string() : controller.Stack().back()->Name();
}

std::vector<std::string> PopupScene::WidgetNames() {
    std::vector<std::string> names;
    for (DuderoEntity* widget : Panel().Widgets()) names.push_back(widget->name().Value);
    return names;
}

std::vector<bool> PopupScene::ContainersActive() const {
    std::vector<bool> active;
    for (const auto& place : Built(view, "view").Containers)
        active.push_back(Built(place.Get(), "container").Owner().ActiveSelf());
    return active;
}

std::vector<std::string> PopupScene::Logged(Platform::ELogLevel level) const {
    std::vector<std::string> texts;
    for (const auto& line : scene.capture.Lines()) {
        // The level has to match exactly, so asking for warnings does not bring in errors.
        if (line.level == level) texts.push_back(line.text);
    }
    return texts;
}

// The view and then its transform are checked, so the exception names the one that is lacking.
// Only x is read.
float PopupScene::Scale() const { return Built(Built(view, "view").Transform.Get(), "transform").LocalScale().x; }
float PopupScene::Alpha() const { return Built(Built(view, "view").Group.Get(), "canvas group").Alpha(); }

} // namespace PopupTests
