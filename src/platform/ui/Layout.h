#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/math/Vector2.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextMetrics.h"

#include <cstdint>
#include <vector>

namespace Platform::Ui {

class UiSystem;

// What a behaviour tells layout about the size its object wants. Negative values say nothing.
class ILayoutElement {
public:
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return -1.0f; }
    virtual float PreferredWidth() const { return -1.0f; }
    virtual float FlexibleWidth() const { return -1.0f; }
    virtual float MinHeight() const { return -1.0f; }
    virtual float PreferredHeight() const { return -1.0f; }
    virtual float FlexibleHeight() const { return -1.0f; }
    // Among the behaviours of one object the highest priority speaks; ties take the largest value.
    virtual int LayoutPriority() const { return 0; }

protected:
    ~ILayoutElement() = default;
};

// A behaviour that sets rectangles: its children's (groups) or its own (fitters).
class ILayoutController {
public:
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

protected:
    ~ILayoutController() = default;
};

// Sizes of an object for layout, from its layout elements and graphics.
namespace LayoutUtility {
float GetMinSize(const RectTransform& rect, EAxis axis);
float GetPreferredSize(const RectTransform& rect, EAxis axis);
float GetFlexibleSize(const RectTransform& rect, EAxis axis);
bool IgnoresLayout(const Engine::SceneObject& object);
} // namespace LayoutUtility

// Overrides the sizes layout reads for its object, or takes the object out of its parent's layout.
class LayoutElement final : public Engine::ABehaviour, public ILayoutElement {
public:
    bool IgnoreLayout() const { return _ignoreLayout; }
    // Its parent's groups lay out again when it leaves or rejoins their layout.
    void IgnoreLayout(bool value);
    float MinWidth() const override { return _minWidth; }
    void MinWidth(float value) { _minWidth = value; }
    float MinHeight() const override { return _minHeight; }
    void MinHeight(float value) { _minHeight = value; }
    float PreferredWidth() const override { return _preferredWidth; }
    void PreferredWidth(float value) { _preferredWidth = value; }
    float PreferredHeight() const override { return _preferredHeight; }
    void PreferredHeight(float value) { _preferredHeight = value; }
    float FlexibleWidth() const override { return _flexibleWidth; }
    void FlexibleWidth(float value) { _flexibleWidth = value; }
    float FlexibleHeight() const override { return _flexibleHeight; }
    void FlexibleHeight(float value) { _flexibleHeight = value; }
    int LayoutPriority() const override { return _layoutPriority; }
    void LayoutPriority(int value) { _layoutPriority = value; }

private:
    bool _ignoreLayout = false;
    float _minWidth = -1.0f;
    float _minHeight = -1.0f;
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    float _flexibleWidth = -1.0f;
    float _flexibleHeight = -1.0f;
    int _layoutPriority = 1;
};

struct RectOffset {
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t top = 0;
    std::int32_t bottom = 0;

    float Horizontal() const { return static_cast<float>(left + right); }
    float Vertical() const { return static_cast<float>(top + bottom); }
};

// Places the active children of its object that take part in layout, in sibling order.
class ALayoutGroup : public Engine::ABehaviour,
                     public ILayoutElement,
                     public ILayoutController,
                     public IRectDimensionsListener {
public:
    const RectOffset& Padding() const { return _padding; }
    void Padding(const RectOffset& value);
    ETextAnchor ChildAlignment() const { return _childAlignment; }
    void ChildAlignment(ETextAnchor value);

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return _totalMin[0]; }
    float PreferredWidth() const override { return _totalPreferred[0]; }
    float FlexibleWidth() const override { return _totalFlexible[0]; }
    float MinHeight() const override { return _totalMin[1]; }
    float PreferredHeight() const override { return _totalPreferred[1]; }
    float FlexibleHeight() const override { return _totalFlexible[1]; }

    void OnRectTransformDimensionsChange() override { SetDirty(); }
    // Marks it and tells the interface system, which checks it at the frame's end.
    void SetDirty();
    // Asks the interface system to compare its children at the frame's end.
    void ChildrenMayHaveChanged();
    // Marked, or its children changed since the last layout.
    bool NeedsRebuild() const;
    void Rebuilt();

protected:
    RectTransform& Rect() const;
    const std::vector<RectTransform*>& RectChildren() const { return _rectChildren; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float AlignmentOnAxis(int axis) const;
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

    float _totalMin[2]{};
    float _totalPreferred[2]{};
    float _totalFlexible[2]{};

private:
    friend class UiSystem;

    void GatherChildren(std::vector<RectTransform*>& out) const;

    UiSystem* _ui = nullptr; // set while it is active under a system
    bool _queued = false;    // waits in the system's list of groups to check
    RectOffset _padding;
    ETextAnchor _childAlignment = ETextAnchor::UpperLeft;
    std::vector<RectTransform*> _rectChildren;
    bool _dirty = true;
    mutable std::vector<RectTransform*> _scratch;
};

// A row (horizontal) or a column (vertical) of children with spacing between them.
class AHorizontalOrVerticalLayoutGroup : public ALayoutGroup {
public:
    float Spacing() const { return _spacing; }
    void Spacing(float value);
    bool ChildControlWidth() const { return _controlWidth; }
    void ChildControlWidth(bool value);
    bool ChildControlHeight() const { return _controlHeight; }
    void ChildControlHeight(bool value);
    bool ChildForceExpandWidth() const { return _expandWidth; }
    void ChildForceExpandWidth(bool value);
    bool ChildForceExpandHeight() const { return _expandHeight; }
    void ChildForceExpandHeight(bool value);

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void ChildSizes(RectTransform& child, int axis, bool controlSize, bool expand, float& min, float& preferred,
                    float& flexible) const;

    float _spacing = 0.0f;
    bool _controlWidth = true;
    bool _controlHeight = true;
    bool _expandWidth = true;
    bool _expandHeight = true;
};

class HorizontalLayoutGroup final : public AHorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

class VerticalLayoutGroup final : public AHorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

enum class EGridConstraint : std::int32_t { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

// Children in cells of one size, row by row from the top left.
class GridLayoutGroup final : public ALayoutGroup {
public:
    const Vector2& CellSize() const { return _cellSize; }
    void CellSize(const Vector2& value);
    const Vector2& Spacing() const { return _spacing; }
    void Spacing(const Vector2& value);
    EGridConstraint Constraint() const { return _constraint; }
    void Constraint(EGridConstraint value);
    std::int32_t ConstraintCount() const { return _constraintCount; }
    // At least 1.
    void ConstraintCount(std::int32_t value);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

private:
    void SetCellsAlongAxis(int axis);

    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing;
    EGridConstraint _constraint = EGridConstraint::Flexible;
    std::int32_t _constraintCount = 2;
};

enum class EFitMode : std::int32_t { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

// Sizes its own rectangle to what its content asks for.
class ContentSizeFitter final : public Engine::ABehaviour, public ILayoutController {
public:
    EFitMode HorizontalFit() const { return _horizontal; }
    void HorizontalFit(EFitMode value) { _horizontal = value; }
    EFitMode VerticalFit() const { return _vertical; }
    void VerticalFit(EFitMode value) { _vertical = value; }

    void SetLayoutHorizontal() override { Fit(EAxis::Horizontal, _horizontal); }
    void SetLayoutVertical() override { Fit(EAxis::Vertical, _vertical); }

private:
    void Fit(EAxis axis, EFitMode mode);

    EFitMode _horizontal = EFitMode::Unconstrained;
    EFitMode _vertical = EFitMode::Unconstrained;
};

namespace LayoutRebuilder {
// Lays out the tree under the rectangle now: sizes asked bottom-up, set top-down, widths first.
void ForceRebuildLayoutImmediate(RectTransform& rect);
// Marks the layout groups on the rectangle's object and above it for the end of the frame.
void MarkLayoutForRebuild(RectTransform& rect);
// Lays out the tree under root when anything in it is marked or changed; true when it did.
bool RebuildIfDirty(Engine::SceneObject& root);
// Lays out the tree under root now, for a caller that knows it changed.
void Rebuild(Engine::SceneObject& root);
} // namespace LayoutRebuilder

} // namespace Platform::Ui
