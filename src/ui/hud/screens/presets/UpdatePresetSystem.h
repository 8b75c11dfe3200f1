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

// What UpdatePresetSystem keeps.
struct UpdatePresetSystemNeeds {
    ::Shared::SharedContextProvider& _shared;
    Saves::ResetLocationOnChangePreset& _resetter;
};

// At scene start, the locations the player is not in move on to their pending presets.
class UpdatePresetSystem final : public Platform::Di::IInitializable,
                                 private Platform::Di::Keeps<UpdatePresetSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    using Keeps::Keeps;

    void Initialize() override;
};

} // namespace Ui::Hud
