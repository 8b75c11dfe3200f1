/*
 * Gives each Command component its reading side by wrapping the schema's fields: a template takes
 * Fields as its base, republishes the one field it needs and builds on it a log text, a
 * conversion, or both. The using lines are required, because a bare name is not looked up in a
 * base that depends on a template parameter. The ToString overrides ignore their argument, and
 * they compile only if Fields brings a matching virtual function. Nothing here writes a field.
 */
#pragma once

// The hand-written members of the Command context's own components (Ecs.Handlers): their log
// texts and their conversions to the value they hold. The generated components derive from them;
// Fields holds the schema's fields.

#include "commands/keys/Ecs/Humans/Enums/EHumanState.h"
#include "commands/keys/Ecs/Humans/Enums/EStateStatus.h"
#include "commands/keys/Plan/EActionType.h"
#include "core/ids/InstanceId.h"
#include "creatures/sound/keys/Sound/EActionSoundName.h"
#include "creatures/sound/keys/Sound/EAgentSoundName.h"
#include "ecs/Structure/StructureTexts.h"
#include "items/storekeeper/ItemId.h"
#include "platform/ecs/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs::Handlers {

template <class Fields>
struct IndexComponentMembers : Fields {
    using Fields::Value;
    // A Value of 7 reads "Index[7]".
    std::string ToString(std::string_view) const override { return "Index[" + std::to_string(Value) + "]"; }
    operator std::int32_t() const { return Value; }
};

template <class Fields>
struct FlagComponentMembers : Fields {
    using Fields::Value;
    std::string ToString(std::string_view) const override {
        // The first literal is made a std::string because two char pointers cannot be added, and
        // the parentheses keep + from binding before the ?: choice.
        return std::string("Flag[") + (Value ? "True" : "False") + "]";
    }
    operator bool() const { return Value; }
};

template <class Fields>
struct BatchComponentMembers : Fields {
    using Fields::Id;
    std::string ToString(std::string_view) const override { return "Batch[" + std::to_string(Id) + "]"; }
    operator std::int32_t() const { return Id; }
};

template <class Fields>
struct ActionComponentMembers : Fields {
    using Fields::Type;
    std::string ToString(std::string_view) const override {
        // Called by its full name, since a bare ToString would find this member and not the enum's
        // function.
        return "Action[" + ::Ecs::Humans::Enums::ToString(Type) + "]";
    }
    operator ::Ecs::Humans::Enums::EHumanState() const { return Type; }
    // The bare state text, without the "Action[...]" wrapping of the log text.
    operator std::string() const { return ::Ecs::Humans::Enums::ToString(Type); }
};

template <class Fields>
struct StateStatusComponentMembers : Fields {
    using Fields::Value;
    std::string ToString(std::string_view) const override {
        return "StateStatus[" + ::Ecs::Humans::Enums::ToString(Value) + "]";
    }
    operator ::Ecs::Humans::Enums::EStateStatus() const { return Value; }
};

template <class Fields>
struct ActionSoundNameComponentMembers : Fields {
    using Fields::Value;
    std::string ToString(std::string_view) const override {
        return "ActionSoundName[" + ::Ecs::Sound::ToString(Value) + "]";
    }
    operator ::Ecs::Sound::EActionSoundName() const { return Value; }
};

template <class Fields>
struct AgentSoundNameComponentMembers : Fields {
    using Fields::Value;
    std::string ToString(std::string_view) const override {
        return "AgentSoundName[" + ::Ecs::Sound::ToString(Value) + "]";
    }
    operator ::Ecs::Sound::EAgentSoundName() const { return Value; }
};

template <class Fields>
struct SoundTargetComponentMembers : Fields {
    using Fields::Id;
    std::string ToString(std::string_view) const override { return "SoundTarget[" + Id.ToString() + "]"; }
    operator ::InstanceId() const { return Id; }
};

template <class Fields>
struct StatisticKeyComponentMembers : Fields {
    using Fields::Value;
    // Value is joined as it stands, so the field has to be a string already. With no conversion
    // here, readers use Value itself.
    std::string ToString(std::string_view) const override { return "StatisticKey[" + Value + "]"; }
};

template <class Fields>
struct InteractActionComponentMembers : Fields {
    using Fields::Type;
    // A fixed text that leaves Type out; the string conversion below is what tells one action from
    // another.
    std::string ToString(std::string_view) const override { return "InteractAction"; }
    operator ::Plan::EActionType() const { return Type; }
    operator std::string() const { return ::Ecs::Structures::Texts::ActionTypeText(Type); }
};

template <class Fields>
struct ParentInteractActionComponentMembers : Fields {
    using Fields::Type;
    std::string ToString(std::string_view) const override { return "ParentAction"; }
    operator ::Plan::EActionType() const { return Type; }
    operator std::string() const { return ::Ecs::Structures::Texts::ActionTypeText(Type); }
};

template <class Fields>
struct OffspringComponentMembers : Fields {
    using Fields::Id;
    // No ToString is overridden here, so the log text stays whatever Fields supplies.
    operator ::InstanceId() const { return Id; }
    operator std::string() const { return Id.ToString(); }
};

template <class Fields>
struct PerformedByToolComponentMembers : Fields {
    using Fields::Id;
    std::string ToString(std::string_view) const override { return "Tool"; }
    // Hands out a reference into the component, so it must not be kept beyond the component's
    // life.
    operator const ::Zelk::Storekeeper::ItemId&() const { return Id; }
};

} // namespace Ecs::Handlers
