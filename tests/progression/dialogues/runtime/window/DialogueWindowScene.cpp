#include "DialogueWindowScene.h"

#include "progression/dialogues/runtime/DialogueFixture.h"

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/ui/Controls.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "progression/dialogues/runtime/DialoguePanelState.h"
#include "progression/dialogues/runtime/window/DialogueOptionHolders.h"
#include "progression/dialogues/runtime/window/DialoguePanel.h"
#include "progression/dialogues/runtime/window/DialoguePanelPresenter.h"
#include "progression/dialogues/runtime/window/DialoguePanelTemplate.h"
#include "progression/dialogues/runtime/window/DialoguePanelView.h"
#include "progression/dialogues/runtime/window/DialoguePanels.h"
#include "progression/dialogues/runtime/window/DialoguePhotoPresenter.h"
#include "progression/dialogues/runtime/window/DialogueWindow.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/framework/simpleui/SignalAccumulator.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

#include <stdexcept>

namespace DialogueWindowTests {

const std::string Dider = "## Dider\n"
                          "== PrewarmDialogue ==\n"
                          "~{Mark(\"prewarm\")}\n"
                          "Warm.\n"
                          "===\n"
                          "== Start ==\n"
                          "Hello there.\n"
                          "-> First | Second\n"
                          "-> Hidden | Second ~if (false)\n"
                          "-> Third | Third\n"
                          "===\n"
                          "== Second ==\n"
                          "Second node.\n"
                          "-> Only | Start\n"
                          "===\n"
                          "== Third ==\n"
                          "Third node.\n"
                          "===\n"
                          "== Locked ==\n"
                          "Locked node.\n"
                          "-> Cannot | Start ~if (false)\n"
                          "===\n"
                          "== Five ==\n"
                          "Five.\n"
                          "-> A | Second\n"
                          "-> B | Second\n"
                          "-> C | Second\n"
                          "-> D | Second\n"
                          "-> E | Second\n"
                          "===\n"
                          "== Skip ==\n"
                          "Skipped to.\n"
                          "-> Onwards | Third\n"
                          "===\n"
                          "== Broken ==\n"
                          "Broken node.\n"
                          "-> Break | Fails\n"
                          "===\n"
                          "== Fails ==\n"
                          "~{missing += 1}\n"
                          "===\n";

Texts::LocalizedText Texts::Find(std::string_view key) const {
    const auto found = texts.find(std::string(key));
    if (found == texts.end()) return LocalizedText::Missing(std::string(key));
    return LocalizedText::Stored(found->second);
}
Texts::LocalizedText Texts::Find(std::string_view domain, std::string_view key) const {
    return Find(std::string(domain) + "." + std::string(key));
}
std::string Texts::Parse(std::string_view value) { return std::string(value); }
std::string Texts::Localize(std::string_view key) { return std::string(Find(key).View()); }
std::string Texts::Localize(std::string_view domain, std::string_view key) {
    return std::string(Find(domain, key).View());
}

Ui::IconSprite Icons::Find(const ::Zelk::Storekeeper::ItemId& id) const { return Find(id.Value()); }
Ui::IconSprite Icons::Find(const ::Trade::TradeItemId&) const { return nullptr; }
Ui::IconSprite Icons::Find(const std::string& name) const {
    auto& sprite = _sprites[name];
    if (!sprite) sprite = std::make_shared<const Platform::Ui::Sprite>(name, 8.0f, 8.0f);
    return sprite;
}
bool Icons::Has(const ::Zelk::Storekeeper::ItemId&) const { return false; }
bool Icons::Has(const ::Trade::TradeItemId&) const { return false; }
bool Icons::Has(const std::string&) const { return true; }

namespace {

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

struct IndexedGame : GameContext {
    IndexedGame() { InitializeEntityIndices(); }
};
struct IndexedDeferred : DeferredMessageContext {
    IndexedDeferred() { InitializeEntityIndices(); }
};

Ui::Styles::StyleConfig MakeStyle() {
    Ui::Styles::StyleConfig style;
    for (auto type :
         {Ui::Styles::EUiButtonType::BlackOrange, Ui::Styles::EUiButtonType::Orange, Ui::Styles::EUiButtonType::Red}) {
        style.ButtonStyles.push_back(
            {type, Platform::Color{1, 1, 1, 1}, Platform::Color{0, 0, 0, 1}, Platform::Color{1, 1, 1, 1}});
    }
    return style;
}

// Offered replies are drawn white, replies that cannot be taken grey.
const Platform::Color Offered{1.0f, 1.0f, 1.0f, 1.0f};

} // namespace

// In the order the scene held them before, so they are destroyed in the same order.
struct DialogueWindowScene::Impl {
    explicit Impl(const std::vector<std::string>& scripts) : world(scripts) {}

    Support::Windows::PanelScene scene{FrameStep};
    Tarvesk::Windows::WindowsController controller{scene.scheduler};
    DialogueFixture::World world;
    IndexedGame game;
    IndexedDeferred deferred;
    Icons icons;
    Texts texts;
    std::shared_ptr<Ui::Styles::StyleConfig> style = std::make_shared<Ui::Styles::StyleConfig>(MakeStyle());
    std::vector<int> gameSignals;
};

DialogueWindowScene::DialogueWindowScene(std::vector<std::string> scripts,
                                         const std::function<void(Platform::Di::Container&)>& bindFirst)
    : _impl(std::make_unique<Impl>(scripts)), scene(_impl->scene), world(_impl->world), game(_impl->game),
      deferred(_impl->deferred), icons(_impl->icons), texts(_impl->texts), style(_impl->style),
      gameSignals(_impl->gameSignals) {
    Impl& impl = *_impl;
    auto& controller = impl.controller;
    // The panel as the game registers it.
    Dialogs::RegisterDialoguePanel(scene.engine.assets, scene.tweens, scene.scheduler, scene.engine.loop, style);
    auto& container = scene.container;
    container.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
    container.Bind<Dudero::WindowOpenerFacade>();
    container.BindInstance<GameContext>(impl.game);
    container.BindInstance<Ui::IIconDatabase>(icons);
    container.BindInstance<Zelk::Localization::ILocalization>(texts);
    container.BindInstance<Zelk::BbCode::IBbCodeFormatter>(texts);
    container.BindInstance(world.knowledge);
    container.BindInstance(world.runtime);
    container.Bind<Ui::Dead::SignalAccumulator>();
    container.Bind<Dialogs::DialoguePhotoPresenter>();
    container.Bind<Dialogs::DialoguePanelPresenter>();
    // The parts in the scene's binding order.
    if (bindFirst) bindFirst(container);
    container.Bind<Dialogs::DialogueOptionIconsHolder>();
    container.Bind<Dialogs::DialogueTextPanel>();
    container.Bind<Dialogs::DialogueRepliesPanel>();
    container.Bind<Dialogs::DialoguePhotoPanel>();
    container.Bind<Dialogs::DialogueOptionPointHolder>();
    container.Bind<Dialogs::DialogueOptionColorizeHolder>();
    container.Bind<Dialogs::DialogueEnterNamePanel>();
    scene.BindPanel<Dialogs::DialoguePanel>(std::string(Dialogs::DialoguePanelAddress));
    container.Bind<MainWindow>();
    container.Bind<Dialogs::DialogueWindow>();
    Bus().DeclareSignal<GameSignal>();
    std::vector<int>* signals = &gameSignals;
    Bus().Subscribe<GameSignal>([signals](const GameSignal& signal) { signals->push_back(signal.Value); });

    Tarvesk::Windows::WindowsInitializer(controller, container.ResolveAll<Tarvesk::Windows::IWindow>(), container,
                                         scene.dudero)
        .Initialize();
    controller.SetMainWindow(Ui::WindowTypeKey::Of<MainWindow>());
    Finish(controller.OnOpenWindow(Ui::WindowTypeKey::Of<MainWindow>(), Tarvesk::Windows::EOpenWindowType::Default,
                                   Tarvesk::Windows::WindowArgument()));
    // As the scene's start does: the dialogue window is built before it is first opened.
    Tarvesk::Windows::PrebuildWindowsInitializer(controller, container.ResolveAll<Tarvesk::Windows::IPrebuildWindow>())
        .Initialize();
    scene.Frames(10);
    view = scene.mainCanvas->GetBehaviourInChildren<Dialogs::DialoguePanelView>(true);
    if (view != nullptr) input = view->EnterName.Get()->Input();
    if (view == nullptr || Element("Root.Dialogue.Dialogue") == nullptr) {
        std::string log;
        for (const auto& line : scene.capture.Lines()) log += "\n" + line.text;
        throw std::runtime_error("the dialogue panel was not built:" + log);
    }
}

DialogueWindowScene::~DialogueWindowScene() = default;

void DialogueWindowScene::Finish(Platform::Tasks::Task<> transition) {
    scene.Run(transition);
    if (transition.IsFaulted()) throw std::runtime_error(Platform::Tasks::DescribeException(transition.Exception()));
}

void DialogueWindowScene::Frame(int count) {
    for (int i = 0; i < count; ++i) {
        scene.Frames(1);
        Panel().Tick();
        Resolve<Dialogs::DialogueOptionIconsHolder>().Execute();
        Resolve<Dialogs::DialogueOptionPointHolder>().Execute();
        Resolve<Dialogs::DialogueOptionColorizeHolder>().Execute();
    }
}

void DialogueWindowScene::OpenWith(Tarvesk::Windows::WindowArgument argument) {
    Opener().OpenWindow(Ui::WindowTypeKey::Of<Dialogs::DialogueWindow>(), std::move(argument),
                        Tarvesk::Windows::EOpenWindowType::Default);
    Settle();
}
void DialogueWindowScene::Open(const std::string& script, const std::string& node) {
    Open(std::pair<std::string, std::string>(script, node));
}

Platform::Di::Container& DialogueWindowScene::Container() { return scene.container; }
Platform::Di::SignalBus& DialogueWindowScene::Bus() { return scene.container.Bus(); }
Tarvesk::Windows::IWindowOpener& DialogueWindowScene::Opener() { return Resolve<Tarvesk::Windows::IWindowOpener>(); }
Dialogs::DialogueWindow& DialogueWindowScene::Window() { return Resolve<Dialogs::DialogueWindow>(); }
Dialogs::DialoguePanel& DialogueWindowScene::Panel() { return Resolve<Dialogs::DialoguePanel>(); }
Dialogs::DialoguePanelState& DialogueWindowScene::State() { return world.runtime.State; }
std::string DialogueWindowScene::Top() const {
    const auto& stack = _impl->controller.Stack();
    return stack.empty() ? std::string() : stack.back()->Name();
}
DuderoEntity* DialogueWindowScene::Element(const std::string& name) {
    return Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, name);
}
std::string DialogueWindowScene::Shown() const { return view->Message.Get()->Text(); }

void DialogueWindowScene::Tap(const std::string& elementName) {
    DuderoEntity* element = Element(elementName);
    if (element == nullptr) throw std::runtime_error("no element " + elementName);
    for (Dialogs::OptionBehaviour* option : view->OptionButtons())
        if ("Root.Dialogue.Dialogue." + option->Owner().Name() == elementName) {
            option->UiButton()->Button.Get()->Click();
            return;
        }
    throw std::runtime_error("no button under " + elementName);
}
void DialogueWindowScene::TapFullScreen() { view->FullScreenButton.Get()->Click(); }

std::vector<DialogueWindowScene::Drawn> DialogueWindowScene::Buttons() const {
    std::vector<Drawn> drawn;
    for (Dialogs::OptionBehaviour* option : view->OptionButtons()) {
        if (!option->Owner().ActiveSelf()) continue;
        const Platform::Ui::Label& label = *option->_label.Get();
        drawn.push_back({option->Id(), label.Text(), label.GetColor() == Offered});
    }
    return drawn;
}
std::optional<std::string> DialogueWindowScene::FullScreen() const {
    if (!view->FullScreenContainer.Get()->ActiveSelf()) return std::nullopt;
    return view->FullScreenText.Get()->Text();
}

} // namespace DialogueWindowTests
