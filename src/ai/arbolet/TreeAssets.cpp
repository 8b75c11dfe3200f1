/*
 * Turns JSON files into behaviour trees and keeps them by file name without the extension. LoadOne
 * reads and parses a file, and ReadTree builds the nodes through the registered kinds, links them,
 * proves their order and then lets each node resolve its links. The registered asset checks come
 * last, because they may look up other trees. Faults in the data go through `fields.Fail`, which
 * must not return: the lines after it use the values it has just refused.
 */
#include "ai/arbolet/TreeAssets.h"

#include "ai/arbolet/ConditionalAbort.h"
#include "ai/arbolet/Service.h"
#include "ai/arbolet/TreeTraversal.h"
#include "platform/core/JsonReader.h"
#include "platform/engine/Files.h"

#include <vector>

namespace Arbolet::Core {

namespace {

constexpr std::string_view Tag = "[BehaviourTree]";
// Far above any authored tree; a file past it is refused before its nodes are made.
constexpr std::size_t MaxNodes = 65536;

// For error texts: node 3 ("Wait"), or plain node 3 while the kind is not yet known.
std::string NodeName(std::size_t index, const std::string& kind) {
    return "node " + std::to_string(index) + (kind.empty() ? "" : " (\"" + kind + "\")");
}

// Goes by base class, so it covers every kind derived from these two without help from the kind's
// own reader, which has already run.
void ReadBaseParameters(BehaviourNode& node, const nlohmann::json& entry, const Platform::Json::FieldReader& fields) {
    if (auto* condition = dynamic_cast<ConditionalAbort*>(&node)) {
        const int type = fields.Integer(entry, "abortType", 0);
        if (type < 0 || type > 3) fields.Fail("\"abortType\" " + std::to_string(type) + " is not 0 to 3");
        condition->abortType = static_cast<AbortType>(type);
    }
    if (auto* service = dynamic_cast<Service*>(&node)) {
        service->timer.Interval = fields.Number(entry, "interval", 1.0f);
        service->timer.deviation = fields.Number(entry, "deviation", 0.0f);
        // A missing key leaves the default of the node in place.
        if (entry.contains("restartTimerOnEnter"))
            service->restartTimerOnEnter = fields.Flag(entry, "restartTimerOnEnter");
    }
}

std::vector<ObjectByKey> ReadBlackboard(const nlohmann::json& document, Platform::Json::FieldReader& fields) {
    std::vector<ObjectByKey> rows;
    const auto& list = fields.List(document, "blackboard");
    for (std::size_t i = 0; i < list.size(); ++i) {
        fields.Entry("blackboard entry " + std::to_string(i));
        const auto& entry = fields.Object(list[i], "the entry");
        ObjectByKey row;
        row.Key = fields.Text(entry, "key");
        const int type = fields.Integer(entry, "type");
        if (type < 0 || type > 2) fields.Fail("\"type\" " + std::to_string(type) + " is not 0 to 2");
        row.Type = static_cast<EBlackboardValueType>(type);
        // A missing value and a null one are alike: the row keeps its default Value. Otherwise the
        // value is read as text, whatever the type.
        if (const auto it = entry.find("value"); it != entry.end() && !it->is_null())
            row.Value = fields.Text(entry, "value");
        rows.push_back(std::move(row));
    }
    // Clears the position, so that a later error is not blamed on the last row.
    fields.Entry({});
    return rows;
}

} // namespace

void NodeKinds::Register(std::string kind, Reader reader) {
    if (!reader) throw Platform::Exception("Node kind \"" + kind + "\" is registered without a reader");
    // `kind` is copied rather than moved, since the message below still needs it.
    const auto [it, added] = _readers.emplace(kind, std::move(reader));
    if (!added) throw Platform::Exception("Node kind \"" + kind + "\" is registered twice");
}

const NodeKinds::Reader* NodeKinds::Find(std::string_view kind) const {
    const auto it = _readers.find(kind);
    return it != _readers.end() ? &it->second : nullptr;
}

// Works in passes: make every node, link them, check the order, hand them to the tree, then
// resolve links. `nodes` owns the nodes until SetNodes, so a failure before that frees them all.
BehaviourTreeHandle ReadTree(const nlohmann::json& document, std::string_view fileName, std::string name,
                             const NodeKinds& kinds, const Platform::Engine::ITime& time, Platform::IRandom& random) {
    Platform::Json::FieldReader fields(Tag, fileName);
    fields.Object(document, "the tree");
    const auto& list = fields.List(document, "nodes");
    if (list.size() > MaxNodes) fields.Fail("more than " + std::to_string(MaxNodes) + " nodes");

    std::vector<std::unique_ptr<BehaviourNode>> nodes;
    std::vector<std::vector<std::size_t>> children(list.size());
    // -1 means no parent so far.
    std::vector<int> parents(list.size(), -1);
    nodes.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        fields.Entry(NodeName(i, {}));
        const auto& entry = fields.Object(list[i], "the node");
        const std::string kind = fields.Text(entry, "kind");
        // Named again now that the kind is known, so the errors below show it.
        fields.Entry(NodeName(i, kind));
        const NodeKinds::Reader* reader = kinds.Find(kind);
        if (reader == nullptr) fields.Fail("unknown node kind \"" + kind + "\"");
        std::unique_ptr<BehaviourNode> node = (*reader)(entry, fields);
        if (node == nullptr) fields.Fail("the kind's reader made no node");
        ReadBaseParameters(*node, entry, fields);

        const auto& links = fields.List(entry, "children");
        if (static_cast<long long>(links.size()) > node->MaxChildCount())
            fields.Fail(std::to_string(links.size()) + " children, more than the kind's " +
                        std::to_string(node->MaxChildCount()));
        for (const auto& link : links) {
            if (!link.is_number_integer()) fields.Fail("a child is not a node index");
            const auto child = link.get<long long>();
            // A child must stand after its parent, which rules out loops, self-links and negative
            // indices, and keeps node 0 from being a child. In a file of 5 nodes, node 2 may name
            // only 3 or 4.
            if (child <= static_cast<long long>(i) || child >= static_cast<long long>(list.size()))
                fields.Fail("child " + std::to_string(child) + " is not a later node of the file");
            const auto index = static_cast<std::size_t>(child);
            // A second parent is refused, also when one node lists the same child twice.
            if (parents[index] >= 0)
                fields.Fail("child " + std::to_string(child) + " already has the parent node " +
                            std::to_string(parents[index]));
            parents[index] = static_cast<int>(i);
            children[i].push_back(index);
        }
        nodes.push_back(std::move(node));
    }

    // Linking needs its own pass, because children stand later in the file and did not exist when
    // their parent was read.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        std::vector<BehaviourNode*> linked;
        for (const std::size_t child : children[i]) linked.push_back(nodes[child].get());
        if (auto* composite = dynamic_cast<Composite*>(nodes[i].get()))
            composite->SetChildren(std::move(linked));
        else if (auto* decorator = dynamic_cast<Decorator*>(nodes[i].get()); decorator != nullptr && !linked.empty())
            decorator->SetChild(linked.front());
    }
    // The array must be the pre-order walk from the root: every node reached, in its place.
    if (!nodes.empty()) {
        std::size_t position = 0;
        // If node 0 lists its children as 2, 1, the walk meets node 2 at position 1 and the file
        // is refused. This order makes a node's index in the file the same as its place in the
        // walk.
        TreeTraversal::PreOrder(nodes.front().get(), [&](BehaviourNode* node) {
            if (position < nodes.size() && nodes[position].get() != node) {
                fields.Entry(NodeName(position, {}));
                fields.Fail("the nodes are not in pre-order from the root");
            }
            ++position;
        });
        // The walk ended early. With 4 nodes of which 3 were reached, position is 3 and names the
        // first node left out.
        if (position != nodes.size()) {
            fields.Entry(NodeName(position, {}));
            fields.Fail("the node is not under the root");
        }
    }
    fields.Entry({});

    auto tree = std::make_shared<BehaviourTree>(std::move(name), time, random);
    auto board = std::make_unique<Blackboard>();
    board->SetBlackboardData(ReadBlackboard(document, fields));
    board->OnAfterDeserialize();
    tree->SetBlackboard(std::move(board));
    tree->SetNodes(std::move(nodes));
    // Only now does the tree hold all its nodes, so links can be resolved. An empty string means
    // the node accepts its data; any other text becomes the error. `nodes` has been moved from,
    // hence the access through the tree.
    for (int i = 0; i < tree->NodeCount(); ++i) {
        const std::string refusal = tree->GetNode(i)->OnAfterLoad();
        if (refusal.empty()) continue;
        fields.Entry(NodeName(static_cast<std::size_t>(i), {}));
        fields.Fail(refusal);
    }
    return tree;
}

TreeAssets::TreeAssets(const NodeKinds& kinds, const Platform::Engine::ITime& time, Platform::IRandom& random)
    : _kinds(kinds), _time(time), _random(random) {}

void TreeAssets::LoadFolder(const std::filesystem::path& folder) {
    auto files = Platform::Engine::Files::ListFiles(folder, ".json");
    if (!files.Ok()) throw Platform::DataException(std::string(Tag) + " " + folder.string() + ": " + files.Error());
    std::vector<std::string> loaded;
    for (const auto& file : *files) {
        LoadOne(file);
        loaded.push_back(file.stem().string());
    }
    // Checks wait until the whole folder is in, so the order of the files does not matter for
    // trees that refer to each other.
    for (const auto& name : loaded) Check(*Find(name));
}

void TreeAssets::Check(const BehaviourTree& tree) const {
    for (const auto& check : _kinds.AssetChecks()) check(tree, *this);
}

void TreeAssets::LoadFile(const std::filesystem::path& file) {
    LoadOne(file);
    // Find cannot give null here, as LoadOne either stores the tree under this name or throws.
    Check(*Find(file.stem().string()));
}

void TreeAssets::LoadOne(const std::filesystem::path& file) {
    const std::string fileName = file.filename().string();
    auto bytes = Platform::Engine::Files::ReadWhole(file, 4u * 1024u * 1024u);
    if (!bytes.Ok()) throw Platform::DataException(std::string(Tag) + " " + fileName + ": " + bytes.Error());
    const std::string name = file.stem().string();
    // Only the stem counts, so files of the same name from two folders clash. Tested before
    // parsing, because `emplace` would silently keep the old tree.
    if (_trees.contains(name))
        throw Platform::DataException(std::string(Tag) + " " + fileName + ": a tree \"" + name +
                                      "\" is already loaded");
    auto tree = ReadTree(Platform::Json::Parse(*bytes, fileName), fileName, name, _kinds, _time, _random);
    _trees.emplace(name, std::move(tree));
}

// Null when no tree has the name. The store keeps its share of the tree; the caller gets a plain
// pointer to it.
const BehaviourTree* TreeAssets::Find(std::string_view name) const {
    const auto it = _trees.find(name);
    return it != _trees.end() ? it->second.get() : nullptr;
}

} // namespace Arbolet::Core
