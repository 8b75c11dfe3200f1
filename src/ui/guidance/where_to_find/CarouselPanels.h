/*
 * Keeps track of which entry each carousel widget shows and changes it as widgets wrap around. The
 * panel is the caller's side: its setters write into the presenter's properties, Build picks the
 * builder for the chosen type, and that builder calls back into the presenter to repeat, hold and
 * draw the entries. SetDuderos and the data must be in place before Build, Change and GetData need
 * a built carousel, and Clear has to come before the next build.
 */
#pragma once

// A carousel's presenter and panel over entries of any type: which entry each widget of the row
// holds, filled by the builder of the carousel's type and moved on as widgets wrap around.

#include "core/math/ScalarMath.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "items/storekeeper/ItemId.h"
#include "platform/core/Assert.h"
#include "platform/core/Exception.h"
#include "platform/core/InsertionOrderedMap.h"
#include "platform/di/Injection.h"
#include "ui/elements/APresenter.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/guidance/keys/WhereToFindEntry.h"
#include "ui/guidance/where_to_find/CarouselBuilders.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Ui::Carousels {

// The state behind a panel, and the face it shows to the builders. Builders know nothing of T:
// they speak in widget elements and entry indexes, and Hold turns an index into an entry.
template <typename T>
class ACarouselPresenter : public Dudero::APresenter, public ICarouselBuildTarget {
public:
    using Entries = std::vector<T>;
    using Holdings = Platform::InsertionOrderedMap<DuderoEntity*, T>;
    using RefreshAction = std::function<void(DuderoEntity&, const T&)>;

    // Disposes here, while the properties are still alive; from a base destructor the OnDispose
    // override below could no longer be reached.
    ~ACarouselPresenter() override { Dispose(); }

    Dudero::MutableProperty<DuderoEntity*> Carousel{nullptr};
    Dudero::MutableProperty<ECarouselType> Type{ECarouselType::Circular};
    // The list object itself is shared with whoever handed it over, so emptying it empties theirs.
    Dudero::MutableProperty<std::shared_ptr<Entries>> Data{std::make_shared<Entries>()};
    // Keyed by widget. Hidden widgets get no key, which is why Change and GetData throw for them.
    Dudero::MutableProperty<std::shared_ptr<Holdings>> InWork{std::make_shared<Holdings>()};
    // May be empty: entries are then held and moved on without being drawn.
    Dudero::MutableProperty<RefreshAction> RefreshEntityAction;
    Dudero::MutableProperty<std::int32_t> Index{0};
    Dudero::MutableProperty<bool> IsRepeatable{false};
    // Plain pointers, not owned, in the order in which the builders deal out the entries; the same
    // pointers serve as keys in InWork.
    Dudero::MutableProperty<std::vector<DuderoEntity*>> Widgets;

    DuderoEntity& CarouselElement() const override {
        if (Carousel.Value() == nullptr) {
            throw Platform::Exception("[ACarouselPresenter] The carousel has no element to build",
                                      "Call SetDuderos before Build.");
        }
        return *Carousel.Value();
    }
    const std::vector<DuderoEntity*>& WidgetElements() const override { return Widgets.Value(); }
    std::int32_t DataIndex() const override { return Index.Value(); }
    bool Repeatable() const override { return IsRepeatable.Value(); }

    std::int32_t RepeatData() override {
        const Entries& data = *Data.Value();
        if (IsRepeatable.Value() && !data.empty()) {
            // A new list, so the caller's list keeps its entries.
            auto repeated = std::make_shared<Entries>();
            // Appends whole copies only, and at least one: 3 entries for 7 widgets become 9, so
            // the order stays the same across the seam between copies.
            do {
                repeated->insert(repeated->end(), data.begin(), data.end());
            } while (repeated->size() < Widgets.Value().size());
            Data.Value(std::move(repeated));
        }
        return static_cast<std::int32_t>(Data.Value()->size());
    }

    // Stores the entry itself, not its index, so Change has to look up its position by comparing
    // entries.
    void Hold(DuderoEntity& widget, std::int32_t index) override {
        const Entries& data = *Data.Value();
        VARNHOLT_ASSERT(index >= 0 && static_cast<std::size_t>(index) < data.size(),
                        "A carousel entry within its data");
        if (!InWork.Value()->Insert(&widget, data[static_cast<std::size_t>(index)])) {
            throw Platform::Exception("[ACarouselPresenter] The widget " + widget.ToString() +
                                          " already holds an entry",
                                      "Clear the carousel before building it again.");
        }
    }

    void RefreshAll() override {
        // A copy, so the function being run survives if the action replaces the property, as Clear
        // does.
        const RefreshAction action = RefreshEntityAction.Value();
        if (!action) return;
        for (const auto& [widget, entry] : InWork.Value()->Entries()) action(*widget, entry);
    }

protected:
    void OnDispose() override {
        Carousel.Dispose();
        Type.Dispose();
        Data.Dispose();
        InWork.Dispose();
        RefreshEntityAction.Dispose();
        Index.Dispose();
        IsRepeatable.Dispose();
        Widgets.Dispose();
    }
};

// Drives one presenter through the builders it was given. It owns neither, so both must outlive
// it.
template <typename T>
class ACarouselPanel {
public:
    using Entries = std::vector<T>;
    using RefreshAction = typename ACarouselPresenter<T>::RefreshAction;

    // Files the builders under their own type. A second one for a type throws here, whereas a
    // missing one is noticed only when Build asks for it.
    ACarouselPanel(ACarouselPresenter<T>& presenter, const std::vector<ICarouselBuilder*>& builders)
        : _presenter(presenter) {
        for (ICarouselBuilder* builder : builders) {
            if (!_builders.Insert(builder->Type(), builder)) {
                throw Platform::Exception("[ACarouselPanel] Two carousel builders of type " +
                                              std::to_string(static_cast<std::int32_t>(builder->Type())),
                                          "Bind one builder per carousel type.");
            }
        }
    }
    virtual ~ACarouselPanel() = default;
    ACarouselPanel(const ACarouselPanel&) = delete;
    ACarouselPanel& operator=(const ACarouselPanel&) = delete;

    void SetDuderos(DuderoEntity& carousel, std::vector<DuderoEntity*> widgets) {
        _presenter.Carousel.Value(&carousel);
        _presenter.Widgets.Value(std::move(widgets));
    }
    void SetAction(RefreshAction action) { _presenter.RefreshEntityAction.Value(std::move(action)); }
    void SetRepeatable(bool repeatable) { _presenter.IsRepeatable.Value(repeatable); }
    // Keeps the caller's list object: Clear empties it (unless it was repeated into a copy).
    void SetData(std::shared_ptr<Entries> data, std::int32_t index) {
        // Null is refused here because RepeatData, Hold, Change and Clear use the list without
        // testing it.
        VARNHOLT_ASSERT(data != nullptr, "A carousel's data is a list");
        _presenter.Data.Value(std::move(data));
        _presenter.Index.Value(index);
    }
    void SetType(ECarouselType type) { _presenter.Type.Value(type); }

    void Build() {
        ICarouselBuilder* const* builder = _builders.Find(_presenter.Type.Value());
        if (builder == nullptr) {
            throw Platform::Exception("[ACarouselPanel] No carousel builder of type " +
                                          std::to_string(static_cast<std::int32_t>(_presenter.Type.Value())),
                                      "Bind the builder of every carousel type a panel uses.");
        }
        (*builder)->Build(_presenter);
        // Not reached if the builder throws, so a cleared carousel whose build fails stays
        // inactive.
        _presenter.IsActive->Value(true);
    }

    // Gives a widget that wrapped around the entry one row of widgets further on, or back.
    void Change(DuderoEntity& widget) {
        // Build raises IsActive last and Clear drops it first, so wraps reported between the two
        // are ignored.
        if (!_presenter.IsActive->Value()) return;
        // Without a Level the step is 0: the widget keeps its entry and is merely drawn again.
        const std::int32_t level =
            _presenter.CarouselElement().hasLevel() ? _presenter.CarouselElement().level().Value : 0;
        // Points into the holdings, so the assignment further down updates the widget's entry in
        // place.
        T* held = _presenter.InWork.Value()->Find(&widget);
        if (held == nullptr) throw NotShown(widget);
        const Entries& data = *_presenter.Data.Value();
        // Finds the first equal entry. In A, B, C repeated three times a widget on the second B is
        // taken to be at 1 instead of 4, but the same step from either place ends on an equal
        // entry.
        const auto found = std::find(data.begin(), data.end(), *held);
        // Data handed over anew without Clear may no longer hold the widget's entry (or anything).
        if (found == data.end()) {
            throw Platform::Exception("[ACarouselPanel] The entry of widget " + widget.ToString() +
                                          " is not in the carousel's data",
                                      "Clear the carousel before handing it new data.");
        }
        const auto p = static_cast<std::int64_t>(found - data.begin());
        // Level counts rows and may be negative. With 5 widgets and 12 entries, level 1 takes
        // entry 10 to 15, wrapped to 3; level -1 takes entry 2 to -3, wrapped to 9.
        const std::int64_t step =
            static_cast<std::int64_t>(level) * static_cast<std::int64_t>(_presenter.Widgets.Value().size());
        const auto count = static_cast<std::int32_t>(data.size());
        // The step is taken modulo the count first, so a long row or a large level cannot overflow.
        const auto q =
            Zelk::Extensions::IntExtension::Repeat(static_cast<std::int32_t>((p + step % count) % count), count);
        *held = data[static_cast<std::size_t>(q)];
        const RefreshAction action = _presenter.RefreshEntityAction.Value();
        if (action) action(widget, *held);
    }

    // The reference is to the held entry itself: a later Change of this widget rewrites it and
    // Clear ends it, so copy it to keep it longer.
    const T& GetData(DuderoEntity& widget) const {
        const T* held = _presenter.InWork.Value()->Find(&widget);
        if (held == nullptr) throw NotShown(widget);
        return *held;
    }

    // The elements, type, index and repeat flag stay, so the next build needs new data and a new
    // action but not SetDuderos again.
    void Clear() {
        _presenter.IsActive->Value(false);
        _presenter.Data.Value()->clear();
        _presenter.InWork.Value()->Clear();
        _presenter.RefreshEntityAction.Value(RefreshAction());
    }

    ACarouselPresenter<T>& Presenter() const { return _presenter; }

private:
    // Only makes the exception; the callers throw it, so their null path visibly ends there.
    static Platform::Exception NotShown(const DuderoEntity& widget) {
        return Platform::Exception("[ACarouselPanel] The widget " + widget.ToString() + " shows no entry",
                                   "Ask only for widgets of the built carousel.");
    }

    ACarouselPresenter<T>& _presenter;
    Platform::InsertionOrderedMap<ECarouselType, ICarouselBuilder*> _builders;
};

// Adds no behaviour, only a type of its own for the panel below to take as its constructor
// argument.
class ItemsCarouselPresenter final : public ACarouselPresenter<Zelk::Storekeeper::ItemId> {};

class ItemsCarouselPanel final : public ACarouselPanel<Zelk::Storekeeper::ItemId> {
public:
    ItemsCarouselPanel(ItemsCarouselPresenter& presenter, std::vector<ICarouselBuilder*> builders)
        : ACarouselPanel(presenter, builders) {}
};

class WhereFindLocationCarouselPresenter final : public ACarouselPresenter<WhereToFind::WhereToFindEntry> {};

// The same pairing for where-to-find entries; its constructor accepts just the matching presenter,
// so the two carousels cannot be wired to each other's state.
class WhereFindLocationCarouselPanel final : public ACarouselPanel<WhereToFind::WhereToFindEntry> {
public:
    WhereFindLocationCarouselPanel(WhereFindLocationCarouselPresenter& presenter,
                                   std::vector<ICarouselBuilder*> builders)
        : ACarouselPanel(presenter, builders) {}
};

} // namespace Ui::Carousels
