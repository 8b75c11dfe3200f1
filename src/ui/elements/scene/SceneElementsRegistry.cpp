// The bindable classes of the element systems that reach into the scene. The composition includes

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/di/catalog/Registration.h"
#include "ui/elements/scene/RainPool.h"
#include "ui/elements/scene/SceneElementBehaviours.h"
#include "ui/elements/scene/SceneElementSystems.h"
#include "ui/elements/scene/TargetPointBehaviour.h"

namespace Registries {

void RegisterSceneElements(Composition::Registry& registry) {
    registry.Add<Ecs::Duderos::WorldPositionSystem>("WorldPositionSystem");
    registry.Add<Ecs::Duderos::DuderoJointTypeSelectSystem>("DuderoJointTypeSelectSystem");
    registry.Add<Ecs::Duderos::SoundClickListener>("SoundClickListener");
    registry.Add<Ecs::Duderos::RainBehaviour>("RainBehaviour");
    registry.Add<Ecs::Duderos::RainFactory>("RainFactory");
    registry.Add<Ecs::Duderos::RainPool>("RainPool");
    registry.Add<Ecs::Duderos::PlayerTargetPointBehaviour>("PlayerTargetPointBehaviour");
    registry.Add<Ecs::Duderos::NpcTargetPointBehaviour>("NpcTargetPointBehaviour");
}

} // namespace Registries
