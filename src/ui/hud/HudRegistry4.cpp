// The HUD's time of day and world canvas, as the installers bind them (its other panels are
// HudRegistry6's, so no one unit instantiates them all).

#include "platform/di/catalog/Registration.h"
#include "ui/framework/windows/panels/PanelRegistration.h"
#include "ui/hud/timeofday/TimeOfDayPanel.h"
#include "ui/hud/timeofday/TimeOfDayPanelPresenter.h"
#include "ui/hud/worldcanvas/WorldCanvasPanel.h"
#include "ui/hud/worldcanvas/WorldCanvasSystems.h"

namespace Registries {

void RegisterHud4(Composition::Registry& registry) {
    registry.Add<Ui::TimeOfDay::TimeOfDayPanelPresenter>("TimeOfDayPanelPresenter");
    registry.Add<Ui::TimeOfDay::TimeOfDayPanelModel>("TimeOfDayPanelModel");
    Tarvesk::Windows::AddPanel<Ui::TimeOfDay::TimeOfDayPanel>(registry, "TimeOfDayPanel");
    registry.Add<Ui::TimeOfDay::Systems::ChangeGameTimeSystem>("ChangeGameTimeSystem");
    registry.Add<Ecs::WorldCanvas::WorldCanvasPanelPresenter>("WorldCanvasPanelPresenter");
    Tarvesk::Windows::AddPanel<Ecs::WorldCanvas::WorldCanvasPanel>(registry, "WorldCanvasPanel");
    registry.Add<Ecs::WorldCanvas::InstantiateWorldCanvasSystem>("InstantiateWorldCanvasSystem");
    registry.Add<Ecs::WorldCanvas::InitializeLocalizeBehaviourSystem>("InitializeLocalizeBehaviourSystem");
    registry.Add<Ecs::WorldCanvas::CreateCanvasTargetSystem>("CreateCanvasTargetSystem");
    registry.Add<Ecs::WorldCanvas::WorldCanvasDestroySystem>("WorldCanvasDestroySystem");
}

} // namespace Registries
