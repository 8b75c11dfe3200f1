#pragma once

// The interface-element context's bindable classes. The composition includes this file into its
// registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "ui/elements/DuderoDestroySystem.h"
#include "ui/elements/SceneUiElementViewSystem.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/elements/WindowActivationSystem.h"
#include "ui/elements/WindowMultitouchHandler.h"
#include "ui/elements/WindowOpenerFacade.h"

VARNHOLT_INSTALLABLE("UiHierarchyBuilder", Ecs::Duderos::UiHierarchyBuilder);
VARNHOLT_INSTALLABLE("SceneUiElementViewSystem", Ecs::Duderos::SceneUiElementViewSystem);
VARNHOLT_INSTALLABLE("DuderoDestroySystem", Ecs::Duderos::DuderoDestroySystem);
VARNHOLT_INSTALLABLE("WindowOpenerFacade", Dudero::WindowOpenerFacade);
VARNHOLT_INSTALLABLE("WindowActivationSystem", Ecs::Duderos::WindowActivationSystem);
VARNHOLT_INSTALLABLE("WindowMultitouchHandler", Dudero::WindowMultitouchHandler);
