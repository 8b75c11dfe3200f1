/*
 * Works out sizes and positions for trees of rectangles. Elements report minimum, preferred and
 * flexible sizes per axis, groups add up what their children report and later share out their own
 * rectangle among them, and a fitter resizes its own object from the same numbers. Rebuild drives
 * this in four passes, widths before heights, and on each axis sizes are gathered from the leaves
 * up before rectangles are set from the root down. A group keeps its child list and totals between
 * passes, so the order matters. Group setters mark and queue the group, and RebuildIfDirty acts on
 * marks or changed children.
 */
#include "platform/ui/Layout.h"

#include "platform/ui/Graphic.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform::Ui {

namespace {

// Axis 0 reads x and every other number reads y, so an EAxis cast to int works here only while
// horizontal is 0.
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

enum class EKind { Min, Preferred, Flexible };

// Each active and enabled I of the object in attachment order, without making a list.
template <typename I, typename Visit>
void EachActive(const Engine::SceneObject& object, Visit&& visit) {
    // Walks the behaviours and casts each one, because the layout interfaces do not derive from
    // ABehaviour and are reached by a cross-cast.
    object.ForEachBehaviour<Engine::ABehaviour>([&](Engine::ABehaviour& behaviour) {
        if (!behaviour.IsActiveAndEnabled()) return;
        if (auto* found = dynamic_cast<I*>(&behaviour)) visit(*found);
    });
}

// The fallback stands when nothing answers. Priority beats size: with 50 at priority 0 and 30 at
// priority 1 the result is 30, whatever order they were attached in.
float Property(const RectTransform& rect, EAxis axis, EKind kind, float fallback) {
    float value = fallback;
    int priority = std::numeric_limits<int>::min();
    const auto& object = rect.Owner();
    EachActive<ILayoutElement>(object, [&](const ILayoutElement& element) {
        const bool horizontal = axis == EAxis::Horizontal;
        const float candidate = kind == EKind::Min ? (horizontal ? element.MinWidth() : element.MinHeight())
                                : kind == EKind::Preferred
                                    ? (horizontal ? element.PreferredWidth() : element.PreferredHeight())
                                    : (horizontal ? element.FlexibleWidth() : element.FlexibleHeight());
        // A negative value leaves before the priority is looked at, so a high-priority element
        // that sets only its minimum does not hide another's preferred size.
        if (candidate < 0.0f) return;
        const int own = element.LayoutPriority();
        if (own > priority) {
            priority = own;
            value = candidate;
        } else if (own == priority && candidate > value) {
            value = candidate;
        }
    });
    // Graphics speak at priority 0 for their preferred size.
    if (kind == EKind::Preferred && priority <= 0) {
        EachActive<AGraphic>(object, [&](const AGraphic& graphic) {
            const float candidate = Axis(graphic.PreferredSize(), static_cast<int>(axis));
            // Also true when no element answered, since the priority then still holds its lowest
            // value.
            if (priority < 0) {
                priority = 0;
                value = candidate;
            } else if (candidate > value) {
                value = candidate;
            }
        });
    }
    return value;
}

} // namespace

namespace LayoutUtility {

float GetMinSize(const RectTransform& rect, EAxis axis) { return Property(rect, axis, EKind::Min, 0.0f); }

// Raised to the minimum because SetChildrenAlongAxis passes both as bounds to std::clamp, which
// must not get them reversed.
float GetPreferredSize(const RectTransform& rect, EAxis axis) {
    return std::max(GetMinSize(rect, axis), Property(rect, axis, EKind::Preferred, 0.0f));
}

float GetFlexibleSize(const RectTransform& rect, EAxis axis) { return Property(rect, axis, EKind::Flexible, 0.0f); }

// One active element that ignores layout is enough, whatever others on the object say; a disabled
// one does not count.
bool IgnoresLayout(const Engine::SceneObject& object) {
    bool ignores = false;
    object.ForEachBehaviour<LayoutElement>([&](const LayoutElement& element) {
        ignores = ignores || (element.IsActiveAndEnabled() && element.IgnoreLayout());
    });
    return ignores;
}

} // namespace LayoutUtility

// Queues the parent's groups without marking them, as NeedsRebuild finds the difference by
// gathering the children again. A disabled element's flag has no effect on layout, so then nobody
// is told.
void LayoutElement::IgnoreLayout(bool value) {
    if (_ignoreLayout == value) return;
    _ignoreLayout = value;
    if (!IsActiveAndEnabled() || Owner().Parent() == nullptr) return;
    Owner().Parent()->ForEachBehaviour<ALayoutGroup>([](ALayoutGroup& group) { group.ChildrenMayHaveChanged(); });
}

// The mark is kept even without a system, so a later AnyDirty can still find it.
void ALayoutGroup::SetDirty() {
    _dirty = true;
    if (_ui != nullptr) _ui->QueueLayout(*this);
}

// Leaves the mark alone, so an unmarked group whose gathered list turns out the same is not laid
// out again.
void ALayoutGroup::ChildrenMayHaveChanged() {
    if (_ui != nullptr) _ui->QueueLayout(*this);
}

// Like the other group setters, marks without comparing, so assigning the same value again still
// asks for a layout.
void ALayoutGroup::Padding(const RectOffset& value) {
    _padding = value;
    SetDirty();
}

void ALayoutGroup::ChildAlignment(ETextAnchor value) {
    _childAlignment = value;
    SetDirty();
}

// An object without a RectTransform gets one here, so even this const call can add a behaviour to
// the owner.
RectTransform& ALayoutGroup::Rect() const {
    if (auto* rect = Owner().GetBehaviour<RectTransform>()) return *rect;
    return Owner().AddBehaviour<RectTransform>();
}

// The pointers are borrowed from the children, and out is emptied first, so a reused vector
// carries nothing over.
void ALayoutGroup::GatherChildren(std::vector<RectTransform*>& out) const {
    out.clear();
    auto& owner = Owner();
    for (std::size_t i = 0; i < owner.ChildCount(); ++i) {
        auto& child = owner.Child(i);
        if (!child.ActiveInHierarchy()) continue;
        auto* rect = child.GetBehaviour<RectTransform>();
        if (rect == nullptr || LayoutUtility::IgnoresLayout(child)) continue;
        out.push_back(rect);
    }
}

// Compares pointers by position without following them, so a child added, removed or moved among
// its siblings counts as a change.
bool ALayoutGroup::NeedsRebuild() const {
    if (_dirty) return true;
    GatherChildren(_scratch);
    return _scratch != _rectChildren;
}

void ALayoutGroup::Rebuilt() { _dirty = false; }

// Refreshes the child list that the later passes read, so overrides call this before adding
// anything up.
void ALayoutGroup::CalculateLayoutInputHorizontal() { GatherChildren(_rectChildren); }

// The size getters report these totals, so a nested group answers its parent from here; callers
// include the padding.
void ALayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    _totalMin[axis] = min;
    _totalPreferred[axis] = preferred;
    _totalFlexible[axis] = flexible;
}

// Reads the anchor as a cell of a 3 by 3 table, numbered row by row. Value 5 gives 1.0 across
// (right) and 0.5 down (middle).
float ALayoutGroup::AlignmentOnAxis(int axis) const {
    const int alignment = static_cast<int>(_childAlignment);
    return axis == 0 ? static_cast<float>(alignment % 3) * 0.5f : static_cast<float>(alignment / 3) * 0.5f;
}

// Padding is added here, so callers must pass a size without it. Width 200, padding 10 on each
// side and 100 required leave a surplus of 80, and centred content starts at 50.
float ALayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding + (axis == 0 ? _padding.Horizontal() : _padding.Vertical());
    const float available = Axis(Rect().Size(), axis);
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? _padding.left : _padding.top) + surplus * AlignmentOnAxis(axis);
}

// Hands the present size delta on as the size, for children whose size the group does not control.
void ALayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    const float size = Axis(child.SizeDelta(), axis);
    SetChildAlongAxis(child, axis, position, size);
}

void ALayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    // Hung from the parent's top-left corner: x grows right, y grows down from the top.
    Vector2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax();
    Vector2 sizeDelta = child.SizeDelta();
    Vector2 anchored = child.AnchoredPosition();
    // Only the chosen axis changes. The anchored position is where the pivot sits: position 10,
    // size 40 and pivot 0.5 give 30 for x and -30 for y.
    if (axis == 0) {
        anchorMin.x = anchorMax.x = 0.0f;
        sizeDelta.x = size;
        anchored.x = position + size * child.Pivot().x;
    } else {
        anchorMin.y = anchorMax.y = 1.0f;
        sizeDelta.y = size;
        anchored.y = -position - size * (1.0f - child.Pivot().y);
    }
    // Each setter runs only when its value differs, so a child already in place is left alone.
    if (!(child.AnchorMin() == anchorMin)) child.AnchorMin(anchorMin);
    if (!(child.AnchorMax() == anchorMax)) child.AnchorMax(anchorMax);
    if (!(child.SizeDelta() == sizeDelta)) child.SizeDelta(sizeDelta);
    if (!(child.AnchoredPosition() == anchored)) child.AnchoredPosition(anchored);
}

void AHorizontalOrVerticalLayoutGroup::Spacing(float value) {
    _spacing = value;
    SetDirty();
}
void AHorizontalOrVerticalLayoutGroup::ChildControlWidth(bool value) {
    _controlWidth = value;
    SetDirty();
}
void AHorizontalOrVerticalLayoutGroup::ChildControlHeight(bool value) {
    _controlHeight = value;
    SetDirty();
}
void AHorizontalOrVerticalLayoutGroup::ChildForceExpandWidth(bool value) {
    _expandWidth = value;
    SetDirty();
}
void AHorizontalOrVerticalLayoutGroup::ChildForceExpandHeight(bool value) {
    _expandHeight = value;
    SetDirty();
}

// An uncontrolled child reports its present size as both minimum and preferred. Expand still gives
// it a share of spare room, in which it is then aligned.
void AHorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, bool controlSize, bool expand,
                                                  float& min, float& preferred, float& flexible) const {
    if (!controlSize) {
        min = Axis(child.SizeDelta(), axis);
        preferred = min;
        flexible = 0.0f;
    } else {
        const auto a = static_cast<EAxis>(axis);
        min = LayoutUtility::GetMinSize(child, a);
        preferred = LayoutUtility::GetPreferredSize(child, a);
        flexible = LayoutUtility::GetFlexibleSize(child, a);
    }
    // Lifts 0 to 1 but keeps larger weights, so a child with flexible 3 still takes three times
    // the share of one without.
    if (expand) flexible = std::max(flexible, 1.0f);
}

// Sizes add up along the group, while the largest child decides across it. Padding 20, children of
// 50 and 30 and spacing 5 give 105 along and 70 across.
void AHorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    const bool controlSize = axis == 0 ? _controlWidth : _controlHeight;
    const bool expand = axis == 0 ? _expandWidth : _expandHeight;
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0.0f;
    // True when the axis runs across the group: width in a column, height in a row.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = RectChildren();
    for (auto* child : children) {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        ChildSizes(*child, axis, controlSize, expand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    // Each child added one spacing, which is one more than there are gaps; an empty group added
    // none.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Needs the child list and, along the group, the totals that CalcAlongAxis stored for this axis.
void AHorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = Axis(Rect().Size(), axis);
    const bool controlSize = axis == 0 ? _controlWidth : _controlHeight;
    const bool expand = axis == 0 ? _expandWidth : _expandHeight;
    const float alignment = AlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const auto& children = RectChildren();
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    if (alongOtherAxis) {
        const float inner = size - padding;
        for (auto* child : children) {
            float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
            ChildSizes(*child, axis, controlSize, expand, min, preferred, flexible);
            // A flexible child fills the inner space, others stop at their preferred size, and
            // none goes below its minimum. With size 100, padding 10 on each side and preferred
            // 40, a flexible child gets 80 and a plain one 40.
            const float required = std::clamp(inner, min, flexible > 0.0f ? std::max(min, size) : preferred);
            const float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                // The child keeps its size and is aligned inside its slot: 60 in a slot of 100 at
                // alignment 0.5 moves by 20.
                const float offset = (required - Axis(child->SizeDelta(), axis)) * alignment;
                SetChildAlongAxis(*child, axis, start + offset);
            }
        }
        return;
    }
    float position = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
    float flexibleMultiplier = 0.0f;
    const float surplus = size - _totalPreferred[axis];
    if (surplus > 0.0f) {
        if (_totalFlexible[axis] == 0.0f) {
            // The stored total includes padding and GetStartOffset adds it again, so it is taken
            // out first.
            position = GetStartOffset(axis, _totalPreferred[axis] - padding);
        } else {
            // Size 300 with 200 preferred and weights adding up to 2 gives 50 for each unit of
            // weight.
            flexibleMultiplier = surplus / _totalFlexible[axis];
        }
    }
    float lerp = 0.0f;
    // Short of the preferred total, children sit at the same fraction between minimum and
    // preferred: totals of 50 and 150 in a size of 100 give 0.5. The test keeps equal totals from
    // dividing by zero.
    if (_totalMin[axis] != _totalPreferred[axis]) {
        lerp = std::clamp((size - _totalMin[axis]) / (_totalPreferred[axis] - _totalMin[axis]), 0.0f, 1.0f);
    }
    for (auto* child : children) {
        float min = 0.0f, preferred = 0.0f, flexible = 0.0f;
        ChildSizes(*child, axis, controlSize, expand, min, preferred, flexible);
        const float childSize = min + (preferred - min) * lerp + flexible * flexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float offset = (childSize - Axis(child->SizeDelta(), axis)) * alignment;
            SetChildAlongAxis(*child, axis, position + offset);
        }
        // Advances by the slot and not by the child's own size, so an uncontrolled child does not
        // pull its neighbours closer.
        position += childSize + _spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    ALayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, false); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, false); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, false); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    ALayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, true); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, true); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, true); }

void GridLayoutGroup::CellSize(const Vector2& value) {
    _cellSize = value;
    SetDirty();
}
void GridLayoutGroup::Spacing(const Vector2& value) {
    _spacing = value;
    SetDirty();
}
void GridLayoutGroup::Constraint(EGridConstraint value) {
    _constraint = value;
    SetDirty();
}
void GridLayoutGroup::ConstraintCount(std::int32_t value) {
    // Kept at 1 or more because CeilDiv divides by it.
    _constraintCount = std::max(1, value);
    SetDirty();
}

namespace {

// Rounds up in whole numbers: 7 by 3 gives (7 + 2) / 3 = 3. The divisor must be positive.
int CeilDiv(std::size_t count, int by) {
    return static_cast<int>((count + static_cast<std::size_t>(by) - 1) / static_cast<std::size_t>(by));
}

// A row of n cells has n - 1 gaps, so one spacing is added before dividing: 320 with cells of 100
// and gaps of 10 gives 330 / 110 = 3. The answer is at least 1, even when no cell fits.
int CellsThatFit(float space, float cell, float spacing) {
    // A step of zero or less cannot be divided by usefully, so the count is left without a
    // practical limit.
    if (cell + spacing <= 0.0f) return std::numeric_limits<int>::max();
    // The small addition keeps a cell that fits exactly from being lost to float rounding.
    const float fit = std::floor((space + spacing + 0.001f) / (cell + spacing));
    // Capped before the cast, since converting a float beyond the range of int is undefined.
    return std::max(1, fit > 1e9f ? 1000000000 : static_cast<int>(fit));
}

} // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    ALayoutGroup::CalculateLayoutInputHorizontal();
    const auto count = RectChildren().size();
    int minColumns = 1, preferredColumns = 1;
    if (_constraint == EGridConstraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == EGridConstraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, _constraintCount);
    } else {
        // Prefers a nearly square grid, so 7 children ask for 3 columns, while the minimum stays
        // at one column.
        preferredColumns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count)))));
    }
    const float padding = Padding().Horizontal();
    // No gap follows the last column: three cells of 100 with gaps of 10 take 320 plus padding.
    // Property skips the flexible size of -1 as no answer.
    SetLayoutInputForAxis(padding + (_cellSize.x + _spacing.x) * static_cast<float>(minColumns) - _spacing.x,
                          padding + (_cellSize.x + _spacing.x) * static_cast<float>(preferredColumns) - _spacing.x,
                          -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const auto count = RectChildren().size();
    int minRows = 0;
    if (_constraint == EGridConstraint::FixedColumnCount) {
        minRows = CeilDiv(count, _constraintCount);
    } else if (_constraint == EGridConstraint::FixedRowCount) {
        minRows = _constraintCount;
    } else {
        // Uses the width set by the horizontal layout pass, so heights cannot be worked out before
        // it.
        const int columns = CellsThatFit(Rect().Size().x - Padding().Horizontal(), _cellSize.x, _spacing.x);
        minRows = CeilDiv(count, columns);
    }
    const float height = Padding().Vertical() + (_cellSize.y + _spacing.y) * static_cast<float>(minRows) - _spacing.y;
    SetLayoutInputForAxis(height, height, -1.0f, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = RectChildren();
    const auto count = children.size();
    if (axis == 0) {
        // Sizes first, positions once both axes are known.
        for (auto* child : children) {
            SetChildAlongAxis(*child, 0, 0.0f, _cellSize.x);
            SetChildAlongAxis(*child, 1, 0.0f, _cellSize.y);
        }
        return;
    }
    // The clamps below need upper bounds of at least 1, which an empty grid would not give.
    if (count == 0) return;
    const Vector2 size = Rect().Size();
    int columns = 1, rows = 1;
    if (_constraint == EGridConstraint::FixedColumnCount) {
        columns = _constraintCount;
        rows = CeilDiv(count, columns);
    } else if (_constraint == EGridConstraint::FixedRowCount) {
        rows = _constraintCount;
        columns = CeilDiv(count, rows);
    } else {
        columns = CellsThatFit(size.x - Padding().Horizontal(), _cellSize.x, _spacing.x);
        rows = CellsThatFit(size.y - Padding().Vertical(), _cellSize.y, _spacing.y);
    }
    const int perRow = columns;
    // Only columns and rows that hold children count for alignment: four fixed rows with five
    // children make two columns and three used rows.
    const int usedColumns = std::clamp(columns, 1, static_cast<int>(count));
    const int usedRows = std::clamp(rows, 1, CeilDiv(count, perRow));
    const float requiredX =
        static_cast<float>(usedColumns) * _cellSize.x + static_cast<float>(usedColumns - 1) * _spacing.x;
    const float requiredY = static_cast<float>(usedRows) * _cellSize.y + static_cast<float>(usedRows - 1) * _spacing.y;
    const float startX = GetStartOffset(0, requiredX);
    const float startY = GetStartOffset(1, requiredY);
    for (std::size_t i = 0; i < count; ++i) {
        // Cells fill row by row under each constraint, so the column count alone places a child:
        // index 4 with three columns lands in column 1, row 1.
        const auto column = static_cast<float>(static_cast<int>(i) % perRow);
        const auto row = static_cast<float>(static_cast<int>(i) / perRow);
        SetChildAlongAxis(*children[i], 0, startX + (_cellSize.x + _spacing.x) * column, _cellSize.x);
        SetChildAlongAxis(*children[i], 1, startY + (_cellSize.y + _spacing.y) * row, _cellSize.y);
    }
}

// Takes the size from the fitter's own object, for instance from a group beside it whose totals
// were worked out earlier in the same Rebuild.
void ContentSizeFitter::Fit(EAxis axis, EFitMode mode) {
    if (mode == EFitMode::Unconstrained) return;
    auto* rect = Owner().GetBehaviour<RectTransform>();
    if (rect == nullptr) return;
    const float size = mode == EFitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                                 : LayoutUtility::GetPreferredSize(*rect, axis);
    if (Axis(rect->Size(), static_cast<int>(axis)) != size) rect->SetSizeWithCurrentAnchors(axis, size);
}

namespace LayoutRebuilder {

namespace {

// The active objects from one active in its hierarchy down, depth first.
void CollectActive(Engine::SceneObject& object, std::vector<Engine::SceneObject*>& order) {
    // Parents go in before their children, and Rebuild walks the list backwards to meet children
    // first.
    order.push_back(&object);
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        Engine::SceneObject& child = object.Child(i);
        // The parent is already known to be active, so the child's own flag settles it.
        if (child.ActiveSelf()) CollectActive(child, order);
    }
}

// An inactive object leaves the list empty, and Rebuild then does nothing.
void Collect(Engine::SceneObject& object, std::vector<Engine::SceneObject*>& order) {
    if (object.ActiveInHierarchy()) CollectActive(object, order);
}

template <typename Call>
void Controllers(Engine::SceneObject& object, Call&& call) {
    EachActive<ILayoutController>(object, call);
}

template <typename Call>
void Elements(Engine::SceneObject& object, Call&& call) {
    EachActive<ILayoutElement>(object, call);
}

} // namespace

void Rebuild(Engine::SceneObject& root) {
    std::vector<Engine::SceneObject*> order;
    Collect(root, order);
    // Children answer before parents ask; parents place before children place theirs.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Elements(**it, [](ILayoutElement& element) { element.CalculateLayoutInputHorizontal(); });
    }
    for (auto* object : order) Controllers(*object, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    // Heights wait until the widths are set, as a flexible grid counts its rows from its width.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        Elements(**it, [](ILayoutElement& element) { element.CalculateLayoutInputVertical(); });
    }
    for (auto* object : order) Controllers(*object, [](ILayoutController& c) { c.SetLayoutVertical(); });
    // Cleared last, so marks set while the passes change rectangles do not remain as a reason for
    // another layout. Disabled groups are cleared too, and OnEnable marks them again.
    for (auto* object : order) {
        object->ForEachBehaviour<ALayoutGroup>([](ALayoutGroup& group) { group.Rebuilt(); });
    }
}

namespace {

// Stops at the first hit. Disabled groups and inactive branches are passed over, as Rebuild would
// not lay them out either.
bool AnyDirty(Engine::SceneObject& object) {
    if (!object.ActiveInHierarchy()) return false;
    for (auto* group : object.GetBehaviours<ALayoutGroup>()) {
        if (group->IsActiveAndEnabled() && group->NeedsRebuild()) return true;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (AnyDirty(object.Child(i))) return true;
    }
    return false;
}

} // namespace

// Works downwards only and does not consult the marks, so groups above the rectangle are not laid
// out.
void ForceRebuildLayoutImmediate(RectTransform& rect) { Rebuild(rect.Owner()); }

// Goes up to the top, because a changed size can alter the totals of the groups above.
void MarkLayoutForRebuild(RectTransform& rect) {
    for (auto* object = &rect.Owner(); object != nullptr; object = object->Parent()) {
        for (auto* group : object->GetBehaviours<ALayoutGroup>()) group->SetDirty();
    }
}

// One hit lays out the whole tree under root, since a nested change can also move siblings and
// parents.
bool RebuildIfDirty(Engine::SceneObject& root) {
    if (!AnyDirty(root)) return false;
    Rebuild(root);
    return true;
}

} // namespace LayoutRebuilder

} // namespace Platform::Ui
