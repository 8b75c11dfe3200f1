#pragma once

// The drop box window's one panel: the box's picture, name and description, its guaranteed and
// possible rows, the open, take and buy buttons and, after an opening, the row of items just won.
// Four states decide what the buttons do; the roll runs in one of them.

#include "economy/store/assets/IDropboxDatabase.h"
#include "economy/store/assets/RewardTables.h"
#include "items/storekeeper/EGrade.h"
#include "items/storekeeper/ItemId.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Cancellation.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/inventory/dropboxes/DropboxRewardsEntry.h"
#include "ui/inventory/dropboxes/keys/DropboxEntry.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

class DuderoContext;
class DuderoEntity;
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Shared {
class SharedContextProvider;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui::InventoryUi {
class TemporaryMessagePanelPresenter;
}
namespace Ui::Store {
class DropboxAnalytics;
}
namespace Zelk::Storekeeper {
class IItemsDatabase;
}

namespace Ui::Dropboxes {

class DropboxElementsFactory;
class DropboxUiHelper;
class IDropboxController;

enum class EDropboxPanelState : std::int32_t {
    Open = 0,
    Rolling = 1,
    Take = 2,
    Buy = 3,
};

std::string_view ToString(EDropboxPanelState state);

// What the panel does on entering a state.
class IDropboxPanelState {
public:
    virtual ~IDropboxPanelState() = default;
    virtual EDropboxPanelState Type() const = 0;
    virtual void Open() = 0;
};

class DropboxPanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::MutableProperty<bool> IsActive{false};
    Dudero::MutableProperty<std::string> PanelName;
    Dudero::MutableProperty<EDropboxPanelState> State{EDropboxPanelState::Open};
    std::map<EDropboxPanelState, IDropboxPanelState*> States;
    Dudero::MutableProperty<Ui::Dropboxes::DropboxId> DropboxId;
    Dudero::MutableProperty<EDropboxType> DropboxType{EDropboxType::GuaranteedReward};
    Dudero::MutableProperty<std::string> DropboxIcon;
    Dudero::MutableProperty<Zelk::Storekeeper::EGrade> DropboxGrade{Zelk::Storekeeper::EGrade::None};
    Dudero::MutableProperty<std::string> Description;
    Dudero::MutableProperty<bool> HasGuaranteedReward{false};
    Dudero::MutableProperty<bool> HasPossibleReward{false};
    Dudero::MutableProperty<bool> IsCurrentRewardVisible{false};
    Dudero::MutableProperty<std::vector<Trade::LootBoxItem>> CurrentRewards;
    DropboxRewardsEntry PossibleRewardsEntry;
    DropboxRewardsEntry GuaranteedRewardsEntry;
    DropboxRewardsEntry CurrentRewardsEntry;
    Dudero::MutableProperty<bool> IsOpenButtonVisible{false};
    Dudero::MutableProperty<std::string> OpenButtonLabel;
    Dudero::MutableProperty<bool> IsOpenActive{false};
    Dudero::MutableProperty<bool> IsBuyVisible{false};
    Dudero::MutableProperty<bool> IsBuyActive{false};
    Dudero::MutableProperty<bool> WasRewardSentToMail{false};
    Dudero::MutableProperty<Zelk::Storekeeper::ItemId> MailedReward;
    Dudero::EventProperty<void> OnOpenBox;
    Dudero::EventProperty<void> OnTakeLoot;
    Dudero::EventProperty<void> OnBuy;
    Dudero::EventProperty<void> OnHide;

    void Dispose() override;
};

// Open while the player holds the box, Buy without one. Shared by the panel's model and the roll,
// which falls back to it when an opening fails.
void UpdatePanelState(DropboxPanelPresenter& presenter, const DropboxUiHelper& helper);

// What DropboxPanelModel keeps.
struct DropboxPanelModelNeeds {
    const Trade::IDropboxDatabase& _dropboxes;
    DropboxPanelPresenter& _presenter;
    const Zelk::Storekeeper::IItemsDatabase& _items;
    const DropboxUiHelper& _helper;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    Ui::InventoryUi::TemporaryMessagePanelPresenter& _temporaryMessage;
    DropboxElementsFactory& _elements;
    Ui::Store::DropboxAnalytics& _analytics;
    IDropboxController& _controller;
    ::Shared::SharedContextProvider& _shared;
    std::vector<IDropboxPanelState*> _states;
};

class DropboxPanelModel final : private Platform::Di::Keeps<DropboxPanelModelNeeds> {
public:
    static constexpr const char* SentToMailKey = "Ui.Lootboxes.SentToMail";
    static constexpr const char* SentToMailIcon = "Station.Mail";
    static constexpr float SentToMailSeconds = 1.5f;

    // Files the states under their kinds; a kind bound twice keeps the first.
    explicit DropboxPanelModel(const DropboxPanelModelNeeds& needs);

    void SetDropbox(const DropboxId& id);
    void Redraw(const DropboxId& id);
    void ResetDropbox(const DropboxId& id);
    void SetDropboxTypeUi(EDropboxType type, const DropboxId& id);
    void UpdateState();
    // A state none is bound for does nothing, with an error naming it.
    void OnStateChanged(EDropboxPanelState state);
    void OnOpenBox();
    void OnTakeLoot();
    void OnTakeLootUpdateDropboxType();
    void OnBuyBox();
    void OnHide();
};

// The panel's view brings no references of its own: its rows' containers are children by name.
class DropboxPanelView final : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
};

// What DropboxPanel keeps.
struct DropboxPanelNeeds {
    DropboxPanelPresenter& _presenter;
    DropboxPanelModel& _model;
    DuderoContext& _dudero;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

class DropboxPanel final : public Tarvesk::Windows::APanelBuilder,
                           public Platform::Di::IDisposable,
                           private Platform::Di::Keeps<DropboxPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    explicit DropboxPanel(const DropboxPanelNeeds& needs) : Keeps(needs) {}
    ~DropboxPanel() override;

    void Open(const DropboxId& id);
    // One rendered frame later the state follows the count the window above may have changed.
    void OnBack();
    void Dispose() override;
    // Shows the open button in Open and Rolling, the take button in Take; marks the picture while
    // rolling.
    void OnState(const std::string& name, EDropboxPanelState state);

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void Activate() override;
    void OnShowBegin() override;
    void OnHide() override;

private:
    // "Root.Dropbox." and the panel's name.
    std::string ElementName() const;
    DuderoEntity* Child(std::string_view suffix) const;
    // The transform of the view's child of that name; none without it.
    Platform::Engine::Ref<Platform::Ui::RectTransform> Container(std::string_view name) const;

    Platform::CompositeDisposable _disposable;
    Platform::Tasks::CancellationSource _lifetime;
};

} // namespace Ui::Dropboxes
