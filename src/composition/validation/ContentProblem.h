#pragma once

#include <string>

namespace Ecs::Bootstrap::Validation {

// One broken reference of the content: the file (relative to the content folder), the row (its id,
// or its index where rows have none), the field, and what is wrong.
struct ContentProblem {
    std::string File;
    std::string Row;
    std::string Field;
    std::string Message;
    // A text key the screens or a script show that the text tables lack: the key shows in its
    // place, so the start goes on with it logged; every other problem refuses the start.
    bool TextKey = false;

    // "file: row "id": field "F": message", leaving out the parts that are empty.
    std::string ToString() const;

    bool operator==(const ContentProblem&) const = default;
};

} // namespace Ecs::Bootstrap::Validation
