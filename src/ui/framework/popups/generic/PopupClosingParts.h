#pragma once

#include "platform/core/CompositeDisposable.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "ui/framework/popups/generic/APopupPart.h"
#include "ui/framework/popups/keys/PopupFillData.h"

#include <vector>

namespace Ecs::Duderos {
class AdvertiseButtonBehaviour;
}
namespace Platform::Engine {
class ITime;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace TradeImplementation {
class IRewardedAdvertise;
}
namespace Ui {
class IIconDatabase;
}
namespace Ui::Styles {
class UiButtonBehaviour;
class UiButtonLocalizedBehaviour;
} // namespace Ui::Styles
namespace Zelk::Localization {
class IInnerLocalization;
}

// The popup parts that close their popup or act on a press: the buttons, the close controls and
// the timer. Within one showing only the first press that closes the popup acts; later presses
// still close, but run nothing.
namespace Ui::Windows::PopupDrawers {

class ButtonsPopupPartView final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Ecs::Duderos::AdvertiseButtonBehaviour> AdvertiseButton;
    Platform::Engine::Ref<Ui::Styles::UiButtonLocalizedBehaviour> Button;
    Platform::Engine::Ref<Ui::Styles::UiButtonLocalizedBehaviour> PriceButton;
    Platform::Engine::Ref<Ui::Styles::UiButtonBehaviour> OfferButton;
    // Set at run time from the record.
    PopupAction AdvertiseAction;
    PopupAction RegularAction;
    PopupAction PriceAction;
    PopupAction OfferAction;
};

// Where the timer goes for a placement.
struct TimeRemainType {
    ETimeRemainType Type = ETimeRemainType::Top;
    Platform::Engine::Ref<Platform::Engine::SceneObject> Transform;
};

class TimeRemainPopupPartView final : public Platform::Engine::ABehaviour {
public:
    std::vector<TimeRemainType> Types;
    std::vector<Platform::Engine::Ref<Platform::Ui::Label>> Caption;
    std::vector<Platform::Engine::Ref<Platform::Ui::Label>> Timer;
};

// Either button may be absent.
class CloseButtonPopupPartView final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Button> CloseButton;
    Platform::Engine::Ref<Platform::Ui::Button> CloseBackground;
};

// What ButtonsPopupPart keeps.
struct ButtonsPopupPartNeeds {
    const Ui::IIconDatabase& _icons;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
    const TradeImplementation::IRewardedAdvertise& _advertise;
};

// The four buttons: regular, advert, price and offer. A press closes the popup first (to the root
// window or one back) unless the record is returnable, then runs its action once.
class ButtonsPopupPart final : public APopupPart<ButtonsPopupPartView, EPopupItemType::Buttons>,
                               public IPopupCloseHandler,
                               public Platform::Di::IDisposable,
                               private Platform::Di::Keeps<ButtonsPopupPartNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPopupImageDrawer, Platform::Di::IDisposable>;
    using Keeps::Keeps;

    void SetPanel(IClosablePopup& panel) override { _panel = &panel; }
    void Dispose() override { _disposable.Dispose(); }

protected:
    const char* ElementName() const override { return "Buttons"; }
    void OnInitialize(ButtonsPopupPartView& view) override;
    void Draw(ButtonsPopupPartView& view, const PopupFillData& data) override;
    void OnBuildHierarchy(DuderoContext& context, DuderoEntity& element) override;

private:
    void OnClick(PopupAction ButtonsPopupPartView::*slot);
    void SetLocalized(Ui::Styles::UiButtonLocalizedBehaviour& button, const PopupDataButton& data, bool isDouble);
    void SetOffer(Ui::Styles::UiButtonBehaviour& button, const PopupDataButton& data, bool isDouble);
    void SetCommon(Ui::Styles::UiButtonBehaviour& button, const PopupDataButton& data, bool isDouble);
    void SetAdvertise(Ecs::Duderos::AdvertiseButtonBehaviour& button, const PopupDataButton& data, bool isDouble);

    Platform::CompositeDisposable _disposable;
    bool _closeBeforeAction = true;
    Ui::Organizers::ECloseType _closeType = Ui::Organizers::ECloseType::None;
    IClosablePopup* _panel = nullptr;
};

// The close button and the closing background: both close the panel.
class CloseButtonPopupPart final : public APopupPart<CloseButtonPopupPartView, EPopupItemType::CloseButton>,
                                   public IPopupCloseHandler,
                                   public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<IPopupImageDrawer, Platform::Di::IDisposable>;

    void SetPanel(IClosablePopup& panel) override { _panel = &panel; }
    void Dispose() override { _disposable.Dispose(); }

protected:
    const char* ElementName() const override { return "CloseButtonPanel"; }
    void OnInitialize(CloseButtonPopupPartView& view) override;
    void Draw(CloseButtonPopupPartView& view, const PopupFillData& data) override;

private:
    void OnBack();

    Platform::CompositeDisposable _disposable;
    IClosablePopup* _panel = nullptr;
};

// What TimeRemainPopupPart keeps.
struct TimeRemainPopupPartNeeds {
    const Zelk::Localization::IInnerLocalization& _localizationProvider;
    const Platform::Engine::ITime& _time;
    Tarvesk::Windows::IWindowOpener& _windowOpener;
};

// The time left: its caption, its place (top or bottom) and, in the centred popup, a countdown on
// scaled time that can close the popup once it runs out.
class TimeRemainPopupPart final : public APopupPart<TimeRemainPopupPartView, EPopupItemType::TimeRemain>,
                                  public IPopupCloseHandler,
                                  public IUpdatableDrawer,
                                  private Platform::Di::Keeps<TimeRemainPopupPartNeeds> {
public:
    using Injection = DrawerInterfaces;
    using Keeps::Keeps;

    void SetPanel(IClosablePopup& panel) override { _panel = &panel; }
    void Update() override;

    float TimeRemain() const { return _timeRemain; }
    bool AutoClose() const { return _autoClose; }

protected:
    const char* ElementName() const override { return "TimeRemain"; }
    void Draw(TimeRemainPopupPartView& view, const PopupFillData& data) override;

private:
    IClosablePopup* _panel = nullptr;
    float _timeRemain = 0.0f;
    bool _autoClose = false;
};

} // namespace Ui::Windows::PopupDrawers
