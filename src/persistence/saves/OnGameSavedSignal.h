#pragma once

namespace Saves {

// Fired on the project bus after a pass that wrote the save, while a cloud save has been loaded.
struct OnGameSavedSignal {};

} // namespace Saves
