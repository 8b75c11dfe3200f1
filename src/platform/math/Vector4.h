#pragma once

namespace Platform {

// Four floats: a shader vector, or a mesh tangent whose w is the sign of its bitangent.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    friend constexpr bool operator==(const Vector4&, const Vector4&) = default;
};

} // namespace Platform
