#pragma once

// Asks for the help message of a window's feature when that window opens on the scene's own
// window layer: the radio, the raid and the pet's inventory.

#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"
#include "platform/ecs/Systems.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"
#include "ui/guidance/keys/EHelpMessageType.h"

#include <optional>
#include <unordered_map>

namespace Imra::SimpleUi {
struct SignalOpenWindow;
}
namespace Ui::HelpMessage::Systems {
class HelpMessageHelper;
}

namespace Ui::HelpMessage {

// What WhenWindowOpenedShowHelpMessagesSystem keeps.
struct WhenWindowOpenedShowHelpMessagesSystemNeeds {
    Platform::Di::SignalBus& _signalBus;
    Systems::HelpMessageHelper& _helper;
};

class WhenWindowOpenedShowHelpMessagesSystem final
    : public ::Ecs::ASystem<Platform::Ecs::IInitializeSystem, Platform::Di::IDisposable>,
      private Platform::Di::Keeps<WhenWindowOpenedShowHelpMessagesSystemNeeds> {
public:
    explicit WhenWindowOpenedShowHelpMessagesSystem(const WhenWindowOpenedShowHelpMessagesSystemNeeds& needs);
    ~WhenWindowOpenedShowHelpMessagesSystem() override;
    WhenWindowOpenedShowHelpMessagesSystem(const WhenWindowOpenedShowHelpMessagesSystem&) = delete;
    WhenWindowOpenedShowHelpMessagesSystem& operator=(const WhenWindowOpenedShowHelpMessagesSystem&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    void OnOpenWindow(const Imra::SimpleUi::SignalOpenWindow& signal);

    std::unordered_map<::Ui::WindowTypeKey, Ecs::Shared::EHelpMessageType> _windowsByMessage;
    std::optional<Platform::Di::SignalToken> _subscription;
};

} // namespace Ui::HelpMessage
