#pragma once

// The camera kit's bindable classes: the camera model and the follow system.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "camera/CameraFollowSystem.h"
#include "camera/CameraFrustumGameSystem.h"
#include "camera/CameraModel.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("CameraFollowSystem", Ecs::Views::CameraFollowSystem);
VARNHOLT_INSTALLABLE("CameraModel", Behaviours::CameraModel);
VARNHOLT_INSTALLABLE("CameraFrustumGameSystem", Ecs::Views::CameraFrustumGameSystem);
