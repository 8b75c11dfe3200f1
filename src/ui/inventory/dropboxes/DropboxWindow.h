#pragma once

// The drop box window ("Dropbox"), opened with a drop box's id: the shop's background, title and
// currencies, the storage and back buttons and the temporary message around the drop box panel.

#include "platform/di/Injection.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/inventory/dropboxes/keys/DropboxId.h"

#include <string>

namespace Ui::Hud {
class TopLabelPanel;
}

namespace Ui::Dropboxes {

class DropboxPanel;
class DropboxPanelPresenter;

// What DropboxWindow keeps.
struct DropboxWindowNeeds {
    DropboxPanelPresenter& _presenter;
};

class DropboxWindow final : public Tarvesk::Windows::AWindow,
                            public Tarvesk::Windows::IOpenWindow<DropboxId>,
                            private Platform::Di::Keeps<DropboxWindowNeeds> {
public:
    static constexpr const char* TopIcon = "UiIcons.Chest";
    static constexpr const char* TopKey = "Ui.Lootboxes.TopLabel.Header";

    using Injection = Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<DropboxId>>;
    using Keeps::Keeps;

    const std::string& Name() const override { return _name; }
    // Before the panels are added the presenter takes the id itself, and the title waits for the show.
    void Open(const DropboxId& id) override;
    // The drop box the last open asked for.
    const DropboxId& Opened() const { return _opened; }

protected:
    void AddControllers() override;
    void Open() override;
    void Back(bool isOpenedAsMain, bool isCurrentPopup) override;

private:
    void SetTitle();

    std::string _name = "Dropbox";
    DropboxId _opened = DropboxId::None();
    Ui::Hud::TopLabelPanel* _topLabelPanel = nullptr;
    DropboxPanel* _dropboxPanel = nullptr;
};

} // namespace Ui::Dropboxes
