#pragma once

#include "platform/ecs/Systems.h"

#include <string>
#include <utility>

// The game's system group: a named group of systems.
class Feature : public Platform::Ecs::Systems {
public:
    Feature() = default;
    explicit Feature(std::string name) : _name(std::move(name)) {}

    const std::string& name() const { return _name; }

private:
    std::string _name;
};
