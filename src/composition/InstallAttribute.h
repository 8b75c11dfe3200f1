/*
 * Records in which execution type, group and order a class is to be installed; nothing here binds
 * or runs anything. The base holds the four values and offers them through getters only, while the
 * derived declarations mostly choose the type and forward the rest. DefaultOrder comes in through
 * the regular declarations' header, so both families share one default.
 */
#pragma once

#include "composition/InstallRegularAttribute.h"

#include <cstdint>
#include <string>
#include <utility>

namespace Zelk::InstallerGenerator {

// A declaration of an execution type (common, client or server) with its group and order.
class InstallAttribute {
public:
    // With no arguments this gives Common, no priority, order 100000 and an empty name.
    explicit InstallAttribute(ExecutionType type = ExecutionType::Common,
                              ExecutionPriority priority = ExecutionPriority::None, std::int32_t order = DefaultOrder,
                              std::string name = {})
        : _type(type), _priority(priority), _order(order), _name(std::move(name)) {}
    // Virtual so that a derived declaration can be destroyed through a pointer to this base.
    virtual ~InstallAttribute() = default;

    ExecutionType Type() const { return _type; }
    ExecutionPriority Priority() const { return _priority; }
    std::int32_t Order() const { return _order; }
    // The reference points into this object, so copy the name if it must outlive the declaration.
    const std::string& Name() const { return _name; }

private:
    ExecutionType _type;
    ExecutionPriority _priority;
    std::int32_t _order;
    std::string _name;
};

// Alone among the three it can also be built from an order by itself.
class InstallCommonAttribute final : public InstallAttribute {
public:
    explicit InstallCommonAttribute(ExecutionPriority priority = ExecutionPriority::None,
                                    std::int32_t order = DefaultOrder, std::string name = {})
        : InstallAttribute(ExecutionType::Common, priority, order, std::move(name)) {}
    explicit InstallCommonAttribute(std::string name)
        : InstallAttribute(ExecutionType::Common, ExecutionPriority::None, DefaultOrder, std::move(name)) {}
    // InstallCommonAttribute(500) records Common, no priority, order 500 and, through the base's
    // default, an empty name.
    explicit InstallCommonAttribute(std::int32_t order)
        : InstallAttribute(ExecutionType::Common, ExecutionPriority::None, order) {}
};

// The name-only constructors of the client and server declarations record Common, not their own
// type: declarations made that way land in neither the client nor the server installer.
class InstallClientAttribute final : public InstallAttribute {
public:
    // The full form fixes the type to Client, and also serves as the default constructor.
    explicit InstallClientAttribute(ExecutionPriority priority = ExecutionPriority::None,
                                    std::int32_t order = DefaultOrder, std::string name = {})
        : InstallAttribute(ExecutionType::Client, priority, order, std::move(name)) {}
    explicit InstallClientAttribute(std::string name)
        : InstallAttribute(ExecutionType::Common, ExecutionPriority::None, DefaultOrder, std::move(name)) {}
};

class InstallServerAttribute final : public InstallAttribute {
public:
    // InstallServerAttribute(ExecutionPriority::None, 10) records Server with order 10 and no
    // name.
    explicit InstallServerAttribute(ExecutionPriority priority = ExecutionPriority::None,
                                    std::int32_t order = DefaultOrder, std::string name = {})
        : InstallAttribute(ExecutionType::Server, priority, order, std::move(name)) {}
    explicit InstallServerAttribute(std::string name)
        : InstallAttribute(ExecutionType::Common, ExecutionPriority::None, DefaultOrder, std::move(name)) {}
};

} // namespace Zelk::InstallerGenerator
