#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

namespace Shared {
class SharedContextProvider;
}
namespace Saves {
class ResetLocationOnChangePreset;
}

namespace Ui::Hud {

// At scene start, the locations the player is not in move on to their pending presets.
class UpdatePresetSystem final : public Platform::Di::IInitializable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    UpdatePresetSystem(::Shared::SharedContextProvider& shared, Saves::ResetLocationOnChangePreset& resetter)
        : _shared(shared), _resetter(resetter) {}

    void Initialize() override;

private:
    ::Shared::SharedContextProvider& _shared;
    Saves::ResetLocationOnChangePreset& _resetter;
};

} // namespace Ui::Hud
