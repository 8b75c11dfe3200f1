#pragma once

// The engine logger's switch: while off, every line written to the log sink is dropped before
// anyone sees it (taps, captures and the output alike). On at start; any thread.

namespace Platform {

bool IsLogEnabled();
void SetLogEnabled(bool enabled);

} // namespace Platform
