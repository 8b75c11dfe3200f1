#pragma once

// The least form of the arena keeper's board, which a dialogue script opens: an empty window under
// its name, opened without argument. The arena's screens give it its panels.

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"

namespace Ui::Arena {

class ArenaWindow final : public Tarvesk::Windows::StandInWindow<> {
public:
    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow>;

    ArenaWindow() : Tarvesk::Windows::StandInWindow<>("Arena") {}
};

} // namespace Ui::Arena
