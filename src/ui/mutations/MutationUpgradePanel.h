#pragma once

// The upgrade screen's panel ("Root.MutationUpgrade.UpgradeMutations"): the description of the one
// mutation its window was opened for, whose open state buys the next level and whose fully held
// state goes back. Once a level lands, the shown screen redraws for the next one.

#include "combat/keys/Umpire/BranchId.h"
#include "combat/keys/Umpire/MutationId.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/core/Event.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/mutations/MutationDescriptionPanel.h"

#include <string>

namespace Ecs::Umpire {
class MutationUpgradePanelPresenter;
class MutationUpgradeProcessor;
} // namespace Ecs::Umpire
namespace Tarvesk::Windows {
class IWindowOpener;
}

namespace Ui::Mutations {

// What MutationUpgradePanel keeps.
struct MutationUpgradePanelNeeds {
    Ecs::Umpire::MutationUpgradeProcessor& _upgrade;
    MutationDescriptionPanel& _description;
    Ecs::Umpire::MutationUpgradePanelPresenter& _presenter;
    UmpireContext& _umpire;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
};

class MutationUpgradePanel final : public Tarvesk::Windows::APanelBuilder,
                                   public Platform::Di::IDisposable,
                                   private Platform::Di::Keeps<MutationUpgradePanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    explicit MutationUpgradePanel(const MutationUpgradePanelNeeds& needs);
    ~MutationUpgradePanel() override;

    std::string PanelName() const override { return "UpgradeMutations"; }
    void Dispose() override;

    // The pair the window opens the screen for.
    void Open(const Ecs::Umpire::BranchId& branch, const Ecs::Umpire::MutationId& mutation);

    const Ecs::Umpire::BranchId& Branch() const { return _branch; }
    const Ecs::Umpire::MutationId& Mutation() const { return _mutation; }
    const MutationActions& Actions() const { return _actions; }

protected:
    void BindViews(DuderoContext& context) override;
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    void Refresh();
    void Upgrade();
    // The player's held mutations changed.
    void OnUpdate();

    MutationActions _actions;
    Ecs::Umpire::BranchId _branch;
    Ecs::Umpire::MutationId _mutation;
    Platform::Event<>::Token _update = 0;
    bool _subscribed = false;
};

} // namespace Ui::Mutations
