#pragma once

// The condition lines of a quest card. Each drawer is one instance of the scene serving every card:
// a card clears all drawers, then draws its conditions one after another, each drawer filling its
// rows from its counter. A condition beyond its drawer's rows is skipped.

#include "platform/di/Injection.h"
#include "ui/hud/tracking/TrackedQuest.h"

#include <cstdint>
#include <string>

class DuderoContext;
class DuderoEntity;

namespace Ecs {
class IClock;
}
namespace Ui::Styles {
class StyleConfig;
}

namespace Ui::Hud::Tracking {

class ITrackedQuestConditionDrawer {
public:
    virtual ~ITrackedQuestConditionDrawer() = default;
    virtual ETackedQuestConditionDrawerType Type() const = 0;
    // cardName is the card element's full dotted name.
    virtual void Draw(const std::string& cardName, const TrackedQuestCondition& condition) = 0;
    virtual void Clear(const std::string& cardName) = 0;
};

// The row the default and demand drawers fill next; one per scene, held by the default drawer and
// shared with the demand drawer, so the two kinds of lines share the card's three rows.
struct TrackedQuestRowCounter {
    std::int32_t LastIndex = 0;
};

// "<color=#{hex}>{current}</color>/{demand}", light green once complete, red before.
std::string TrackedQuestProgressText(const Ui::Styles::StyleConfig& style, const TrackedQuestCondition& condition);

// What DefaultTrackedQuestConditionDrawer keeps.
struct DefaultTrackedQuestConditionDrawerNeeds {
    DuderoContext& _context;
};

// A single-step condition: caption and complete mark, no count.
class DefaultTrackedQuestConditionDrawer : public ITrackedQuestConditionDrawer,
                                           protected Platform::Di::Keeps<DefaultTrackedQuestConditionDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITrackedQuestConditionDrawer>;

    static constexpr std::int32_t TotalCondtionLinesInPrefab = 3;

    explicit DefaultTrackedQuestConditionDrawer(const DefaultTrackedQuestConditionDrawerNeeds& needs);

    ETackedQuestConditionDrawerType Type() const override { return ETackedQuestConditionDrawerType::Default; }
    void Draw(const std::string& cardName, const TrackedQuestCondition& condition) override;
    // Hides the three rows and starts the counter again.
    void Clear(const std::string& cardName) override;

    TrackedQuestRowCounter& Counter() { return _counter; }

protected:
    // Shares the rows and the counter of the default drawer.
    DefaultTrackedQuestConditionDrawer(Platform::Di::ByHand, const DefaultTrackedQuestConditionDrawerNeeds& needs,
                                       TrackedQuestRowCounter& counter);
    virtual std::string ProgressText(const TrackedQuestCondition&) const { return {}; }

private:
    TrackedQuestRowCounter _ownCounter;
    TrackedQuestRowCounter& _counter;
};

// What DemandTrackedQuestConditionDrawer keeps.
struct DemandTrackedQuestConditionDrawerNeeds {
    const Ui::Styles::StyleConfig& _style;
};

// A counted condition: the default line with "current/demand" as its progress.
class DemandTrackedQuestConditionDrawer final : public DefaultTrackedQuestConditionDrawer,
                                                private Platform::Di::Keeps<DemandTrackedQuestConditionDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITrackedQuestConditionDrawer>;

    DemandTrackedQuestConditionDrawer(const DemandTrackedQuestConditionDrawerNeeds& needs, DuderoContext& context,
                                      DefaultTrackedQuestConditionDrawer& rows);

    ETackedQuestConditionDrawerType Type() const override { return ETackedQuestConditionDrawerType::Demand; }
    // The default drawer clears the shared rows.
    void Clear(const std::string&) override {}

protected:
    std::string ProgressText(const TrackedQuestCondition& condition) const override;
};

// What ResourceTrackedQuestConditionDrawer keeps.
struct ResourceTrackedQuestConditionDrawerNeeds {
    DuderoContext& _context;
};

// A blueprint's ingredient: an item icon with its count inside ".ResourceContainer".
class ResourceTrackedQuestConditionDrawer final
    : public ITrackedQuestConditionDrawer,
      private Platform::Di::Keeps<ResourceTrackedQuestConditionDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITrackedQuestConditionDrawer>;

    static constexpr std::int32_t TotalCondtionLinesInPrefab = 5;

    explicit ResourceTrackedQuestConditionDrawer(const ResourceTrackedQuestConditionDrawerNeeds& needs);

    ETackedQuestConditionDrawerType Type() const override { return ETackedQuestConditionDrawerType::Resource; }
    void Draw(const std::string& cardName, const TrackedQuestCondition& condition) override;
    void Clear(const std::string& cardName) override;

private:
    std::int32_t _lastIndex = 0;
};

// What DeadlineTrackedQuestConditionDrawer keeps.
struct DeadlineTrackedQuestConditionDrawerNeeds {
    DuderoContext& _context;
    const Ui::Styles::StyleConfig& _style;
    const Ecs::IClock& _clock;
};

// A condition with a deadline: its one line and the countdown beside it.
class DeadlineTrackedQuestConditionDrawer final
    : public ITrackedQuestConditionDrawer,
      private Platform::Di::Keeps<DeadlineTrackedQuestConditionDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ITrackedQuestConditionDrawer>;

    explicit DeadlineTrackedQuestConditionDrawer(const DeadlineTrackedQuestConditionDrawerNeeds& needs);

    ETackedQuestConditionDrawerType Type() const override { return ETackedQuestConditionDrawerType::Deadline; }
    void Draw(const std::string& cardName, const TrackedQuestCondition& condition) override;
    void Clear(const std::string& cardName) override;
};

} // namespace Ui::Hud::Tracking
