#pragma once

// Least forms of the windows the HUD's panels open before those screens exist: the name entry,
// opened with its argument record, and the comics. Each only keeps what it
// was opened with; their own screens replace them.

#include "platform/di/Injection.h"
#include "ui/framework/popups/keys/PopupFillEnums.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Ui {

struct EnterNameResult {
    bool IsAccepted = false;
    std::string Value;
};

// Whose name is entered, the name it has now, what to call with the outcome and how the window
// closes on accepting.
struct ChangeNameData {
    std::string Target;
    std::string CurrentName;
    std::function<void(const EnterNameResult&)> Action;
    Organizers::ECloseType CloseType = Organizers::ECloseType::None;
};

class EnterNameWindow final : public Tarvesk::Windows::StandInWindow<>,
                              public Tarvesk::Windows::IOpenWindow<ChangeNameData> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<ChangeNameData>>;

    EnterNameWindow() : Tarvesk::Windows::StandInWindow<>("EnterName") {}

    void Open(const ChangeNameData& data) override { Opened = data; }

    // The record of the last open.
    std::optional<ChangeNameData> Opened;
};

} // namespace Ui

namespace Ui::Comics {

struct ComicsWindowNeeds {
    Tarvesk::Windows::IWindowOpener& _opener;
};

// The comics shown at the end of the City's tutorial; its comics panel is still to come. With
// nothing to show yet, it steps back to the window under it as soon as it opens, so the chapter's
// end never leaves the player on an empty screen.
class ComicsWindow final : public Tarvesk::Windows::StandInWindow<>, private Platform::Di::Keeps<ComicsWindowNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;

    explicit ComicsWindow(const ComicsWindowNeeds& needs) : Tarvesk::Windows::StandInWindow<>("Comics"), Keeps(needs) {}

protected:
    void Open() override { _opener.BackWindow(); }
};

} // namespace Ui::Comics
