/*
 * Fills and animates small HUD parts: reward icons, gradient text, location captions, header
 * buttons, resource views, daily reward days and the offers' holder. Parts set from outside are
 * looked up at each use and skipped when missing, while an offer pack that cannot be found by name
 * throws. Gradient text, the location countdown and the day's glow advance in steps started by
 * OnEnable; the offer timer's colour runs on a looping tween instead.
 */
#include "ui/hud/shared/SharedWidgets.h"

#include "core/text/TimeFormatExtensions.h"
#include "platform/core/Exception.h"
#include "platform/engine/FrameLoop.h"
#include "platform/math/Quaternion.h"
#include "platform/tween/TweenManager.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/StyleRecords.h"
#include "ui/framework/styles/UiColoredBehaviour.h"
#include "ui/icons/IIconDatabase.h"

#include <algorithm>
#include <cmath>

namespace Ui::Hud {

namespace {

void ShowObject(const Platform::Engine::Ref<Platform::Ui::Label>& label, bool shown) {
    if (Platform::Ui::Label* live = label.Get()) live->Owner().SetActive(shown);
}

void ShowObject(const Platform::Engine::Ref<Platform::Ui::Image>& image, bool shown) {
    if (Platform::Ui::Image* live = image.Get()) live->Owner().SetActive(shown);
}

void ShowObject(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool shown) {
    if (Platform::Engine::SceneObject* live = object.Get()) live->SetActive(shown);
}

void Write(const Platform::Engine::Ref<Platform::Ui::Label>& label, const std::string& text) {
    if (Platform::Ui::Label* live = label.Get()) live->Text(text);
}

} // namespace

void RewardItemsFiller::Fill(std::span<const Platform::Engine::Ref<IconCountableViewBehaviour>> icons,
                             std::span<const ::Blueprints::Ingredient> items, bool isAvailable) const {
    // Every icon is hidden first, so those beyond the new item count do not keep showing an
    // earlier fill.
    for (const auto& icon : icons)
        if (IconCountableViewBehaviour* live = icon.Get()) live->Hide();
    // The smaller of the two sizes when there are items. Five items in three icons give used = 3
    // with overflow: icons 0 and 1 show their items, and icon 2 shows 5 - 3 + 1 = 3, the number of
    // items without an icon of their own.
    const std::size_t used = icons.size() >= items.size() && !items.empty() ? items.size() : icons.size();
    const bool overflow = items.size() > icons.size();
    for (std::size_t i = 0; i < used; ++i) {
        IconCountableViewBehaviour* icon = icons[i].Get();
        // With no items, used equals the icon count, and this range check is what keeps items[i]
        // from being read. A missing icon drops its item; the item does not move on to the next
        // icon.
        if (icon == nullptr || i >= items.size()) continue;
        if (overflow && i + 1 == used) {
            IconCountableExtensions::SetLabelCell(*icon, static_cast<std::int32_t>(items.size() - used + 1));
            continue;
        }
        IconCountableExtensions::SetCell(*icon, isAvailable, items[i].Quantity, _icons.Find(items[i].Item));
    }
}

// Colours and captions -------------------------------------------------------------------------

void ColorizeByGradient::OnEnable() {
    _step.Start(_loop, [this] { Step(); });
}

void ColorizeByGradient::Step() {
    // The gradient is evaluated again only when the ratio differs from the previous step's by more
    // than 0.01: going from 0.50 to 0.52 recolours the text, 0.50 to 0.505 does not.
    if (std::fabs(Ratio - _lastRatio) > 0.01f) {
        if (Platform::Ui::Label* text = Text.Get()) text->SetColor(_style.TextGradient.Evaluate(Ratio));
    }
    _lastRatio = Ratio;
}

void LocationCaptionBehaviour::OnEnable() {
    _step.Start(_loop, [this] { Step(); });
}

void LocationCaptionBehaviour::IsBase(bool value) { ShowObject(BaseMarker, value); }

void LocationCaptionBehaviour::Name(const std::string& key) {
    if (Zelk::Localization::LocalizationBehaviour* name = LocalizedName.Get()) name->SetKey(key);
}

void LocationCaptionBehaviour::Dangerous(std::int32_t level) {
    if (Behaviours::LevelMeterBehaviour* meter = DangerMeter.Get()) meter->SetLevel(level);
}

void LocationCaptionBehaviour::ShowText(bool value) { ShowObject(TextContainer, value); }

void LocationCaptionBehaviour::ShowTime(float seconds) {
    if (Platform::Ui::Label* timer = Timer.Get()) {
        // Negative time is shown as zero, so callers may pass a deadline that has already gone by.
        Zelk::Extensions::TimeFormatExtensions::SetTime(*timer, std::max(seconds, 0.0f),
                                                        Zelk::Extensions::ETimeFormat::DigitalMinutesRequired);
    }
}

void LocationCaptionBehaviour::ShowTimer(float seconds) {
    ShowObject(Timer, true);
    if (Behaviours::LevelMeterBehaviour* meter = DangerMeter.Get()) meter->Owner().SetActive(false);
    ShowTime(seconds);
    // In this mode the caller owns the time: Step leaves the label alone, and the text changes
    // only with another call.
    _selfUpdate = false;
}

void LocationCaptionBehaviour::StartTimer(float seconds) {
    // Unlike ShowTimer, this keeps the time and lets Step count it down, so one call is enough.
    _remainingTime = seconds;
    ShowObject(Timer, true);
    if (Behaviours::LevelMeterBehaviour* meter = DangerMeter.Get()) meter->Owner().SetActive(false);
    ShowTime(_remainingTime);
    _selfUpdate = true;
}

void LocationCaptionBehaviour::ShowDangerStatus() {
    ShowObject(Timer, false);
    if (Behaviours::LevelMeterBehaviour* meter = DangerMeter.Get()) meter->Owner().SetActive(true);
    // Ends a running countdown too; otherwise Step would go on writing to the hidden timer.
    _selfUpdate = false;
}

void LocationCaptionBehaviour::Step() {
    if (!_selfUpdate) return;
    // The floor holds the countdown at zero: with 0.01 left and a frame of 0.02 the result is 0,
    // not -0.01. Zero is then rewritten on each step until another mode is chosen.
    _remainingTime = std::max(_remainingTime - _loop.Time().DeltaTime(), 0.0f);
    ShowTime(_remainingTime);
}

void OrganizerHeaderButtonBehaviour::SetActive(bool active) {
    if (Platform::Ui::RectTransform* rect = Rect.Get())
        rect->SetSizeWithCurrentAnchors(Platform::Ui::EAxis::Horizontal, active ? ActiveWidth : InactiveWidth);
    if (Ui::Styles::UiColoredBehaviour* colored = Colored.Get())
        colored->Set(active ? Ui::Styles::ETextType::Orange : Ui::Styles::ETextType::GrayC3C3C3);
    ShowObject(Text, active);
}

void SimpleIconBehaviour::Set(Platform::Ui::SpriteRef sprite) {
    if (Platform::Ui::Image* icon = Icon.Get()) icon->SetSprite(std::move(sprite));
    ShowObject(Quantity, false);
    Owner().SetActive(true);
}

void SimpleIconBehaviour::Set(Platform::Ui::SpriteRef sprite, std::int32_t quantity) {
    // The overload without a quantity hides the label, so it must run before the label is switched
    // on below. A quantity of 0 or 1 is shown like any other.
    Set(std::move(sprite));
    if (Platform::Ui::Label* label = Quantity.Get()) {
        label->Text(std::to_string(quantity));
        label->Owner().SetActive(true);
    }
}

void SimpleIconBehaviour::Init() {
    // An image on the behaviour's own object replaces the Icon set before; without one, Icon stays
    // as it was.
    if (Platform::Ui::Image* own = Owner().GetBehaviour<Platform::Ui::Image>()) Icon = Owner().GetBehaviourRefTo(*own);
}

void RepairResourceViewBehaviour::IsFull(bool value) {
    _isFull = value;
    for (const auto& colored : Colored)
        if (Ui::Styles::UiColoredBehaviour* live = colored.Get())
            live->Set(value ? Ui::Styles::ETextType::Orange : Ui::Styles::ETextType::GrayBorder949494);
}

Platform::Ui::SpriteRef RepairResourceViewBehaviour::Image() const {
    const Platform::Ui::Image* image = ImageView.Get();
    return image != nullptr ? image->GetSprite() : nullptr;
}

void RepairResourceViewBehaviour::Image(Platform::Ui::SpriteRef sprite) {
    if (Platform::Ui::Image* image = ImageView.Get()) image->SetSprite(std::move(sprite));
}

std::string RepairResourceViewBehaviour::Text() const {
    const Platform::Ui::Label* label = TextLabel.Get();
    return label != nullptr ? label->Text() : std::string();
}

void RepairResourceViewBehaviour::Text(const std::string& text) { Write(TextLabel, text); }

// The daily reward's day -----------------------------------------------------------------------

void DailyRewardNodeBehaviour::OnEnable() {
    _step.Start(_loop, [this] {
        Platform::Ui::Image* glow = RotatingGlow.Get();
        if (glow == nullptr) return;
        Platform::Engine::SceneObject& object = glow->Owner();
        // RotationSpeed is the angle added on each step, with no frame time in it. Multiplying on
        // the right turns the glow about its own z axis, on top of the rotation it already has.
        object.LocalRotation(object.LocalRotation() *
                             Platform::Quaternion::AngleAxis(RotationSpeed, Platform::Vector3{0.0f, 0.0f, 1.0f}));
    });
}

void DailyRewardNodeBehaviour::SetCount(const std::string& count, bool show) {
    Write(CountText, count);
    // SetType switches this same label by its style, so whichever of the two runs last decides
    // whether the count shows. The text is written even when hidden.
    ShowObject(CountText, show);
}

void DailyRewardNodeBehaviour::SetImage(Platform::Ui::SpriteRef sprite) {
    if (Platform::Ui::Image* icon = ItemIcon.Get()) icon->SetSprite(std::move(sprite));
}

void DailyRewardNodeBehaviour::SetSpecial(bool special) { ShowObject(Border, special); }

void DailyRewardNodeBehaviour::SetItemLabel(const std::string& text) { Write(ItemLabel, text); }

void DailyRewardNodeBehaviour::CurrentDayLabel(const std::string& text) { Write(CurrentDayText, text); }

void DailyRewardNodeBehaviour::SetType(const Ui::Styles::DailyRewardStyle& style) {
    if (Ui::Styles::UiColoredBehaviour* glow = GlowBorder.Get()) {
        glow->Set(style.Color);
        glow->Owner().SetActive(style.ShowGlowBorder);
    }
    if (Ui::Styles::UiColoredBehaviour* day = CurrentDayStyle.Get()) day->Set(style.Color);
    ShowObject(RotatingGlow, style.ShowGlowItem);
    ShowObject(CheckMark, style.ShowCheck);
    ShowObject(CountText, style.ShowCount);
    if (Platform::Ui::Image* icon = ItemIcon.Get()) {
        // The current colour is read back so that only its alpha changes and the icon's tint
        // stays.
        Platform::Color colour = icon->GetColor();
        colour.a = style.ItemAlpha;
        icon->SetColor(colour);
    }
}

// The offers' holder ---------------------------------------------------------------------------

AOfferPackBehaviour& OffersHolderPanelView::GetBehaviour(const std::string& type) const {
    // The type is matched against the name of the prefab's object. Empty references are passed
    // over, and of two prefabs with the same name the first in the list wins.
    for (const auto& prefab : OfferPrefabs)
        if (AOfferPackBehaviour* live = prefab.Get(); live != nullptr && live->Owner().Name() == type) return *live;
    throw Platform::Exception("No prefab with name " + type + "!");
}

void OffersHolderPanelView::ColourTimer(float at) {
    if (Platform::Ui::Label* timer = Timer.Get()) timer->SetColor(TimerGradient.Evaluate(at));
}

void OffersHolderPanelView::ActivateAnimation(bool active) {
    // Repeating the current state does nothing, so frequent calls with true do not restart the
    // pulse from its beginning.
    if (_isActiveAnimation == active) return;
    _isActiveAnimation = active;
    // The old tween goes before either branch, so it cannot write over the colour set next.
    _timerTween.Kill(false);
    if (!active) {
        // The tween may have stopped anywhere in the gradient, so the timer is put back to the
        // gradient's start colour.
        ColourTimer(0.0f);
        return;
    }
    // The getter is a fixed 0, so the pulse starts at the beginning of the gradient whatever
    // colour the label has now.
    _timerTween = _tweens.To<float>([] { return 0.0f; }, [this](const float& at) { ColourTimer(at); }, 1.0f, 1.0f);
    // The colour runs to the gradient's end and back without stopping. The setter captures this,
    // so the tween is linked to the behaviour it writes through.
    _timerTween.SetLoops(-1, Platform::Tween::ELoopType::Yoyo).SetLink(Owner().GetBehaviourRefTo(*this));
}

} // namespace Ui::Hud
