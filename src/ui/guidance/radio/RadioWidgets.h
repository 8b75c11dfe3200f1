#pragma once

// The radio window's widgets: a task button of the list, a chest and the card counter of the card
// bar, and the bar's delimiter marks.

#include "core/pools/AMonoFactory.h"
#include "ecs/Dudero/DuderoListeners.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/FrameStep.h"
#include "ui/elements/widgets/ButtonWidgets.h"
#include "ui/elements/widgets/ProgressWidgets.h"

#include <cstdint>
#include <vector>

namespace Platform::Engine {
class FrameLoop;
class ITime;
} // namespace Platform::Engine
namespace Platform::Ui {
class Image;
class Label;
} // namespace Platform::Ui
namespace Ui::Styles {
class UiColoredBehaviour;
}

namespace Ui::Radio {

using SceneObjectRef = Platform::Engine::Ref<Platform::Engine::SceneObject>;

using Dudero::ASliderDelimiterBehaviour;
using Dudero::DelimiterObject;

class SlideDelimiterBehaviour final : public ASliderDelimiterBehaviour {
public:
    // The large mark when true, the small one otherwise.
    void SetType(bool large) override;

    // Scene assets set the marks.
    SceneObjectRef Small;
    SceneObjectRef Large;
};

// A task of the list: its name, icon, the cards it pays, its kind, the selection, the VIP border,
// the banner and the switch timer (a TimerWidget on a child, built under the button's element).
class RadioQuestButtonWidget final : public Dudero::ButtonWidget,
                                     public Ecs::Duderos::IOnIconChangedListener,
                                     public Ecs::Duderos::IOnLocalizationValueChangedListener,
                                     public Ecs::Duderos::IOnIndexChangedListener,
                                     public Ecs::Duderos::IOnLevelChangedListener,
                                     public Ecs::Duderos::IOnSelectedChangedListener,
                                     public Ecs::Duderos::IOnBooleanChangedListener {
public:
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIconChanged(DuderoEntity& element) override;
    void OnLocalizationValueChanged(DuderoEntity& element) override;
    // Card i shows while i is below the index.
    void OnIndexChanged(DuderoEntity& element) override;
    // The type icon of that kind.
    void OnLevelChanged(DuderoEntity& element) override;
    // The overlay, and Orange text when selected, GrayBorder949494 otherwise.
    void OnSelectedChanged(DuderoEntity& element) override;
    // The VIP border.
    void OnBooleanChanged(DuderoEntity& element) override;
    // Exactly the banner object of New (1), Complete (2) or InProgress (3); none for None.
    void SetBanner(std::int32_t banner);

    // Scene assets set the parts.
    struct Parts {
        Platform::Ui::Label* Header = nullptr;
        Ui::Styles::UiColoredBehaviour* HeaderColor = nullptr;
        Platform::Ui::Image* Icon = nullptr;
        std::vector<Platform::Engine::SceneObject*> Cards;
        Platform::Engine::SceneObject* Selection = nullptr;
        Platform::Engine::SceneObject* VipBorder = nullptr;
        std::vector<Platform::Ui::Image*> TypeIcons;
        Platform::Ui::Image* TypeIcon = nullptr;
        Ui::Styles::UiColoredBehaviour* TypeIconColor = nullptr;
        Platform::Engine::SceneObject* BannerNew = nullptr;
        Platform::Engine::SceneObject* BannerComplete = nullptr;
        Platform::Engine::SceneObject* BannerInProgress = nullptr;
        Dudero::AUiElementBehaviour* Timer = nullptr;
    };
    void SetParts(const Parts& parts);

private:
    Platform::Engine::Ref<Platform::Ui::Label> _header;
    Platform::Engine::Ref<Ui::Styles::UiColoredBehaviour> _headerColor;
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    std::vector<SceneObjectRef> _cards;
    SceneObjectRef _selection;
    SceneObjectRef _vipBorder;
    std::vector<Platform::Engine::Ref<Platform::Ui::Image>> _typeIcons;
    Platform::Engine::Ref<Platform::Ui::Image> _typeIcon;
    Platform::Engine::Ref<Ui::Styles::UiColoredBehaviour> _typeIconColor;
    SceneObjectRef _bannerNew;
    SceneObjectRef _bannerComplete;
    SceneObjectRef _bannerInProgress;
    Platform::Engine::Ref<Dudero::AUiElementBehaviour> _timer;
};

// What RadioChestWidget keeps.
struct RadioChestWidgetNeeds {
    // Steps the chest each frame; its real time drives the pulse.
    Platform::Engine::FrameLoop& _loop;
};

// A chest of the card bar. Its element's Index is the chest's state: claimed shows the check mark
// and a grey icon; ready pulses; otherwise it rests at scale 1.
class RadioChestWidget final : public Dudero::ButtonWidget,
                               public Ecs::Duderos::IOnIndexChangedListener,
                               public Ecs::Duderos::IOnIconChangedListener,
                               private Platform::Di::Keeps<RadioChestWidgetNeeds> {
public:
    class Factory;
    static constexpr float MinimumPulseScale = 0.5f;

    using Keeps::Keeps;

    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIndexChanged(DuderoEntity& element) override;
    void OnIconChanged(DuderoEntity& element) override;
    void SetState(std::int32_t state);
    // One frame: while pulsing the scale follows the curve over the duration, times the amplitude
    // and never below 0.5; otherwise each component moves halfway back to 1.
    void Step();

    bool IsPulsing() const { return _pulsing; }
    double PulseStart() const { return _pulseStart; }

    // Scene assets set the parts and the pulse.
    void SetParts(Platform::Ui::Image& icon, Platform::Ui::Image& checkMark);
    Platform::Tween::AnimationCurve PulseCurve = Platform::Tween::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float PulseAmplitude = 1.2f;
    float PulseDuration = 1.0f;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Platform::Engine::Ref<Platform::Ui::Image> _iconImage;
    Platform::Engine::Ref<Platform::Ui::Image> _checkMark;
    bool _pulsing = false;
    double _pulseStart = -1.0;
    Platform::Ui::FrameStep _step;
};

// Makes chests from the scene's chest template, under the given transform.
class RadioChestWidget::Factory final : public Zelk::AMonoFactory<RadioChestWidget> {
public:
    using Injection = Platform::Di::Interfaces<Zelk::IPrefabFactory<RadioChestWidget>>;

    explicit Factory(const Zelk::AMonoFactoryNeeds& needs) : AMonoFactory(needs) {}
};

// The card counter: the count in its Index, its icon.
class RadioCardsWidget final : public Dudero::AWidget,
                               public Ecs::Duderos::IOnIndexChangedListener,
                               public Ecs::Duderos::IOnIconChangedListener {
public:
    Ecs::Duderos::EUiType Type() const override { return Ecs::Duderos::EUiType::Widget; }
    DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) override;
    void OnIndexChanged(DuderoEntity& element) override;
    void OnIconChanged(DuderoEntity& element) override;

    void SetParts(Platform::Ui::Image& icon, Platform::Ui::Label& amount);

private:
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    Platform::Engine::Ref<Platform::Ui::Label> _amount;
};

} // namespace Ui::Radio
