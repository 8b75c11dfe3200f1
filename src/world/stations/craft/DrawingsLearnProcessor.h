#pragma once

#include "platform/di/Injection.h"
#include "world/stations/keys/BlueprintId.h"

namespace Blueprints {

// Whether a drawing gates a blueprint and whether the player has learnt it.
class IDrawingsLearnProcessor {
public:
    virtual ~IDrawingsLearnProcessor() = default;
    virtual bool IsNeedDrawing(const BlueprintId& blueprint) const = 0;
    virtual bool IsLearned(const BlueprintId& blueprint) const = 0;
};

// Until the drawings exist no blueprint needs one.
class NoDrawingsLearnProcessor final : public IDrawingsLearnProcessor {
public:
    using Injection = Platform::Di::Interfaces<IDrawingsLearnProcessor>;

    bool IsNeedDrawing(const BlueprintId&) const override { return false; }
    bool IsLearned(const BlueprintId&) const override { return true; }
};

} // namespace Blueprints
