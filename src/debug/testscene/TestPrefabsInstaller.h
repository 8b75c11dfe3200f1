#pragma once

// The objects a test scene is made of, as its asset lists them; it binds nothing.

#include "platform/di/SceneObjectBindings.h"

namespace Tests::Installers {

struct TestPrefabsInstaller {
    Platform::Di::ObjectTemplate ServerContext;
    Platform::Di::ObjectTemplate ClientContext;
    Platform::Di::ObjectTemplate Camera;
    Platform::Di::ObjectTemplate FieldCamera;
    Platform::Di::ObjectTemplate Canvas;
    Platform::Di::ObjectTemplate Light;
};

} // namespace Tests::Installers
