/*
 * Listens for windows opening on the Local layer and asks the helper to show the matching help
 * message. The constructor fills a fixed table from window type to message, Initialize subscribes,
 * and each signal is then looked up in that table. The optional token marks whether a subscription
 * is held, which lets Initialize and Dispose be repeated or called in turn.
 */
#include "ui/guidance/help/window/WhenWindowOpenedShowHelpMessagesSystem.h"

#include "ui/framework/simpleui/EWindowLayer.h"
#include "ui/framework/simpleui/WindowSignals.h"
#include "ui/guidance/help/HelpMessageHelper.h"
#include "ui/guidance/radio/RadioWindow.h"
#include "ui/inventory/pet/PetInventoryWindow.h"
#include "world/map/ui/raid/RaidPanel.h"

namespace Ui::HelpMessage {

using Ecs::Shared::EHelpMessageType;

WhenWindowOpenedShowHelpMessagesSystem::WhenWindowOpenedShowHelpMessagesSystem(
    const WhenWindowOpenedShowHelpMessagesSystemNeeds& needs)
    : Keeps(needs), _windowsByMessage{
                        {::Ui::WindowTypeKey::Of<::Ui::Radio::RadioWindow>(), EHelpMessageType::Radio},
                        {::Ui::WindowTypeKey::Of<::Ui::Raid::RaidWindow>(), EHelpMessageType::Raids},
                        {::Ui::WindowTypeKey::Of<::Ui::Pet::PetInventoryWindow>(), EHelpMessageType::Pet}} {}

// The listener captures this, so the subscription has to be dropped before the object goes.
WhenWindowOpenedShowHelpMessagesSystem::~WhenWindowOpenedShowHelpMessagesSystem() { Dispose(); }

void WhenWindowOpenedShowHelpMessagesSystem::Initialize() {
    // A second subscription would overwrite the first token, and the first listener could then no
    // longer be removed.
    if (_subscription.has_value()) return;
    _subscription = _signalBus.Subscribe<Imra::SimpleUi::SignalOpenWindow>(
        [this](const Imra::SimpleUi::SignalOpenWindow& signal) { OnOpenWindow(signal); },
        Imra::SimpleUi::EWindowLayer::Local);
}

void WhenWindowOpenedShowHelpMessagesSystem::Dispose() {
    if (!_subscription.has_value()) return;
    // Copied out first, because the reset destroys the stored token. Unsubscribing must name the
    // same signal and layer that Initialize used.
    const Platform::Di::SignalToken token = *_subscription;
    _subscription.reset();
    // False when the bus let the token go already: nothing left to undo.
    (void)_signalBus.Unsubscribe<Imra::SimpleUi::SignalOpenWindow>(token, Imra::SimpleUi::EWindowLayer::Local);
}

void WhenWindowOpenedShowHelpMessagesSystem::OnOpenWindow(const Imra::SimpleUi::SignalOpenWindow& signal) {
    // The map is keyed by window type, the message being the value. A window outside the table
    // asks for nothing.
    const auto found = _windowsByMessage.find(signal.Type);
    if (found != _windowsByMessage.end()) _helper.ShowOnce(found->second);
}

} // namespace Ui::HelpMessage
