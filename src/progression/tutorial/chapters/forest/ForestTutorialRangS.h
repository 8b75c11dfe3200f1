#pragma once

// The Forest chapter's line of the location result screen: a forcing entry whose value comes from
// the step the chapter entered last.

#include "platform/di/Injection.h"
#include "world/results/ALocationResult.h"

#include <cstdint>

namespace Shared {
class SharedContextProvider;
}

namespace Ecs::Duderos::Tutorial::Forest {

// What ForestTutorialRangS keeps.
struct ForestTutorialRangSNeeds {
    ::Shared::SharedContextProvider& _shared;
};

// Forces the result screen's rank while the active chapter stands at ForcedIndex; no step of the
// Forest's chapter has that Index, so the Forest's rank is never forced by it.
class ForestTutorialRangS final : public ::Saves::ALocationResult,
                                  private Platform::Di::Keeps<ForestTutorialRangSNeeds> {
public:
    using Injection = ::Saves::LocationResultInterfaces;

    static constexpr std::int32_t ForcedIndex = 120;

    explicit ForestTutorialRangS(const ForestTutorialRangSNeeds& needs)
        : ALocationResult(::Saves::ELocationResultParameterType::ForceValue, ::Saves::ELocationResultValue::Percent),
          Keeps(needs) {}

    // 1 while the active tutorial's Index is ForcedIndex; 0 otherwise and without an active tutorial.
    // The value is kept as Percent.
    float GetValue() override;
};

} // namespace Ecs::Duderos::Tutorial::Forest
