#pragma once

// Hand-wired: the dialogue window alone in a scene of its own, with a few small scripts.

// The dialogue window in a scene of its own: the window stack over a main window, the dialogue
// panel with every part it draws (the item lists when a test binds them), and a runtime over a few
// small scripts. The panel's view is built as the game's interface asset builds it.
//
// The scene is wired once in the dialogue window's fixture library; this header names only what
// tests reach, so a test includes the scene and the parts it checks, not every class it binds.

#include "ecs/DeferredMessage/DeferredMessageFwd.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Game/GameFwd.h"
#include "platform/di/Container.h"
#include "platform/tasks/Task.h"
#include "services/localization/IBbCodeFormatter.h"
#include "services/localization/ILocalization.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/framework/windows/keys/WindowArgument.h"
#include "ui/icons/IIconDatabase.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace DialogueFixture {
struct World;
}
namespace Dialogs {
class DialoguePanel;
class DialoguePanelState;
class DialoguePanelView;
class DialogueWindow;
} // namespace Dialogs
namespace Platform::Ui {
class InputField;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui::Styles {
class StyleConfig;
}

namespace DialogueWindowTests {

// The scripts' small world: replies of every kind, a locked node, a node with too many replies, a
// skip target and a reply that fails.
extern const std::string Dider;

// Texts by key; a key without one is itself.
class Texts final : public Zelk::Localization::ILocalization, public Zelk::BbCode::IBbCodeFormatter {
public:
    using LocalizedText = Zelk::Localization::LocalizedText;
    LocalizedText Find(std::string_view key) const override;
    LocalizedText Find(std::string_view domain, std::string_view key) const override;
    std::string Parse(std::string_view value) override;
    std::string Localize(std::string_view key) override;
    std::string Localize(std::string_view domain, std::string_view key) override;

    std::map<std::string, std::optional<std::string>> texts = {{"Ui.Buttons.Close", "Close"}};
};

// A picture for every name, the same one each time it is asked for.
class Icons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId& id) const override;
    Ui::IconSprite Find(const ::Trade::TradeItemId&) const override;
    Ui::IconSprite Find(const std::string& name) const override;
    bool Has(const ::Zelk::Storekeeper::ItemId&) const override;
    bool Has(const ::Trade::TradeItemId&) const override;
    bool Has(const std::string&) const override;

private:
    mutable std::map<std::string, Ui::IconSprite> _sprites;
};

// A signal of the game that the dialogue holds back while it shows.
struct GameSignal {
    int Value = 0;
};

class DialogueWindowScene {
public:
    // An eighth of a second a frame: the reply buttons' pause passes in exactly two frames.
    static constexpr double FrameStep = 0.125;

    // `bindFirst` binds what comes before the parts in the scene's binding order (the item lists).
    explicit DialogueWindowScene(std::vector<std::string> scripts = {Dider},
                                 const std::function<void(Platform::Di::Container&)>& bindFirst = {});
    ~DialogueWindowScene();
    DialogueWindowScene(const DialogueWindowScene&) = delete;
    DialogueWindowScene& operator=(const DialogueWindowScene&) = delete;

    void Finish(Platform::Tasks::Task<> transition);

    // One frame as the scene's kernel runs it: the engine, the panel's tick, the holders' systems.
    void Frame(int count = 1);
    // Runs the frames the window's transitions take.
    void Settle(int frames = 20) { Frame(frames); }

    template <typename TArgument>
    void Open(TArgument argument) {
        OpenWith(Tarvesk::Windows::WindowArgument::Of<TArgument>(std::move(argument)));
    }
    void Open(const std::string& script, const std::string& node);

    template <typename T>
    T& Resolve() {
        return Container().Resolve<T>();
    }
    Platform::Di::Container& Container();
    // The scene container's own bus, which its panels and verbs use.
    Platform::Di::SignalBus& Bus();
    Tarvesk::Windows::IWindowOpener& Opener();
    Dialogs::DialogueWindow& Window();
    Dialogs::DialoguePanel& Panel();
    Dialogs::DialoguePanelState& State();
    std::string Top() const;
    DuderoEntity* Element(const std::string& name);
    std::string Shown() const;

    // A tap on the button whose element has that name.
    void Tap(const std::string& elementName);
    void TapFullScreen();

    struct Drawn {
        std::int32_t id;
        std::string text;
        bool offered;
        friend bool operator==(const Drawn&, const Drawn&) = default;
    };
    // The reply buttons shown, in order, with their ids, texts and whether they can be taken.
    std::vector<Drawn> Buttons() const;
    // The full-screen option's text while it shows.
    std::optional<std::string> FullScreen() const;

private:
    struct Impl;
    // Opens the dialogue window with the argument and settles its transition.
    void OpenWith(Tarvesk::Windows::WindowArgument argument);
    // Declared before the parts below, which refer into it.
    std::unique_ptr<Impl> _impl;

public:
    Support::Windows::PanelScene& scene;
    DialogueFixture::World& world;
    GameContext& game;
    DeferredMessageContext& deferred;
    Icons& icons;
    Texts& texts;
    std::shared_ptr<Ui::Styles::StyleConfig>& style;
    std::vector<int>& gameSignals;
    Dialogs::DialoguePanelView* view = nullptr;
    Platform::Ui::InputField* input = nullptr;
};

} // namespace DialogueWindowTests
