#include "progression/dialogues/runtime/DialogsKnowledgeDatabase.h"

#include <limits>

namespace Dialogs {

void DialogsKnowledgeDatabase::Visit(const std::string& node) {
    std::int32_t& count = _nodes[node];
    // A count that can't grow stays at its top rather than wrapping to a negative one.
    if (count < std::numeric_limits<std::int32_t>::max()) ++count;
}

std::int32_t DialogsKnowledgeDatabase::Visited(const std::string& node) const {
    const auto found = _nodes.find(node);
    return found == _nodes.end() ? 0 : found->second;
}

void DialogsKnowledgeDatabase::Acknowledge(const std::string& id, const std::string& name) {
    _names.insert_or_assign(id, name);
}

std::string DialogsKnowledgeDatabase::GetName(const std::string& id) const {
    const auto found = _names.find(id);
    return found == _names.end() ? std::string(UnknownName) : found->second;
}

} // namespace Dialogs
