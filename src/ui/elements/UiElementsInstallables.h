#pragma once

// The interface-element context's bindable classes. The composition includes this file into its
// registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "ui/elements/DuderoDestroySystem.h"
#include "ui/elements/SceneUiElementViewSystem.h"
#include "ui/elements/UiHierarchyBuilder.h"

VARNHOLT_INSTALLABLE("UiHierarchyBuilder", Ecs::Duderos::UiHierarchyBuilder);
VARNHOLT_INSTALLABLE("SceneUiElementViewSystem", Ecs::Duderos::SceneUiElementViewSystem);
VARNHOLT_INSTALLABLE("DuderoDestroySystem", Ecs::Duderos::DuderoDestroySystem);
