/*
 * Connects the radio window's widgets to their elements: each BuildHierarchy subscribes the widget
 * to its element's changes, and the callbacks then copy the changed value into scene parts. Those
 * parts arrive through SetParts as references that are resolved at each use, so a missing one is
 * skipped. The chest also carries state between frames: SetState decides whether it pulses and
 * since when, and Step turns that into a scale on each frame while the widget is enabled.
 */
#include "ui/guidance/radio/RadioWidgets.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/elements/widgets/WidgetParts.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/guidance/keys/ERadioChestState.h"

#include <algorithm>
#include <cmath>

namespace Ui::Radio {

using Dudero::WidgetParts::RefTo;

namespace {

// Calls the object only when its own active flag would change, so callbacks may repeat a value
// freely. Null is ignored.
void SetActive(Platform::Engine::SceneObject* object, bool active) {
    if (object != nullptr && object->ActiveSelf() != active) object->SetActive(active);
}

void SetActive(const SceneObjectRef& object, bool active) { SetActive(object.Get(), active); }

SceneObjectRef RefOf(Platform::Engine::SceneObject* object) {
    return object != nullptr ? object->GetRef() : SceneObjectRef{};
}

constexpr Platform::Color White{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Platform::Color Grey{0.5f, 0.5f, 0.5f, 1.0f};

} // namespace

// The two calls take opposite values, so one mark replaces the other.
void SlideDelimiterBehaviour::SetType(bool large) {
    SetActive(Large, large);
    SetActive(Small, !large);
}

// The base call comes first because it returns the element that the listeners and the timer attach
// to. The timer is read here, so SetParts has to run earlier for it to be built.
DuderoEntity* RadioQuestButtonWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = ButtonWidget::BuildHierarchy(context, parent);
    element->AddOnIconChangedListener(this);
    element->AddOnLocalizationValueChangedListener(this);
    element->AddOnIndexChangedListener(this);
    element->AddOnLevelChangedListener(this);
    element->AddOnSelectedChangedListener(this);
    element->AddOnBooleanChangedListener(this);
    if (Dudero::AUiElementBehaviour* timer = _timer.Get()) timer->BuildHierarchy(context, element);
    return element;
}

void RadioQuestButtonWidget::OnIconChanged(DuderoEntity& element) { Dudero::WidgetParts::ShowIcon(_icon, element); }

void RadioQuestButtonWidget::OnLocalizationValueChanged(DuderoEntity& element) {
    Dudero::WidgetParts::WriteText(_header, element.localizationValue().Value);
}

// An index of 2 with three cards shows cards 0 and 1 and hides card 2. Zero or a negative index
// hides them all, and one past the end shows them all. The position is compared as a signed number
// so that a negative index stays below it.
void RadioQuestButtonWidget::OnIndexChanged(DuderoEntity& element) {
    const std::int32_t shown = element.index().Value;
    for (std::size_t i = 0; i < _cards.size(); ++i) SetActive(_cards[i], static_cast<std::int64_t>(i) < shown);
}

// The level is a zero-based position in _typeIcons, whose images serve as sprite sources for the
// single visible icon. A level outside the list leaves the current sprite in place.
void RadioQuestButtonWidget::OnLevelChanged(DuderoEntity& element) {
    const std::int32_t level = element.level().Value;
    Platform::Ui::Image* target = _typeIcon.Get();
    if (target == nullptr || level < 0 || static_cast<std::size_t>(level) >= _typeIcons.size()) return;
    if (Platform::Ui::Image* source = _typeIcons[static_cast<std::size_t>(level)].Get())
        target->SetSprite(source->GetSprite());
}

void RadioQuestButtonWidget::OnSelectedChanged(DuderoEntity& element) {
    const bool selected = element.isSelected();
    SetActive(_selection, selected);
    const Ui::Styles::ETextType color =
        selected ? Ui::Styles::ETextType::Orange : Ui::Styles::ETextType::GrayBorder949494;
    if (Ui::Styles::UiColoredBehaviour* type = _typeIconColor.Get()) type->Set(color);
    if (Ui::Styles::UiColoredBehaviour* header = _headerColor.Get()) header->Set(color);
}

void RadioQuestButtonWidget::OnBooleanChanged(DuderoEntity& element) { SetActive(_vipBorder, element.boolean().Value); }

// All three objects are set on every call, so going from 1 to 3 also hides the first banner. No
// element listener here leads to this; the banner changes only when a caller sets it.
void RadioQuestButtonWidget::SetBanner(std::int32_t banner) {
    SetActive(_bannerNew, banner == 1);
    SetActive(_bannerComplete, banner == 2);
    SetActive(_bannerInProgress, banner == 3);
}

// A null scene object clears the earlier reference, while a null label, image, colour or timer
// keeps it. Both lists are replaced whole. A null card keeps its place as an empty reference, but
// TypeIcons must hold no nulls because each entry is dereferenced.
void RadioQuestButtonWidget::SetParts(const Parts& parts) {
    if (parts.Header != nullptr) _header = RefTo(*parts.Header);
    if (parts.HeaderColor != nullptr) _headerColor = RefTo(*parts.HeaderColor);
    if (parts.Icon != nullptr) _icon = RefTo(*parts.Icon);
    _cards.clear();
    for (Platform::Engine::SceneObject* card : parts.Cards) _cards.push_back(RefOf(card));
    _selection = RefOf(parts.Selection);
    _vipBorder = RefOf(parts.VipBorder);
    _typeIcons.clear();
    for (Platform::Ui::Image* icon : parts.TypeIcons) _typeIcons.push_back(RefTo(*icon));
    if (parts.TypeIcon != nullptr) _typeIcon = RefTo(*parts.TypeIcon);
    if (parts.TypeIconColor != nullptr) _typeIconColor = RefTo(*parts.TypeIconColor);
    _bannerNew = RefOf(parts.BannerNew);
    _bannerComplete = RefOf(parts.BannerComplete);
    _bannerInProgress = RefOf(parts.BannerInProgress);
    if (parts.Timer != nullptr) _timer = RefTo(*parts.Timer);
}

DuderoEntity* RadioChestWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = ButtonWidget::BuildHierarchy(context, parent);
    element->AddOnIndexChangedListener(this);
    element->AddOnIconChangedListener(this);
    return element;
}

void RadioChestWidget::OnIndexChanged(DuderoEntity& element) { SetState(element.index().Value); }

void RadioChestWidget::OnIconChanged(DuderoEntity& element) { Dudero::WidgetParts::ShowIcon(_iconImage, element); }

// A number that matches neither Gathered nor Await gives a white icon, no check mark and no pulse.
// The scale isn't touched here; Step brings it back after a pulse ends.
void RadioChestWidget::SetState(std::int32_t state) {
    const auto chest = static_cast<ERadioChestState>(state);
    if (Platform::Ui::Image* check = _checkMark.Get()) SetActive(&check->Owner(), chest == ERadioChestState::Gathered);
    if (Platform::Ui::Image* icon = _iconImage.Get())
        icon->SetColor(chest == ERadioChestState::Gathered ? Grey : White);
    _pulsing = chest == ERadioChestState::Await;
    // Every Await restarts the pulse at phase 0, even if the chest was already pulsing.
    if (_pulsing) _pulseStart = _loop.Time().RealtimeSinceStartup();
}

void RadioChestWidget::Step() {
    Platform::Engine::SceneObject& object = Owner();
    if (_pulsing) {
        // A zero or negative duration falls back to one second, which keeps the division below
        // valid.
        const double duration = PulseDuration > 0.0f ? PulseDuration : 1.0;
        // The remainder makes the pulse repeat. With the default curve, amplitude and duration,
        // 0.75 s after the start gives 0.75 * 1.2 = 0.9, while 0.25 s gives 0.3, which is raised
        // to 0.5.
        const double phase = std::fmod(_loop.Time().RealtimeSinceStartup() - _pulseStart, duration) / duration;
        const float scale =
            std::max(PulseCurve.Evaluate(static_cast<float>(phase)) * PulseAmplitude, MinimumPulseScale);
        object.LocalScale(Platform::Vector3{scale, scale, scale});
        return;
    }
    // Halves the distance to 1 per call, so 1.2 becomes 1.1, then 1.05. The speed therefore
    // follows the frame rate, and a chest already at 1 stays there.
    const Platform::Vector3& scale = object.LocalScale();
    object.LocalScale(Platform::Vector3{scale.x + (1.0f - scale.x) * 0.5f, scale.y + (1.0f - scale.y) * 0.5f,
                                        scale.z + (1.0f - scale.z) * 0.5f});
}

void RadioChestWidget::SetParts(Platform::Ui::Image& icon, Platform::Ui::Image& checkMark) {
    _iconImage = RefTo(icon);
    _checkMark = RefTo(checkMark);
}

// The callback captures this widget, so stepping has to end in OnDisable. The pulse state outlives
// a disable: on return the phase is still counted from the old start time.
void RadioChestWidget::OnEnable() {
    _step.Start(_loop, [this] { Step(); });
}

void RadioChestWidget::OnDisable() { _step.Stop(); }

DuderoEntity* RadioCardsWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnIndexChangedListener(this);
    element->AddOnIconChangedListener(this);
    return element;
}

// The count is written as it comes, without a lower or upper limit.
void RadioCardsWidget::OnIndexChanged(DuderoEntity& element) {
    Dudero::WidgetParts::WriteText(_amount, std::to_string(element.index().Value));
}

void RadioCardsWidget::OnIconChanged(DuderoEntity& element) { Dudero::WidgetParts::ShowIcon(_icon, element); }

void RadioCardsWidget::SetParts(Platform::Ui::Image& icon, Platform::Ui::Label& amount) {
    _icon = RefTo(icon);
    _amount = RefTo(amount);
}

} // namespace Ui::Radio
