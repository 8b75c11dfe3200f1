#pragma once

// The experience panel on the play screen ("Root.Hud.ExperiencePanel"): the player's level and
// progress, the button that opens the level-up window, the level-up marker, the next level's
// preview and the items the shown level's blueprints unlock.

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class DuderoContext;
class DuderoEntity;
class UmpireContext;

namespace Blueprints {
class IBlueprintDatabase;
}
namespace Ecs::Duderos {
class DuderoButtonAnimator;
}
namespace Platform {
class CompositeDisposable;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Zelk::Storekeeper {
class ItemId;
}

namespace Ui::Hud {

class ExperiencePanelPresenter;
namespace Tracking {
class HudTrackingPresenter;
}

// Sets the flag to the value for that many milliseconds of real time, checked every 100 ms, then
// to the opposite. Someone else changing the flag meanwhile ends it at the next check, with the
// opposite too. Started and not awaited; a cancelled token ends it without another write. The
// flag's owner outlives the uncancelled token, or is the holder, which the routine keeps alive.
Platform::Tasks::Task<> ToggleFor(Platform::Tasks::MainThreadScheduler& scheduler, Dudero::MutableProperty<bool>& flag,
                                  std::int32_t milliseconds, bool value, Platform::Tasks::CancellationToken token,
                                  std::shared_ptr<const void> holder = {});

// What ExperiencePanelModel keeps.
struct ExperiencePanelModelNeeds {
    ExperiencePanelPresenter& _presenter;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    UmpireContext& _umpire;
    const ::Blueprints::IBlueprintDatabase& _blueprints;
    Tracking::HudTrackingPresenter& _tracking;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

class ExperiencePanelModel final : public Platform::Di::IDisposable,
                                   private Platform::Di::Keeps<ExperiencePanelModelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~ExperiencePanelModel() override;

    // The level (written only when it changed), the progress and the level's rewards.
    void OnRefresh();
    // Refills the rewards for the new level and shows the level-up marker for 3 s of real time.
    void OnLevelUp(const std::int32_t& level);
    // Shows the next level's preview for 5 s and folds the tracked quests away meanwhile.
    void OnShowNextLevel();
    void OnOpenLevelUp();
    // The items of the level's blueprints' default results, in database order; fired once.
    void RefillRewards(std::int32_t level);

    // Ends the running toggles without another write; a later toggle runs again.
    void StopToggles();
    void Dispose() override { StopToggles(); }

private:
    Platform::Tasks::CancellationToken ToggleToken();

    std::vector<::Zelk::Storekeeper::ItemId> _rewards;
    std::unique_ptr<Platform::Tasks::CancellationSource> _toggles;
};

// Its template's children: "LevelUpButton", "ExperienceBar", "LevelLabel", "Image.0" to "Image.4",
// "OverflowCount", "LevelUpHelpContainer" and "LevelUpVisible".
class ExperiencePanelView : public Ui::UiElementsView {
public:
    using UiElementsView::UiElementsView;
};

// What ExperiencePanel keeps.
struct ExperiencePanelNeeds {
    ExperiencePanelPresenter& _presenter;
    ExperiencePanelModel& _model;
    Ecs::Duderos::DuderoButtonAnimator& _animator;
};

class ExperiencePanel final : public Tarvesk::Windows::APanelBuilder,
                              public Platform::Di::IDisposable,
                              private Platform::Di::Keeps<ExperiencePanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~ExperiencePanel() override;

    // The reward icons a row shows.
    static constexpr std::int32_t ImageCount = 5;

    std::string PanelName() const override { return "ExperiencePanel"; }
    // Builds the panel's own element once, owning the panel's subscriptions; a second call returns it.
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    // Ends the subscriptions and the running toggles.
    void Dispose() override;

protected:
    void OnShowBegin() override;

private:
    // The element's own name, read in place: the bar writes through it on every change.
    const std::string& ElementName() const;
    void ShowProgress(const float& progress);
    void ShowLevel(const std::int32_t& level);
    void ShowLevelChanged();
    void ShowRewards(const std::vector<::Zelk::Storekeeper::ItemId>& rewards);
    void ShowHelp(const bool& shown);
    void ShowLevelUp(const bool& shown);

    DuderoContext* _context = nullptr;
    std::shared_ptr<Platform::CompositeDisposable> _disposable;
};

} // namespace Ui::Hud
