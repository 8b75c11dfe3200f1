#pragma once

// The entity framework's test context, generated from Test.schema beside this header the way the
// game's contexts are, and the few helpers its tests and benchmark share.

#include "ecs/Test/TestContext.h"
#include "platform/ecs/Context.h"
#include "platform/ecs/EntityIndex.h"

#include <string>

namespace TestEcs {

using Platform::Ecs::IComponent;
using Index = TestComponentsLookup;

inline Platform::Ecs::ContextInfo TestContextInfo(std::string name = "Test") {
    return {std::move(name), Index::componentNames(), Index::componentTypes()};
}

// The test context's components under another context name, for tests that hold two contexts.
class NamedTestContext : public Platform::Ecs::Context<TestEntity> {
public:
    explicit NamedTestContext(std::string name)
        : Context(Index::TotalComponents, 0, TestContextInfo(std::move(name))) {}
};

inline Platform::Ecs::Matcher Only(int index) { return Platform::Ecs::Matcher().AllOf({index}); }

} // namespace TestEcs
