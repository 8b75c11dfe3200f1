#pragma once

#include <string>

namespace Ecs::Structures {

// A structure view that offers a dialogue: the id of the dialogue it opens.
class IDialogue {
public:
    virtual const std::string& DialogueId() const = 0;
    virtual void DialogueId(const std::string& value) = 0;

protected:
    ~IDialogue() = default;
};

} // namespace Ecs::Structures
