#pragma once

// The editor's controls that debug code may ask for. The game runs without the editor here, so
// each is a no-op that keeps its caller's code path.
namespace Platform::Engine::EditorApplication {

// Pauses play in the editor at the end of the frame; outside the editor nothing happens.
inline void Break() {}

} // namespace Platform::Engine::EditorApplication
