#pragma once

// Least stand-in of the window that asks how many drop boxes to buy ("SelectDropboxCount"): opened
// with the drop box's id, which it keeps. It has no panels yet; the drop box screens complete it.

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/inventory/dropboxes/keys/DropboxId.h"

namespace Ui::Store {

class SelectDropboxCountWindow final : public Tarvesk::Windows::StandInWindow<>,
                                       public Tarvesk::Windows::IOpenWindow<Ui::Dropboxes::DropboxId> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<Ui::Dropboxes::DropboxId>>;

    SelectDropboxCountWindow() : StandInWindow("SelectDropboxCount") {}

    void Open(const Ui::Dropboxes::DropboxId& id) override { Opened = id; }

    // The drop box the last open asked for.
    Ui::Dropboxes::DropboxId Opened = Ui::Dropboxes::DropboxId::None();
};

} // namespace Ui::Store
