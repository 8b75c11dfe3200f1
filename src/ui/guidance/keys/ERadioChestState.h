#pragma once

#include <cstdint>

namespace Ui::Radio {

// The state of one chest of the radio station.
enum class ERadioChestState : std::int32_t {
    Default = 0,
    Await = 1,
    Gathered = 2,
};

} // namespace Ui::Radio
