#pragma once

// Stands in a probe for every class a manifest names, so the full lists can be bound and their
// binding order read back before the game's classes exist.

#include "composition/Installable.h"

#include "platform/di/Injection.h"

#include <string_view>

namespace CompositionTests {

struct ProbeCatalog {};

class IProbe {
public:
    virtual ~IProbe() = default;
    virtual std::string_view ProbeName() const = 0;
};

template <Composition::FixedName Name>
class Probe final : public IProbe {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<IProbe>>;
    std::string_view ProbeName() const override { return Name.View(); }
};

} // namespace CompositionTests

template <Composition::FixedName Name>
struct Composition::Installable<CompositionTests::ProbeCatalog, Name> {
    using Type = CompositionTests::Probe<Name>;
};
