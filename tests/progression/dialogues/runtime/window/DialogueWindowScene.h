#pragma once

// The dialogue window in a scene of its own: the window stack over a main window, the dialogue
// panel with every part it draws (the item lists when a test binds them), and a runtime over a few
// small scripts. The panel's view is built as the game's interface asset builds it.

#include "progression/dialogues/runtime/DialogueFixture.h"

#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Game/GameContext.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "progression/dialogues/runtime/window/DialogueOptionHolders.h"
#include "progression/dialogues/runtime/window/DialoguePanel.h"
#include "progression/dialogues/runtime/window/DialoguePanelPresenter.h"
#include "progression/dialogues/runtime/window/DialoguePanelTemplate.h"
#include "progression/dialogues/runtime/window/DialoguePanelView.h"
#include "progression/dialogues/runtime/window/DialoguePanels.h"
#include "progression/dialogues/runtime/window/DialoguePhotoPresenter.h"
#include "progression/dialogues/runtime/window/DialogueWindow.h"
#include "services/localization/IBbCodeFormatter.h"
#include "services/localization/ILocalization.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/WindowOpenerFacade.h"
#include "ui/framework/simpleui/SignalAccumulator.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"
#include "ui/framework/windows/keys/WindowMarkers.h"
#include "ui/icons/IIconDatabase.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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

// Texts by key; a key without one is itself.
class Texts final : public Zelk::Localization::ILocalization, public Zelk::BbCode::IBbCodeFormatter {
public:
    using LocalizedText = Zelk::Localization::LocalizedText;
    LocalizedText Find(std::string_view key) const override {
        const auto found = texts.find(std::string(key));
        if (found == texts.end()) return LocalizedText::Missing(std::string(key));
        return LocalizedText::Stored(found->second);
    }
    LocalizedText Find(std::string_view domain, std::string_view key) const override {
        return Find(std::string(domain) + "." + std::string(key));
    }
    std::string Parse(std::string_view value) override { return std::string(value); }
    std::string Localize(std::string_view key) override { return std::string(Find(key).View()); }
    std::string Localize(std::string_view domain, std::string_view key) override {
        return std::string(Find(domain, key).View());
    }

    std::map<std::string, std::optional<std::string>> texts = {{"Ui.Buttons.Close", "Close"}};
};

class Icons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId& id) const override { return Find(id.Value()); }
    Ui::IconSprite Find(const ::Trade::TradeItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const std::string& name) const override {
        auto& sprite = _sprites[name];
        if (!sprite) sprite = std::make_shared<const Platform::Ui::Sprite>(name, 8.0f, 8.0f);
        return sprite;
    }
    bool Has(const ::Zelk::Storekeeper::ItemId&) const override { return false; }
    bool Has(const ::Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string&) const override { return true; }

private:
    mutable std::map<std::string, Ui::IconSprite> _sprites;
};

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

// A signal of the game that the dialogue holds back while it shows.
struct GameSignal {
    int Value = 0;
};

template <typename T>
Platform::Engine::Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

inline Ui::Styles::StyleConfig MakeStyle() {
    Ui::Styles::StyleConfig style;
    for (auto type :
         {Ui::Styles::EUiButtonType::BlackOrange, Ui::Styles::EUiButtonType::Orange, Ui::Styles::EUiButtonType::Red}) {
        style.ButtonStyles.push_back(
            {type, Platform::Color{1, 1, 1, 1}, Platform::Color{0, 0, 0, 1}, Platform::Color{1, 1, 1, 1}});
    }
    return style;
}

// Offered replies are drawn white, replies that cannot be taken grey.
inline const Platform::Color Offered{1.0f, 1.0f, 1.0f, 1.0f};

class DialogueWindowScene {
public:
    // An eighth of a second a frame: the reply buttons' pause passes in exactly two frames.
    static constexpr double FrameStep = 0.125;

    // `bindFirst` binds what comes before the parts in the scene's binding order (the item lists).
    explicit DialogueWindowScene(std::vector<std::string> scripts = {Dider},
                                 const std::function<void(Platform::Di::Container&)>& bindFirst = {})
        : world(scripts) {
        RegisterTemplate();
        auto& container = scene.container;
        container.BindInstance<Tarvesk::Windows::IWindowsController>(controller);
        container.Bind<Dudero::WindowOpenerFacade>();
        container.BindInstance<GameContext>(game);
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
        Bus().Subscribe<GameSignal>([this](const GameSignal& signal) { gameSignals.push_back(signal.Value); });

        Tarvesk::Windows::WindowsInitializer(controller, container.ResolveAll<Tarvesk::Windows::IWindow>(), container,
                                             scene.dudero)
            .Initialize();
        controller.SetMainWindow(Ui::WindowTypeKey::Of<MainWindow>());
        Finish(controller.OnOpenWindow(Ui::WindowTypeKey::Of<MainWindow>(), Tarvesk::Windows::EOpenWindowType::Default,
                                       Tarvesk::Windows::WindowArgument()));
        // As the scene's start does: the dialogue window is built before it is first opened.
        Tarvesk::Windows::PrebuildWindowsInitializer(controller,
                                                     container.ResolveAll<Tarvesk::Windows::IPrebuildWindow>())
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

    void Finish(Platform::Tasks::Task<> transition) {
        scene.Run(transition);
        if (transition.IsFaulted())
            throw std::runtime_error(Platform::Tasks::DescribeException(transition.Exception()));
    }

    // One frame as the scene's kernel runs it: the engine, the panel's tick, the holders' systems.
    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) {
            scene.Frames(1);
            Panel().Tick();
            Resolve<Dialogs::DialogueOptionIconsHolder>().Execute();
            Resolve<Dialogs::DialogueOptionPointHolder>().Execute();
            Resolve<Dialogs::DialogueOptionColorizeHolder>().Execute();
        }
    }
    // Runs the frames the window's transitions take.
    void Settle(int frames = 20) { Frame(frames); }

    template <typename TArgument>
    void Open(TArgument argument) {
        Opener().OpenWindow<Dialogs::DialogueWindow>(std::move(argument), Tarvesk::Windows::EOpenWindowType::Default);
        Settle();
    }
    void Open(const std::string& script, const std::string& node) {
        Open(std::pair<std::string, std::string>(script, node));
    }

    template <typename T>
    T& Resolve() {
        return scene.container.Resolve<T>();
    }
    // The scene container's own bus, which its panels and verbs use.
    Platform::Di::SignalBus& Bus() { return scene.container.Bus(); }
    Tarvesk::Windows::IWindowOpener& Opener() { return Resolve<Tarvesk::Windows::IWindowOpener>(); }
    Dialogs::DialogueWindow& Window() { return Resolve<Dialogs::DialogueWindow>(); }
    Dialogs::DialoguePanel& Panel() { return Resolve<Dialogs::DialoguePanel>(); }
    Dialogs::DialoguePanelState& State() { return world.runtime.State; }
    std::string Top() const { return controller.Stack().empty() ? std::string() : controller.Stack().back()->Name(); }
    DuderoEntity* Element(const std::string& name) {
        return Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, name);
    }
    std::string Shown() const { return view->Message.Get()->Text(); }

    // A tap on the button whose element has that name.
    void Tap(const std::string& elementName) {
        DuderoEntity* element = Element(elementName);
        if (element == nullptr) throw std::runtime_error("no element " + elementName);
        for (Dialogs::OptionBehaviour* option : view->OptionButtons())
            if ("Root.Dialogue.Dialogue." + option->Owner().Name() == elementName) {
                option->UiButton()->Button.Get()->Click();
                return;
            }
        throw std::runtime_error("no button under " + elementName);
    }
    void TapFullScreen() { view->FullScreenButton.Get()->Click(); }

    struct Drawn {
        std::int32_t id;
        std::string text;
        bool offered;
        friend bool operator==(const Drawn&, const Drawn&) = default;
    };
    // The reply buttons shown, in order, with their ids, texts and whether they can be taken.
    std::vector<Drawn> Buttons() const {
        std::vector<Drawn> drawn;
        for (Dialogs::OptionBehaviour* option : view->OptionButtons()) {
            if (!option->Owner().ActiveSelf()) continue;
            const Platform::Ui::Label& label = *option->_label.Get();
            drawn.push_back({option->Id(), label.Text(), label.GetColor() == Offered});
        }
        return drawn;
    }
    // The full-screen option's text while it shows.
    std::optional<std::string> FullScreen() const {
        if (!view->FullScreenContainer.Get()->ActiveSelf()) return std::nullopt;
        return view->FullScreenText.Get()->Text();
    }

    Support::Windows::PanelScene scene{FrameStep};
    Tarvesk::Windows::WindowsController controller{scene.scheduler};
    DialogueFixture::World world;
    IndexedGame game;
    IndexedDeferred deferred;
    Icons icons;
    Texts texts;
    std::shared_ptr<Ui::Styles::StyleConfig> style = std::make_shared<Ui::Styles::StyleConfig>(MakeStyle());
    std::vector<int> gameSignals;
    Dialogs::DialoguePanelView* view = nullptr;
    Platform::Ui::InputField* input = nullptr;

private:
    // The panel as the game registers it.
    void RegisterTemplate() {
        Dialogs::RegisterDialoguePanel(scene.engine.assets, scene.tweens, scene.scheduler, scene.engine.loop, style);
    }
};

} // namespace DialogueWindowTests
