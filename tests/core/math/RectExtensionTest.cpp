/*
 * Checks the nine anchor points of a rectangle and the error for a value outside them. An anchor
 * combines the low edge, middle or high edge of each axis, and forward means greater y.
 */
#include "core/math/RectExtension.h"
#include "platform/core/Exception.h"
#include "support/platform/math/VectorAssertions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Platform::Rect;
using Platform::Vector2;
using Zelk::Extensions::EQuadrant;
using Zelk::Extensions::RectExtension;

struct QuadrantCase {
    EQuadrant quadrant;
    Vector2 expected;
};

TEST(RectExtension, GetQuadrantPositionGivesTheAnchorPoints) {
    // It spans x from 2 to 12 and y from 4 to 24. The unequal sides and the offset origin expose
    // swapped axes or a forgotten position; the centre is (2 + 5, 4 + 10).
    const Rect rect{2, 4, 10, 20};
    const QuadrantCase cases[] = {
        {EQuadrant::Right, {12, 14}},      {EQuadrant::RightForward, {12, 24}}, {EQuadrant::Forward, {7, 24}},
        {EQuadrant::LeftForward, {2, 24}}, {EQuadrant::Left, {2, 14}},          {EQuadrant::LeftBackward, {2, 4}},
        {EQuadrant::Backward, {7, 4}},     {EQuadrant::RightBackward, {12, 4}}, {EQuadrant::Center, {7, 14}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RectExtension::GetQuadrantPosition(rect, c.quadrant), c.expected) << static_cast<int>(c.quadrant);
    EXPECT_EQ(RectExtension::GetQuadrantPosition({0, 0, 10, 20}, EQuadrant::LeftForward), Vector2(0, 20));
}

TEST(RectExtension, UnknownQuadrantFailsNamingTheParameterAndValue) {
    // The exception is caught by hand because its text is inspected. If nothing is thrown, FAIL
    // ends the test.
    try {
        RectExtension::GetQuadrantPosition({0, 0, 1, 1}, static_cast<EQuadrant>(9));
        FAIL() << "expected an exception";
    } catch (const Platform::Exception& e) {
        const std::string message = e.Message();
        EXPECT_NE(message.find("'quadrant'"), std::string::npos) << message;
        EXPECT_NE(message.find("9"), std::string::npos) << message;
    }
}

} // namespace
