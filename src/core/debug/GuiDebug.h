#pragma once

#include <string_view>

namespace Platform::Engine {
class IDebugGui;
}

namespace Zelk::Debugging {

// Rows of a debug panel: a title column, then the value.
class GuiDebug {
public:
    static constexpr float TitleWidth = 240.0f;

    static void DrawValue(Platform::Engine::IDebugGui& gui, std::string_view title, std::string_view content);
    // Two decimals, "." as the point.
    static void DrawValue(Platform::Engine::IDebugGui& gui, std::string_view title, float content);
};

} // namespace Zelk::Debugging
