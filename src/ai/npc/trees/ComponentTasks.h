/*
 * Declares tree leaves whose settings, where they have any, are public fields, and which act on an
 * entity under a blackboard key or on a structure given by name. The flag tasks share a base that
 * holds the key, the value and the Run and Description entry points, while a subclass supplies the
 * kind, the text and the setter. Copy makes a node of the same concrete type, so a tree can be
 * duplicated through base pointers. Settings travel with a copy; the scene values held by
 * SetUmpireDeadComponentTask do not, so a copied node needs its own Inject.
 */
#pragma once

// One-shot tree nodes that change a creature's or a structure's data.

#include "ai/npc/trees/ITreeDependent.h"
#include "ai/npc/trees/TreeTaskSupport.h"
#include "combat/keys/Umpire/ETeam.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Ecs::Npc::Ai::BehaviourTrees {

using Arbolet::Core::BehaviourNode;
using Arbolet::Core::BlackboardId;

// Sets one flag of the entity under Target to Value.
class AFlagComponentTask : public Arbolet::Core::Task, public SceneNode {
public:
    Status Run() override;
    void Description(std::string& builder) const override;

    // Starts as OwnerKey, so a node whose key was not set works on the entity the tree keeps under
    // that key.
    BlackboardId Target{OwnerKey};
    bool Value = false;

protected:
    // The constructors are protected because the class is abstract: copying goes through a
    // subclass's Copy, which keeps the concrete type. The defaulted copy carries Target and Value.
    AFlagComponentTask() = default;
    AFlagComponentTask(const AFlagComponentTask& other) = default;
    // The overrides here return string literals, so the pointer stays valid after the node is
    // gone.
    virtual const char* Kind() const = 0;
    // The description's first line; "{0}" is Value.
    virtual const char* Text() const = 0;
    // Gets the entity by reference, so an implementation starts from one that was already found
    // and has no null case to handle.
    virtual bool Set(GameEntity& entity, bool value) = 0;
};

// Text and Set are only declared here, so each use of the macro needs both definitions in a source
// file. #NAME turns the argument into text: SetDeadComponentTask yields the kind
// "SetDeadComponentTask", so renaming the class renames its kind too. Each line but the last must
// end in a backslash.
#define VARNHOLT_FLAG_TASK(NAME)                                                                                       \
    class NAME final : public AFlagComponentTask {                                                                     \
    public:                                                                                                            \
        NAME() = default;                                                                                              \
        NAME(const NAME& other) = default;                                                                             \
        std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<NAME>(*this); }                 \
                                                                                                                       \
    protected:                                                                                                         \
        const char* Kind() const override { return #NAME; }                                                            \
        const char* Text() const override;                                                                             \
        bool Set(GameEntity& entity, bool value) override;                                                             \
    };

// Not to be confused with SetDeadTask below: this node writes one flag, to true or false, while
// that one has no setting. The macro body already ends in a semicolon, so its uses take none.
VARNHOLT_FLAG_TASK(SetDeadComponentTask)
VARNHOLT_FLAG_TASK(SetHostileComponentTask)
VARNHOLT_FLAG_TASK(SetNavigationAgentComponentTask)
VARNHOLT_FLAG_TASK(SetScaredComponentTask)
VARNHOLT_FLAG_TASK(SetVigilantComponentTask)

#undef VARNHOLT_FLAG_TASK

// The Umpire sheet's Dead flag of the entity under Target.
class SetUmpireDeadComponentTask final : public AFlagComponentTask, public ITreeDependent {
public:
    SetUmpireDeadComponentTask() = default;
    // Leaves _values at its default instead of copying it: the copy holds no pointer to the
    // original's scene values and has its own unused error report. Until Inject is called on the
    // copy, _values.Get returns null.
    SetUmpireDeadComponentTask(const SetUmpireDeadComponentTask& other) : AFlagComponentTask(other) {}
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<SetUmpireDeadComponentTask>(*this); }
    // Keeps only the address, so the values object must live as long as this node may read it.
    void Inject(const BehaviourTreeDependencies& dependencies) override { _values.Inject(dependencies); }

protected:
    // Written by hand because the class is not stamped out by the macro, which has no place for a
    // second base or a member. It has to be changed together with the class name.
    const char* Kind() const override { return "SetUmpireDeadComponentTask"; }
    const char* Text() const override;
    bool Set(GameEntity& entity, bool value) override;

private:
    TreeDependencies _values;
};

// The numbers are written out, so adding or reordering names does not shift the existing values.
enum class EPushForceChange : std::int32_t { Zero = 0, Remove = 1, Default = 2 };

// Takes a choice of three instead of a bool, which is why it derives from Task directly and not
// from AFlagComponentTask.
class SetPushForceComponentTask final : public Arbolet::Core::Task, public SceneNode {
public:
    static constexpr float DefaultPushForce = 0.25f;

    SetPushForceComponentTask() = default;
    SetPushForceComponentTask(const SetPushForceComponentTask& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<SetPushForceComponentTask>(*this); }
    Status Run() override;
    void Description(std::string& builder) const override;

    BlackboardId Target{OwnerKey};
    // A node whose Value was not set asks for Zero, not for Default.
    EPushForceChange Value = EPushForceChange::Zero;
};

class SetTeamTask final : public Arbolet::Core::Task, public SceneNode {
public:
    SetTeamTask() = default;
    SetTeamTask(const SetTeamTask& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<SetTeamTask>(*this); }
    Status Run() override;
    void Description(std::string& builder) const override;

    BlackboardId Owner{OwnerKey};
    Umpire::ETeam Team = Umpire::ETeam::Any;
};

// The component is chosen by data instead of by one class per component: ComponentName is the
// setting, and ComponentIndex is what the lookup made of it.
class RemoveComponentTask final : public Arbolet::Core::Task, public SceneNode {
public:
    RemoveComponentTask() = default;
    // Copies the name together with the index already found, so a copy made after loading needs no
    // second lookup. Changing ComponentName later does not change the index.
    RemoveComponentTask(const RemoveComponentTask& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<RemoveComponentTask>(*this); }
    Status Run() override;
    void Description(std::string& builder) const override;

    BlackboardId Target{OwnerKey};
    // The component's name itself, not a key of the blackboard.
    std::string ComponentName;
    // The answer for an entity that lacks the component. Success instead of the default Failure
    // lets a sequence continue when there is nothing to remove.
    Status ReturnStatusIfDoesNotHaveComponent = Status::Failure;
    // The name's index among the Game context's components, found when the tree loads.
    int ComponentIndex = -1;
};

// Takes the creature under "Owner" out of play: frees its spawn point, makes it unselectable and
// forgets what it perceived (not for the player's team), stops its attacks and state machine and
// drops its commands. It stays alive.
class SetDeadTask final : public Arbolet::Core::Task, public SceneNode {
public:
    SetDeadTask() = default;
    SetDeadTask(const SetDeadTask& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<SetDeadTask>(*this); }
    Status Run() override;
    // Appends to the string it is given, like the other inline descriptions here, so text already
    // gathered by the caller is kept.
    void Description(std::string& builder) const override { builder += "Делаем НПЦ неактивным"; }
};

class SetHiddenForeverTask final : public Arbolet::Core::Task, public SceneNode {
public:
    SetHiddenForeverTask() = default;
    SetHiddenForeverTask(const SetHiddenForeverTask& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<SetHiddenForeverTask>(*this); }
    Status Run() override;
    void Description(std::string& builder) const override { builder += "Полностью скрываем визуально НПЦ"; }

    BlackboardId Owner{OwnerKey};
};

// Its description speaks of the agent together with its icon, while that of SetHiddenForeverTask
// mentions the NPC's visuals alone.
class SetAgentHiddenForeverTask final : public Arbolet::Core::Task, public SceneNode {
public:
    SetAgentHiddenForeverTask() = default;
    SetAgentHiddenForeverTask(const SetAgentHiddenForeverTask& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<SetAgentHiddenForeverTask>(*this); }
    Status Run() override;
    void Description(std::string& builder) const override {
        builder += "Полностью скрываем визуально агента вместе с иконкой";
    }

    BlackboardId Owner{OwnerKey};
};

// Has no entity key: the structure is given by name, so one node always means the same name
// whatever the blackboard holds.
class PickUpStructureTask final : public Arbolet::Core::Task, public SceneNode {
public:
    PickUpStructureTask() = default;
    PickUpStructureTask(const PickUpStructureTask& other) = default;
    std::unique_ptr<BehaviourNode> Copy() const override { return std::make_unique<PickUpStructureTask>(*this); }
    Status Run() override;
    void Description(std::string& builder) const override { builder += "Лутание структуры и полное скрытие"; }

    std::string StructureName;
};

} // namespace Ecs::Npc::Ai::BehaviourTrees
