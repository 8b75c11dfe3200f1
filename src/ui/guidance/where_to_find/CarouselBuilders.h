#pragma once

// The two ways of filling a carousel's widgets from its presenter's entries: a ring around the
// index, or a row starting at it.

#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Ui::Carousels {

enum class ECarouselType : std::int32_t {
    Circular = 0,
    Linear = 1,
};

// What a builder needs of a presenter, whatever its entry type.
class ICarouselBuildTarget {
public:
    virtual DuderoEntity& CarouselElement() const = 0;
    virtual const std::vector<DuderoEntity*>& WidgetElements() const = 0;
    virtual std::int32_t DataIndex() const = 0;
    virtual bool Repeatable() const = 0;
    // Repeats the entries until they fill every widget, when the carousel is repeatable; returns
    // the number of entries then.
    virtual std::int32_t RepeatData() = 0;
    // Puts entry index into widget's hands (a widget already holding one is a duplicate-key error).
    virtual void Hold(DuderoEntity& widget, std::int32_t index) = 0;
    // Draws every held entry into its widget, in the order they were taken.
    virtual void RefreshAll() = 0;

protected:
    ~ICarouselBuildTarget() = default;
};

class ICarouselBuilder {
public:
    virtual ~ICarouselBuilder() = default;
    virtual ECarouselType Type() const = 0;
    virtual void Build(ICarouselBuildTarget& presenter) = 0;
};

// The widget in the middle shows the entry at the index, its neighbours those before and after it,
// wrapping around the ends of the list; the widgets are drawn before the carousel hears its names.
class CircularCarouselBuilder final : public ICarouselBuilder {
public:
    using Injection = Platform::Di::Interfaces<ICarouselBuilder>;
    ECarouselType Type() const override { return ECarouselType::Circular; }
    void Build(ICarouselBuildTarget& presenter) override;

private:
    static std::vector<std::int32_t> _buffer; // scratch of every instance, empty between builds
};

// The widgets show the entries from the index on, wrapped and then sorted, so a start near the end
// shows the wrapped entries first; the carousel hears its names before the widgets are drawn.
class LinearCarouselBuilder final : public ICarouselBuilder {
public:
    using Injection = Platform::Di::Interfaces<ICarouselBuilder>;
    ECarouselType Type() const override { return ECarouselType::Linear; }
    void Build(ICarouselBuildTarget& presenter) override;

private:
    static std::vector<std::int32_t> _buffer; // scratch of every instance, empty between builds
};

// The name a carousel widget knows a widget element by: its scene object's.
std::string CarouselWidgetName(const DuderoEntity& widget);

} // namespace Ui::Carousels
