#pragma once

#include "ai/arbolet/BehaviourTree.h"
#include "platform/core/JsonFields.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Arbolet::Core {

class TreeAssets;

// The node kinds a tree file may name, each with the reader that makes a node from its entry.
// A reader reads its kind's own parameters; the loader reads those of the base kinds (the abort
// type of conditional decorators, the timer of services).
class NodeKinds {
public:
    using Reader = std::function<std::unique_ptr<BehaviourNode>(const nlohmann::json& entry,
                                                                const Platform::Json::FieldReader& fields)>;

    // A kind registered twice is refused.
    void Register(std::string kind, Reader reader);
    const Reader* Find(std::string_view kind) const;

    // A check of a loaded tree against the other assets (links between trees), run once its whole
    // folder has loaded; it throws a DataException to refuse the tree.
    using AssetCheck = std::function<void(const BehaviourTree& tree, const TreeAssets& assets)>;
    void AddAssetCheck(AssetCheck check) { _checks.push_back(std::move(check)); }
    const std::vector<AssetCheck>& AssetChecks() const { return _checks; }

private:
    std::map<std::string, Reader, std::less<>> _readers;
    std::vector<AssetCheck> _checks;
};

// One tree per JSON file: "nodes" in pre-order, each with its "kind", its "children" as indices of
// later nodes and its parameters; "blackboard" the stored entries ("key", "type" 0..2, "value").
// A file that breaks the shape is refused naming the file and the node.
BehaviourTreeHandle ReadTree(const nlohmann::json& document, std::string_view fileName, std::string name,
                             const NodeKinds& kinds, const Platform::Engine::ITime& time, Platform::IRandom& random);

// The tree assets of content, by name (the file name without ".json").
class TreeAssets {
public:
    TreeAssets(const NodeKinds& kinds, const Platform::Engine::ITime& time, Platform::IRandom& random);

    // Reads every ".json" file of the folder in name order; a repeated name is refused.
    void LoadFolder(const std::filesystem::path& folder);
    void LoadFile(const std::filesystem::path& file);

    // The stored tree, never run itself: users run their own Clone. None for an unknown name.
    const BehaviourTree* Find(std::string_view name) const;
    int Count() const { return static_cast<int>(_trees.size()); }
    const std::map<std::string, BehaviourTreeHandle, std::less<>>& Trees() const { return _trees; }

private:
    void LoadOne(const std::filesystem::path& file);
    void Check(const BehaviourTree& tree) const;

    const NodeKinds& _kinds;
    const Platform::Engine::ITime& _time;
    Platform::IRandom& _random;
    std::map<std::string, BehaviourTreeHandle, std::less<>> _trees;
};

} // namespace Arbolet::Core
