#pragma once

#include "core/math/SmoothedValue.h"
#include "platform/ecs/Component.h"

#include <memory>
#include <string>
#include <string_view>

namespace Ecs::Views {

// The hand-written members of Ecs.Views.SmoothSpeedComponent.
// The mean of the samples; a component not given its buffer yet reads as standing still.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct SmoothSpeedComponentMembers : Fields {
    using Fields::Speed;

    operator float() const { return Speed ? static_cast<float>(*Speed) : 0.0f; }
};

} // namespace Ecs::Views
