#pragma once

// The convoy window ("Convoy"), which the convoy's quest giver opens with the panel state and the
// escort: the player chooses a task there and starts it, or takes the reward of the finished one.
// The incidents name it by its class from below the convoy's screen, so the class lives here while
// its panels come from above: the bound content adds them in drawing order and takes the argument.
// A scene without the content gets a window with no panels that only records how it was opened.

#include "economy/store/IOrganizerWindow.h"
#include "ecs/Incident/IncidentFwd.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AContentWindow.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Ecs::Incidents {

// What the convoy window shows: the start of the escort or its reward.
enum class EConvoyPanelUiState : std::int32_t {
    Start = 0,
    Reward = 1,
};

} // namespace Ecs::Incidents

namespace Ui::Convoy {

class IConvoyWindowContent;

// The argument the window opens with.
using ConvoyWindowArgument = std::pair<Ecs::Incidents::EConvoyPanelUiState, IncidentEntity*>;

class ConvoyWindow final : public Tarvesk::Windows::AContentWindow<Tarvesk::Windows::AWindow, IConvoyWindowContent>,
                           public Ui::Organizers::IOrganizerWindow,
                           public Tarvesk::Windows::IOpenWindow<ConvoyWindowArgument> {
public:
    static constexpr const char* TitleIcon = "UiIcons.Arena";
    static constexpr const char* TitleKey = "Ui.Incident.Convoy.Name";

    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Ui::Organizers::IOrganizerWindow,
                                               Tarvesk::Windows::IOpenWindow<ConvoyWindowArgument>>;

    explicit ConvoyWindow(const std::vector<IConvoyWindowContent*>& content) : AContentWindow(content) {}
    ConvoyWindow() : ConvoyWindow(std::vector<IConvoyWindowContent*>{}) {}

    const std::string& Name() const override { return _name; }

    void Open(const ConvoyWindowArgument& argument) override;

    // Whether the last open named an escort, for a scene without the content.
    bool OpenedWithIncident = false;

protected:
    // The title, on every opening.
    void Open() override;

private:
    std::string _name = "Convoy";
};

// What the convoy screen adds to its window.
class IConvoyWindowContent {
public:
    virtual ~IConvoyWindowContent() = default;
    // The window's panels, in drawing order.
    virtual void AddControllers(ConvoyWindow::Panels& panels) = 0;
    // Sets the top label's icon and title.
    virtual void SetTitle(const std::string& icon, const std::string& key) = 0;
    // Before the window shows.
    virtual void OnWindowOpen(Ecs::Incidents::EConvoyPanelUiState state, IncidentEntity* incident) = 0;
};

inline void ConvoyWindow::Open(const ConvoyWindowArgument& argument) {
    OpenedWithIncident = argument.second != nullptr;
    if (IConvoyWindowContent* content = Content(); content != nullptr)
        content->OnWindowOpen(argument.first, argument.second);
}

inline void ConvoyWindow::Open() {
    if (IConvoyWindowContent* content = Content(); content != nullptr) content->SetTitle(TitleIcon, TitleKey);
}

} // namespace Ui::Convoy
