/*
 * Draws the result screen's parts on request: lines that count a number or show fixed text, icons
 * picked by mask, and loot cells handed out one by one. A line keeps its count in its own fields,
 * and SetValue, SetString and SetKey settle those fields before they activate the line. Cells
 * follow a cursor that ResetCells rewinds, while a line counts as free when it is inactive, so
 * whoever calls GetEmptyParameterDrawer has to activate what it returns. Unbound references are
 * skipped.
 */
#include "world/map/ui/results/LocationResultPanelView.h"

#include "platform/engine/FrameLoop.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "services/localization/LocalizedBehaviours.h"
#include "ui/framework/styles/UiButtonBehaviour.h"
#include "ui/guidance/hints/elements/HintElements.h"
#include "ui/inventory/keys/ColorableCellDrawerView.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Ui::LocationResult {

void LocationParameterAnimatedBehaviour::SetName(std::string key) {
    _nameKey = std::move(key);
    // The key is stored even when no label is bound, so NameKey() still returns it.
    if (Zelk::Localization::LocalizationBehaviour* name = Name.Get()) name->SetKey(_nameKey);
}

void LocationParameterAnimatedBehaviour::Write(std::string text) {
    _valueText = std::move(text);
    if (Platform::Ui::Label* label = Value.Get()) label->Text(_valueText);
}

void LocationParameterAnimatedBehaviour::SetValue(float value, std::string additive) {
    _additive = std::move(additive);
    _source = 0.0f;
    // A value that is no number counts to nothing rather than writing one.
    _target = std::isfinite(value) ? value : 0.0f;
    _currentTime = 0.0f;
    // Cleared before the activation below, because an OnEnable run by it calls StartCounting,
    // which refuses a finished line. The StartCounting call at the end serves a line that was
    // already active.
    _complete = false;
    Owner().SetActive(true);
    StartCounting();
}

void LocationParameterAnimatedBehaviour::Step(float unscaledDeltaTime) {
    if (_complete) return;
    float fraction = _duration > 0.0f ? _currentTime / _duration : 1.0f;
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    // With a target of 37.5 over 1 second, half a second in gives 18.75, shown as 19. At 0.99
    // seconds it gives 37.125, shown as 38, which passes 37.5 and ends the count.
    const double at = static_cast<double>(_source) + (static_cast<double>(_target) - _source) * fraction;
    const double shown = std::ceil(at);
    Write(std::to_string(static_cast<std::int64_t>(shown)) + _additive);
    const bool upwards = _target >= _source;
    _complete = upwards ? shown > _target : shown < _target;
    if (std::isfinite(unscaledDeltaTime) && unscaledDeltaTime > 0.0f) _currentTime += unscaledDeltaTime;
    if (_complete) _step.Stop();
}

void LocationParameterAnimatedBehaviour::StartCounting() {
    if (Loop == nullptr || _complete || !IsActiveAndEnabled() || _step.IsRunning()) return;
    _step.Start(*Loop, [this] { Step(Loop->Time().UnscaledDeltaTime()); });
}

// Resumes an unfinished count where it stood: OnDisable stops the step but leaves _currentTime and
// _complete alone.
void LocationParameterAnimatedBehaviour::OnEnable() { StartCounting(); }

void LocationParameterAnimatedBehaviour::OnDisable() { _step.Stop(); }

void LocationParameterAnimatedBehaviour::SetString(std::string text) {
    Write(std::move(text));
    // Marking the line complete and stopping the step keeps a running count from overwriting the
    // text on the next frame.
    _complete = true;
    _step.Stop();
    Owner().SetActive(true);
}

void LocationParameterAnimatedBehaviour::SetKey(std::string key) {
    _valueKey = std::move(key);
    if (Zelk::Localization::LocalizationBehaviour* text = Key.Get()) text->SetKey(_valueKey);
    _complete = true;
    _step.Stop();
    Owner().SetActive(true);
}

void LocationParameterAnimatedBehaviour::Hide() { Owner().SetActive(false); }

void LocationIconBehaviour::Set(Platform::Ui::SpriteRef sprite, const Platform::Color& color) {
    if (Platform::Ui::Image* image = Image.Get()) image->SetSprite(std::move(sprite));
    if (Platform::Ui::Image* background = Background.Get()) background->SetColor(color);
}

LocationIconBehaviour* LocationIconSubPanelView::GetBehaviour(ELocationResultType type) const {
    for (const auto& icon : Icons)
        if (LocationIconBehaviour* live = icon.Get(); live != nullptr && EResultTypeExtensions::Has(live->Type, type))
            return live;
    return nullptr;
}

void LocationResultPanelView::ResetCells() {
    _nextCell = 0;
    for (const auto& ref : Cells) {
        ::Ui::Inventory::ColorableCellDrawerView* cell = ref.Get();
        if (cell == nullptr) continue;
        cell->SetDurability(-1.0f);
        cell->Refresh(LockedSprite, false, false, -1);
        cell->SetColor(Gray);
        cell->Owner().SetActive(false);
    }
}

::Ui::Inventory::ColorableCellDrawerView* LocationResultPanelView::GetEmptyCell() {
    while (_nextCell < Cells.size()) {
        ::Ui::Inventory::ColorableCellDrawerView* cell = Cells[_nextCell++].Get();
        // The cursor has already moved past an unbound entry, so NextCell() counts it too: with
        // the second of three cells unbound, calls return the first, the third, then null.
        if (cell == nullptr) continue;
        cell->Owner().SetActive(true);
        return cell;
    }
    return nullptr;
}

LocationParameterAnimatedBehaviour* LocationResultPanelView::GetEmptyParameterDrawer() const {
    for (const auto& ref : ResultParameters)
        if (LocationParameterAnimatedBehaviour* line = ref.Get(); line != nullptr && !line->Owner().ActiveSelf())
            return line;
    return nullptr;
}

void LocationResultPanelView::SetIconLabelKey(std::string key) {
    _iconLabelKey = std::move(key);
    if (Zelk::Localization::LocalizationBehaviour* label = IconLabel.Get()) label->SetKey(_iconLabelKey);
}

::Ui::Hints::UiButtonElement* ElementOf(const ::Ui::Styles::UiButtonLocalizedBehaviour* button) {
    return button != nullptr ? button->Owner().GetBehaviour<::Ui::Hints::UiButtonElement>() : nullptr;
}

} // namespace Ui::LocationResult
