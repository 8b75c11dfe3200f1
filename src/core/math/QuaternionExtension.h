#pragma once

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace Zelk::Extensions {

// Turns and offsets relative to a rotation's own axes.
class QuaternionExtension final {
public:
    QuaternionExtension() = delete;

    // self followed by a turn of angle degrees about its own x, y or z axis.
    static Platform::Quaternion RotateX(const Platform::Quaternion& self, float angle);
    static Platform::Quaternion RotateY(const Platform::Quaternion& self, float angle);
    static Platform::Quaternion RotateZ(const Platform::Quaternion& self, float angle);

    // A distance along self's own x, y or z axis.
    static Platform::Vector3 OffsetX(const Platform::Quaternion& self, float value);
    static Platform::Vector3 OffsetY(const Platform::Quaternion& self, float value);
    static Platform::Vector3 OffsetZ(const Platform::Quaternion& self, float value);
};

} // namespace Zelk::Extensions
