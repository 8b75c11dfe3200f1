#pragma once

// Where a hint box goes beside the interface element it explains: the root canvas of the interface
// (found once and kept for the run until its object goes), element rectangles in screen units, and
// the box's place that keeps it on screen with room for the arrow between box and element.

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace Ui::Inventory {
class AUiDrawerBehaviour;
}

namespace Ui::Hints {

// The three things a placement gives: the element's content rectangle (scaled), the hint's
// rectangle moved to its place (scaled size) and the point on the element's edge the arrow marks.
struct HintPosition {
    Platform::Rect Content;
    Platform::Rect Hint;
    Platform::Vector2 Anchor;
};

class HintHelper {
public:
    HintHelper() = delete;

    // Distance kept from the canvas edges.
    static constexpr float Margin = 30.0f;
    // Room kept for the arrow between element and box.
    static constexpr float ArrowSize = 30.0f;
    // How much more than the box the room tests ask for.
    static constexpr float RoomSlack = 60.0f;
    // Transforms looked at, the asked one and its parents, before the search gives up.
    static constexpr int MaxCanvasSearchDepth = 20;
    // Position and size of the rectangle given when no root canvas exists: far off screen.
    static constexpr Platform::Vector2 emptyPosition{-5000.0f, -5000.0f};
    static constexpr Platform::Rect EmptyRect{emptyPosition.x, emptyPosition.y, emptyPosition.x, emptyPosition.y};

    // Put on the root canvas's object once it is cached: when that object goes, so does the cache.
    class CanvasLinkDestroyer final : public Platform::Engine::ABehaviour {
    protected:
        void OnDestroy() override;
    };

    // The root canvas above transform (the cached one while its object lives); none when the
    // search reaches a transform without parent or looks at too many.
    static Platform::Ui::Canvas* GetRootCanvas(Platform::Engine::SceneObject& transform);
    // The root canvas's own rectangle; none without a canvas.
    static Platform::Ui::RectTransform* GetRootCanvasTransform(Platform::Engine::SceneObject& transform);

    // The rectangle with its corner in world space and its size times the canvas scale; the empty
    // rectangle without a root canvas.
    static Platform::Rect GetElementRect(const Platform::Ui::RectTransform& rect);
    static Platform::Rect GetElementRect(const DuderoEntity& element);
    // The content rectangle, unscaled: the hinted behaviour's own, else the element's rectangle.
    static Platform::Rect GetContentRect(const DuderoEntity& element);

    // Where a box of hint's size goes for the element, on the asked axis. Without a root canvas
    // above the element every rectangle and the anchor are the empty ones.
    static HintPosition GetHintPosition(const DuderoEntity& element, const Platform::Rect& hint,
                                        Platform::Ui::EAxis axis);
    // The same for a drawer's own rectangle and the canvas above it, always on the vertical axis.
    static HintPosition GetHintPosition(const Ui::Inventory::AUiDrawerBehaviour& drawer, const Platform::Rect& hint);

    // The geometry alone: the content and hint rectangles in unscaled sizes, the canvas size and
    // its scale.
    static HintPosition Place(Platform::Ui::EAxis axis, Platform::Vector2 canvasSize, Platform::Rect content,
                              Platform::Rect hint, float scale);

    // Forgets the cached canvas, for tests that build scenes one after another.
    static void ResetCache();

private:
    static HintPosition PlaceOn(Platform::Engine::SceneObject* object, const Platform::Rect& content,
                                const Platform::Rect& hint, Platform::Ui::EAxis axis);
};

} // namespace Ui::Hints
