/*
 * Lets a test drive a pooled list and compare what it asked of its mediator with what ended up in
 * the scene. View builds the scroll view and the parking object, and Data then builds the mediator
 * on them, so View has to come first. The test adds a Line or Grid to the view object and
 * initializes it with that mediator. As the list scrolls, elements move between the content and
 * the parking object while each drawer keeps the data index it shows. SiblingOrder and Spacers
 * read the scene itself, so they can disagree with the list's own bookkeeping.
 */
#pragma once

// A scroll view on the headless canvas whose content is laid out by a vertical, horizontal or grid
// group, and a mediator that hands out element objects from a pool of its own and records what the
// list asks of it.

#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "support/ui/UiFixture.h"
#include "ui/framework/pooledlist/APooledScrollRectBehaviour.h"
#include "ui/framework/pooledlist/APooledScrollRectGridBehaviour.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tests::PooledList {

// Empty because the tests follow data indices, never the data itself.
struct Item {};

class Drawer final : public Zelk::PooledScrollList::IElementDrawer<Item> {
public:
    explicit Drawer(Platform::Engine::SceneObject& owner) : object(&owner) {}
    // Reads and writes the scene object's own position among its siblings, so when the list
    // reorders drawers the real hierarchy changes.
    std::int32_t GetSiblingIndex() const override { return static_cast<std::int32_t>(object->SiblingIndex()); }
    void SetSiblingIndex(std::int32_t index) override { object->SetSiblingIndex(static_cast<std::size_t>(index)); }

    Platform::Engine::SceneObject* object;
    // Stays -1 until the mediator hands the drawer out for an index.
    std::int32_t dataIndex = -1;
};

class Mediator final : public Zelk::PooledScrollList::IPooledScrollRectMediator<Item> {
public:
    Mediator(Platform::Engine::SceneObject& content, Platform::Engine::SceneObject& parking, std::int32_t items)
        : count(items), _content(content), _parking(parking) {
        // Room for 64 elements up front, so that within this number neither vector allocates while
        // scrolling.
        active.reserve(64);
        _idle.reserve(64);
    }

    // The list edits this vector through the reference; GetElement and ReturnElement do not add to
    // it or remove from it.
    std::vector<Zelk::PooledScrollList::IElementDrawer<Item>*>& ActiveElements() override { return active; }
    std::int32_t Count() const override { return count; }
    void RedrawElement(Zelk::PooledScrollList::IElementDrawer<Item>& drawer, std::int32_t index) override {
        // The cast holds because GetElement hands out nothing but Drawers.
        static_cast<Drawer&>(drawer).dataIndex = index;
        if (record) redraws.push_back(index);
    }
    void UpdateActiveElement(Zelk::PooledScrollList::IElementDrawer<Item>& drawer, std::int32_t index) override {
        if (record) updates.push_back(index);
        static_cast<Drawer&>(drawer).dataIndex = index;
    }
    Zelk::PooledScrollList::IElementDrawer<Item>* GetElement(std::int32_t index) override {
        if (record) gets.push_back(index);
        Drawer* drawer = nullptr;
        if (_idle.empty()) {
            // New elements are created when no idle one is left. The name matters: SiblingOrder
            // tells elements from spacers by it.
            auto& object = _content.CreateChild("Element");
            object.AddBehaviour<Platform::Ui::RectTransform>();
            // Held by pointer so that a drawer's address stays valid when the vector grows; the
            // active and idle lists keep raw pointers to it.
            _all.push_back(std::make_unique<Drawer>(object));
            drawer = _all.back().get();
        } else {
            // The element returned last is handed out first. It has to be moved back under the
            // content and activated, undoing what ReturnElement did.
            drawer = _idle.back();
            _idle.pop_back();
            drawer->object->SetParent(&_content);
            drawer->object->SetActive(true);
        }
        // Set here too, so Shown is right for an element that has not been redrawn yet.
        drawer->dataIndex = index;
        return drawer;
    }
    void ReturnElement(std::int32_t position, Zelk::PooledScrollList::IElementDrawer<Item>& drawer) override {
        // Records the position in the list, whereas the other three records hold data indices.
        if (record) returns.push_back(position);
        auto& own = static_cast<Drawer&>(drawer);
        own.object->SetActive(false);
        // Moving the object out of the content takes it out of the sibling indices the list works
        // with; deactivating alone would leave it among the children.
        own.object->SetParent(&_parking);
        _idle.push_back(&own);
    }

    // The data index shown at each list position.
    std::vector<std::int32_t> Shown() const {
        std::vector<std::int32_t> shown;
        for (auto* drawer : active) shown.push_back(static_cast<const Drawer*>(drawer)->dataIndex);
        return shown;
    }
    // Counts active and idle elements together. Nothing is removed from _all, so this is the
    // number ever created.
    std::size_t Created() const { return _all.size(); }

    std::vector<Zelk::PooledScrollList::IElementDrawer<Item>*> active;
    std::int32_t count;
    // Turned off for allocation counting, since the growing record vectors would allocate by
    // themselves.
    bool record = true;
    std::vector<std::int32_t> redraws, updates, gets, returns;

private:
    Platform::Engine::SceneObject& _content;
    Platform::Engine::SceneObject& _parking;
    std::vector<std::unique_ptr<Drawer>> _all;
    std::vector<Drawer*> _idle;
};

// Makes two members of the list classes public under the same names so tests can call them
// directly. The second declaration needs typename because the name is a type that depends on T.
template <typename T>
struct Exposed : T {
    using T::ReorientElement;
    using typename T::ReorientMethod;
};
using Line = Exposed<Zelk::PooledScrollList::APooledScrollRectBehaviour<Item>>;
using Grid = Exposed<Zelk::PooledScrollList::APooledScrollRectGridBehaviour<Item>>;

class ScrollView : public UiFixture {
protected:
    // The list lets go of its mediator when its object goes, so the object goes first.
    ~ScrollView() override {
        // This body runs before the members are destroyed, so the mediator is still alive here.
        // The pointer is null when a test never called View.
        if (viewObject != nullptr) viewObject->Destroy();
    }

    // A view of width x height whose content hangs from its top left corner.
    Platform::Ui::ScrollRect& View(float width, float height, bool vertical) {
        viewObject = &canvasObject->CreateChild("ScrollView");
        auto& viewRect = viewObject->AddBehaviour<Platform::Ui::RectTransform>();
        viewRect.AnchorMin({0.5f, 0.5f});
        viewRect.AnchorMax({0.5f, 0.5f});
        viewRect.SizeDelta({width, height});
        contentObject = &viewObject->CreateChild("Content");
        content = &contentObject->AddBehaviour<Platform::Ui::RectTransform>();
        // Anchors and pivot all sit at the top left, where y is 1, so an anchored position of zero
        // puts the two corners together and the content grows right and down.
        content->AnchorMin({0.0f, 1.0f});
        content->AnchorMax({0.0f, 1.0f});
        content->Pivot({0.0f, 1.0f});
        content->SizeDelta({width, height});
        content->AnchoredPosition({0.0f, 0.0f});
        scroll = &viewObject->AddBehaviour<Platform::Ui::ScrollRect>();
        scroll->Content(content);
        scroll->Vertical(vertical);
        // Exactly one axis scrolls, and ScrollTo picks its branch by asking for the vertical one.
        scroll->Horizontal(!vertical);
        // A sibling of the view, not a child of the content, so parked elements take no part in
        // its layout.
        parking = &canvasObject->CreateChild("Parking");
        return *scroll;
    }

    // 0 at the start of the list, 1 at its end.
    void ScrollTo(float position) {
        // The vertical normalized position is 1 at the top and 0 at the bottom, so it is turned
        // round: 0.25 sets 0.75 when vertical and 0.25 when horizontal.
        if (scroll->Vertical())
            scroll->VerticalNormalizedPosition(1.0f - position);
        else
            scroll->HorizontalNormalizedPosition(position);
    }

    Mediator& Data(std::int32_t count) {
        // A second call destroys the earlier mediator, so no list may still be using that one.
        mediator = std::make_unique<Mediator>(*contentObject, *parking, count);
        return *mediator;
    }

    // Content children that are elements, in sibling order, by their shown data index.
    std::vector<std::int32_t> SiblingOrder() const {
        std::vector<std::int32_t> order;
        for (std::size_t i = 0; i < contentObject->ChildCount(); ++i) {
            const auto& child = contentObject->Child(i);
            if (child.Name() != "Element") continue;
            // Matches a child to its drawer by object address. An element that no active drawer
            // holds is left out of the result.
            for (auto* drawer : mediator->active) {
                auto* own = static_cast<Drawer*>(drawer);
                if (own->object == &child) order.push_back(own->dataIndex);
            }
        }
        return order;
    }

    std::size_t Spacers(const Platform::Engine::SceneObject& under, bool activeOnly) const {
        std::size_t n = 0;
        for (std::size_t i = 0; i < under.ChildCount(); ++i) {
            const auto& child = under.Child(i);
            // With activeOnly false, inactive spacers count too, so the same call serves for
            // spacers in use and for those kept under another object.
            if (child.Name() == "SpaceElement" && (!activeOnly || child.ActiveSelf())) ++n;
        }
        return n;
    }

    Platform::Engine::SceneObject* viewObject = nullptr;
    Platform::Engine::SceneObject* contentObject = nullptr;
    Platform::Engine::SceneObject* parking = nullptr;
    Platform::Ui::RectTransform* content = nullptr;
    Platform::Ui::ScrollRect* scroll = nullptr;
    std::unique_ptr<Mediator> mediator;
};

// A run of consecutive indices to compare against: from 3 with count 4 gives 3, 4, 5, 6, and a
// count of 0 gives an empty vector.
inline std::vector<std::int32_t> Indices(std::int32_t from, std::int32_t count) {
    std::vector<std::int32_t> run;
    for (std::int32_t i = 0; i < count; ++i) run.push_back(from + i);
    return run;
}

} // namespace Tests::PooledList
