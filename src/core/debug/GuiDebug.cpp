#include "core/debug/GuiDebug.h"

#include "platform/engine/DebugRecorders.h"

#include <cstdio>

namespace Zelk::Debugging {

void GuiDebug::DrawValue(Platform::Engine::IDebugGui& gui, std::string_view title, std::string_view content) {
    // The headless GUI lays out no widths, so the title column's width is not passed on.
    gui.BeginHorizontal();
    gui.Label(title);
    gui.Label(content);
    gui.EndHorizontal();
}

void GuiDebug::DrawValue(Platform::Engine::IDebugGui& gui, std::string_view title, float content) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(content));
    DrawValue(gui, title, std::string_view(text));
}

} // namespace Zelk::Debugging
