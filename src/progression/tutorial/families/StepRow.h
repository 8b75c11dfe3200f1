#pragma once

// A concrete step's Index and Id as one row of its chapter's table. The chapters keep each step a
// named class (the manifests bind the names); a step whose Index and Id are all it says of itself
// beyond its family's properties derives from ARowStep over its family and its row.

#include <cstdint>
#include <string>
#include <utility>

namespace Ecs::Duderos::Tutorial {

// One row of a chapter's table.
struct StepRow {
    std::int32_t index = 0;
    std::string id;
};

// TFamily's step whose Index and Id are TRow's; it takes TFamily's constructors.
template <typename TFamily, const StepRow& TRow>
class ARowStep : public TFamily {
public:
    // The row's values under the names the steps have always offered.
    static inline const std::int32_t& StepIndex = TRow.index;
    static inline const std::string& StepId = TRow.id;

    using TFamily::TFamily;

    std::int32_t Index() const override { return TRow.index; }
    const std::string& Id() const override { return TRow.id; }
};

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Tutorial {
using Duderos::Tutorial::ARowStep;
using Duderos::Tutorial::StepRow;
} // namespace Ecs::Tutorial
