#pragma once

#include <vector>

namespace Zelk {

// A moving average over a fixed ring of samples. Slots not yet written count as 0, so the value
// starts low until the ring is full.
class SmoothedValue {
public:
    // A length below 1 is taken as 1, so reading never divides by zero.
    explicit SmoothedValue(int length);

    void Add(float value);
    // Every slot becomes the value and the ring starts over.
    void Set(float value = 0.0f);

    float Value() const;
    operator float() const { return Value(); }

private:
    unsigned _index = 0;
    std::vector<float> _values;
};

} // namespace Zelk

namespace Behaviours {
// The views' name for the same ring.
using SmoothedValue = Zelk::SmoothedValue;
} // namespace Behaviours
