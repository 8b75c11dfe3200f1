#pragma once

#include "platform/di/SceneObjectBindings.h"

#include <utility>

namespace Composition {

// An object template as a settings field holds it: what builds a copy, and whether the template
// itself is active (an overlay's is deactivated at binding, and its copy starts inactive). Shared by
// the installers that name it, as one asset of the engine is.
struct ObjectTemplateAsset {
    Platform::Di::ObjectTemplate Build;
    bool Active = true;

    ObjectTemplateAsset() = default;
    explicit ObjectTemplateAsset(Platform::Di::ObjectTemplate build) : Build(std::move(build)) {}
};

} // namespace Composition
