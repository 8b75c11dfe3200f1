// The bindable classes of the element systems that reach into the scene. The composition includes

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/di/catalog/Registration.h"
#include "ui/elements/scene/RainPool.h"
#include "ui/elements/scene/SceneElementBehaviours.h"
#include "ui/elements/scene/SceneElementSystems.h"
#include "ui/elements/scene/TargetPointBehaviour.h"
#include "ui/elements/scene/TargetPointPools.h"
#include "ui/elements/scene/TargetPointSystems.h"

namespace Registries {

// Adds each class under a string equal to its name without the namespace. The first three strings
// also appear in SceneElementsInstallables.h, so a rename has to keep both lists alike.
void RegisterSceneElements(Composition::Registry& registry) {
    registry.Add<Ecs::Duderos::WorldPositionSystem>("WorldPositionSystem");
    registry.Add<Ecs::Duderos::DuderoJointTypeSelectSystem>("DuderoJointTypeSelectSystem");
    registry.Add<Ecs::Duderos::SoundClickListener>("SoundClickListener");
    registry.Add<Ecs::Duderos::RainBehaviour>("RainBehaviour");
    registry.Add<Ecs::Duderos::RainFactory>("RainFactory");
    // The constructor takes a RainFactory by reference, so the pool depends on the entry above.
    registry.Add<Ecs::Duderos::RainPool>("RainPool");
    registry.Add<Ecs::Duderos::PlayerTargetPointBehaviour>("PlayerTargetPointBehaviour");
    registry.Add<Ecs::Duderos::NpcTargetPointBehaviour>("NpcTargetPointBehaviour");
    // The factories are added as their concrete types because each marker pool asks for its own
    // factory class, not for the shared IPrefabFactory interface.
    registry.Add<Ecs::Duderos::PlayerTargetPointFactory>("PlayerTargetPointFactory");
    registry.Add<Ecs::Duderos::NpcTargetPointFactory>("NpcTargetPointFactory");
    registry.Add<Ecs::Duderos::PlayerTargetPointPool>("PlayerTargetPointPool");
    registry.Add<Ecs::Duderos::NpcTargetPointPool>("NpcTargetPointPool");
    // Keeps references to both marker pools and picks between them by the attacker's marker type,
    // so it needs the two entries above.
    registry.Add<Ecs::Duderos::TargetPoolController>("TargetPoolController");
    registry.Add<Ecs::Duderos::TargetPointsVisibleSetter>("TargetPointsVisibleSetter");
    registry.Add<Ecs::Duderos::VisibleAgentTargetPointsSystem>("VisibleAgentTargetPointsSystem");
    registry.Add<Ecs::Duderos::SleepingRemovedVisibleTargetPointsSystem>("SleepingRemovedVisibleTargetPointsSystem");
    registry.Add<Ecs::Duderos::ReturnPrefabInPoolAfterDeathSystem>("ReturnPrefabInPoolAfterDeathSystem");
}

} // namespace Registries
