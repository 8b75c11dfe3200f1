#pragma once

// The bindable classes of the element systems that reach into the scene. The composition includes
// this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "ui/elements/scene/SceneElementSystems.h"

VARNHOLT_INSTALLABLE("WorldPositionSystem", Ecs::Duderos::WorldPositionSystem);
VARNHOLT_INSTALLABLE("DuderoJointTypeSelectSystem", Ecs::Duderos::DuderoJointTypeSelectSystem);
VARNHOLT_INSTALLABLE("SoundClickListener", Ecs::Duderos::SoundClickListener);
