/*
 * Carries ability components from authored text to running behaviour. Each kind has a data class
 * that saves and loads its settings as JSON, and a factory whose Create loads them, makes an
 * entity and lets Fill add what the kind needs. The executors then work on those entities, with
 * WaitExecutor reading the cooldown that Fill stored and the timestamp that Enter set. Transitions
 * are resolved through the shared factory context, so the target state must already be listed in
 * its Links when Fill runs.
 */
#include "ai/abilities/AbilityComponentKinds.h"

#include "ai/abilities/AbilityUidGenerator.h"
#include "ai/abilities/ConditionArguments.h"
#include "core/ids/InstanceIdGenerator.h"
#include "platform/core/Exception.h"
#include "platform/core/JsonReader.h"
#include "services/logging/D.h"

#include <nlohmann/json.hpp>

namespace Ecs::Abilities {

namespace AbilityComponentKindsJson {

// The node's settings object; none for an empty Json. Text the reader refuses is its error.
nlohmann::json Read(const AbilityStateComponent& node) {
    if (node.Json.empty()) return nlohmann::json();
    nlohmann::json document = Platform::Json::Parse(node.Json, "component " + std::to_string(node.Uid));
    // A written null or an array is refused here too, so a null result tells callers just one
    // thing: the node had no text and the defaults stand.
    if (!document.is_object())
        throw Platform::DataException("component " + std::to_string(node.Uid) + " of kind " + node.ComponentId.Value() +
                                      ": its Json is no JSON object");
    return document;
}

// A missing field leaves out untouched, so callers must set their default before calling. A value
// of the wrong type is rethrown as a DataException that names the component and the field, since
// the library's own message knows neither.
template <class T>
void Field(const nlohmann::json& document, const AbilityStateComponent& node, const char* name, T& out) {
    const auto found = document.find(name);
    if (found == document.end()) return;
    try {
        out = found->get<T>();
    } catch (const nlohmann::json::exception&) {
        throw Platform::DataException("component " + std::to_string(node.Uid) + ": \"" + name +
                                      "\" has the wrong type");
    }
}

// An id written as its text ("#12"); anything else is bad content.
InstanceId ParseId(const std::string& text, const AbilityStateComponent& node) {
    // For "#-12" the digits start at index 2, value grows to 12 and the result is -12. For "#12"
    // they start at index 1.
    std::int64_t value = 0;
    bool negative = false;
    std::size_t at = 1;
    if (text.size() > 1 && text[1] == '-') {
        negative = true;
        at = 2;
    }
    // Requires the leading '#' and one to ten digits. The cap on length keeps the 64-bit sum from
    // overflowing before the range check below.
    const bool shaped = text.size() > at && text.size() <= at + 10 && text[0] == '#';
    for (std::size_t i = at; shaped && i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return ParseId("", node);
        value = value * 10 + (text[i] - '0');
    }
    // The negative flag adds one to the limit, because a 32-bit integer reaches -2147483648 but
    // only 2147483647. The sign is applied in 64 bits, before narrowing, so the lowest value
    // converts correctly.
    if (!shaped || value > 2147483647 + std::int64_t{negative})
        throw Platform::DataException("component " + std::to_string(node.Uid) + ": \"" + text + "\" is no instance id");
    return InstanceId(static_cast<std::int32_t>(negative ? -value : value));
}

} // namespace AbilityComponentKindsJson

// A uid of -1 asks for a newly generated one. Any other value is registered with the generator,
// and what Register returns is the uid that is kept.
AAbilityComponentData::AAbilityComponentData(AbilityComponentId id, std::int32_t uid)
    : _id(std::move(id)), _uid(uid == -1 ? AbilityUidGenerator::GetUid() : AbilityUidGenerator::Register(uid)) {}

WaitAbilityComponentData::WaitAbilityComponentData(std::int32_t uid) : AAbilityComponentData(Kind(), uid) {
    // This uid serves a freshly made component. Load replaces it with one derived from the node.
    OnComplete.Uid = AbilityUidGenerator::GetUid();
    OnComplete.Parent = Uid();
    OnComplete.Direction = EPortDirection::Output;
    OnComplete.Label = "OnWaitComplete";
    OnComplete.Name = "onWaitComplete";
    OnComplete.Orientation = EPortOrientation::Horizontal;
    OnComplete.Capacity = EPortCapacity::Single;
    OnComplete.Color = Platform::Color{1.0f, 0.0f, 1.0f, 1.0f};
}

void WaitAbilityComponentData::Save(AbilityStateComponent& node) const {
    node.Json = nlohmann::json{{"Delay", Delay}, {"BlockComponentFlow", BlockComponentFlow}}.dump();
}

// Both settings go back to their defaults first, so loading into a used object cannot keep old
// values when the text is empty or lacks a field.
void WaitAbilityComponentData::Load(const AbilityStateComponent& node) {
    Delay = 1.0f;
    BlockComponentFlow = true;
    const nlohmann::json document = AbilityComponentKindsJson::Read(node);
    if (!document.is_null()) {
        AbilityComponentKindsJson::Field(document, node, "Delay", Delay);
        AbilityComponentKindsJson::Field(document, node, "BlockComponentFlow", BlockComponentFlow);
    }
    // Save does not write the port's uid, so it is derived again: component 12 gets port 13. The
    // authored graph has to number the wait's port by the same rule.
    OnComplete.Uid = AbilityUidGenerator::Register(node.Uid + 1);
}

void LogAbilityComponentData::Save(AbilityStateComponent& node) const {
    node.Json = nlohmann::json{{"Message", Message}}.dump();
}

void LogAbilityComponentData::Load(const AbilityStateComponent& node) {
    Message.clear();
    const nlohmann::json document = AbilityComponentKindsJson::Read(node);
    if (!document.is_null()) AbilityComponentKindsJson::Field(document, node, "Message", Message);
}

// Writes every value slot of a variable whatever its type, so the slots not in use survive a save
// and load as well. The type goes out as its number, which means reordering EAbilityVariableType
// would change the meaning of stored graphs.
void VariablesAbilityComponentData::Save(AbilityStateComponent& node) const {
    nlohmann::json list = nlohmann::json::array();
    for (const AbilityVariable& variable : Variables) {
        D::Log("[VariablesAbilityComponentData]", variable.Name, std::string(NameOf(variable.Type)));
        list.push_back({{"Name", variable.Name},
                        {"Type", static_cast<std::int32_t>(variable.Type)},
                        {"Target", variable.Target.ToString()},
                        {"Bool", variable.Bool},
                        {"Number", variable.Number},
                        {"Text", variable.Text},
                        {"Vector", {{"x", variable.Vector.x}, {"y", variable.Vector.y}, {"z", variable.Vector.z}}}});
    }
    node.Json = nlohmann::json{{"Variables", list}}.dump();
}

void VariablesAbilityComponentData::Load(const AbilityStateComponent& node) {
    Variables.clear();
    const nlohmann::json document = AbilityComponentKindsJson::Read(node);
    if (document.is_null()) return;
    const auto list = document.find("Variables");
    // A missing list, or one that is no array, counts as no variables. Inside the list the rule is
    // stricter, and an entry that is no object throws.
    if (list == document.end() || !list->is_array()) return;
    for (const nlohmann::json& entry : *list) {
        if (!entry.is_object())
            throw Platform::DataException("component " + std::to_string(node.Uid) + ": a variable is no object");
        AbilityVariable& variable = Variables.emplace_back();
        std::int32_t type = 0;
        // Starts as the text of a default id, so an entry without a Target goes through ParseId
        // like any other and ends up with the default.
        std::string target = InstanceId().ToString();
        AbilityComponentKindsJson::Field(entry, node, "Name", variable.Name);
        AbilityComponentKindsJson::Field(entry, node, "Type", type);
        // The check must come before the cast, and it relies on InstanceId being the last
        // enumerator. A type added after it would be refused until this bound is moved.
        if (type < 0 || type > static_cast<std::int32_t>(EAbilityVariableType::InstanceId))
            throw Platform::DataException("component " + std::to_string(node.Uid) + ": variable type " +
                                          std::to_string(type) + " is unknown");
        variable.Type = static_cast<EAbilityVariableType>(type);
        AbilityComponentKindsJson::Field(entry, node, "Target", target);
        variable.Target = AbilityComponentKindsJson::ParseId(target, node);
        AbilityComponentKindsJson::Field(entry, node, "Bool", variable.Bool);
        AbilityComponentKindsJson::Field(entry, node, "Number", variable.Number);
        AbilityComponentKindsJson::Field(entry, node, "Text", variable.Text);
        // The vector is optional, and each axis that is left out keeps the value the variable was
        // created with.
        if (const auto vector = entry.find("Vector"); vector != entry.end() && vector->is_object()) {
            AbilityComponentKindsJson::Field(*vector, node, "x", variable.Vector.x);
            AbilityComponentKindsJson::Field(*vector, node, "y", variable.Vector.y);
            AbilityComponentKindsJson::Field(*vector, node, "z", variable.Vector.z);
        }
    }
}

void ConditionAbilityComponentData::Save(AbilityStateComponent& node) const {
    node.Json = nlohmann::json{{"Message", Message}}.dump();
}

// The fixed sequence for all kinds, with MakeData and Fill as the steps a kind supplies. The
// authored uid is used for the settings, while the entity gets its own instance id, so the two
// numbers must not be mixed up.
AbilityStateComponentEntity* AAbilityComponentFactory::Create(const AbilityState& node,
                                                              const AbilityStateComponent& data) {
    // Read before anything is made: a broken Json leaves no half-made entity.
    std::unique_ptr<AAbilityComponentData> settings = MakeData(data.Uid);
    settings->Name(data.Name);
    settings->Load(data);
    AbilityStateComponentEntity& entity = *_components.CreateEntity();
    entity.AddId(Gaming::InstanceIdGenerator::GetNext());
    entity.AddAbilityComponentId(settings->Id());
    // Entities made by one factory share this executor through a bare pointer, so it has to
    // outlive them. State that belongs to one run, such as the wait's timestamp, therefore sits on
    // the entity.
    entity.AddComponentImplementation(&_executor);
    Fill(node, *settings, entity);
    return &entity;
}

// Replacing the timestamp, not adding it, lets a state be entered again: the wait starts over from
// the new moment.
void WaitExecutor::Enter(AbilityStateEntity&, AbilityStateComponentEntity& component) {
    component.ReplaceTimestamp(_time.RealtimeSinceStartup());
}

// Without a timestamp or a cooldown there is nothing to wait for, and the component counts as
// complete. The comparison is strict: entered at 10.0 with a cooldown of 1.0, it still waits at
// 11.0 and is done at 11.5.
bool WaitExecutor::UntilComplete(AbilityStateEntity&, AbilityStateComponentEntity& component) {
    if (!component.hasTimestamp() || !component.hasCooldown()) return true;
    return _time.RealtimeSinceStartup() - component.timestamp().Value > static_cast<double>(component.cooldown().Value);
}

bool ConditionExecutor::UntilComplete(AbilityStateEntity& state, AbilityStateComponentEntity& component) {
    if (component.hasText())
        D::Log("[Condition.Log]", component.text().Value);
    else
        D::Log("[Condition.Log]");
    const AbilityStateEntity* parent = state.hasParent() ? GetEntityWithId(_states, state.parent().Id) : nullptr;
    [[maybe_unused]] const auto* variables =
        parent != nullptr && parent->hasVariables() ? &parent->variables() : nullptr;
    return true;
}

std::unique_ptr<AAbilityComponentData> WaitAbilityComponentFactory::MakeData(std::int32_t uid) const {
    return std::make_unique<WaitAbilityComponentData>(uid);
}

void WaitAbilityComponentFactory::Fill(const AbilityState& node, const AAbilityComponentData& data,
                                       AbilityStateComponentEntity& entity) {
    // The cast holds because Create passes the object that this factory's own MakeData returned.
    // Changing the type in one place means changing it in the other.
    const auto& wait = static_cast<const WaitAbilityComponentData&>(data);
    entity.AddCooldown(wait.Delay);
    // A node's list mixes the ports of the node and of its components, so the wait's port is
    // picked by its parent uid. The search ends at the first match, linked or not.
    for (const PortConnection& port : node.Connections) {
        if (port.Parent != wait.Uid()) continue;
        if (!port.Connections.empty() && _context.Ability != nullptr) {
            // Only the first link counts, in keeping with the port's single capacity. If the
            // wait's port links to port 21 and state 20 owns that port, the target is 20. A link
            // to a port that no state owns makes GetStateWithPort throw.
            const std::int32_t target = _context.Ability->GetStateWithPort(port.Connections.front()).Uid;
            const auto linked = _context.Links.find(target);
            // A target that has no entity in Links yet cannot be turned into an instance id, so
            // the ability is refused instead of losing the transition.
            if (linked == _context.Links.end())
                throw Platform::DataException("wait " + std::to_string(wait.Uid()) + " leads back to the start");
            // Stores the linked entity's instance id, not the authored uid, which is known only to
            // the asset.
            entity.AddOnCompleteTransition(linked->second->id().Value);
        }
        break;
    }
}

std::unique_ptr<AAbilityComponentData> LogAbilityComponentFactory::MakeData(std::int32_t uid) const {
    return std::make_unique<LogAbilityComponentData>(uid);
}

// The message moves into the entity's text component, so the settings object is no longer needed
// once Create returns.
void LogAbilityComponentFactory::Fill(const AbilityState&, const AAbilityComponentData& data,
                                      AbilityStateComponentEntity& entity) {
    entity.AddText(static_cast<const LogAbilityComponentData&>(data).Message);
}

// Each type is bound as itself, and the factories are listed kind by kind, so a new kind bound
// here needs a line of its own.
void AbilityInstaller::InstallBindings(Platform::Di::Container& container) {
    container.Bind<AbilityStateSequenceExecution>();
    container.Bind<AbilityStateParallelExecution>();
    container.Bind<AbilityFactoryContext>();
    container.Bind<AbilityFactory>();
    container.Bind<AbilityComponentFactoryFacade>();
    container.Bind<WaitAbilityComponentFactory>();
    container.Bind<VariablesAbilityComponentFactory>();
    container.Bind<LogAbilityComponentFactory>();
    container.Bind<AbilityCreateSystem>();
    container.Bind<AbilityExecuteSystem>();
}

} // namespace Ecs::Abilities
