/*
 * Fills a context with simple elements and runs a fixed list of element systems over it, pass by
 * pass. The constructor creates the elements first and then the systems, which work on that
 * context and on the stub texts, icons, styles and clock kept beside it. A caller marks some
 * elements with Change and then calls Run, which executes the systems in the order they were
 * added. The effects show in the index counter and the click count, which add up over all passes
 * and are not reset here.
 */
#pragma once

// The 45 element systems of a frame (the timer progress, the eight subscriber systems, the 31
// listener systems and the five resolvers) in the gameplay scene's order, over a context of
// elements that each have an Index listener and a click subscriber, every tenth a countdown.
// Shared by the allocation test and the benchmark.

#include "core/time/Clock.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "services/localization/ILocalization.h"
#include "support/core/StillClock.h"
#include "ui/elements/TimerProgressDuderoSystem.h"
#include "ui/elements/listeners/ListenerSystems.h"
#include "ui/elements/listeners/ResolverSystems.h"
#include "ui/elements/subscribers/SubscriberSystems.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/icons/IIconDatabase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Support::Elements {

using CoreTests::StillClock;

// Knows no text and no icon; the frames below never ask.
class NoTexts final : public Zelk::Localization::ILocalizationProvider, public Zelk::Localization::ILocalization {
public:
    bool Has(std::string_view) const override { return false; }
    // The key comes back unchanged as its own id; the overload below ignores its first argument.
    std::string GetId(std::string_view key) const override { return std::string(key); }
    std::string GetId(std::string_view, std::string_view key) const override { return std::string(key); }
    // Every text look-up ends here, since both Find overloads pass their key on, and the result is
    // a missing text that carries the id asked for.
    Zelk::Localization::LocalizedText Get(std::string_view id) const override {
        return Zelk::Localization::LocalizedText::Missing(std::string(id));
    }
    Zelk::Localization::LocalizedText Find(std::string_view key) const override { return Get(key); }
    Zelk::Localization::LocalizedText Find(std::string_view, std::string_view key) const override { return Get(key); }
};

// Answers every look-up with a null sprite, in step with Has, which is false for every name.
class NoIcons final : public Ui::IIconDatabase {
public:
    Ui::IconSprite Find(const ::Zelk::Storekeeper::ItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const ::Trade::TradeItemId&) const override { return nullptr; }
    Ui::IconSprite Find(const std::string&) const override { return nullptr; }
    bool Has(const ::Zelk::Storekeeper::ItemId&) const override { return false; }
    bool Has(const ::Trade::TradeItemId&) const override { return false; }
    bool Has(const std::string&) const override { return false; }
};

// Counts the index changes it hears.
class IndexCounter final : public Ecs::Duderos::IOnIndexChangedListener {
public:
    void OnIndexChanged(DuderoEntity&) override { ++calls; }
    std::int64_t calls = 0;
};

// An instance has to stay at its address once built: the click subscribers capture this, the
// elements hold a pointer to the counter, and the systems are built over its members.
class ElementFrame {
public:
    explicit ElementFrame(int count) {
        for (int i = 0; i < count; ++i) {
            DuderoEntity* element = dudero.CreateEntity();
            element->AddIndex(0);
            element->AddOnIndexChangedListener(&counter);
            element->AddOnClickedSubscribers({[this](DuderoEntity&) { ++clicks; }});
            // With 25 elements, numbers 0, 10 and 20 get a time and a timer. The timer's first
            // value lies 3600 past the clock's reading at construction.
            if (i % 10 == 0) {
                element->AddTime(0);
                element->AddTimer(static_cast<double>(clock.now) + 3600.0, 0.0, false);
            }
            // Positions in this list follow creation, so position i is the element made in round
            // i; Change relies on that when it picks elements by number.
            elements.push_back(element);
        }
        // From here on the order of the Add calls is the order of execution, so moving a line
        // changes the frame being measured.
        Add(std::make_unique<Ecs::Duderos::TimerProgressDuderoSystem>(
            Ecs::Duderos::TimerProgressDuderoSystemNeeds{dudero, clock}));
        Add(std::make_unique<Ecs::Duderos::OnLocalizationFormatChangedDuderoSystem>(
            Ecs::Duderos::OnLocalizationFormatChangedDuderoSystemNeeds{texts}, dudero));
        Add(std::make_unique<Ecs::Duderos::OnLocalizationKeyChangedDuderoSystem>(
            Ecs::Duderos::OnLocalizationKeyChangedDuderoSystemNeeds{texts}, dudero));
        Add(std::make_unique<Ecs::Duderos::OnChangeSubscribersDuderoSystem>(dudero));
        // The listener list is empty on purpose of the setup: the system takes part in each pass
        // but has no global click listener to call.
        Add(std::make_unique<Ecs::Duderos::OnClickListenerDuderoSystem>(
            Ecs::Duderos::OnClickListenerDuderoSystemNeeds{std::vector<Ecs::Duderos::IOnDuderoClickListener*>{}},
            dudero));
        Add(std::make_unique<Ecs::Duderos::OnClickedSubscribersDuderoSystem>(dudero));
        Add(std::make_unique<Ecs::Duderos::OnEventPropertyDuderoSystem>(dudero));
        Add(std::make_unique<Ecs::Duderos::OnBooleanSubscribersDuderoSystem>(dudero));
        Add(std::make_unique<Ecs::Duderos::OnVectorSubscribersDuderoSystem>(dudero));
        Add(std::make_unique<Ecs::Duderos::OnTouchSubscribersDuderoSystem>(dudero));
        Add(std::make_unique<Ecs::Duderos::OnTextInputSubscribersDuderoSystem>(dudero));
// The list macro expands this once per listener kind, so a kind added to that list joins the frame
// without an edit here. Only Kind is used; the other parameters are there to match the list's
// shape.
#define VARNHOLT_ADD_LISTENER_SYSTEM(Kind, Operation, Watched, Trigger)                                                \
    Add(std::make_unique<Ecs::Duderos::On##Kind##ChangedDuderoSystem>(dudero));
        VARNHOLT_DUDERO_LISTENER_KINDS(VARNHOLT_ADD_LISTENER_SYSTEM)
#undef VARNHOLT_ADD_LISTENER_SYSTEM
        Add(std::make_unique<Ecs::Duderos::OnColorIdChangedDuderoSystem>(
            Ecs::Duderos::OnColorIdChangedDuderoSystemNeeds{styles}, dudero));
        Add(std::make_unique<Ecs::Duderos::OnLocalizationIdChangedDuderoSystem>(
            Ecs::Duderos::OnLocalizationIdChangedDuderoSystemNeeds{dudero, texts}));
        Add(std::make_unique<Ecs::Duderos::OnIconIdChangedDuderoSystem>(
            Ecs::Duderos::OnIconIdChangedDuderoSystemNeeds{icons}, dudero));
    }

    // Every tenth element, from `offset`, gets a new index, and every hundredth a click.
    void Change(int offset) {
        // Only the last digit of offset counts. With 250 elements and an offset of 13, the loop
        // starts at 3 and visits 3, 13 and so on up to 243, which makes 25 index changes; 3, 103
        // and 203 are clicked as well. Offset is expected to be zero or more, as it is cast to an
        // unsigned type before the remainder is taken.
        for (std::size_t i = static_cast<std::size_t>(offset) % 10; i < elements.size(); i += 10) {
            // The new index is the element's own position, so a second call with the same last
            // digit writes the same numbers again.
            elements[i]->ReplaceIndex(static_cast<std::int32_t>(i));
            if (i % 100 == static_cast<std::size_t>(offset) % 10) elements[i]->isClicked(true);
        }
    }

    // One call is one frame's pass. An exception from a system leaves the ones after it
    // unexecuted.
    void Run() {
        for (const auto& system : systems) system->Execute();
    }

    std::size_t SystemCount() const { return systems.size(); }

    StillClock clock;
    NoTexts texts;
    NoIcons icons;
    Ui::Styles::StyleConfig styles;
    IndexCounter counter;
    std::int64_t clicks = 0;
    DuderoContext dudero;
    std::vector<DuderoEntity*> elements;

private:
    void Add(std::unique_ptr<Platform::Ecs::IExecuteSystem> system) { systems.push_back(std::move(system)); }

    // Declared last so that the systems are destroyed first, while the context, the stubs and the
    // clock they were built over still exist.
    std::vector<std::unique_ptr<Platform::Ecs::IExecuteSystem>> systems;
};

} // namespace Support::Elements
