/*
 * Builds the dialogue window with its panels in a dependency container over a test scene and lets
 * tests open and step it. The constructor registers and binds the parts, initialises the windows,
 * opens the main window, prebuilds the dialogue window and then looks up its view. Tests
 * afterwards open a script's node through the window opener and advance time with Frame, which
 * also runs the panel and the option holders. State lives in the Impl object and in the container,
 * and a failed transition or build surfaces as std::runtime_error.
 */
#include "DialogueWindowSceneImpl.h"

#include "platform/core/LogSink.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "progression/dialogues/runtime/DialoguePanelState.h"
#include "progression/dialogues/runtime/window/DialogueOptionHolders.h"
#include "progression/dialogues/runtime/window/DialoguePanel.h"
#include "progression/dialogues/runtime/window/DialoguePanelPresenter.h"
#include "progression/dialogues/runtime/window/DialoguePanelTemplate.h"
#include "progression/dialogues/runtime/window/DialoguePanelView.h"
#include "progression/dialogues/runtime/window/DialoguePanels.h"
#include "progression/dialogues/runtime/window/DialoguePhotoPresenter.h"
#include "progression/dialogues/runtime/window/DialogueWindow.h"
#include "support/ui/framework/windows/MainWindow.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/framework/simpleui/SignalAccumulator.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/keys/WindowMarkers.h"
#include "ui/testhelpers/TestHelperPanel.h"

#include <stdexcept>
#include <utility>

namespace DialogueWindowTests {

namespace {

using Support::Windows::MainWindow;

} // namespace

// The three button types share one set of colours, so a test cannot tell them apart by colour; a
// type missing from the list has no entry at all.
Ui::Styles::StyleConfig MakeStyle() {
    Ui::Styles::StyleConfig style;
    for (auto type :
         {Ui::Styles::EUiButtonType::BlackOrange, Ui::Styles::EUiButtonType::Orange, Ui::Styles::EUiButtonType::Red}) {
        style.ButtonStyles.push_back(
            {type, Platform::Color{1, 1, 1, 1}, Platform::Color{0, 0, 0, 1}, Platform::Color{1, 1, 1, 1}});
    }
    return style;
}

// The public members are references into Impl, so _impl has to be declared before them in the
// class: members are initialised in declaration order. bindFirst may be empty; when given, it runs
// after the services and presenters are bound but ahead of the dialogue's own parts, so a test can
// place its bindings first.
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
    // The explicit type argument makes the container know the object by its interface, which is
    // what the parts ask for. The same texts object is bound twice this way, as localization and
    // as formatter.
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
    // The developer panel the window carries after its dialogue, with the shipped template of its view.
    Ui::TestHelpers::RegisterTestHelperPanels(scene.engine.assets, scene.tweens, scene.scheduler);
    scene.BindPanel<Ui::TestHelpers::TestHelperPanel>(std::string(Ui::TestHelpers::TestHelperPanelAddress));
    // Both windows must be bound before ResolveAll below collects the IWindow list for the
    // initializer.
    container.Bind<MainWindow>();
    container.Bind<Dialogs::DialogueWindow>();
    // The signal is declared before anyone subscribes to it.
    Bus().DeclareSignal<GameSignal>();
    // The lambda takes a pointer to the vector inside Impl and does not capture this, so it
    // depends on Impl's lifetime and not on the address of the scene object.
    std::vector<int>* signals = &gameSignals;
    Bus().Subscribe<GameSignal>([signals](const GameSignal& signal) { signals->push_back(signal.Value); });

    Tarvesk::Windows::WindowsInitializer(
        {controller, container.ResolveAll<Tarvesk::Windows::IWindow>(), container, scene.dudero})
        .Initialize();
    // The controller is told which window is the main one after the initializer has received the
    // windows and before that window is opened.
    controller.SetMainWindow(Ui::WindowTypeKey::Of<MainWindow>());
    // Waits for the opening to end, so prebuilding starts from a settled main window and a fault
    // stops the constructor.
    Finish(controller.OnOpenWindow(Ui::WindowTypeKey::Of<MainWindow>(), Tarvesk::Windows::EOpenWindowType::Default,
                                   Tarvesk::Windows::WindowArgument()));
    // As the scene's start does: the dialogue window is built before it is first opened.
    Tarvesk::Windows::PrebuildWindowsInitializer(
        {controller, container.ResolveAll<Tarvesk::Windows::IPrebuildWindow>()})
        .Initialize();
    // Gives the scene ten frames before the view is searched for.
    scene.Frames(10);
    view = scene.mainCanvas->GetBehaviourInChildren<Dialogs::DialoguePanelView>(true);
    if (view != nullptr) input = view->EnterName->Input();
    // Checks one element inside the panel as well as the view. If either is missing, the captured
    // log goes into the exception text, and throwing from the constructor keeps a test from
    // running on a half-built window.
    if (view == nullptr || Element("Root.Dialogue.Dialogue") == nullptr) {
        std::string log;
        for (const auto& line : scene.capture.Lines()) log += "\n" + line.text;
        throw std::runtime_error("the dialogue panel was not built:" + log);
    }
}

// Runs the scene until it is done with the task, then turns a stored fault into an exception;
// without that check a failed transition would pass unnoticed.
void DialogueWindowScene::Finish(Platform::Tasks::Task<> transition) {
    scene.Run(transition);
    if (transition.IsFaulted()) throw std::runtime_error(Platform::Tasks::DescribeException(transition.Exception()));
}

// Steps one frame at a time so the panel and the holders run once per frame: Frame(3) means three
// scene frames and three ticks, not three frames followed by one tick. The panel ticks first, then
// icons, points and colours follow, so the holders work on what the panel did in the same frame. A
// count of zero or less does nothing.
void DialogueWindowScene::Frame(int count) {
    for (int i = 0; i < count; ++i) {
        scene.Frames(1);
        Panel().Tick();
        Resolve<Dialogs::DialogueOptionIconsHolder>().Execute();
        Resolve<Dialogs::DialogueOptionPointHolder>().Execute();
        Resolve<Dialogs::DialogueOptionColorizeHolder>().Execute();
    }
}

// Goes through the opener, not the controller, and returns only after Settle, so callers can
// inspect the window straight away.
void DialogueWindowScene::OpenWith(Tarvesk::Windows::WindowArgument argument) {
    Opener().OpenWindow(Ui::WindowTypeKey::Of<Dialogs::DialogueWindow>(), std::move(argument),
                        Tarvesk::Windows::EOpenWindowType::Default);
    Settle();
}
// Packs the script first and the node second into one pair, which becomes the window's argument.
void DialogueWindowScene::Open(const std::string& script, const std::string& node) {
    Open(std::pair<std::string, std::string>(script, node));
}

Platform::Di::Container& DialogueWindowScene::Container() { return scene.container; }
Platform::Di::SignalBus& DialogueWindowScene::Bus() { return scene.container.Bus(); }
// This accessor and the two after it ask the container on every call and keep no pointer of their
// own.
Tarvesk::Windows::IWindowOpener& DialogueWindowScene::Opener() { return Resolve<Tarvesk::Windows::IWindowOpener>(); }
Dialogs::DialogueWindow& DialogueWindowScene::Window() { return Resolve<Dialogs::DialogueWindow>(); }
Dialogs::DialoguePanel& DialogueWindowScene::Panel() { return Resolve<Dialogs::DialoguePanel>(); }
// Reads the state from the runtime object that was bound into the container, so tests look at the
// panel's own data.
Dialogs::DialoguePanelState& DialogueWindowScene::State() { return world.runtime.State; }

} // namespace DialogueWindowTests
