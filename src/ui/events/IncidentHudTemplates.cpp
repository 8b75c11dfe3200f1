/*
 * Registers with the asset system a builder that turns a scene object into the incident banner's
 * view.
 */
#include "ui/events/IncidentHudTemplates.h"

#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "ui/hud/incident/IncidentHudPanel.h"

#include <string>

namespace Ui::IncidentHud {

void RegisterIncidentHudScreens(Platform::Engine::AssetSystem& assets, Platform::Tween::TweenManager& tweens,
                                Platform::Tasks::MainThreadScheduler& scheduler) {
    // The builder holds tweens and scheduler by reference, so both must outlive its last use.
    assets.RegisterTemplate(std::string(IncidentHudPanelAddress),
                            [&tweens, &scheduler](Platform::Engine::SceneObject& object) {
                                BuildIncidentHudPanelView(object, tweens, scheduler);
                            });
}

} // namespace Ui::IncidentHud
