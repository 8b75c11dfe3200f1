/*
 * Helpers with which tree nodes read and write blackboard entries, report what they lack, read the
 * tree's clock and convert between yaw and ground directions. The reads fall back to null or zero
 * when the board, the key or the expected type is missing, and Write does nothing without a board.
 * Yaw is in degrees, with 0 along +z and 90 along +x, in YawOf, Rotate and Front alike.
 */
#include "ai/npc/trees/TreeTaskSupport.h"

#include "services/logging/D.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace Ecs::Npc::Ai::BehaviourTrees {

using Arbolet::Core::BehaviourNode;

// Kind "Wait" at index 3 of a tree "Wolf" gives "Wait #3 of Wolf"; without a tree the text ends
// after the index.
std::string NodeName(const BehaviourNode& node, std::string_view kind) {
    std::string name(kind);
    name += " #" + std::to_string(node.PreOrderIndex());
    if (node.Tree() != nullptr) name += " of " + node.Tree()->Name();
    return name;
}

GameEntity* ReadEntity(const BehaviourNode& node, const std::string& key) {
    const Arbolet::Core::Blackboard* board = node.GetBlackboard();
    if (board == nullptr) return nullptr;
    const Arbolet::Core::BlackboardValue* value = board->Get(key);
    if (value == nullptr) return nullptr;
    const auto* entity = std::get_if<Arbolet::Core::RetainedGameEntity>(value);
    return entity != nullptr ? entity->Get() : nullptr;
}

// Logs on each failing call, and the caller still has to handle the null.
GameEntity* RequireEntity(const BehaviourNode& node, std::string_view kind, const std::string& key) {
    GameEntity* entity = ReadEntity(node, key);
    if (entity == nullptr) D::Error("[BehaviourTree]", NodeName(node, kind) + ": no entity under \"" + key + "\"");
    return entity;
}

Platform::Vector3 ReadVector(const BehaviourNode& node, const std::string& key) {
    const Arbolet::Core::Blackboard* board = node.GetBlackboard();
    if (board == nullptr) return {};
    const Arbolet::Core::BlackboardValue* value = board->Get(key);
    const auto* vector = value != nullptr ? std::get_if<Platform::Vector3>(value) : nullptr;
    return vector != nullptr ? *vector : Platform::Vector3{};
}

// Only a stored float counts; a value of another type is not converted and reads as 0.
float ReadFloat(const BehaviourNode& node, const std::string& key) {
    const Arbolet::Core::Blackboard* board = node.GetBlackboard();
    if (board == nullptr) return 0.0f;
    const Arbolet::Core::BlackboardValue* value = board->Get(key);
    const auto* number = value != nullptr ? std::get_if<float>(value) : nullptr;
    return number != nullptr ? *number : 0.0f;
}

void Write(const BehaviourNode& node, const std::string& key, Arbolet::Core::BlackboardValue value) {
    if (Arbolet::Core::Blackboard* board = node.GetBlackboard()) {
        // A float is tagged Float; whatever else the variant holds is tagged Object.
        const bool isFloat = std::holds_alternative<float>(value);
        board->Set(key, std::move(value),
                   isFloat ? Arbolet::Core::EBlackboardValueType::Float : Arbolet::Core::EBlackboardValueType::Object);
    }
}

void ReportMissing(const BehaviourNode& node, std::string_view kind, std::string_view what) {
    D::Error("[BehaviourTree]",
             NodeName(node, kind) + ": no " + std::string(what) + " (the tree runs outside its scene)");
}

// A node without a tree gets 0, so the difference of two readings is 0 too.
float Now(const BehaviourNode& node) {
    return node.Tree() != nullptr ? static_cast<float>(node.Tree()->Time().RealtimeSinceStartup()) : 0.0f;
}

float DeltaTime(const BehaviourNode& node) { return node.Tree() != nullptr ? node.Tree()->Time().DeltaTime() : 0.0f; }

float YawOf(const Platform::Vector3& direction) {
    // The comparison also catches negative zeros, for which atan2 can give 180 degrees.
    if (direction.x == 0.0f && direction.z == 0.0f) return 0.0f;
    // x comes first, so the angle is measured from +z: (1, 0, 0) gives 90 and (0, 0, -1) gives
    // 180.
    return std::atan2(direction.x, direction.z) * 180.0f / std::numbers::pi_v<float>;
}

Platform::Vector3 Rotate(float yaw, const Platform::Vector3& v) {
    const float radians = yaw * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    // (0, 0, 1) turned by 90 gives (1, 0, 0), which is also Front(90), up to rounding.
    return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}

Platform::Vector3 Front(float yaw) {
    const float radians = yaw * std::numbers::pi_v<float> / 180.0f;
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

std::string Fixed2(float value) {
    // The longest finite float needs a sign, 39 digits, the point, two decimals and the
    // terminator, 44 characters in all.
    char text[48];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    return text;
}

} // namespace Ecs::Npc::Ai::BehaviourTrees
