#pragma once

// The least form of the dialogue window: the window under its name that opens with a script, or
// with a script and its start node, and keeps what it was opened with. Its panels replace this.

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"

#include <optional>
#include <string>
#include <utility>

namespace Dialogs {

class DialogueWindow final : public Tarvesk::Windows::StandInWindow<Tarvesk::Windows::APrebuildWindow>,
                             public Tarvesk::Windows::IOpenWindow<std::string>,
                             public Tarvesk::Windows::IOpenWindow<std::pair<std::string, std::string>> {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<
        Tarvesk::Windows::IWindow, Tarvesk::Windows::IPrebuildWindow, Tarvesk::Windows::IOpenWindow<std::string>,
        Tarvesk::Windows::IOpenWindow<std::pair<std::string, std::string>>>>;

    DialogueWindow() : StandInWindow("Dialogue") {}

    // The script from its first node.
    void Open(const std::string& script) override { Opened = {script, std::string()}; }
    void Open(const std::pair<std::string, std::string>& scriptAndNode) override { Opened = scriptAndNode; }

    // The script and node of the last open.
    std::optional<std::pair<std::string, std::string>> Opened;
};

} // namespace Dialogs
