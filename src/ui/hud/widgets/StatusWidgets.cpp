/*
 * Draws numbers as text, colour, slider share and lit icons on scene parts held through Refs; a
 * part whose Ref resolves to null is skipped. CeilText and Share serve both the need icon and the
 * current-and-maximum bar, so the two round and clamp alike. The group copies one block's look to
 * the others and hands out texts by position. The level meter stores its level in SetLevel, and
 * AnimateLevel plays that stored level, so the level has to be set first.
 */
#include "ui/hud/widgets/StatusWidgets.h"

#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Ui::Hud::Behaviours {

namespace {

float Clamp01(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }

// The share of a maximum taken as at least 0.01, so a maximum of 0 never divides.
float Share(float value, float maximum) { return Clamp01(value / std::max(maximum, 0.01f)); }

void Write(const Platform::Engine::Ref<Platform::Ui::Label>& label, const std::string& text) {
    if (Platform::Ui::Label* live = label.Get()) live->Text(text);
}

void Paint(const Platform::Engine::Ref<Platform::Ui::Label>& label, const Platform::Color& colour) {
    if (Platform::Ui::Label* live = label.Get()) live->SetColor(colour);
}

// A missing label and an empty one both read as an empty string, so callers cannot tell them
// apart.
std::string Read(const Platform::Engine::Ref<Platform::Ui::Label>& label) {
    const Platform::Ui::Label* live = label.Get();
    return live != nullptr ? live->Text() : std::string();
}

// The rectangle's size (with its current anchors) and anchored position, and the object's local
// scale and position, as the sample's.
void CopyPlacement(Platform::Engine::SceneObject& to, const Platform::Engine::SceneObject& from) {
    // Scale and local position are copied before the rectangle check, so an object without a
    // rectangle still takes them.
    to.LocalScale(from.LocalScale());
    to.LocalPosition(from.LocalPosition());
    Platform::Ui::RectTransform* target = to.GetBehaviour<Platform::Ui::RectTransform>();
    const Platform::Ui::RectTransform* sample = from.GetBehaviour<Platform::Ui::RectTransform>();
    if (target == nullptr || sample == nullptr) return;
    const Platform::Rect rect = sample->GetRect();
    // The size is set through the target's own anchors, so the two rectangles match in size even
    // when they are anchored differently.
    target->SetSizeWithCurrentAnchors(Platform::Ui::EAxis::Horizontal, rect.width);
    target->SetSizeWithCurrentAnchors(Platform::Ui::EAxis::Vertical, rect.height);
    // Written after the size and the local position, so the rectangle ends with the sample's
    // anchored position.
    target->AnchoredPosition(sample->AnchoredPosition());
}

// Only the look is copied, not the string: each label keeps its own words. The enabled switch is
// part of the look, so a label switched off in the sample is switched off here too.
void CopyText(const Platform::Engine::Ref<Platform::Ui::Label>& to,
              const Platform::Engine::Ref<Platform::Ui::Label>& from) {
    Platform::Ui::Label* target = to.Get();
    const Platform::Ui::Label* sample = from.Get();
    if (target == nullptr || sample == nullptr) return;
    target->Enabled(sample->Enabled());
    target->SetColor(sample->GetColor());
    target->FontSize(sample->FontSize());
    target->SetFont(sample->GetFont());
    target->Alignment(sample->Alignment());
    CopyPlacement(target->Owner(), sample->Owner());
}

} // namespace

// Rounding up keeps a small remainder visible: 0.2 reads "1", 37.0 reads "37" and -0.5 reads "0".
std::string CeilText(float value) {
    if (std::isnan(value)) return "0";
    // The limits are compared as doubles because a float cannot hold 2147483647 exactly.
    // Infinities are caught by the same two checks, and the cast at the end is reached only with a
    // value that fits, since an out-of-range cast is undefined.
    const double up = std::ceil(static_cast<double>(value));
    if (up >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::to_string(std::numeric_limits<std::int32_t>::max());
    if (up <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::to_string(std::numeric_limits<std::int32_t>::min());
    return std::to_string(static_cast<std::int32_t>(up));
}

void StatusIconViewBehaviour::Set(std::string_view text, const Platform::Color& colour) {
    // Text and colour are remembered even when the label is absent, so Text() and Colour() report
    // what was last asked for.
    _text.assign(text);
    _colour = colour;
    Write(_value, _text);
    Paint(_value, colour);
}

void StatusIconViewBehaviour::Set(float value, const Platform::Color& colour) { Set(CeilText(value), colour); }

void StatusIconViewBehaviour::SetValue(float value, float maximum) {
    // The share picks the colour only; the text shows the plain value. 30 of 120 evaluates the
    // gradient at 0.25, and 5 of 0 becomes 5 / 0.01 = 500, clamped to 1.
    Set(value, _gradient.Evaluate(Share(value, maximum)));
}

void StatusIconViewBehaviour::ActualizeSizes(int labelSize, int valueSize) {
    if (Platform::Ui::Label* label = _label.Get()) label->FontSize(labelSize);
    if (Platform::Ui::Label* value = _value.Get()) value->FontSize(valueSize);
}

void StatusIconDeltaViewBehaviour::SetValue(const std::string& text) { Write(_value, text); }

void StatusIconDeltaViewBehaviour::SetValue(const std::string& text, const Platform::Color& colour) {
    Write(_value, text);
    Paint(_value, colour);
}

void StatusIconDeltaViewBehaviour::SetValue(const Platform::Color& colour) { Paint(_value, colour); }

void StatusIconDeltaViewBehaviour::SetLabel(const std::string& text, const Platform::Color& colour) {
    Write(_label, text);
    Paint(_label, colour);
}

void StatusIconDeltaViewBehaviour::SetDelta(const std::string& text, const Platform::Color& colour) {
    Write(_delta, text);
    Paint(_delta, colour);
}

std::string StatusIconDeltaViewBehaviour::Value() const { return Read(_value); }
void StatusIconDeltaViewBehaviour::Value(const std::string& text) { Write(_value, text); }
std::string StatusIconDeltaViewBehaviour::Delta() const { return Read(_delta); }
// Leaves the change's colour as it is, unlike SetDelta, which writes both.
void StatusIconDeltaViewBehaviour::Delta(const std::string& text) { Write(_delta, text); }

// The icon's picture and all strings stay this block's own. Positions are copied in local terms,
// so the parts are arranged inside this block as they are inside the sample.
void StatusIconDeltaViewBehaviour::SynchronizeTo(const StatusIconDeltaViewBehaviour& sample) {
    CopyText(_label, sample._label);
    CopyText(_value, sample._value);
    CopyText(_delta, sample._delta);
    Platform::Ui::Image* icon = _icon.Get();
    const Platform::Ui::Image* sampleIcon = sample._icon.Get();
    if (icon == nullptr || sampleIcon == nullptr) return;
    icon->SetColor(sampleIcon->GetColor());
    CopyPlacement(icon->Owner(), sampleIcon->Owner());
}

void StatusIconDeltaViewersBehaviour::ApplyForAll() {
    const StatusIconDeltaViewBehaviour* sample = Health.Get();
    // Without a health block there is no look to copy, and the others stay as they are.
    if (sample == nullptr) return;
    for (const auto* block : {&Food, &Water, &Sleep, &Immunity, &Psyche, &Attack, &Defense})
        if (StatusIconDeltaViewBehaviour* live = block->Get()) live->SynchronizeTo(*sample);
}

void StatusIconDeltaViewersBehaviour::SetAll(const std::array<std::string, 8>& values) {
    // The order here is the contract with the caller's array: values[1] goes to food and values[7]
    // to defence. A missing block skips its text without shifting the rest.
    const std::array<const Platform::Engine::Ref<StatusIconDeltaViewBehaviour>*, 8> blocks{
        &Health, &Food, &Water, &Sleep, &Immunity, &Psyche, &Attack, &Defense};
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (StatusIconDeltaViewBehaviour* live = blocks[i]->Get()) live->SetValue(values[i]);
}

void StatusIconDeltaViewersBehaviour::UpdateBlockName() {
    const std::array<std::pair<const Platform::Engine::Ref<StatusIconDeltaViewBehaviour>*, const char*>, 7> named{{
        {&Health, "Health"},
        {&Water, "Water"},
        {&Sleep, "Sleep"},
        {&Immunity, "Immunity"},
        {&Psyche, "Psyche"},
        {&Attack, "Attack"},
        {&Defense, "Defense"},
    }};
    for (const auto& [block, name] : named)
        if (StatusIconDeltaViewBehaviour* live = block->Get()) live->Owner().Name(name);
}

void CurrentMaximumBarBehaviour::SetValue(float value, float maximum) {
    // The texts show the raw numbers while the slider uses the guarded share: 0.2 of 0 reads "1"
    // and "0" with a full slider.
    Write(Current, CeilText(value));
    Write(Maximum, CeilText(maximum));
    if (Platform::Ui::Slider* slider = Slider.Get()) slider->Value(Share(value, maximum));
}

// The index must be below the icon count; SetLevel's loop guarantees that. The colour is written
// even to an icon that is switched off.
void LevelMeterBehaviour::ShowIcon(std::size_t index, bool lit) {
    Platform::Ui::Image* icon = _icons[index].Get();
    if (icon == nullptr) return;
    icon->Owner().SetActive(_showUnused || lit);
    icon->SetColor(lit ? _active : _inactive);
}

void LevelMeterBehaviour::SetLevel(std::int32_t level) {
    Owner().SetActive(level >= 1 || _alwaysShowBackground);
    _level = level;
    // The index is widened to a signed type so that a negative level compares correctly and lights
    // nothing. Level 3 of five icons lights 0, 1 and 2; a level above the count lights them all.
    for (std::size_t i = 0; i < _icons.size(); ++i) ShowIcon(i, static_cast<std::int64_t>(i) < level);
}

void LevelMeterBehaviour::SetIcons() {
    for (const auto& icon : _icons)
        if (Platform::Ui::Image* live = icon.Get()) live->SetSprite(_sample);
}

Platform::Tween::SequenceHandle LevelMeterBehaviour::AnimateLevel(Platform::Tween::TweenManager& tweens) {
    Owner().SetActive(_level >= 1 || _showUnused);
    Platform::Tween::SequenceHandle sequence = tweens.Sequence();
    if (Platform::Ui::CanvasGroup* group = _group.Get()) {
        // Made transparent at once, so the row is not seen at full strength before the fade's
        // first step.
        group->Alpha(0.0f);
        // The tween's callbacks hold a Ref rather than the raw pointer, so a group destroyed
        // during the fade is read as 0 and no longer written.
        const Platform::Engine::Ref<Platform::Ui::CanvasGroup> ref = _group;
        Platform::Tween::TweenHandle fade = tweens.To<float>([ref] { return ref ? ref->Alpha() : 0.0f; },
                                                             [ref](const float& alpha) {
                                                                 if (ref) ref->Alpha(alpha);
                                                             },
                                                             1.0f, 0.2f);
        fade.SetLink(ref);
        sequence.Append(fade);
    }
    for (std::size_t i = 0; i < _icons.size(); ++i) {
        Platform::Ui::Image* icon = _icons[i].Get();
        if (icon == nullptr) continue;
        const bool lit = static_cast<std::int64_t>(i) < _level;
        icon->Owner().SetActive(_showUnused || lit);
        // Each icon starts unlit, including those below the level, so that the colour tween has
        // something to change from.
        icon->SetColor(_inactive);
        if (!lit) continue;
        // The first icon starts when the 0.2 s fade ends, and each next one 0.15 s later: 0.2,
        // 0.35, 0.5. The delay follows the icon's index, so a missing icon leaves a gap in the
        // rhythm, and without a group the icons still wait 0.2 s.
        const float at = 0.2f + 0.15f * static_cast<float>(i);
        // The punch lasts 0.3 s, twice the spacing, so neighbouring punches overlap. The colour
        // change inserted at the same moment takes 0.15 s and is done as the next icon begins.
        sequence.Insert(at, Platform::Tween::PunchScale(tweens, icon->Owner(), {1.15f, 1.15f, 1.15f}, 0.3f, 2, 1.0f));
        const Platform::Engine::Ref<Platform::Ui::Image> ref = _icons[i];
        Platform::Tween::TweenHandle colour =
            tweens.To<Platform::Color>([ref] { return ref ? ref->GetColor() : Platform::Color{}; },
                                       [ref](const Platform::Color& value) {
                                           if (ref) ref->SetColor(value);
                                       },
                                       _active, 0.15f);
        colour.SetLink(ref);
        sequence.Insert(at, colour);
    }
    return sequence;
}

} // namespace Ui::Hud::Behaviours
