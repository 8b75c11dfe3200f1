#pragma once

#include "platform/di/Injection.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace Dialogs {

class IVisitedNodesDatabase {
public:
    virtual ~IVisitedNodesDatabase() = default;
    // How often the node was shown; 0 when never.
    virtual std::int32_t Visited(const std::string& node) const = 0;
};

// What the player has seen and whom the player knows by name, for as long as its container lives;
// nothing saves it.
class DialogsKnowledgeDatabase final : public IVisitedNodesDatabase {
public:
    using Injection = Platform::Di::Interfaces<IVisitedNodesDatabase>;

    static constexpr const char* UnknownName = "Unknown";

    void Visit(const std::string& node);
    std::int32_t Visited(const std::string& node) const override;
    // The name key the character is known by, replacing an earlier one.
    void Acknowledge(const std::string& id, const std::string& name);
    // The recorded name key, "Unknown" when the character was never named.
    std::string GetName(const std::string& id) const;

private:
    std::unordered_map<std::string, std::int32_t> _nodes;
    std::unordered_map<std::string, std::string> _names;
};

} // namespace Dialogs
