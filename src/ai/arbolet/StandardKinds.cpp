/*
 * Fills a registry with one reader per standard node kind. A reader makes its node from one JSON
 * entry and sets only what is special to that kind; ReadTree then adds the children and the
 * parameters shared by conditional aborts and services. Values that depend on other nodes or other
 * trees are stored as read, indices for guards and interruptables and a name for includes, because
 * their targets may not exist yet. The last step adds a check that follows includes from tree to
 * tree and throws on a loop back to the start.
 */
#include "ai/arbolet/StandardKinds.h"

#include "ai/arbolet/StandardComposites.h"
#include "ai/arbolet/StandardConditionals.h"
#include "ai/arbolet/StandardDecorators.h"
#include "ai/arbolet/StandardTasks.h"
#include "platform/core/Exception.h"

#include <set>
#include <string>
#include <vector>

namespace Arbolet::Standard {

namespace {

using Json = nlohmann::json;
using Fields = Platform::Json::FieldReader;

// For kinds with no parameters of their own, so the entry and the field reader go unused. T must
// be default constructible, and its defaults are what the loaded node runs with.
template <typename T>
void Plain(Core::NodeKinds& kinds, const char* name) {
    kinds.Register(name, [](const Json&, const Fields&) { return std::make_unique<T>(); });
}

// The caller's `interval` is the fallback for the kind. A negative deviation is refused because
// Timer::Start draws from [-deviation, deviation], whose bounds would be swapped. An interval of 1
// with a deviation of 0.25 makes each start last between 0.75 and 1.25.
void ReadTimer(Utility::Timer& timer, const Json& entry, const Fields& fields, float interval) {
    timer.Interval = fields.Number(entry, "interval", interval);
    timer.deviation = fields.Number(entry, "deviation", 0.0f);
    if (timer.deviation < 0.0f) fields.Fail("\"deviation\" is below 0");
}

// A missing key gives false without asking the reader; a key that is there, even as null, goes
// through `Flag`.
bool OptionalFlag(const Json& entry, const Fields& fields, const char* key) {
    return entry.contains(key) && fields.Flag(entry, key);
}

// Only the JSON type is checked here. A link may point further down the file, to a node not yet
// built, so the number is kept until the node's OnAfterLoad.
std::vector<std::int32_t> ReadLinks(const Json& entry, const Fields& fields, const char* key) {
    std::vector<std::int32_t> links;
    for (const auto& link : fields.List(entry, key)) {
        if (!link.is_number_integer()) fields.Fail(std::string("\"") + key + "\" holds a value that is no node index");
        links.push_back(link.get<std::int32_t>());
    }
    return links;
}

// The enumerators must run from 0 to `last` without gaps, since the number is cast as it is. With
// `last` 2, as for "logType", a value of 3 is refused with the text "logType" 3 is not 0 to 2.
template <typename TEnum>
TEnum ReadEnum(const Json& entry, const Fields& fields, const char* key, int last) {
    const int value = fields.Integer(entry, key, 0);
    if (value < 0 || value > last)
        fields.Fail(std::string("\"") + key + "\" " + std::to_string(value) + " is not 0 to " + std::to_string(last));
    return static_cast<TEnum>(value);
}

// The trees reached through includes from `tree`; `path` holds the names on the way down.
void CheckIncludes(const Core::BehaviourTree& start, const Core::BehaviourTree& tree, std::vector<std::string>& path,
                   std::set<const Core::BehaviourTree*>& done) {
    for (const Include* include : tree.GetNodes<Include>()) {
        const Core::BehaviourTree* subtree = include->Asset();
        // A name that no loaded tree has ends this branch without an error; such an Include fails
        // when it is run.
        if (subtree == nullptr) continue;
        // Tested before `done`, and by address, so only a loop through the start is reported. In A
        // -> B -> C -> B the walk from A just stops at the second B; a walk started at B is the
        // one that throws.
        if (subtree == &start) {
            std::string through;
            // `path` leaves out the start, which the message adds at both ends: from A by way of B
            // and C it reads A -> B -> C -> A, and a tree that includes itself directly gives A ->
            // A.
            for (const auto& name : path) through += " -> " + name;
            throw Platform::DataException("[BehaviourTree] " + start.Name() + ".json: the tree includes itself (" +
                                          start.Name() + through + " -> " + start.Name() + ")");
        }
        // Each subtree is expanded once, which ends loops that miss the start and saves repeated
        // walks where several trees share an include.
        if (!done.insert(subtree).second) continue;
        path.push_back(subtree->Name());
        CheckIncludes(start, *subtree, path, done);
        // Taken off again so that `path` holds the current branch alone, not the siblings already
        // walked.
        path.pop_back();
    }
}

} // namespace

// Call it once per registry, as a second registration of a name throws. `assets` is captured by
// reference and its address is stored in every Include read, so it must outlive both the registry
// and those nodes.
void RegisterStandardKinds(Core::NodeKinds& kinds, const Core::TreeAssets& assets) {
    Plain<Sequence>(kinds, "Sequence");
    Plain<Selector>(kinds, "Selector");
    Plain<RandomSequence>(kinds, "RandomSequence");
    Plain<RandomSelector>(kinds, "RandomSelector");
    kinds.Register("UtilitySelector", [](const Json& entry, const Fields& fields) {
        auto node = std::make_unique<UtilitySelector>();
        node->evaluation = ReadEnum<UtilitySelector::Evaluation>(entry, fields, "evaluation", 1);
        ReadTimer(node->timer, entry, fields, 1.0f);
        return node;
    });
    Plain<Parallel>(kinds, "Parallel");
    Plain<ParallelSelector>(kinds, "ParallelSelector");

    Plain<Inverter>(kinds, "Inverter");
    Plain<Success>(kinds, "Success");
    Plain<Failure>(kinds, "Failure");
    kinds.Register("Repeater", [](const Json& entry, const Fields& fields) {
        auto node = std::make_unique<Repeater>();
        node->loopCount = fields.Integer(entry, "loopCount", 1);
        node->infiniteLoop = OptionalFlag(entry, fields, "infiniteLoop");
        return node;
    });
    Plain<UntilFailure>(kinds, "UntilFailure");
    Plain<UntilFailureReturnFailure>(kinds, "UntilFailureReturnFailure");
    Plain<UntilSuccess>(kinds, "UntilSuccess");
    Plain<UntilSuccessReturnFailure>(kinds, "UntilSuccessReturnFailure");
    kinds.Register("Guard", [](const Json& entry, const Fields& fields) {
        auto node = std::make_unique<Guard>();
        node->maxActiveGuards = fields.Integer(entry, "maxActiveGuards", 1);
        node->waitUntilChildAvailable = OptionalFlag(entry, fields, "waitUntilChildAvailable");
        node->returnSuccessOnSkip = OptionalFlag(entry, fields, "returnSuccessOnSkip");
        // Indices into the file's "nodes" array; they can serve as tree indices because ReadTree
        // accepts the array only in pre-order.
        node->linkedIndices = ReadLinks(entry, fields, "linkedGuards");
        return node;
    });
    Plain<Interruptable>(kinds, "Interruptable");
    kinds.Register("Interruptor", [](const Json& entry, const Fields& fields) {
        auto node = std::make_unique<Interruptor>();
        node->returnSuccess = OptionalFlag(entry, fields, "returnSuccess");
        node->linkedIndices = ReadLinks(entry, fields, "linkedInterruptables");
        return node;
    });

    kinds.Register("CompareEntries", [](const Json& entry, const Fields& fields) {
        auto node = std::make_unique<CompareEntries>();
        node->key1 = fields.Text(entry, "key1", false);
        node->key2 = fields.Text(entry, "key2", false);
        node->compareInequality = OptionalFlag(entry, fields, "compareInequality");
        return node;
    });
    kinds.Register("IsValueSet", [](const Json& entry, const Fields& fields) {
        auto node = std::make_unique<IsValueSet>();
        node->key = fields.Text(entry, "key", false);
        return node;
    });
    kinds.Register("IsValueOfType", [](const Json& entry, const Fields& fields) {
        auto node = std::make_unique<IsValueOfType>();
        node->key = fields.Text(entry, "key", false);
        node->typeName = fields.Text(entry, "typename", false);
        return node;
    });
    kinds.Register("Cooldown", [](const Json& entry, const Fields& fields) {
        auto node = std::make_unique<Cooldown>();
        ReadTimer(node->timer, entry, fields, 1.0f);
        return node;
    });
    kinds.Register("TimeLimit", [](const Json& entry, const Fields& fields) {
        auto node = std::make_unique<TimeLimit>();
        ReadTimer(node->Timer, entry, fields, 1.0f);
        return node;
    });

    kinds.Register("Wait", [](const Json& entry, const Fields& fields) {
        auto node = std::make_unique<Wait>();
        ReadTimer(node->timer, entry, fields, 1.0f);
        return node;
    });
    Plain<Idle>(kinds, "Idle");
    kinds.Register("Print", [](const Json& entry, const Fields& fields) {
        auto node = std::make_unique<Print>();
        // Without the key the node keeps its own default text.
        if (entry.contains("message")) node->message = fields.Text(entry, "message", false);
        node->logType = ReadEnum<Print::LogType>(entry, fields, "logType", 2);
        return node;
    });
    kinds.Register("Chance", [](const Json& entry, const Fields& fields) {
        auto node = std::make_unique<Chance>();
        node->chance = fields.Number(entry, "chance", 0.5f);
        return node;
    });
    // The name is not looked up here, because the file of the subtree may be read after this one.
    kinds.Register("Include", [&assets](const Json& entry, const Fields& fields) {
        auto node = std::make_unique<Include>();
        node->subtreeName = fields.Text(entry, "subtreeAsset", false);
        node->assets = &assets;
        return node;
    });
    // Runs after loading, when the included trees can be found. Each Include carries its own
    // pointer to the store, so the second argument is not needed.
    kinds.AddAssetCheck([](const Core::BehaviourTree& tree, const Core::TreeAssets&) {
        std::vector<std::string> path;
        std::set<const Core::BehaviourTree*> done;
        CheckIncludes(tree, tree, path, done);
    });
}

} // namespace Arbolet::Standard
