#pragma once

#include "platform/math/Vector2.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What the dialogue editor saves beside the scripts. The game keeps it as data and never reads it.
namespace DialogueEditor {

enum class EPortType : std::int32_t { NextNode = 0, JumpFunction = 1 };

struct Function {
    Function() = default;
    // With the given number of empty values.
    explicit Function(std::size_t valueCount) : Values(valueCount) {}

    std::string Id;
    std::string Name;
    std::vector<std::string> Values;
};

struct DialogueNodeData {
    std::string NodeId;
    std::string Text;
    std::string LocalizationKey;
    std::vector<Function> Functions;
    Platform::Vector2 Position;
};

struct NodeLinkData {
    std::string NodeId;
    std::string PortName;
    EPortType Type = EPortType::NextNode;
    std::string LocalizationKey;
    std::string TargetNodeId;
    std::string Text;
};

struct DialogueDatabase {
    std::vector<NodeLinkData> NodeLinks;
    std::vector<DialogueNodeData> NodeDatas;
    std::string DialogueId;
    std::string StartNodeId;
};

} // namespace DialogueEditor
