/*
 * Copies analytics events into the cheat panel's text list. The constructor looks for the debug
 * controller, Initialize subscribes and replays the events already sent, and OnSend adds later
 * ones until Dispose unsubscribes. Both paths assemble their text in the shared _builder, which is
 * left empty after each event.
 */
#include "debug/cheats/diagnostics/AnalyticsCheat.h"

#include "debug/cheats/CheatDrawers.h"
#include "debug/cheats/CheatsSystems.h"
#include "platform/di/Container.h"

#include <vector>

namespace Ui::Cheats {

namespace AnalyticsCheatLookup {

// The nearest container that binds the debug controller as the game's analytics.
Zelk::Analytics::DebugAnalyticsController* Find(Platform::Di::Container& container) {
    // The search starts at the given container and climbs through its parents. Other IAnalytics
    // bindings fail the cast and are skipped; null means no container on the way had the debug
    // controller.
    for (Platform::Di::Container* at = &container; at != nullptr; at = at->Parent()) {
        for (Zelk::Analytics::IAnalytics* analytics : at->ResolveAll<Zelk::Analytics::IAnalytics>())
            if (auto* debug = dynamic_cast<Zelk::Analytics::DebugAnalyticsController*>(analytics)) return debug;
    }
    return nullptr;
}

} // namespace AnalyticsCheatLookup

AnalyticsCheat::AnalyticsCheat(TextCheatController& text, Platform::Di::Container& container)
    : _text(text), _analytics(AnalyticsCheatLookup::Find(container)) {}

void AnalyticsCheat::Create(CheatPanelDrawer& drawer) {
    drawer.ContinueHorizontalGroup("Toggles");
    // The toggle only switches the text list on or off; the subscription goes on collecting events
    // either way.
    drawer.AddToggle({"Analytics", "Analytics"}, 20.0f, [this](bool value) { _text.SetActive(value); });
    drawer.EndGroup();
}

void AnalyticsCheat::Initialize() {
    // A held token means the subscription exists, so a second call neither subscribes twice nor
    // lists the old events again.
    if (_analytics == nullptr || _token) return;
    _token = _analytics->Subscribe(
        [this](const std::string& name, const std::string& parameters) { OnSend(name, parameters); });
    for (const Zelk::Analytics::SentEvent& event : _analytics->Sent()) {
        AppendEvent(_builder, event);
        _text.AddText(_builder);
        _builder.clear();
    }
}

void AnalyticsCheat::Dispose() {
    // Resetting the token makes a repeated call do nothing, which matters because the destructor
    // calls Dispose too.
    if (_analytics != nullptr && _token) _analytics->Unsubscribe(*_token);
    _token.reset();
}

// Appends without clearing, so the caller provides an empty string for a fresh entry. An event
// "Win" with a parameter "level" whose text is 3 adds "Win", a line break, "level -> 3" and a line
// break.
void AnalyticsCheat::AppendEvent(std::string& text, const Zelk::Analytics::SentEvent& event) {
    text += event.Name;
    text += '\n';
    for (const auto& [name, value] : event.Parameters.Entries()) {
        text += name;
        text += " -> ";
        value.AppendText(text);
        text += '\n';
    }
}

// The parameters arrive here already formatted as one string, so they are added as they are,
// without AppendEvent.
void AnalyticsCheat::OnSend(const std::string& name, const std::string& parameters) {
    _builder.clear();
    _builder += name;
    _builder += '\n';
    _builder += parameters;
    _text.AddText(_builder);
    _builder.clear();
}

} // namespace Ui::Cheats
