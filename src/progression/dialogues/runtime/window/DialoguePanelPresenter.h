#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "ui/framework/properties/MutableProperty.h"

#include <vector>

namespace Dialogs {

class OptionBehaviour;

// What others (the tutorial) read of the dialogue panel: whether it shows, and its reply buttons.
class DialoguePanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    void Dispose() override {
        IsActive.Dispose();
        Options.Dispose();
    }

    Dudero::MutableProperty<bool> IsActive{false};
    Dudero::MutableProperty<std::vector<Platform::Engine::Ref<OptionBehaviour>>> Options;
};

} // namespace Dialogs
