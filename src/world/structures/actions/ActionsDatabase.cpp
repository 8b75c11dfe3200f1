/*
 * Turns the content JSON of structure and creature actions into in-memory tables and answers
 * lookups on them. Load and Parse both end in Read, which fills the action sets and the action
 * kinds of both owners through the same helpers, then the distance setting. Content that breaks a
 * rule is refused with the field's name while it is read, so the lookups need not check rows
 * again. They scan the vectors in order and hand out references into them, which hold only while
 * the database lives and its vectors are not changed. A lookup without a match throws.
 */
#include "world/structures/actions/ActionsDatabase.h"

#include "ecs/Structure/StructureTexts.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "services/databases/ContentFields.h"

namespace Ecs::Structures {

namespace {

using Fields = ::Databases::Content::Fields;

// Upper bound of the scan in ReadActionType, which starts at 0. A kind numbered above this one
// would be refused as unknown until the bound is moved.
constexpr std::int32_t LastActionType = static_cast<std::int32_t>(::Plan::EActionType::OpenMotorcycle);
// The numbers have to match EDistanceType, as the setting is read through this table into that
// enum.
constexpr ::Ecs::Keys::EnumMember DistanceTypes[] = {{0, "Use2D"}, {1, "Use3D"}};

::Plan::EActionType ReadActionType(Fields& fields, std::string_view name) {
    // Tested apart from the scan so that an absent kind is reported as missing and not as an
    // unknown name.
    if (!fields.Has(name)) fields.Refuse(name, "missing");
    std::string text;
    fields.Read(name, text);
    // Goes from text to kind by trying each number's text, so ActionTypeText stays the one source
    // of the names. The match is exact, letter case included.
    for (std::int32_t value = 0; value <= LastActionType; ++value) {
        const auto type = static_cast<::Plan::EActionType>(value);
        if (Texts::ActionTypeText(type) == text) return type;
    }
    // Nothing is returned after this call, so Refuse must leave by throwing.
    fields.Refuse(name, "unknown action kind \"" + text + "\"");
}

// The kinds whose plan opens with the short animation (a talk, a quest, a task, a heal, the pet, the
// talk of an incident): the animation is played from the row, so a row without one would be a
// plan that fails each time a player takes the action.
bool OpensWithShortAnimation(::Plan::EActionType type) {
    // A kind that is not listed falls to the default and may leave its short animation out. The
    // list has to grow with each new plan that opens with one.
    switch (type) {
    case ::Plan::EActionType::Dialogue:
    case ::Plan::EActionType::Quest:
    case ::Plan::EActionType::Task:
    case ::Plan::EActionType::Heal:
    case ::Plan::EActionType::Pet:
    case ::Plan::EActionType::IncidentInProgress:
        return true;
    default:
        return false;
    }
}

// Appends one parameter for each object of the list; both fields are required in each. Serves the
// spent and the granted lists alike.
void ReadParameters(Fields& fields, std::string_view name, std::vector<::Storekeeper::ConsumableParameter>& out) {
    fields.Objects(name, [&out](Fields& row) {
        auto& parameter = out.emplace_back();
        row.RequiredEnum("Type", parameter.Type, ::Storekeeper::EConsumableParameterMembers, "parameter");
        row.Required("Amount", parameter.Amount);
    });
}

std::vector<StructureAction> ReadSets(Fields& fields, std::string_view name, const std::string& where) {
    // An absent list is allowed and gives no sets; a lookup in it then throws, not the load.
    if (!fields.Has(name)) return {};
    return ::Databases::Content::ReadRows<StructureAction>(
        fields.Array(name), where + ", " + std::string(name), "Id", true,
        [](Fields& row, StructureAction& set, const std::string& id) {
            set.Id = ActionId(id);
            // Unlike the top-level lists, a set must name its actions.
            if (!row.Has("Actions")) row.Refuse("Actions", "missing");
            row.Objects("Actions", [&set](Fields& item) {
                // The reference stays good through this callback because the vector grows again
                // only at the next item. Optional fields that are absent keep the defaults of
                // ActionEntry, such as a Duration of 0.
                ActionEntry& entry = set.Actions.emplace_back();
                entry.Type = ReadActionType(item, "Type");
                item.Read("Duration", entry.Duration);
                item.Read("DurabilityPrice", entry.DurabilityPrice);
                ReadParameters(item, "Parameters", entry.Parameters);
                ReadParameters(item, "Rewards", entry.Rewards);
                item.Read("Log", entry.Log);
                item.Read("Uninterruptible", entry.Uninterruptible);
            });
        });
}

// One reader for structure and creature kinds: they differ only in the operate enum and in the
// table of its bit names, so the two arguments must belong together.
template <typename TOperate, std::size_t N>
std::vector<AActionType<TOperate>> ReadTypes(Fields& fields, std::string_view name,
                                             const ::Ecs::Keys::EnumMember (&operate)[N]) {
    std::vector<AActionType<TOperate>> types;
    fields.Objects(name, [&](Fields& row) {
        AActionType<TOperate>& type = types.emplace_back();
        type.Id = ReadActionType(row, "Id");
        // The new row is already in the vector, so the scan stops one short of the end: with three
        // rows it compares rows 0 and 1 with row 2. Unique kinds are what lets FindType stop at
        // its first match.
        for (std::size_t i = 0; i + 1 < types.size(); ++i) {
            if (types[i].Id == type.Id) row.Refuse("Id", "the kind has a row already");
        }
        row.Enum("Icon", type.Icon, EActionIconMembers, "icon");
        row.Enum("Tool", type.Tool, ::Storekeeper::Tools::EToolTypeMembers, "tool");
        std::int32_t animation = -1;
        row.Read("AnimationShort", animation);
        // An absent number and a written -1 look the same here, and both are refused for these
        // kinds.
        if (animation == -1 && OpensWithShortAnimation(type.Id)) {
            row.Refuse("AnimationShort", "missing: the work of a " + Texts::ActionTypeText(type.Id) +
                                             " action opens with its short animation");
        }
        type.AnimationShort = static_cast<::Ecs::Humans::Enums::EHumanAnimatorAction>(animation);
        // Reset because the variable is shared: after a short animation of 7, a row without
        // AnimationLong would otherwise get 7 as its long one too.
        animation = -1;
        row.Read("AnimationLong", animation);
        type.AnimationLong = static_cast<::Ecs::Humans::Enums::EHumanAnimatorLongAction>(animation);
        row.Flags("OperateAt", type.OperateAt, operate);
        row.Flags("OperateNotAt", type.OperateNotAt, operate);
    });
    return types;
}

// Null means no row; the public getters turn that into an exception that names the kind.
template <typename T>
const T* FindType(const std::vector<T>& types, ::Plan::EActionType type) {
    for (const T& row : types) {
        if (row.Id == type) return &row;
    }
    return nullptr;
}

const StructureAction* FindSet(const std::vector<StructureAction>& sets, const ActionId& id) {
    for (const StructureAction& set : sets) {
        if (set.Id == id) return &set;
    }
    return nullptr;
}

} // namespace

// Callers must compare the result with a squared range. From (0, 0, 0) to (3, 12, 4) it is 9 + 16
// = 25 for Use2D and 9 + 144 + 16 = 169 for Use3D.
float ActionsSettings::SqrDistance(const Platform::Vector3& a, const Platform::Vector3& b) const {
    const float x = a.x - b.x;
    const float y = a.y - b.y;
    const float z = a.z - b.z;
    switch (_distanceType) {
    case EDistanceType::Use3D:
        return x * x + y * y + z * z;
    case EDistanceType::Use2D:
        return x * x + z * z;
    }
    // Reached only when the field holds a number that is neither enumerator.
    throw Platform::ArgumentOutOfRangeException(
        "_compareType", "St corrent compare type!  Now:" + std::to_string(static_cast<std::int32_t>(_distanceType)));
}

const StructureAction& ActionsDatabase::GetAction(const ActionId& id, EOwnerType owner) const {
    // The two tables are searched apart, with no fallback from one to the other, so an id may
    // stand in both with different actions.
    if (owner == EOwnerType::Game) return GetGameAction(id);
    if (const StructureAction* set = FindSet(Actions, id)) return *set;
    throw Platform::Exception("Action with '" + id.ToString() + "' was not found!");
}

const StructureAction& ActionsDatabase::GetGameAction(const ActionId& id) const {
    if (const StructureAction* set = FindSet(GameActions, id)) return *set;
    throw Platform::Exception("GameAction with '" + id.ToString() + "' was not found!");
}

// A kind used in a set needs its own row in Types. Reading does not compare the two lists, so a
// gap shows up here.
const StructureActionType& ActionsDatabase::GetActionType(::Plan::EActionType type) const {
    if (const auto* row = FindType(Types, type)) return *row;
    throw Platform::Exception("ActionType with '" + Texts::ActionTypeText(type) + "' was not found!");
}

const GameActionType& ActionsDatabase::GetGameActionType(::Plan::EActionType type) const {
    if (const auto* row = FindType(GameTypes, type)) return *row;
    throw Platform::Exception("ActionType with '" + Texts::ActionTypeText(type) + "' was not found!");
}

std::shared_ptr<ActionsDatabase> ActionsDatabase::Load(const std::filesystem::path& file) {
    // The path only labels messages from here on; generic_string writes it with forward slashes on
    // every platform.
    return Read(::Databases::Content::ReadFile(file), file.generic_string());
}

std::shared_ptr<ActionsDatabase> ActionsDatabase::Parse(std::string_view text, const std::string& fileName) {
    return Read(::Databases::Content::ParseText(text, fileName), fileName);
}

std::shared_ptr<ActionsDatabase> ActionsDatabase::Read(const nlohmann::json& document, const std::string& fileName) {
    auto database = std::make_shared<ActionsDatabase>();
    Fields fields(document, fileName);
    database->Actions = ReadSets(fields, "Actions", fileName);
    database->Types = ReadTypes<EStructureOperate>(fields, "Types", EStructureOperateMembers);
    database->GameActions = ReadSets(fields, "GameActions", fileName);
    database->GameTypes = ReadTypes<::Ecs::Games::EGameOperate>(fields, "GameTypes", ::Ecs::Games::EGameOperateMembers);
    // Without this object the settings keep their default, Use2D.
    if (const nlohmann::json* settings = fields.Object("ActionsSettings")) {
        Fields row(*settings, fileName, "ActionsSettings");
        row.Enum("DistanceType", database->Settings._distanceType, DistanceTypes, "distance kind");
        row.Done();
    }
    fields.Done();
    return database;
}

} // namespace Ecs::Structures
