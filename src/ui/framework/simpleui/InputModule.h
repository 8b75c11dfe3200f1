#pragma once

#include "platform/di/Injection.h"
#include "ui/framework/simpleui/IInputModule.h"

namespace Imra::SimpleUi {

// The input switch of a gameplay location and of the world map. For now it keeps the switch
// itself, on at creation; the scene's input module behaviour that reads it comes with the
// interface's input handling.
class InputModule final : public IInputModule {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<IInputModule>>;

    bool IsEnabled() const override { return _isEnabled; }
    void IsEnabled(bool value) override { _isEnabled = value; }

private:
    bool _isEnabled = true;
};

} // namespace Imra::SimpleUi
