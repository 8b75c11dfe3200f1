#pragma once

#include "core/ids/AId.h"

#include <string>

namespace Zelk::Storekeeper {

// The id of a container, printed with a leading C ("C100").
class ContainerId : public Gaming::AId<ContainerId, std::int32_t> {
public:
    using AId::AId;

    static constexpr ContainerId None() { return ContainerId(-1); }

    std::string ToString() const {
        // Appended rather than "C" + text, which GCC 12 misreads as an overlapping copy once inlined.
        std::string text = "C";
        text += std::to_string(static_cast<std::int32_t>(*this));
        return text;
    }
};

} // namespace Zelk::Storekeeper
