/*
 * Takes an icon's picture from the pool under the container its layer selects, so the layer must
 * be set on the icon before Get is called.
 */
#include "ui/hud/radar/RadarIconProvider.h"

#include "ecs/Radar/RadarEntity.h"

namespace Ui::Hud::Radar {

Platform::Engine::SceneObject* RadarIconProvider::ContainerOf(const RadarEntity& icon) const {
    if (!icon.hasRadarLayer()) return _presenter.Container.Value();
    if (icon.radarLayer().Name == ForegroundLayer) return _presenter.Foreground.Value();
    return _presenter.Background.Value();
}

RadarIconBehaviour& RadarIconProvider::Get(RadarEntity& icon) { return _pool.Get(ContainerOf(icon)); }

} // namespace Ui::Hud::Radar
