#pragma once

#include "ui/carousels/ACarouselWidget.h"

#include <vector>

// What the carousels share of their item handling.
namespace Ui::Behaviours::CarouselParts {

// Items named in the list become active, the rest inactive (when marking); then each listed name
// is swapped into its place in list order, a name with no item skipped.
void Reorder(std::vector<ACarouselWidget::CarouselItem>& items, const std::vector<std::string>& names, bool mark);

// Farthest from 90 degrees first, ties in list order; then each item draws at its list index.
void SortForDrawing(std::vector<ACarouselWidget::CarouselItem>& items);

// Whether the last step's move from lastPosition to position passed the target.
bool PassedTarget(float position, float lastPosition, float target);
// The drag that moves towards the target: the additive share of the distance, at least the minimal drag.
float DragTowards(float position, float target, float additiveDragSpeed, float minimalDrag);
// One frame of inertial drag: the position moves by the drag, which decays by (1 - inertia) a second.
void StepInertialDrag(float& position, float& inertialDrag, float deltaTime, float inertia);

} // namespace Ui::Behaviours::CarouselParts
