#pragma once

#include "ecs/Structure/StructureFwd.h"
#include "ecs/views/AEcsBehaviour.h"
#include "platform/ecs/EntityRef.h"
#include "platform/engine/SceneObject.h"
#include "world/structures/keys/EStructureType.h"

#include <string>
#include <utility>
#include <vector>

namespace Saves {
class LocationSave;
}

namespace Ecs::Structures {

// A scene behaviour that adds its components to a structure's entity when the structure links.
class AStructureChildBehaviour : public Platform::Engine::ABehaviour {
public:
    virtual void Link(StructureEntity& entity, StructureContext& context) = 0;
    // The structure let its entity go.
    virtual void Unlink() {}
};

// A slot of a structure's Children list as the scene sets it: it may be empty, or name a behaviour
// the engine destroyed since, and both read as empty.
using StructureChildRef = Platform::Engine::Ref<AStructureChildBehaviour>;

// What a structure does when it lets its entity go: each live child lets it go too.
void UnlinkChildren(const std::vector<StructureChildRef>& children);

// The scene behaviour a structure's entity is made from. Implemented by scene behaviours only.
class IStructureBehaviour {
public:
    virtual const std::vector<StructureChildRef>& Children() const = 0;
    virtual EStructureType Structure() const = 0;
    virtual void Link(StructureEntity& entity) = 0;

protected:
    ~IStructureBehaviour() = default;
};

// A structure kind whose state goes into the location save under its entity's name.
class IPersistentStructure {
public:
    virtual void Save(Saves::LocationSave& save) = 0;
    // Puts back what the record holds under its name; without an entry the structure stays as is.
    virtual void Load(const Saves::LocationSave& save) = 0;

protected:
    ~IPersistentStructure() = default;
};

// The plain structure: its kind, its child behaviours and whether it is saved, all set in the scene.
class StructureBehaviour : public AEcsBehaviour, public IStructureBehaviour, public IPersistentStructure {
public:
    explicit StructureBehaviour(EStructureType type = EStructureType::Trigger,
                                std::vector<StructureChildRef> children = {}, bool isPersistent = true)
        : _children(std::move(children)), _type(type), _isPersistent(isPersistent) {}

    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return _type; }
    void Link(StructureEntity& entity) override;
    using AEcsBehaviour::Link;

    StructureEntity* Entity() const { return _entity.Get(); }
    void AddChild(StructureChildRef child) { _children.push_back(std::move(child)); }
    // A structure not marked persistent in the scene has no entity flag and is never asked.
    void Save(Saves::LocationSave& save) override;
    void Load(const Saves::LocationSave& save) override;

protected:
    // The entity goes (destroyed, or the view let it go): the children let it go too.
    void Unlink() override;

private:
    std::vector<StructureChildRef> _children;
    EStructureType _type;
    bool _isPersistent;
    Platform::Ecs::EntityRef<StructureEntity> _entity{"StructureBehaviour", Platform::Ecs::EOnDestroyed::LetGo};
};

// A named place other features look up (the tutorial's spade, say); it carries no operate bits.
class PlaceholderBehaviour final : public Platform::Engine::ABehaviour, public IStructureBehaviour {
public:
    explicit PlaceholderBehaviour(std::string placeholderId, std::vector<StructureChildRef> children = {})
        : _children(std::move(children)), _placeholderId(std::move(placeholderId)) {}

    const std::vector<StructureChildRef>& Children() const override { return _children; }
    EStructureType Structure() const override { return EStructureType::Placeholder; }
    const std::string& PlaceholderId() const { return _placeholderId; }
    void Link(StructureEntity& entity) override;
    void Unlink();

private:
    std::vector<StructureChildRef> _children;
    std::string _placeholderId;
};

} // namespace Ecs::Structures
