#pragma once

#include "platform/tween/AnimationCurve.h"
#include "services/databases/ContentFields.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ui::Styles {

// A curve as the content writes it, in the style table and in the settings records that animate.
// Keys as [time, value] (straight segments) or [time, value, in tangent, out tangent], times rising.
inline void ReadCurve(Databases::Content::Fields& fields, std::string_view name, Platform::Tween::AnimationCurve& out) {
    std::vector<std::vector<float>> points;
    fields.Required(name, points);
    if (points.empty()) fields.Refuse(name, "expected at least one key");
    std::vector<Platform::Tween::Keyframe> keys(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::vector<float>& point = points[i];
        if (point.size() != 2 && point.size() != 4)
            fields.Refuse(name, "key [" + std::to_string(i) + "]: expected [time, value] or [time, value, in, out]");
        if (i > 0 && !(point[0] > points[i - 1][0]))
            fields.Refuse(name, "key [" + std::to_string(i) + "]: times must rise");
        keys[i].time = point[0];
        keys[i].value = point[1];
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (points[i].size() == 4) {
            keys[i].inTangent = points[i][2];
            keys[i].outTangent = points[i][3];
            continue;
        }
        if (i > 0) keys[i].inTangent = (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
        if (i + 1 < keys.size())
            keys[i].outTangent = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    }
    out = Platform::Tween::AnimationCurve(std::move(keys));
}

} // namespace Ui::Styles
