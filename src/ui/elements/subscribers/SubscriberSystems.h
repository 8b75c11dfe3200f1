#pragma once

#include "ecs/Dudero/DuderoFieldTypes.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "ui/elements/subscribers/IOnDuderoClickListener.h"

#include <vector>

// The input half of the element context: once a frame each system hands the clicks, edits, toggles,
// text edits, vectors and touches collected on elements to the callbacks subscribed there, in
// subscription order, and clears the input so the next one is seen again. A failing callback ends
// the run and leaves its input set; a callback that adds to or takes from the list being walked is
// a programming error that ends the run too.
namespace Ecs::Duderos {

using DuderoReactiveSystem = Ecs::AReactiveSystem<DuderoEntity>;

// Clicked added; has OnClickedSubscribers; clears Clicked.
class OnClickedSubscribersDuderoSystem final : public DuderoReactiveSystem {
public:
    explicit OnClickedSubscribersDuderoSystem(DuderoContext& context);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;

private:
    std::vector<ElementCallback> _walking; // the list being called, swapped out of its element
};

// Clicked added; has EventProperty; fires it and clears Clicked.
class OnEventPropertyDuderoSystem final : public DuderoReactiveSystem {
public:
    explicit OnEventPropertyDuderoSystem(DuderoContext& context);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;
};

// What OnClickListenerDuderoSystem keeps.
struct OnClickListenerDuderoSystemNeeds {
    std::vector<IOnDuderoClickListener*> _listeners;
};

// Clicked added; every collected element reaches every global click listener, in binding order.
class OnClickListenerDuderoSystem final : public DuderoReactiveSystem,
                                          private Platform::Di::Keeps<OnClickListenerDuderoSystemNeeds> {
public:
    OnClickListenerDuderoSystem(const OnClickListenerDuderoSystemNeeds& needs, DuderoContext& context);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;
};

// Changed added; has Changed and OnChangeSubscribers; clears Changed. The only one of the three
// edit systems that asks for Changed: the others run after it cleared the flag.
class OnChangeSubscribersDuderoSystem final : public DuderoReactiveSystem {
public:
    explicit OnChangeSubscribersDuderoSystem(DuderoContext& context);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;

private:
    std::vector<ElementCallback> _walking;
};

// Changed added; has OnBooleanSubscribers; clears Changed.
class OnBooleanSubscribersDuderoSystem final : public DuderoReactiveSystem {
public:
    explicit OnBooleanSubscribersDuderoSystem(DuderoContext& context);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;

private:
    std::vector<ElementCallback> _walking;
};

// Changed added; has OnTextInputSubscribers; clears Changed.
class OnTextInputSubscribersDuderoSystem final : public DuderoReactiveSystem {
public:
    explicit OnTextInputSubscribersDuderoSystem(DuderoContext& context);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;

private:
    std::vector<ElementCallback> _walking;
};

// TouchEvents added or replaced; has OnTouchSubscribers; each callback gets every queued event in
// queue order, then the same list is emptied.
class OnTouchSubscribersDuderoSystem final : public DuderoReactiveSystem {
public:
    explicit OnTouchSubscribersDuderoSystem(DuderoContext& context);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;

private:
    std::vector<TouchCallback> _walking;
};

// Vector added or replaced; has OnVectorSubscribers; the callbacks read Vector themselves.
class OnVectorSubscribersDuderoSystem final : public DuderoReactiveSystem {
public:
    explicit OnVectorSubscribersDuderoSystem(DuderoContext& context);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;

private:
    std::vector<ElementCallback> _walking;
};

} // namespace Ecs::Duderos
