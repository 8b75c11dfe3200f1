#pragma once

// Least stand-in of the drop box window ("Dropbox"): opened with a drop box's id, which it keeps.
// It has no panels yet; the drop box's own panels complete it.

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/inventory/dropboxes/keys/DropboxId.h"

namespace Ui::Store {

class DropboxWindow final : public Tarvesk::Windows::StandInWindow<>,
                            public Tarvesk::Windows::IOpenWindow<Ui::Dropboxes::DropboxId> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<Ui::Dropboxes::DropboxId>>;

    DropboxWindow() : StandInWindow("Dropbox") {}

    void Open(const Ui::Dropboxes::DropboxId& id) override { Opened = id; }

    // The drop box the last open asked for.
    Ui::Dropboxes::DropboxId Opened = Ui::Dropboxes::DropboxId::None();
};

} // namespace Ui::Store
