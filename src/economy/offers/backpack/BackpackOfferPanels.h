#pragma once

// The backpack offer windows' panels: each builds its element once under its window, draws the
// presenter's values into the elements its view's widgets built, activates on every showing
// (the offers are read again then, so the countdown counts from that moment) and, on hiding,
// completes the deferred message the window was opened with.

#include "economy/offers/backpack/BackpackOfferInfo.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/framework/windows/panels/APanelBuilder.h"
#include "ui/framework/windows/panels/APanelView.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs {
class IClock;
}
namespace Platform::Engine {
class AssetSystem;
class FrameLoop;
class SceneObject;
} // namespace Platform::Engine
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::Offers {

class BackpackOfferPanelModel;
class BackpackOfferPanelPresenter;
class TwoBackpacksOfferPanelModel;
class TwoBackpacksOfferPanelPresenter;

// The panels' scene views: plain panel views, their widgets build the named elements.
class BackpackOfferPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
};

class TwoBackpacksOfferPanelView : public Tarvesk::Windows::PanelView {
public:
    using PanelView::PanelView;
};

// What BackpackOfferPanel keeps.
struct BackpackOfferPanelNeeds {
    BackpackOfferPanelModel& _model;
    BackpackOfferPanelPresenter& _presenter;
    const Zelk::Localization::ILocalization& _localization;
    // "Now" of the countdowns.
    const Ecs::IClock& _clock;
};

class BackpackOfferPanel final : public Tarvesk::Windows::APanelBuilder,
                                 public Platform::Di::IDisposable,
                                 private Platform::Di::Keeps<BackpackOfferPanelNeeds> {
public:
    static constexpr const char* SizeDescriptionKey = "Ui.BackpackOffer.SizeDescription";

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~BackpackOfferPanel() override;

    void Dispose() override { _disposed = true; }

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void OnShowBegin() override;
    void OnHide() override;

private:
    DuderoEntity* Child(std::string_view name) const;
    void DrawOffer(const BackpackOfferInfo& offer);
    void DrawDiscount(bool isDiscount);
    void DrawTimer(float seconds);

    std::string _name;
    DuderoContext* _dudero = nullptr;
    bool _disposed = false;
};

// What TwoBackpacksOfferPanel keeps.
struct TwoBackpacksOfferPanelNeeds {
    TwoBackpacksOfferPanelModel& _model;
    TwoBackpacksOfferPanelPresenter& _presenter;
    const Ecs::IClock& _clock;
};

class TwoBackpacksOfferPanel final : public Tarvesk::Windows::APanelBuilder,
                                     public Platform::Di::IDisposable,
                                     private Platform::Di::Keeps<TwoBackpacksOfferPanelNeeds> {
public:
    // The bonus slots each offer shows; more bonus items are left out.
    static constexpr std::int32_t BonusSlots = 4;

    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;
    using Keeps::Keeps;
    ~TwoBackpacksOfferPanel() override;

    void Dispose() override { _disposed = true; }

protected:
    void BindViews(DuderoContext& context) override;
    void BindModels() override;
    void OnShowBegin() override;
    void OnHide() override;

private:
    // "{panel}.Item{index}.{part}".
    DuderoEntity* Item(std::int32_t index, std::string_view part) const;
    DuderoEntity* Child(std::string_view name) const;
    void DrawOffer(std::int32_t index, const BackpackOfferInfo& offer);
    void DrawDiscount(bool isDiscount);
    void DrawTimer(float seconds);

    std::string _name;
    DuderoContext* _dudero = nullptr;
    bool _disposed = false;
};

inline constexpr std::string_view BackpackOfferPanelAddress = "Ui/BackpackOfferPanel";
inline constexpr std::string_view TwoBackpacksOfferPanelAddress = "Ui/TwoBackpacksOfferPanel";

// The panels' layouts, with every element of their tables.
Tarvesk::Windows::PanelView& BuildBackpackOfferPanelView(Platform::Engine::SceneObject& object,
                                                         Platform::Tween::TweenManager& tweens,
                                                         Platform::Tasks::MainThreadScheduler& scheduler,
                                                         const Ecs::IClock& clock);
Tarvesk::Windows::PanelView& BuildTwoBackpacksOfferPanelView(Platform::Engine::SceneObject& object,
                                                             Platform::Tween::TweenManager& tweens,
                                                             Platform::Tasks::MainThreadScheduler& scheduler,
                                                             const Ecs::IClock& clock);
void RegisterBackpackOfferPanels(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                 Platform::Tasks::MainThreadScheduler& scheduler, Platform::Engine::FrameLoop& loop);

} // namespace Ui::Offers
