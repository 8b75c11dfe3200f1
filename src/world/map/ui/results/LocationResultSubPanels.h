#pragma once

// The parts of the location result screen: the result lines and the rank, the location's icon (by
// rank in regular and arena locations, the camp's in raids), the leave buttons, and what a return
// reports.

#include "ecs/ProjectContextProviders.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "world/map/ui/results/LocationResultRoles.h"
#include "world/results/LocationResult.h"

#include <utility>
#include <vector>

namespace Platform::Di {
class SignalBus;
}
namespace Saves {
class LocationResultProvider;
}
namespace Saves::Location {
class LocationRankCalculator;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui {
class IIconDatabase;
}
namespace Ui::Styles {
class StyleConfig;
}
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ui::LocationResult {

class LocationParameterAnimatedBehaviour;

// What LocationResultRankSubPanel keeps.
struct LocationResultRankSubPanelNeeds {
    ::Saves::LocationResultProvider& _provider;
    std::vector<::Saves::ILocationResult*> _results;
    ::Saves::Location::LocationRankCalculator& _calculator;
};

// The result lines of the location's kind and the rank they earn. The lines are chosen once, at
// the first build: the kind of location does not change within a scene.
class LocationResultRankSubPanel final : public ILocationResultSubPanel,
                                         public Platform::Di::IDisposable,
                                         private Platform::Di::Keeps<LocationResultRankSubPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILocationResultSubPanel, Platform::Di::IDisposable>;

    explicit LocationResultRankSubPanel(const LocationResultRankSubPanelNeeds& needs);

    void Initialize(LocationResultPanelView& view) override;
    void OnShow(LocationResultPanelView& view) override;
    void OnHide() override;
    void Dispose() override;

    // Reads every shown line, ranks it and draws it; a forcing result with a value above 0 alone
    // decides the rank. Throws "No provider for {0}" for a line no result measures.
    void RefreshRank();
    // The value of the first result of that kind; throws as RefreshRank.
    float GetParameter(::Saves::ELocationResultParameterType type) const;

    ::Saves::Location::LocationRankCalculator& Calculator() const { return _calculator; }
    // The kinds shown, in line order.
    std::vector<::Saves::ELocationResultParameterType> ShownTypes() const;

private:
    ::Saves::ILocationResult& ProviderOf(::Saves::ELocationResultParameterType type) const;

    std::vector<::Saves::ILocationResult*> _forceValueResults;
    std::vector<std::pair<::Saves::ELocationResultParameterType, LocationParameterAnimatedBehaviour*>> _lines;
    bool _initialized = false;
};

// Hides every icon; the location kind's icon sub-panel, asked after it, shows its own.
class LocationIconSubPanel final : public ILocationResultSubPanel {
public:
    using Injection = Platform::Di::Interfaces<ILocationResultSubPanel>;

    void Initialize(LocationResultPanelView&) override {}
    void OnShow(LocationResultPanelView& view) override;
    void OnHide() override {}
};

// What RankIconSubPanel keeps.
struct RankIconSubPanelNeeds {
    LocationResultRankSubPanel& _rank;
    const ::Ui::IIconDatabase& _icons;
    const ::Ui::Styles::StyleConfig& _style;
};

// Regular and arena locations: the rank's picture on the red style.
class RankIconSubPanel final : public ILocationResultSubPanel, private Platform::Di::Keeps<RankIconSubPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILocationResultSubPanel>;

    using Keeps::Keeps;

    void Initialize(LocationResultPanelView&) override {}
    void OnShow(LocationResultPanelView& view) override;
    void OnHide() override {}
};

// What RaidIconSubPanel keeps.
struct RaidIconSubPanelNeeds {
    ::Shared::RaidContextProvider& _raids;
    const ::Ui::IIconDatabase& _icons;
    const ::Ui::Styles::StyleConfig& _style;
};

// Raid locations: the attacked camp's picture and its host (the Raid context's Current camp).
class RaidIconSubPanel final : public ILocationResultSubPanel, private Platform::Di::Keeps<RaidIconSubPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILocationResultSubPanel>;

    using Keeps::Keeps;

    void Initialize(LocationResultPanelView&) override {}
    void OnShow(LocationResultPanelView& view) override;
    void OnHide() override {}
};

// What LocationResultButtonsProvider keeps.
struct LocationResultButtonsProviderNeeds {
    std::vector<IReturnToBaseAnalytics*> _analytics;
    std::vector<::Saves::ILocationResultButtonBlocker*> _blockers;
    Tarvesk::Windows::IWindowOpener& _opener;
    Platform::Di::SignalBus& _signals;
};

// The leave buttons: to the base and to the map after the return reports, stay back to the play
// screen; and the loot's scroll button.
class LocationResultButtonsProvider final : public ILocationResultSubPanel,
                                            public Platform::Di::IDisposable,
                                            private Platform::Di::Keeps<LocationResultButtonsProviderNeeds> {
public:
    static constexpr const char* BaseLocation = "Location.Base";
    static constexpr const char* MapLocation = "Location.MapWorld";

    using Injection = Platform::Di::Interfaces<ILocationResultSubPanel, Platform::Di::IDisposable>;

    explicit LocationResultButtonsProvider(const LocationResultButtonsProviderNeeds& needs);
    ~LocationResultButtonsProvider() override;

    void Initialize(LocationResultPanelView& view) override;
    void OnShow(LocationResultPanelView& view) override;
    void OnHide() override {}
    void Dispose() override { _disposable.Dispose(); }

    void GoTo(const char* location);
    void Stay();
    void FlipScroll(LocationResultPanelView& view);

private:
    bool IsBlocked(::Saves::ELocationResultButtonType type) const;

    Platform::CompositeDisposable _disposable;
};

// What RegularReturnToBaseAnalyticsProcessor keeps.
struct RegularReturnToBaseAnalyticsProcessorNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
    LocationResultRankSubPanel& _rank;
};

// A return from a location: one more result count of the scene, and its loot share.
class RegularReturnToBaseAnalyticsProcessor final
    : public IReturnToBaseAnalytics,
      private Platform::Di::Keeps<RegularReturnToBaseAnalyticsProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IReturnToBaseAnalytics>;

    using Keeps::Keeps;

    void OnReturn() override;
};

} // namespace Ui::LocationResult
