#pragma once

// Least stand-in: the members known so far; its subsystem completes it.

#include <cstdint>

namespace Ui::Alerts {

// The kind of quest alert shown at start-up.
enum class EAlertType : std::int32_t {
    New = 0,
    Complete = 1,
};

} // namespace Ui::Alerts
