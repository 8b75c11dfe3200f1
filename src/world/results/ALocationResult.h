#pragma once

#include "platform/di/Injection.h"
#include "world/results/LocationResult.h"

#include <string>

namespace Saves {

using LocationResultInterfaces = Platform::Di::Interfaces<ILocationResult>;

// A result line's kind, how it shows, and the share its last reading left.
class ALocationResult : public ILocationResult {
public:
    ELocationResultParameterType Type() const final { return _type; }
    ELocationResultValue ValueType() const final { return _valueType; }
    float Percent() const final { return _percent; }
    // Lines that show a number have no text.
    std::string GetKey() override { return {}; }

protected:
    ALocationResult(ELocationResultParameterType type, ELocationResultValue valueType)
        : _type(type), _valueType(valueType) {}

    void Percent(float value) { _percent = value; }

private:
    ELocationResultParameterType _type;
    ELocationResultValue _valueType;
    float _percent = 0;
};

} // namespace Saves
