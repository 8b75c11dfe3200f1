#pragma once

// The talking cheats: a dialogue opened by its typed name, the player's speech bubble with a typed
// text, and a queued help message.

#include "debug/cheats/CheatConfig.h"
#include "ecs/DeferredMessage/DeferredMessageFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/WorldCanvas/WorldCanvasFwd.h"
#include "platform/di/Injection.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ui::Cheats {

// What DialogueCheat keeps.
struct DialogueCheatNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
};

class DialogueCheat final : public ICheat, private Platform::Di::Keeps<DialogueCheatNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.DialogueCheat";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

    // The dialogue and node of a typed text: split at points when it has one, else at colons, else
    // at blanks; none without a second part.
    static std::optional<std::pair<std::string, std::string>> Split(const std::string& text);
    // Opens the dialogue window on the text's dialogue and node; a text of one part only logs.
    void Open(const std::string& text);
};

// What TalkCheats keeps.
struct TalkCheatsNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    WorldCanvasContext& _worldCanvas;
    GameContext& _game;
};

class TalkCheats final : public ICheat, private Platform::Di::Keeps<TalkCheatsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.TalkCheats";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

    // The player says the text; without a player it only logs.
    void Say(const std::string& text);
};

// What HelpMessageWindowCheat keeps.
struct HelpMessageWindowCheatNeeds {
    DeferredMessageContext& _deferred;
};

class HelpMessageWindowCheat final : public ICheat, private Platform::Di::Keeps<HelpMessageWindowCheatNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICheat>;
    using Keeps::Keeps;

    static constexpr std::string_view Name = "Ui.Cheats.HelpMessageWindowCheat";

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

    // Queues one burglar help message; none while a help message waits.
    void Enqueue();
};

} // namespace Ui::Cheats
