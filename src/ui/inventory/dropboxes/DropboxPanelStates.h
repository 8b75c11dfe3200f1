#pragma once

// The drop box panel's four states: open (a box held), buy (none held), the roll and the take.

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "ui/inventory/dropboxes/DropboxPanel.h"

namespace Shared {
class SoundContextProvider;
}
namespace Ui::InventoryUi {
class TemporaryMessagePanelPresenter;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::Dropboxes {

class DropboxElementsFactory;
class DropboxRollModel;
class DropboxSelectorModel;
class DropboxUiHelper;
class IDropboxController;

// What DropboxOpenPanelState and DropboxBuyPanelState keep.
struct DropboxOpenPanelStateNeeds {
    DropboxPanelPresenter& _presenter;
    const DropboxUiHelper& _helper;
    const Zelk::Localization::ILocalization& _localization;
};

// Both show the open button, labelled with the count held, and unblock the window's buttons; only
// the open state lets it be pressed.
class ADropboxIdlePanelState : public IDropboxPanelState, private Platform::Di::Keeps<DropboxOpenPanelStateNeeds> {
public:
    static constexpr const char* OpenLabelKey = "Ui.Lootboxes.Open";

    explicit ADropboxIdlePanelState(const DropboxOpenPanelStateNeeds& needs) : Keeps(needs) {}
    void Open() override;

protected:
    virtual bool CanOpen() const = 0;
};

class DropboxOpenPanelState final : public ADropboxIdlePanelState {
public:
    using Injection = Platform::Di::Interfaces<IDropboxPanelState>;
    explicit DropboxOpenPanelState(const ::Ui::Dropboxes::DropboxOpenPanelStateNeeds& needs)
        : ADropboxIdlePanelState(needs) {}
    EDropboxPanelState Type() const override { return EDropboxPanelState::Open; }

protected:
    bool CanOpen() const override { return true; }
};

class DropboxBuyPanelState final : public ADropboxIdlePanelState {
public:
    using Injection = Platform::Di::Interfaces<IDropboxPanelState>;
    explicit DropboxBuyPanelState(const ::Ui::Dropboxes::DropboxOpenPanelStateNeeds& needs)
        : ADropboxIdlePanelState(needs) {}
    EDropboxPanelState Type() const override { return EDropboxPanelState::Buy; }

protected:
    bool CanOpen() const override { return false; }
};

// What DropboxRollPanelState keeps.
struct DropboxRollPanelStateNeeds {
    const DropboxUiHelper& _helper;
    DropboxPanelPresenter& _presenter;
    Ui::InventoryUi::TemporaryMessagePanelPresenter& _temporaryMessage;
    const Trade::IDropboxDatabase& _dropboxes;
    DropboxSelectorModel& _selector;
    DropboxRollModel& _roll;
    DropboxElementsFactory& _elements;
    ::Shared::SoundContextProvider& _sound;
};

// Blocks every way out of the window and plays the roll, which ends in Take. The roll is tied to
// this state's scene: once the scene's container is disposed no step of it runs again, so nothing
// is taken or given into a panel that is gone. A roll that fails is logged; nothing is taken or
// given, the rows show again and the state follows the count held.
class DropboxRollPanelState final : public IDropboxPanelState,
                                    public Platform::Di::IDisposable,
                                    private Platform::Di::Keeps<DropboxRollPanelStateNeeds> {
public:
    static constexpr const char* CongratsSound = "Dropbox_Congrats";

    using Injection = Platform::Di::Interfaces<IDropboxPanelState, Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~DropboxRollPanelState() override;

    EDropboxPanelState Type() const override { return EDropboxPanelState::Rolling; }
    void Open() override;
    void Dispose() override;

    // The roll under way, or the last one.
    const Platform::Tasks::Task<>& Rolling() const { return _rolling; }

private:
    Platform::Tasks::Task<> Roll();
    void Recover();

    Platform::Tasks::CancellationSource _lifetime;
    Platform::Tasks::Task<> _rolling;
};

// What DropboxTakePanelState keeps.
struct DropboxTakePanelStateNeeds {
    DropboxPanelPresenter& _presenter;
    IDropboxController& _controller;
};

// Hands out the items just won, once, on entering.
class DropboxTakePanelState final : public IDropboxPanelState, private Platform::Di::Keeps<DropboxTakePanelStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IDropboxPanelState>;
    using Keeps::Keeps;

    EDropboxPanelState Type() const override { return EDropboxPanelState::Take; }
    void Open() override;
};

} // namespace Ui::Dropboxes
