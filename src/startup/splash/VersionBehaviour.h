#pragma once

#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Label.h"

#include <utility>

namespace Ecs {

// Shows "v" and the application version from the moment it is made.
class VersionBehaviour final : public Platform::Engine::ABehaviour {
public:
    VersionBehaviour(const Platform::Engine::IApplication& application,
                     Platform::Engine::Ref<Platform::Ui::Label> version)
        : _version(std::move(version)) {
        if (auto* label = _version.Get()) label->Text("v" + application.Version());
    }

private:
    Platform::Engine::Ref<Platform::Ui::Label> _version;
};

} // namespace Ecs
