/*
 * Gives the point reached from an origin by going a distance along a direction.
 */
#pragma once

#include "platform/math/Vector3.h"

namespace Platform {

struct Ray {
    Vector3 Origin;
    Vector3 Direction; // unit length

    Vector3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

} // namespace Platform
