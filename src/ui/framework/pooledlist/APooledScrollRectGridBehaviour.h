/*
 * Shows a pooled grid by working out how many cells lie before the view, filling them with that
 * many pooled spacers and having the base class show the cells that follow. Because each culled
 * cell has its own spacer, the layout group keeps every shown item in its proper column. Construct
 * takes its measures from the grid once, and UpdateContent relies on them at each refresh or
 * scroll.
 */
#pragma once

#include "ui/framework/pooledlist/APooledScrollBehaviour.h"
#include "ui/framework/pooledlist/EmptySpaceElementPool.h"

#include <algorithm>
#include <memory>

namespace Zelk::PooledScrollList {

inline constexpr const char* MissingGridLayoutError =
    "Failed to get GridLayoutGroup assigned to ScrollRect's content. PooledScrollRectGridController won't work as "
    "expected.";

// A grid over a grid layout group: one spacer per culled cell, from a pool.
template <typename T>
class APooledScrollRectGridBehaviour : public APooledScrollBehaviour<T> {
    using Base = APooledScrollBehaviour<T>;

public:
    // Set in the asset.
    void Grid(Platform::Ui::GridLayoutGroup& grid) { _grid = grid.Owner().GetBehaviourRefTo(grid); }
    // Read only while Construct runs, as is the auto size flag, so both must be set before
    // Initialize.
    void EmptySpaceElementsPoolCapacity(std::int32_t value) { _emptySpaceElementsPoolCapacity = value; }
    void AutoElementSize(bool value) { _autoElementSize = value; }

    const EmptySpaceElementPool* Pool() const { return _emptySpaceElementsPool.get(); }

protected:
    bool Construct() override {
        if (Base::Construct()) return true;
        _emptySpaceElementsPool =
            std::make_unique<EmptySpaceElementPool>(this->Owner(), _emptySpaceElementsPoolCapacity);
        Platform::Ui::GridLayoutGroup* grid = _grid.Get();
        if (grid == nullptr) {
            Parts::LogError(MissingGridLayoutError);
            return true;
        }
        const bool vertical = this->Vertical();
        const std::int32_t columns = grid->ConstraintCount();
        const float spacing = vertical ? grid->Spacing().y : grid->Spacing().x;
        const float cell = vertical ? grid->CellSize().y : grid->CellSize().x;
        // A cell of 90 with spacing 10 gives 100; with the flag off, the size set on the list must
        // itself include the spacing.
        const float elementSize = _autoElementSize ? cell + spacing : this->_elementSize;
        // A bad size or column count would divide by nothing; the list stays unconstructed.
        if (columns < 1) {
            Parts::LogRefused(this->Owner(), "constraint count " + std::to_string(columns) + " is below 1");
            return true;
        }
        if (!(elementSize > 0.0f)) {
            Parts::LogRefused(this->Owner(), "element size " + std::to_string(elementSize) + " is not positive");
            return true;
        }
        // Stored only after the checks have passed. UpdateContent takes a count below 1 to mean
        // that construction failed, since the pool exists by then even without a grid.
        _constraintCount = columns;
        this->_layoutSpacing = spacing;
        this->_padding = grid->Padding();
        this->_elementSize = elementSize;
        return false;
    }

    void UpdateContent(std::int32_t& lastElementsCulledAbove) override {
        Platform::Ui::ScrollRect* scroll = this->_scrollRect.Get();
        Platform::Ui::RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
        if (content == nullptr || this->_mediator == nullptr || _constraintCount < 1 || !_emptySpaceElementsPool)
            return;
        // Rows times columns can exceed 32 bits, so the arithmetic is 64-bit; the results are
        // capped by count before they are narrowed.
        const long long columns = _constraintCount;
        const long long count = this->Count();
        const float size = this->_elementSize;
        // Rounds up, so a part-filled last row counts: 50 items in 4 columns make 13 rows.
        const auto rows = static_cast<float>((count + columns - 1) / columns);
        Parts::AdjustContentSize(*scroll, size * rows, this->_layoutSpacing, this->_padding);
        const float view = Parts::ViewSize(*scroll);
        const long long visibleRows = Parts::CeilToInt(view / size);
        // Leaves the visible rows and one more to be shown. With 50 items, 4 columns and 3 visible
        // rows the cap is 50 - 12 - 4 = 34.
        const long long maxCulled = std::max(count - visibleRows * columns - columns, 0LL);
        const float position = Parts::ScrollPosition(*scroll);
        // The top padding serves both orientations.
        const long long rowsAbove = Parts::FloorToInt(
            (position * (Parts::ContentSize(*scroll) - view) - static_cast<float>(this->_padding.top)) / size);
        // A position within the top padding gives negative rows and clamps to 0. Five rows above
        // give 20 cells, while the cap of 34 may end in mid-row, which the per-cell spacers allow.
        long long culled = std::clamp(rowsAbove * columns, 0LL, maxCulled);
        if (culled != maxCulled) culled -= culled % columns;
        _emptySpaceElementsPool->AdjustElementsCount(static_cast<std::int32_t>(culled), size, *scroll,
                                                     content->Owner());
        // The spare row covers the one partly scrolled out. At the cap above, 34 + 16 ends exactly
        // at item 50.
        const long long required = std::min(visibleRows * columns + columns, count);
        this->Rearrange(static_cast<std::int32_t>(required), static_cast<std::int32_t>(culled),
                        lastElementsCulledAbove);
    }

    void OnDestroy() override {
        Base::OnDestroy();
        // The pool is missing if the list was never initialized.
        if (_emptySpaceElementsPool) _emptySpaceElementsPool->Dispose();
    }

    std::int32_t _emptySpaceElementsPoolCapacity = 10;
    Platform::Engine::Ref<Platform::Ui::GridLayoutGroup> _grid;
    bool _autoElementSize = true;
    std::int32_t _constraintCount = 0;
    std::unique_ptr<EmptySpaceElementPool> _emptySpaceElementsPool;
};

} // namespace Zelk::PooledScrollList
