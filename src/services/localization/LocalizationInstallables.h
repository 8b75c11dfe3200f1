#pragma once

// Localization's bindable classes for the scene installers: the project binds the service itself
// through LocalizationInstaller. The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "services/localization/LocalizedBehaviours.h"

VARNHOLT_INSTALLABLE("DisposeBehaviourLocalizationHandlerWhenSceneChanged",
                     Zelk::Localization::DisposeBehaviourLocalizationHandlerWhenSceneChanged);
