/*
 * Declares a decorator that passes on its child's result while a timer drives ServiceTick, which
 * each kind must supply.
 */
#pragma once

#include "ai/arbolet/BehaviourNode.h"
#include "ai/arbolet/Timer.h"

#include <cstdint>
#include <string>

namespace Arbolet::Core {

// Ticks an operation on a timer while its child runs.
class Service : public Decorator {
public:
    bool restartTimerOnEnter = true;
    Utility::Timer timer;

    void OnStart() override;
    void OnEnter() override;
    void OnExit() override;
    Status Run() override;
    void Description(std::string& builder) const override;

    virtual void ServiceTick() = 0;

protected:
    Service() = default;
    // The token is left at 0, which means not subscribed: a copy makes its own subscription in
    // OnStart.
    Service(const Service& other)
        : Decorator(other), restartTimerOnEnter(other.restartTimerOnEnter), timer(other.timer) {}

private:
    Platform::Event<>::Token _tick = 0;
};

} // namespace Arbolet::Core
