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

} // namespace Ui::Behaviours::CarouselParts
