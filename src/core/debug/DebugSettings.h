#pragma once

// Whether the developer aids show (the cheats buttons of the panels). Least form until the debug
// tools land: always off, so a shipped game never shows them.

namespace Zelk::Debugging {

class DebugSettings {
public:
    bool IsEnabled() const { return _isEnabled; }

private:
    bool _isEnabled = false;
};

} // namespace Zelk::Debugging
