#pragma once

// A concrete step's constants as one row of its chapter's table. The chapters keep each step a
// named class (the manifests bind the names); a step whose row is all it says of itself beyond its
// family's other properties derives from ARowStep over its family and its row.

#include <concepts>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Ecs::Duderos::Tutorial {

// One row of a chapter's table: {index, id, target, message, duration}, what a step does not say
// left out (empty, or 0).
struct StepRow {
    StepRow(std::int32_t stepIndex, std::string stepId, std::string stepTarget = {}, std::string stepMessage = {},
            float stepDuration = 0.0f)
        : index(stepIndex), id(std::move(stepId)), target(std::move(stepTarget)), message(std::move(stepMessage)),
          duration(stepDuration) {}

    std::int32_t index = 0;
    std::string id;
    // The element the step points the player at, by its full name ("Root.Hud.GotoMap.Button").
    std::string target;
    // The text key the step shows.
    std::string message;
    // Seconds the step waits or shows its message.
    float duration = 0.0f;
};

// A family that reads its step's row (its target, message or duration) declares
// `virtual const StepRow& Row() const = 0;` and ARowStep gives it the step's row.
template <typename TFamily>
concept ReadsStepRow = requires(const TFamily& step) {
    { step.Row() } -> std::same_as<const StepRow&>;
};

namespace Detail {

// TFamily with its constructors; a family that reads its row gets TRow.
template <typename TFamily, const StepRow& TRow>
class ARowReader : public TFamily {
public:
    using TFamily::TFamily;
};

template <typename TFamily, const StepRow& TRow>
requires ReadsStepRow<TFamily>
class ARowReader<TFamily, TRow> : public TFamily {
public:
    using TFamily::TFamily;

    const StepRow& Row() const override { return TRow; }
};

} // namespace Detail

// TFamily's step whose Index, Id and (where the row names one) target are TRow's; it takes TFamily's
// constructors.
template <typename TFamily, const StepRow& TRow>
class ARowStep : public Detail::ARowReader<TFamily, TRow> {
public:
    // The row's values under the names the steps have always offered.
    static inline const std::int32_t& StepIndex = TRow.index;
    static inline const std::string& StepId = TRow.id;

    using Detail::ARowReader<TFamily, TRow>::ARowReader;

    std::int32_t Index() const override { return TRow.index; }
    const std::string& Id() const override { return TRow.id; }
    // The row's target; a row without one points where the family does.
    std::vector<std::string> PointsAt() const override {
        if (TRow.target.empty()) return TFamily::PointsAt();
        return {TRow.target};
    }
};

} // namespace Ecs::Duderos::Tutorial

namespace Ecs::Tutorial {
using Duderos::Tutorial::ARowStep;
using Duderos::Tutorial::StepRow;
} // namespace Ecs::Tutorial
