/*
 * Three panel buttons that feed text or messages into the game's interface. The first two open a
 * text-input window and pass the typed text on, one to be split into the names the dialogue window
 * takes, the other to be shown as a speech message over the player. The third needs no typing and
 * queues a prepared help message. Text that cannot be split and a missing player are logged and
 * change nothing.
 */
#include "debug/cheats/quests/DialogueCheats.h"

#include "debug/cheats/CheatDrawers.h"
#include "debug/testhelpers/PopupTextInput.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/WorldCanvas/WorldCanvasContext.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "ecs/WorldCanvas/WorldCanvasExtensions.h"
#include "progression/dialogues/runtime/window/DialogueWindow.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"
#include "ui/guidance/help/HelpMessageWindow.h"
#include "ui/guidance/keys/EHelpMessageType.h"

namespace Ui::Cheats {

void DialogueCheat::Create(CheatPanelDrawer& drawer) {
    drawer.AddButton("Open dialogue", [this] {
        _windowOpener.OpenWindow<TestHelpers::PopupTextInputWindow>(
            TestHelpers::TextInputAction([this](const std::string& text) { Open(text); }),
            Tarvesk::Windows::EOpenWindowType::Default);
    });
}

std::optional<std::pair<std::string, std::string>> DialogueCheat::Split(const std::string& text) {
    // One separator is picked for the whole text, a point before a colon before a blank, so
    // "a:b.c" splits into "a:b" and "c". With none of the three present the blank is chosen, and
    // the search below then fails.
    const char separator = text.find('.') != std::string::npos ? '.' : text.find(':') != std::string::npos ? ':' : ' ';
    const std::size_t first = text.find(separator);
    if (first == std::string::npos) return std::nullopt;
    // Only the first two parts name anything: a third is ignored, as the window takes two.
    const std::size_t second = text.find(separator, first + 1);
    // "Intro.Start.3" gives "Intro" and "Start". The length is the distance between the separators
    // less one, here 11 - 5 - 1 = 5. A text ending in its separator, such as "Intro.", still gives
    // a pair, with an empty second part.
    return std::pair{text.substr(0, first),
                     text.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1)};
}

void DialogueCheat::Open(const std::string& text) {
    std::optional<std::pair<std::string, std::string>> parts = Split(text);
    if (!parts) {
        D::Warning("[DialogueCheat]", "\"" + text + "\" names a dialogue but no node: nothing opened");
        return;
    }
    // The pair is moved out, so parts must not be read after this call.
    _windowOpener.OpenWindow<Dialogs::DialogueWindow, std::pair<std::string, std::string>>(
        std::move(*parts), Tarvesk::Windows::EOpenWindowType::Default);
}

void TalkCheats::Create(CheatPanelDrawer& drawer) {
    drawer.AddButton("Talk", [this] {
        _windowOpener.OpenWindow<TestHelpers::PopupTextInputWindow>(
            TestHelpers::TextInputAction([this](const std::string& text) { Say(text); }),
            Tarvesk::Windows::EOpenWindowType::Default);
    });
}

void TalkCheats::Say(const std::string& text) {
    GameEntity* player = _game.playerEntity();
    // Both the id and the position are read below, so a player lacking either is treated as no
    // player.
    if (player == nullptr || !player->hasId() || !player->hasPosition()) {
        D::Warning("[TalkCheats]", "There is no player to say \"" + text + "\"");
        return;
    }
    // Every field is replaced, so nothing set here depends on what the message held before.
    WorldCanvasEntity& message = Ecs::WorldCanvas::WorldCanvasExtensions::GetSpeakMessage(_worldCanvas);
    message.ReplaceLabel(text);
    message.ReplaceOwner(player->id().Value);
    // Places the text 2.5 units from the player's position along the y axis.
    message.ReplaceOffset(Platform::Vector3(0.0f, 2.5f, 0.0f));
    message.ReplaceUiOffset(Platform::Vector2(0.0f, 0.0f));
    message.ReplacePosition(player->position().Vector);
    message.ReplaceDelay(0.0f);
    // Shown last, once the text, owner and position are all in place.
    message.isVisible(true);
}

void HelpMessageWindowCheat::Create(CheatPanelDrawer& drawer) {
    drawer.BuildButton([this] { Enqueue(); }).SetLabel("InfoMessage").SetFontSize(24.0f).Apply();
}

void HelpMessageWindowCheat::Enqueue() {
    namespace Deferred = Ecs::DeferredMessage::DeferredMessageExtensions;
    DeferredMessageEntity* message = nullptr;
    // Create hands the entity back through message, which is used only after a true result; on
    // false there is nothing to fill or queue.
    if (!Deferred::Create(_deferred, Ecs::DeferredMessage::EDeferredMessageType::Help, message, true)) return;
    // No handler serves help messages: the message names its window and opens it itself, as the
    // game's own help messages do, and is filled before it is queued.
    message->AddWindowType(WindowTypeKey::Of<HelpMessage::HelpMessageWindow>());
    message->isSelfSufficient(true);
    message->AddHelpMessage(Ecs::Shared::EHelpMessageType::Burglar);
    Deferred::Enqueue(_deferred, *message);
}

} // namespace Ui::Cheats
