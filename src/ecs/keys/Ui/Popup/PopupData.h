#pragma once

// Least stand-in: held by shared reference in deferred messages; the popup builder gives it its fields.

namespace Ui::Popup {

// One built popup: its blocks.
struct PopupData {};

} // namespace Ui::Popup
