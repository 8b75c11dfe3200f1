#pragma once

// A small hand-written context for the entity framework's tests: the shape generated contexts
// have, with data, flag and identity-keyed components.

#include "platform/ecs/Context.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/EntityIndex.h"

#include <memory>
#include <string>
#include <vector>

namespace TestEcs {

using Platform::Ecs::IComponent;

struct PositionComponent : IComponent {
    int x = 0;
    int y = 0;
    std::string ToString(std::string_view) const override {
        return "Position(" + std::to_string(x) + ", " + std::to_string(y) + ")";
    }
};
struct NameComponent : IComponent {
    std::string value;
    std::string ToString(std::string_view) const override { return value; }
};
struct OwnerComponent : IComponent {
    int id = 0;
};
struct DeadComponent : IComponent {};
struct ItemsComponent : IComponent {
    std::shared_ptr<std::vector<int>> array;
};

namespace Index {
constexpr int Position = 0;
constexpr int Name = 1;
constexpr int Owner = 2;
constexpr int Dead = 3;
constexpr int Items = 4;
constexpr int Total = 5;
} // namespace Index

class TestEntity : public Platform::Ecs::Entity {
public:
    PositionComponent& position() const { return *static_cast<PositionComponent*>(GetComponent(Index::Position)); }
    bool hasPosition() const { return HasComponent(Index::Position); }
    void AddPosition(int x, int y) {
        auto* c = CreateComponent<PositionComponent>(Index::Position);
        c->x = x;
        c->y = y;
        AddComponent(Index::Position, c);
    }
    void ReplacePosition(int x, int y) {
        auto* c = CreateComponent<PositionComponent>(Index::Position);
        c->x = x;
        c->y = y;
        ReplaceComponent(Index::Position, c);
    }
    void RemovePosition() { RemoveComponent(Index::Position); }

    void AddName(std::string value) {
        auto* c = CreateComponent<NameComponent>(Index::Name);
        c->value = std::move(value);
        AddComponent(Index::Name, c);
    }
    void ReplaceName(std::string value) {
        auto* c = CreateComponent<NameComponent>(Index::Name);
        c->value = std::move(value);
        ReplaceComponent(Index::Name, c);
    }
    void RemoveName() { RemoveComponent(Index::Name); }

    OwnerComponent& owner() const { return *static_cast<OwnerComponent*>(GetComponent(Index::Owner)); }
    void AddOwner(int id) {
        auto* c = CreateComponent<OwnerComponent>(Index::Owner);
        c->id = id;
        AddComponent(Index::Owner, c);
    }
    void ReplaceOwner(int id) {
        auto* c = CreateComponent<OwnerComponent>(Index::Owner);
        c->id = id;
        ReplaceComponent(Index::Owner, c);
    }
    void RemoveOwner() { RemoveComponent(Index::Owner); }

    bool isDead() const { return HasComponent(Index::Dead); }
    void isDead(bool value) {
        if (value == isDead()) return;
        if (value) {
            AddComponent(Index::Dead, Platform::Ecs::FlagInstance<DeadComponent>());
        } else {
            RemoveComponent(Index::Dead);
        }
    }

    ItemsComponent& items() const { return *static_cast<ItemsComponent*>(GetComponent(Index::Items)); }
    void AddItems(std::shared_ptr<std::vector<int>> array) {
        auto* c = CreateComponent<ItemsComponent>(Index::Items);
        c->array = std::move(array);
        AddComponent(Index::Items, c);
    }
    void RemoveItems() { RemoveComponent(Index::Items); }
};

inline Platform::Ecs::ContextInfo TestContextInfo(std::string name = "Test") {
    return {std::move(name),
            {"Position", "Name", "Owner", "Dead", "Items"},
            {&typeid(PositionComponent), &typeid(NameComponent), &typeid(OwnerComponent), &typeid(DeadComponent),
             &typeid(ItemsComponent)}};
}

class TestContext : public Platform::Ecs::Context<TestEntity> {
public:
    explicit TestContext(std::string name = "Test") : Context(Index::Total, 0, TestContextInfo(std::move(name))) {}
};

inline Platform::Ecs::Matcher Only(int index) { return Platform::Ecs::Matcher().AllOf({index}); }

} // namespace TestEcs
