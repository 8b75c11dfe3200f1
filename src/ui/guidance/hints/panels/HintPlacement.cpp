/*
 * Works out where a hint box and its arrow go beside an element, in world units. An element is
 * resolved to the object that leads to its canvas and to a content rectangle; PlaceOn adds the
 * canvas's size and scale, and Place does the arithmetic without touching any object. Rectangles
 * travel with a world-space corner and an unscaled size until Scaled is applied. The root canvas
 * is found once and shared through a static cache, which a small behaviour on the canvas object
 * clears when that object is destroyed.
 */
#include "ui/guidance/hints/panels/HintPlacement.h"

#include "ui/inventory/keys/ACellDrawerView.h"

namespace Ui::Hints {

namespace {

using Platform::Rect;
using Platform::Vector2;
using Platform::Engine::Ref;
using Platform::Engine::SceneObject;
using Platform::Ui::Canvas;
using Platform::Ui::RectTransform;

// One cache for the run: handles, so a canvas destroyed without its link read as gone anyway.
struct RootCanvasCache {
    Ref<Canvas> RootCanvas;
    Ref<RectTransform> RootTransform;
};

RootCanvasCache& Cache() {
    static RootCanvasCache cache;
    return cache;
}

// The rectangle with its lower-left corner in world space, its size in local units.
Rect WorldRect(const RectTransform& rect) {
    const Rect local = rect.GetRect();
    const Platform::Vector3 corner = rect.GetWorldCorners()[0];
    return {corner.x, corner.y, local.width, local.height};
}

// The object an element is measured on: its rectangle's, else its behaviour's.
SceneObject* ElementObject(const DuderoEntity& element) {
    // A rectangle reference that is set but no longer alive falls through to the UI element, which
    // counts only if it is also a behaviour.
    if (element.hasRectTransform())
        if (const RectTransform* rect = element.rectTransform().Reference.Get()) return &rect->Owner();
    if (element.hasUiElement())
        if (const auto* behaviour =
                dynamic_cast<const Platform::Engine::ABehaviour*>(element.uiElement().Reference.Get()))
            return &behaviour->Owner();
    return nullptr;
}

// The corner is in world units already, so only the size is multiplied: {100, 50, 40, 20} at scale
// 2 becomes {100, 50, 80, 40}.
Rect Scaled(const Rect& rect, float scale) { return {rect.x, rect.y, rect.width * scale, rect.height * scale}; }

float Sign(float value) { return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f); }

} // namespace

void HintHelper::CanvasLinkDestroyer::OnDestroy() {
    RootCanvasCache& cache = Cache();
    // A later scene's canvas may be cached already; only this object's own link goes.
    const Canvas* cached = cache.RootCanvas.Get();
    // If the cached canvas already reads as gone, the cache is cleared as well.
    if (cached != nullptr && &cached->Owner() != &Owner()) return;
    cache = {};
}

void HintHelper::ResetCache() { Cache() = {}; }

Canvas* HintHelper::GetRootCanvas(SceneObject& transform) {
    RootCanvasCache& cache = Cache();
    // While the cache holds a live canvas, the starting object plays no part in the answer.
    if (Canvas* cached = cache.RootCanvas.Get()) return cached;
    SceneObject* current = &transform;
    // Climbs the parents, the starting object counting as the first step. A search that finds
    // nothing is not remembered, so the next call climbs again.
    for (int looked = 0; current != nullptr && looked < MaxCanvasSearchDepth; ++looked) {
        if (Canvas* found = current->GetBehaviour<Canvas>()) {
            Canvas& root = found->IsRootCanvas() ? *found : found->RootCanvas();
            SceneObject& rootObject = root.Owner();
            cache.RootCanvas = rootObject.GetBehaviourRefTo(root);
            if (RectTransform* rect = current->GetBehaviour<RectTransform>())
                cache.RootTransform = current->GetBehaviourRefTo(*rect);
            else
                cache.RootTransform = {};
            // Checked first, so finding the same canvas again after a ResetCache does not add a
            // second link.
            if (rootObject.GetBehaviour<CanvasLinkDestroyer>() == nullptr)
                rootObject.AddBehaviour<CanvasLinkDestroyer>();
            return &root;
        }
        current = current->Parent();
    }
    return nullptr;
}

RectTransform* HintHelper::GetRootCanvasTransform(SceneObject& transform) {
    Canvas* canvas = GetRootCanvas(transform);
    return canvas != nullptr ? canvas->Owner().GetBehaviour<RectTransform>() : nullptr;
}

Rect HintHelper::GetElementRect(const RectTransform& rect) {
    const Canvas* canvas = GetRootCanvas(rect.Owner());
    if (canvas == nullptr) return EmptyRect;
    return Scaled(WorldRect(rect), canvas->ScaleFactor());
}

Rect HintHelper::GetElementRect(const DuderoEntity& element) {
    SceneObject* object = ElementObject(element);
    const Canvas* canvas = object != nullptr ? GetRootCanvas(*object) : nullptr;
    if (canvas == nullptr) return EmptyRect;
    return Scaled(GetContentRect(element), canvas->ScaleFactor());
}

// An element's own hint rectangle wins over its RectTransform. Its size must be unscaled, because
// the callers scale the result.
Rect HintHelper::GetContentRect(const DuderoEntity& element) {
    if (element.hasUiElement())
        if (const auto* hinted = dynamic_cast<const Ui::Inventory::IHinted*>(element.uiElement().Reference.Get()))
            return hinted->ContentRect();
    if (element.hasRectTransform())
        if (const RectTransform* rect = element.rectTransform().Reference.Get()) return WorldRect(*rect);
    return {};
}

HintPosition HintHelper::GetHintPosition(const DuderoEntity& element, const Rect& hint, Platform::Ui::EAxis axis) {
    return PlaceOn(ElementObject(element), GetContentRect(element), hint, axis);
}

HintPosition HintHelper::GetHintPosition(const Ui::Inventory::AUiDrawerBehaviour& drawer, const Rect& hint) {
    return PlaceOn(&drawer.Owner(), drawer.ContentRect(), hint, Platform::Ui::EAxis::Vertical);
}

HintPosition HintHelper::PlaceOn(SceneObject* object, const Rect& content, const Rect& hint, Platform::Ui::EAxis axis) {
    const Canvas* canvas = object != nullptr ? GetRootCanvas(*object) : nullptr;
    const RectTransform* root = canvas != nullptr ? canvas->Owner().GetBehaviour<RectTransform>() : nullptr;
    // Nothing can be measured without a canvas and its rectangle, so the caller gets the empty
    // position.
    if (canvas == nullptr || root == nullptr) return {EmptyRect, EmptyRect, emptyPosition};
    return Place(axis, root->Size(), content, hint, canvas->ScaleFactor());
}

HintPosition HintHelper::Place(Platform::Ui::EAxis axis, Vector2 canvasSize, Rect content, Rect hint, float scale) {
    const Rect c = Scaled(content, scale);
    const Rect r = Scaled(hint, scale);
    // Content is compared with 0 and these sizes, which takes the canvas's lower-left corner to be
    // the world origin.
    const float width = canvasSize.x * scale;
    const float height = canvasSize.y * scale;
    const float centreX = c.x + c.width / 2.0f;
    const float centreY = c.y + c.height / 2.0f;

    // True when the box does not fit above the element. On a canvas 600 high with a box of 80 and
    // no slack, an element whose top is at 550 goes over the limit of 520.
    const bool below = c.y + c.height > height - r.height - RoomSlack;
    const bool left = c.x + c.width > width - r.width - RoomSlack;

    // From the element's edge towards the canvas edge on the box's side; only its sign matters.
    Vector2 direction{0.0f, below ? Sign(0.0f - c.y) : Sign(height - (c.y + c.height))};
    const bool up = direction.y > 0.0f;
    const bool down = direction.y < 0.0f;
    // Sideways is also the fallback for a vertical request: when the element reaches below the
    // canvas, or when the box should go beneath it and there is less room than the box's height.
    const bool horizontal = axis == Platform::Ui::EAxis::Horizontal || (up && c.y < 0.0f) || (down && c.y < r.height);

    float x = 0.0f;
    float y = 0.0f;
    if (horizontal) {
        y = centreY - r.height / 2.0f;
        // Only the nearer edge is checked. An element centred at y 30 with a box of 80 starts at
        // -10 and is raised to Margin.
        if (centreY < height / 2.0f) {
            if (y < Margin) y = Margin;
        } else if (y > height - r.height - Margin) {
            y = height - r.height - Margin;
        }
        // Replaces the vertical direction, so the gap below is added sideways.
        direction = left ? Vector2{-1.0f, 0.0f} : Vector2{1.0f, 0.0f};
        x = left ? c.x - r.width : c.x + c.width;
    } else {
        x = centreX - r.width / 2.0f;
        if (centreX < width / 2.0f) {
            if (x < Margin) x = Margin;
        } else if (x > width - r.width - Margin) {
            x = width - r.width - Margin;
        }
        // With scale 1, content {400, 100, 100, 50} and a 200 by 80 box above it, the box starts
        // at (350, 150) before the gap.
        y = up ? c.y + c.height : c.y - r.height;
    }
    const float gap = ArrowSize * scale;
    // One component of the direction is zero, so the gap leaves the clamped coordinate alone.
    const Rect placed{x + direction.x * gap, y + direction.y * gap, r.width, r.height};

    Vector2 anchor;
    // Follows the requested axis, not the side taken: a vertical request placed sideways has
    // direction.y 0 and anchors at the bottom centre.
    if (axis == Platform::Ui::EAxis::Vertical)
        anchor = {centreX, direction.y > 0.0f ? c.y + c.height : c.y};
    else
        anchor = {direction.x > 0.0f ? c.x + c.width : c.x, centreY};
    return {c, placed, anchor};
}

} // namespace Ui::Hints
