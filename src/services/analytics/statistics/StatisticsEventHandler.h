#pragma once

#include "platform/core/TypeText.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "services/analytics/statistics/StatisticsEntry.h"

#include <cstddef>
#include <string>
#include <vector>

namespace Zelk::Statistics {

class IStatisticsChangedListener {
public:
    virtual ~IStatisticsChangedListener() = default;
    virtual bool Accepts(const std::string& parameter) const = 0;
    virtual void OnStatisticsChanged(const std::string& parameter, const StatisticsEntry& entry) = 0;
    // How messages name the listener: its class by default.
    virtual std::string ToString() const { return Platform::TypeText(typeid(*this)); }
};

class IStatisticsHandler {
public:
    virtual ~IStatisticsHandler() = default;
    virtual void Subscribe(IStatisticsChangedListener& listener) = 0;
    virtual void Unsubscribe(IStatisticsChangedListener& listener) = 0;
};

// What StatisticsEventHandler keeps.
struct StatisticsEventHandlerNeeds {
    // Unsubscribing while notifying leaves a gap, closed when the outermost notification ends.
    std::vector<IStatisticsChangedListener*> _listeners;
};

// The listeners told of every counter change, starting with those the container binds.
class StatisticsEventHandler final : public IStatisticsHandler,
                                     public Platform::Di::IDisposable,
                                     private Platform::Di::Keeps<StatisticsEventHandlerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IStatisticsHandler, Platform::Di::IDisposable>;

    explicit StatisticsEventHandler(const StatisticsEventHandlerNeeds& needs);

    void Subscribe(IStatisticsChangedListener& listener) override;
    void Unsubscribe(IStatisticsChangedListener& listener) override;
    void Dispose() override;

    // Tells every listener that accepts the parameter, in list order. A listener may subscribe or
    // unsubscribe others meanwhile: one subscribed now is told from the next change on, one
    // unsubscribed now is not told any more.
    void Notify(const std::string& parameter, const StatisticsEntry& entry);

    std::size_t ListenerCount() const;

private:
    bool Has(const IStatisticsChangedListener& listener) const;

    bool _disposed = false;
    int _notifying = 0;
};

} // namespace Zelk::Statistics
