#pragma once

// The analytics events in the cheat panel's text list: every event sent before the panel's
// container was built, then each one as it is flushed. Its toggle closes the shared "Toggles" row.

#include "debug/cheats/CheatConfig.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "services/analytics/DebugAnalyticsController.h"

#include <optional>
#include <string>
#include <string_view>

namespace Platform::Di {
class Container;
}

namespace Ui::Cheats {

class TextCheatController;

class AnalyticsCheat final : public ICheat, public Platform::Di::IInitializable, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<ICheat, Platform::Di::IInitializable, Platform::Di::IDisposable>;

    static constexpr std::string_view Name = "Ui.Cheats.AnalyticsCheat";

    // The debug analytics controller is bound only in a development build, in a container above
    // this one; a run without it lists no event.
    AnalyticsCheat(TextCheatController& text, Platform::Di::Container& container);
    AnalyticsCheat(Platform::Di::ByHand, TextCheatController& text,
                   Zelk::Analytics::DebugAnalyticsController* analytics)
        : _text(text), _analytics(analytics) {}
    AnalyticsCheat(const AnalyticsCheat&) = delete;
    AnalyticsCheat& operator=(const AnalyticsCheat&) = delete;
    ~AnalyticsCheat() override { Dispose(); }

    std::string_view FullName() const override { return Name; }
    void Create(CheatPanelDrawer& drawer) override;

    // Listens from now on, then lists what was sent so far, in order. Once.
    void Initialize() override;
    void Dispose() override;

    // One event as the list shows it: the name and a line break, then "{0} -> {1}" and a line
    // break per parameter, in the event's order.
    static void AppendEvent(std::string& text, const Zelk::Analytics::SentEvent& event);

private:
    void OnSend(const std::string& name, const std::string& parameters);

    TextCheatController& _text;
    Zelk::Analytics::DebugAnalyticsController* _analytics = nullptr;
    std::optional<Zelk::Analytics::DebugAnalyticsController::Callback::Token> _token;
    std::string _builder;
};

} // namespace Ui::Cheats
