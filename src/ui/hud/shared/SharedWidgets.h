#pragma once

// Small scene behaviours that many screens reuse: reward icons laid into a row, the day node of the
// daily rewards, a location caption with its danger meter or countdown, the organizer header's tab
// button, a simple icon, a repair resource, a text coloured by the style's gradient and the
// offers-holder view.

#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Color.h"
#include "platform/tween/Gradient.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FrameStep.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/framework/styles/keys/ETextType.h"
#include "ui/framework/windows/panels/APanelView.h"
#include "ui/hud/shared/IconCountableViewBehaviour.h"
#include "ui/hud/shared/OfferPackViews.h"
#include "ui/hud/widgets/StatusWidgets.h"
#include "world/stations/keys/Ingredient.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Platform::Engine {
class FrameLoop;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Platform::Tween {
class TweenManager;
}
namespace Ui {
class IIconDatabase;
}
namespace Ui::Styles {
class StyleConfig;
class UiColoredBehaviour;
struct DailyRewardStyle;
} // namespace Ui::Styles
namespace Zelk::Localization {
class LocalizationBehaviour;
}

namespace Ui::Hud {

// What RewardItemsFiller keeps.
struct RewardItemsFillerNeeds {
    const Ui::IIconDatabase& _icons;
};

// Lays reward items into a row of icons; when there are more items than icons, the last icon
// stands for the rest.
class RewardItemsFiller final : private Platform::Di::Keeps<RewardItemsFillerNeeds> {
public:
    using Keeps::Keeps;

    void Fill(std::span<const Platform::Engine::Ref<IconCountableViewBehaviour>> icons,
              std::span<const ::Blueprints::Ingredient> items, bool isAvailable) const;
};

// What ColorizeByGradient keeps.
struct ColorizeByGradientNeeds {
    Platform::Engine::FrameLoop& _loop;
    const Ui::Styles::StyleConfig& _style;
};

// Each frame the text takes the style's text gradient at Ratio, but only when Ratio moved by more
// than 0.01 since the last frame.
class ColorizeByGradient final : public Platform::Engine::ABehaviour,
                                 private Platform::Di::Keeps<ColorizeByGradientNeeds> {
public:
    using Keeps::Keeps;

    Platform::Engine::Ref<Platform::Ui::Label> Text;
    float Ratio = 0.0f;

protected:
    void OnEnable() override;
    void OnDisable() override { _step.Stop(); }

private:
    void Step();

    float _lastRatio = 0.0f;
    Platform::Ui::FrameStep _step;
};

// What LocationCaptionBehaviour keeps.
struct LocationCaptionBehaviourNeeds {
    Platform::Engine::FrameLoop& _loop;
};

// A location's caption on the map: its name, whether it is the base, and either its danger or a
// countdown in whole seconds rounded up, which it can run by itself.
class LocationCaptionBehaviour final : public Platform::Engine::ABehaviour,
                                       private Platform::Di::Keeps<LocationCaptionBehaviourNeeds> {
public:
    using Keeps::Keeps;

    Platform::Engine::Ref<Behaviours::LevelMeterBehaviour> DangerMeter;
    Platform::Engine::Ref<Zelk::Localization::LocalizationBehaviour> LocalizedName;
    Platform::Engine::Ref<Platform::Engine::SceneObject> BaseMarker;
    Platform::Engine::Ref<Platform::Engine::SceneObject> TextContainer;
    Platform::Engine::Ref<Platform::Ui::Label> Timer;
    Platform::Engine::Ref<Platform::Ui::Button> Button;

    void IsBase(bool value);
    void Name(const std::string& key);
    void Dangerous(std::int32_t level);
    void ShowText(bool value);
    // The time once, without counting down.
    void ShowTimer(float seconds);
    // Counts down from the time each frame, by the frame's duration, never below 0.
    void StartTimer(float seconds);
    void ShowDangerStatus();

    float RemainingTime() const { return _remainingTime; }

protected:
    void OnEnable() override;
    void OnDisable() override { _step.Stop(); }

private:
    void ShowTime(float seconds);
    void Step();

    float _remainingTime = 0.0f;
    bool _selfUpdate = false;
    Platform::Ui::FrameStep _step;
};

enum class EOrganizerHeaderButtonsType : std::int32_t {
    None = 0,
    Quests = 1,
    Inventory = 2,
    Blueprints = 3,
    Shop = 4,
    Coins = 5,
    Boosters = 6,
    Map = 7,
    Mutation = 8,
};

// A tab of the organizer header: wide, orange and captioned when active, narrow and grey when not.
class OrganizerHeaderButtonBehaviour final : public Platform::Engine::ABehaviour {
public:
    static constexpr float ActiveWidth = 257.0f;
    static constexpr float InactiveWidth = 64.0f;

    EOrganizerHeaderButtonsType Type = EOrganizerHeaderButtonsType::None;
    Platform::Engine::Ref<Platform::Ui::Button> Button;
    Platform::Engine::Ref<Platform::Ui::Label> Text;
    Platform::Engine::Ref<Ui::Styles::UiColoredBehaviour> Colored;
    // Its own object's rectangle, taken when the behaviour is added in the editor.
    Platform::Engine::Ref<Platform::Ui::RectTransform> Rect;

    void SetActive(bool active);
};

// A picture with an optional quantity.
class SimpleIconBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Image> Icon;
    Platform::Engine::Ref<Platform::Ui::Label> Quantity;

    void Set(Platform::Ui::SpriteRef sprite);
    void Set(Platform::Ui::SpriteRef sprite, std::int32_t quantity);
    void Hide() { Owner().SetActive(false); }
    // The image on its own object.
    void Init();
};

// A resource of a repair, coloured orange once there is enough of it.
class RepairResourceViewBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Label> TextLabel;
    Platform::Engine::Ref<Platform::Ui::Image> ImageView;
    // The coloured behaviours of its children, collected in the editor.
    std::vector<Platform::Engine::Ref<Ui::Styles::UiColoredBehaviour>> Colored;

    bool IsFull() const { return _isFull; }
    void IsFull(bool value);
    Platform::Ui::SpriteRef Image() const;
    void Image(Platform::Ui::SpriteRef sprite);
    std::string Text() const;
    void Text(const std::string& text);

private:
    bool _isFull = false;
};

// What DailyRewardNodeBehaviour keeps.
struct DailyRewardNodeBehaviourNeeds {
    Platform::Engine::FrameLoop& _loop;
};

// A day of the daily-reward calendar; its glow turns by RotationSpeed degrees each frame.
class DailyRewardNodeBehaviour final : public Platform::Engine::ABehaviour,
                                       private Platform::Di::Keeps<DailyRewardNodeBehaviourNeeds> {
public:
    using Keeps::Keeps;

    Platform::Engine::Ref<Platform::Ui::Image> Border;
    Platform::Engine::Ref<Ui::Styles::UiColoredBehaviour> GlowBorder;
    Platform::Engine::Ref<Platform::Ui::Image> ItemIcon;
    Platform::Engine::Ref<Platform::Ui::Label> CountText;
    Platform::Engine::Ref<Platform::Ui::Image> CheckMark;
    Platform::Engine::Ref<Platform::Ui::Image> RotatingGlow;
    Platform::Engine::Ref<Platform::Ui::Label> CurrentDayText;
    Platform::Engine::Ref<Ui::Styles::UiColoredBehaviour> CurrentDayStyle;
    Platform::Engine::Ref<Platform::Ui::Label> ItemLabel;
    float RotationSpeed = 1.0f;

    void SetCount(const std::string& count, bool show);
    void SetImage(Platform::Ui::SpriteRef sprite);
    void SetSpecial(bool special);
    void SetItemLabel(const std::string& text);
    void CurrentDayLabel(const std::string& text);
    // The glow border and the current day take the style's colour; the style's switches show the
    // glow border, the rotating glow, the check mark and the count; the item keeps its colour at the
    // style's alpha.
    void SetType(const Ui::Styles::DailyRewardStyle& style);

protected:
    void OnEnable() override;
    void OnDisable() override { _step.Stop(); }

private:
    Platform::Ui::FrameStep _step;
};

// The view of a timed offers' holder: the packs by name and a timer that pulses while the offer
// runs out.
class OffersHolderPanelView : public Ui::UiElementsView {
public:
    OffersHolderPanelView(Platform::Tween::TweenManager& tweens, Platform::Tasks::MainThreadScheduler& scheduler)
        : UiElementsView(tweens, scheduler), _tweens(tweens) {}

    std::vector<Platform::Engine::Ref<AOfferPackBehaviour>> OfferPrefabs;
    Platform::Engine::Ref<Platform::Ui::Label> Timer;
    Platform::Engine::Ref<Platform::Ui::Button> DiscountBuyButton;
    Platform::Engine::Ref<Platform::Ui::Button> NonDiscountBuyButton;
    Platform::Engine::Ref<Platform::Ui::Button> CloseButton;
    std::vector<Platform::Engine::Ref<Platform::Ui::Label>> RealPrices;
    Platform::Engine::Ref<Platform::Ui::Label> FakePrice;
    Platform::Engine::Ref<Platform::Engine::SceneObject> DiscountImage;
    Platform::Engine::Ref<Platform::Engine::SceneObject> DiscountElements;
    Platform::Engine::Ref<Platform::Engine::SceneObject> NonDiscountElements;
    Platform::Tween::Gradient TimerGradient;

    // The pack whose object is named after the type; a missing one fails with its name.
    AOfferPackBehaviour& GetBehaviour(const std::string& type) const;
    // Starts or stops the timer's pulse, a value going 0 to 1 and back over 1 s without end; a
    // stopped timer takes the gradient's colour at 0. Asking for the state it is in does nothing.
    void ActivateAnimation(bool active);
    bool IsActiveAnimation() const { return _isActiveAnimation; }

private:
    void ColourTimer(float at);

    Platform::Tween::TweenManager& _tweens;
    bool _isActiveAnimation = false;
    Platform::Tween::TweenHandle _timerTween;
};

} // namespace Ui::Hud
