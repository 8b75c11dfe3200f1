/*
 * Turns a named anchor of a rectangle into a point. The two midpoints are worked out here from the
 * origin and half the size, the edges and the centre come from the rectangle itself, and the eight
 * outer cases pair one horizontal with one vertical coordinate.
 */
#include "core/math/RectExtension.h"

#include "platform/core/Exception.h"

#include <string>

namespace Zelk::Extensions {

using Platform::Rect;
using Platform::Vector2;

Vector2 RectExtension::GetQuadrantPosition(const Rect& self, EQuadrant quadrant) {
    const float middleX = self.x + self.width / 2.0f;
    const float middleY = self.y + self.height / 2.0f;
    switch (quadrant) {
    case EQuadrant::Right:
        return {self.XMax(), middleY};
    case EQuadrant::RightForward:
        return {self.XMax(), self.YMax()};
    case EQuadrant::Forward:
        return {middleX, self.YMax()};
    case EQuadrant::LeftForward:
        return {self.XMin(), self.YMax()};
    case EQuadrant::Left:
        return {self.XMin(), middleY};
    case EQuadrant::LeftBackward:
        return {self.XMin(), self.YMin()};
    case EQuadrant::Backward:
        return {middleX, self.YMin()};
    case EQuadrant::RightBackward:
        return {self.XMax(), self.YMin()};
    case EQuadrant::Center:
        return self.Center();
    }
    // Each named quadrant has returned by now, so only a number cast to the enum gets here; 9 is
    // reported as 9.
    throw Platform::Exception("Specified argument was out of the range of valid values. (Parameter 'quadrant')\n"
                              "Actual value was " +
                              std::to_string(static_cast<int>(quadrant)) + ".");
}

} // namespace Zelk::Extensions
