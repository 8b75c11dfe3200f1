#pragma once

#include <cstdint>

namespace Imra::SimpleUi {

// Which windows a window signal is about; a signal is declared once per layer.
enum class EWindowLayer : std::int32_t { Local = 0, Project = 1 };

} // namespace Imra::SimpleUi
