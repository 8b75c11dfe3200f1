#pragma once

// Least stand-in of the drop box window ("Dropbox"): opened with a drop box's id, which it keeps.
// It has no panels yet; the drop box's own panels complete it.

#include "economy/store/keys/DropboxId.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"

namespace Ui::Store {

class DropboxWindow final : public Tarvesk::Windows::StandInWindow<>,
                            public Tarvesk::Windows::IOpenWindow<Ecs::Shared::DropboxId> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<Ecs::Shared::DropboxId>>;

    DropboxWindow() : StandInWindow("Dropbox") {}

    void Open(const Ecs::Shared::DropboxId& id) override { Opened = id; }

    // The drop box the last open asked for.
    Ecs::Shared::DropboxId Opened = Ecs::Shared::DropboxId::None();
};

} // namespace Ui::Store
