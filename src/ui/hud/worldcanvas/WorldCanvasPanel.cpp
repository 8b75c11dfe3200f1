/*
 * Hands the view's layer parents to the presenter; without a view, nothing changes.
 */
#include "ui/hud/worldcanvas/WorldCanvasPanel.h"

namespace Ecs::WorldCanvas {

void WorldCanvasPanel::Activate() {
    if (const auto* view = GetView<WorldCanvasPanelView>()) _presenter.Layers.Value(view->Layers);
}

} // namespace Ecs::WorldCanvas
