#pragma once

// Least stand-in: held by shared reference in deferred messages; the popup filler gives it its fields.

namespace Ui::Windows {

// The fill data of a generic popup.
struct PopupFillData {};

} // namespace Ui::Windows
