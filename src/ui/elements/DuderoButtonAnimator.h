#pragma once

// The least form of the styled button animator: the styles' tweens are not played yet, so it only
// keeps the most recent animation it was asked for, and how many it was asked for.

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/di/Injection.h"
#include "ui/framework/styles/keys/EButtonAnimationType.h"

#include <cstddef>
#include <optional>
#include <string>

namespace Dudero {

class DuderoButtonAnimator {
public:
    struct Request {
        // The element's full name when it was asked for.
        std::string Element;
        Ui::Styles::EButtonAnimationType Type = Ui::Styles::EButtonAnimationType::Spring;
        float Delay = 0.0f;
        float Duration = 0.0f;
    };

    virtual ~DuderoButtonAnimator() = default;

    // Starts the styled animation of that type on the element after delay seconds, lasting
    // duration seconds.
    virtual void AddAnimationById(DuderoEntity& element, Ui::Styles::EButtonAnimationType type, float delay,
                                  float duration) {
        _last = Request{element.hasName() ? element.name().Value : std::string(), type, delay, duration};
        ++_count;
    }

    const std::optional<Request>& Last() const { return _last; }
    std::size_t Count() const { return _count; }

private:
    std::optional<Request> _last;
    std::size_t _count = 0;
};

} // namespace Dudero
