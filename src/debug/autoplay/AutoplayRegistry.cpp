// The automatic player's classes the shipped scenes name: the scene loader of the gameplay and
// world-map scenes. The tutorial's automatic player binds only in a composition with cheats.

#include "debug/autoplay/AutoSceneLoader.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterAutoplay(Composition::Registry& registry) { registry.Add<Ui::Cheats::AutoSceneLoader>("AutoSceneLoader"); }

} // namespace Registries
