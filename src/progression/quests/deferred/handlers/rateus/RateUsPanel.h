#pragma once

// The rate-us prompt's panel: one to five stars (all chosen at first, the choice kept between
// openings), the rate button that counts the rating and hands over to the store's review, and the
// close button.

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector2.h"
#include "ui/elements/APresenter.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class AssetSystem;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Platform::Ui {
class Button;
class Image;
class Label;
} // namespace Platform::Ui
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui {
class IIconDatabase;
}
namespace Ui::Styles {
class UiButtonBehaviour;
}
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Localization {
class LocalizationBehaviour;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ui::RateUs {

class IRateUsProvider;

enum class ERatePanelType : std::int32_t { Default = 0, Confirm = 1 };

std::string_view ToString(ERatePanelType type);

// The parts of one layout of the panel.
struct RateWindowElement {
    ERatePanelType Type = ERatePanelType::Default;
    // Shown only in this layout.
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> Elements = {};
    Platform::Vector2 IconPosition = {};
    std::string IconId = {};
};

// One star: its button and the shadow that dims it while it is not chosen.
class StarButtonBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Button> Button;
    Platform::Engine::Ref<Platform::Engine::SceneObject> Shadow;

    void SetState(bool active);
};

class RateUsPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;

    Platform::Engine::Ref<Platform::Ui::Image> MainIcon;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> Header;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> Description;
    Platform::Engine::Ref<Platform::Ui::Label> StarSelected;
    Platform::Engine::Ref<Platform::Ui::Button> CloseButton;
    Platform::Engine::Ref<Styles::UiButtonBehaviour> RateButton;
    Platform::Engine::Ref<Styles::UiButtonBehaviour> ConfirmButton;
    Platform::Engine::Ref<Styles::UiButtonBehaviour> DismissButton;
    std::vector<Platform::Engine::Ref<StarButtonBehaviour>> StarButtonBehaviours;
    std::vector<RateWindowElement> _elements;

    const std::vector<RateWindowElement>& RateElements() const { return _elements; }
};

class RateUsPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    ~RateUsPanelPresenter() override;

    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override {}
};

// What RateUsPanel keeps.
struct RateUsPanelNeeds {
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    const Ui::IIconDatabase& _icons;
    Zelk::Statistics::IStatistics& _statistics;
    Zelk::Analytics::IAnalytics& _analytics;
    IRateUsProvider& _provider;
    RateUsPanelPresenter& _presenter;
};

class RateUsPanel final : public Tarvesk::Windows::APanelBuilder,
                          public Platform::Di::IDisposable,
                          private Platform::Di::Keeps<RateUsPanelNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    static constexpr const char* CounterKey = "RateUs.Counter";
    static constexpr const char* EventName = "RateUs";
    static constexpr const char* HeaderDomain = "Ui.Rate.Header";
    static constexpr const char* DescriptionDomain = "Ui.Rate.Description";
    // What a rating adds to the counter: the average goes above 1, and the prompt never comes back.
    static constexpr double RatedValue = 100.0;

    using Keeps::Keeps;
    ~RateUsPanel() override;

    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void Dispose() override { _disposable.Dispose(); }

    void OnStarClick(std::int32_t stars);
    void OnRate();
    // -1 until the panel is first built.
    std::int32_t Selected() const { return _selected; }

protected:
    void OnShowBegin() override;
    void OnHideBegin() override;

private:
    void Initialize(RateUsPanelView& view);
    void SetState(RateUsPanelView& view, ERatePanelType type) const;
    // "Show" and how often the prompt was counted.
    std::string ShowEvent() const;

    std::int32_t _selected = -1;
    Platform::CompositeDisposable _disposable;
};

inline constexpr std::string_view RateUsPanelAddress = "Ui/RateUsPanel";
inline constexpr std::size_t RateUsStarCount = 5;
inline constexpr std::string_view RateUsIconId = "RateUs";

// The prompt's layout: the icon, header and description, the stars in a row, the rate, confirm
// and dismiss buttons and the close button; one layout entry per panel type, the confirm layout's
// own parts hidden.
RateUsPanelView& BuildRateUsPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                                  Platform::Tasks::MainThreadScheduler& scheduler);

void RegisterRateUsPanel(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler);

} // namespace Ui::RateUs
