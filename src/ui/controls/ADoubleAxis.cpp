/*
 * Shapes both axes through the sensitivity curve and prints them.
 */
#include "ui/controls/ADoubleAxis.h"

#include "ecs/Structure/StructureTexts.h"

namespace Ui::Controls {

std::string ADoubleAxis::ToString() const {
    using ::Ecs::Structures::Texts::Fixed1;
    return "(" + Fixed1(_x) + ", " + Fixed1(_y) + ")";
}

void ADoubleAxis::Set(float x, float y, bool) {
    const Platform::Tween::AnimationCurve& curve = _settings.Sensitivity;
    // The curve works on [0, 1]: -0.5 enters as 0.25, and a linear curve gives -0.5 back.
    _x = 2.0f * curve.Evaluate((x + 1.0f) / 2.0f) - 1.0f;
    _y = 2.0f * curve.Evaluate((y + 1.0f) / 2.0f) - 1.0f;
}

} // namespace Ui::Controls
