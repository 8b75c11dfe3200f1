/*
 * Teaches a NodeKinds registry to build the test nodes from JSON entries. Each maker reads its
 * fields through the FieldReader, which reports bad input, and returns a new node that holds the
 * journal pointer given at registration. That pointer may be null, in which case the nodes write
 * nothing; otherwise the journal must outlive the nodes.
 */
#include "TestNodes.h"

namespace ArboletTests {

namespace {

// Matching is exact, case included. Fail must not return, as no status follows it.
Status StatusNamed(const Platform::Json::FieldReader& fields, const std::string& name) {
    if (name == "Success") return Status::Success;
    if (name == "Failure") return Status::Failure;
    if (name == "Running") return Status::Running;
    fields.Fail("\"" + name + "\" is no status");
}

} // namespace

void RegisterTestKinds(Arbolet::Core::NodeKinds& kinds, Journal* journal) {
    using Json = nlohmann::json;
    using Fields = Platform::Json::FieldReader;
    // The name is optional, and an empty one also falls back to the kind's own.
    const auto name = [](const Json& entry, const Fields& fields, const char* fallback) {
        const std::string text = fields.Text(entry, "name", false);
        return text.empty() ? std::string(fallback) : text;
    };
    // Captures by value, since the makers are called after this function has returned.
    kinds.Register("Sequence", [=](const Json& entry, const Fields& fields) {
        return std::make_unique<TestSequence>(name(entry, fields, "Sequence"), journal);
    });
    kinds.Register("Selector", [=](const Json& entry, const Fields& fields) {
        return std::make_unique<TestSelector>(name(entry, fields, "Selector"), journal);
    });
    kinds.Register("Parallel", [=](const Json& entry, const Fields& fields) {
        return std::make_unique<TestParallel>(name(entry, fields, "Parallel"), journal);
    });
    kinds.Register("Passthrough", [=](const Json& entry, const Fields& fields) {
        return std::make_unique<TestPassthrough>(name(entry, fields, "Passthrough"), journal);
    });
    kinds.Register("Service", [=](const Json& entry, const Fields& fields) {
        return std::make_unique<CountingService>(name(entry, fields, "Service"), journal);
    });
    kinds.Register("Task", [=](const Json& entry, const Fields& fields) {
        std::vector<Status> script;
        for (const auto& step : fields.List(entry, "script")) {
            if (!step.is_string()) fields.Fail("a script step is not a status name");
            script.push_back(StatusNamed(fields, step.get<std::string>()));
        }
        // ScriptedTask::Run indexes up to Script.size() - 1, which would wrap round on an empty
        // script.
        if (script.empty()) script.push_back(Status::Success);
        return std::make_unique<ScriptedTask>(name(entry, fields, "Task"), journal, std::move(script));
    });
    kinds.Register("Condition", [=](const Json& entry, const Fields& fields) {
        // None is only the starting value; an "abortType" in the file replaces it once the node is
        // made.
        return std::make_unique<KeyCondition>(name(entry, fields, "Condition"), journal, fields.Text(entry, "key"),
                                              Arbolet::Core::AbortType::None);
    });
}

} // namespace ArboletTests
