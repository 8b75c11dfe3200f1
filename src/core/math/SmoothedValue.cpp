#include "core/math/SmoothedValue.h"

#include <algorithm>

namespace Zelk {

SmoothedValue::SmoothedValue(int length) : _values(static_cast<std::size_t>(std::max(length, 1)), 0.0f) {}

void SmoothedValue::Add(float value) {
    // Unsigned so that a long run wraps instead of overflowing.
    _values[_index % _values.size()] = value;
    ++_index;
}

void SmoothedValue::Set(float value) {
    std::fill(_values.begin(), _values.end(), value);
    _index = 0;
}

float SmoothedValue::Value() const {
    float sum = 0.0f;
    for (float value : _values) sum += value;
    return sum / static_cast<float>(_values.size());
}

} // namespace Zelk
