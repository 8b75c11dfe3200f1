#pragma once

// Least form of a window the HUD's panels open before its screen exists: the comics. Its own
// screen replaces it.

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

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
