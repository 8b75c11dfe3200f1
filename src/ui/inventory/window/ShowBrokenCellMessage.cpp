/*
 * Shows a short message over a broken cell when something is dropped on it, and takes it away
 * after a while. A drop borrows a label from the pool, places it over the cell's widget, records
 * it in _shown and starts a timed task that ends in Hide. _shown holds at most one entry per cell
 * and ties each label to the source that cancels its wait. Dispose cancels the waits and gives
 * back what is still out.
 */
#include "ui/inventory/window/ShowBrokenCellMessage.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "items/storekeeper/CellStores.h"
#include "platform/engine/WorldPose.h"
#include "platform/tasks/Scheduler.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/inventory/cells/SmallLabels.h"
#include "ui/inventory/window/InventoryPanel.h"

#include <cmath>
#include <string>

namespace Ui::Organizers {

using Zelk::Storekeeper::CellId;

namespace {

// Null both for an element without the component and for a reference that no longer resolves.
Platform::Ui::RectTransform* RectOf(const DuderoEntity& element) {
    return element.hasRectTransform() ? element.rectTransform().Reference.Get() : nullptr;
}

} // namespace

bool ShowBrokenCellMessageSystem::IsShown(CellId cell) const {
    for (const Shown& shown : _shown)
        if (shown.cell == cell) return true;
    return false;
}

void ShowBrokenCellMessageSystem::OnDrop(CellId, Platform::Vector2, std::optional<CellId> destination) {
    if (!destination) return;
    Zelk::Storekeeper::CellPtr cell;
    // A drop on a cell whose message is still up changes nothing, so it does not lengthen the
    // display time either.
    if (!_cells.TryGet(*destination, cell) || !cell || !cell->IsBroken() || IsShown(*destination)) return;

    DuderoEntity* panel = Ecs::Duderos::DuderoContextExtensions::Find(_dudero, _presenter.PanelName.Value());
    Platform::Ui::RectTransform* panelRect = panel != nullptr ? RectOf(*panel) : nullptr;
    // The cell's id is the label's key, so two broken cells get separate labels under the same
    // panel.
    DuderoEntity* label = _labels.Get(std::to_string(destination->Value()), _presenter.PanelName.Value(), panelRect);
    if (label == nullptr) return;

    // Over the widget that shows the cell: half its width to the right and a little up.
    if (DuderoEntity* widget = GetEntityWithCellId(_dudero, *destination)) {
        Platform::Ui::RectTransform* widgetRect = RectOf(*widget);
        Platform::Ui::RectTransform* labelRect = RectOf(*label);
        if (widgetRect != nullptr && labelRect != nullptr) {
            Platform::Vector3 at = Platform::Engine::PoseOf(widgetRect->Owner()).position;
            at.x += widgetRect->GetRect().width / 2.0f;
            at.y += RaiseBy;
            Platform::Engine::SetWorldPosition(labelRect->Owner(), at);
        }
    }

    auto wait = std::make_shared<Platform::Tasks::CancellationSource>();
    Shown shown{*destination, std::make_unique<Dudero::ElementHandle>(), wait};
    // The label is held through a handle, not a bare pointer, because the element may be gone by
    // the time the wait ends; Hide and Dispose test for that.
    shown.label->Follow(*label);
    _shown.push_back(std::move(shown));
    if (!label->hasLocalizationKey() || label->localizationKey().Value != MessageKey)
        label->ReplaceLocalizationKey(MessageKey);

    // The label's own float sets the display time in seconds, with one second as the default.
    const float seconds = label->hasFloat() ? label->float_().Value : 1.0f;
    Hiding(*destination, seconds, wait->Token()).Own(wait->Token());
}

Platform::Tasks::Task<> ShowBrokenCellMessageSystem::Hiding(CellId cell, float seconds,
                                                            Platform::Tasks::CancellationToken token) {
    // A NaN, infinite, zero or negative time becomes 0, which keeps lround within sensible input;
    // 1.5 seconds becomes 1500 ms.
    const float wait = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    co_await _scheduler.WaitMilliseconds(static_cast<std::int64_t>(std::lround(wait * 1000.0f)),
                                         Platform::Tasks::ETimeKind::Real, token);
    // After Dispose the label has already been returned, so a cancelled wait must not go on to
    // Hide.
    if (token.IsCancelled()) co_return;
    Hide(cell);
}

void ShowBrokenCellMessageSystem::Hide(CellId cell) {
    for (auto it = _shown.begin(); it != _shown.end(); ++it) {
        if (it->cell != cell) continue;
        // Read before the erase, which destroys the entry and its handle.
        DuderoEntity* label = it->label->Get();
        _shown.erase(it);
        if (label != nullptr && label->hasName()) _labels.Return(*label);
        return;
    }
}

void ShowBrokenCellMessageSystem::Dispose() {
    std::vector<Shown> shown;
    // The list is emptied first, so a Hide that runs during the loop finds no entry and cannot
    // return a label twice.
    shown.swap(_shown);
    for (Shown& entry : shown) {
        entry.wait->Cancel();
        DuderoEntity* label = entry.label->Get();
        if (label != nullptr && label->hasName()) _labels.Return(*label);
    }
}

} // namespace Ui::Organizers
