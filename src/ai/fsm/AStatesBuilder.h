#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Ecs::Fsm {

// The part every brain builder shares, a creature's and a scenario's: one brain at a time, its
// states recorded by node id and in creation order, transitions between recorded states, and a
// build that fails undone completely. TKinds names the entities and the transition kind:
//
//     struct Kinds {
//         using Brain = ...;  using State = ...;  using StateContext = ...;
//         using Condition = ...;  using Transition = ...;
//         static constexpr const char* Owner = "[SomeStatesBuilder]";  // starts the messages
//         static Transition MakeTransition(::InstanceId destination, Condition condition, bool isAny);
//         static auto& Transitions(State& state);  // the list of the state's transitions
//         static auto& Triggers(State& state);     // its transitions by trigger
//     };
//
// The member functions are defined in AStatesBuilderDefinitions.h, which the builder's own source
// includes to instantiate them once (its header declares them `extern template`).
template <class TDerived, class TKinds>
class AStatesBuilder {
public:
    using Brain = typename TKinds::Brain;
    using State = typename TKinds::State;
    using Condition = typename TKinds::Condition;
    using Transition = typename TKinds::Transition;

    TDerived& AddTransition(std::uint32_t from, std::uint32_t to, Condition condition);
    TDerived& AddTransition(std::uint32_t from, Transition transition);
    // Replaces a transition stored under the same trigger.
    TDerived& AddTriggerTransition(std::uint32_t from, std::uint32_t to, const std::string& trigger,
                                   Condition condition);
    // One transition object, added to every state of the build but the destination.
    TDerived& AddTransitionFromAny(std::uint32_t to, const Condition& condition);
    TDerived& AddTriggerTransitionFromAny(std::uint32_t to, const std::string& trigger, const Condition& condition);
    TDerived& SetStartState(std::uint32_t id);

    // Hands the brain over and is ready for the next build.
    Brain& Flush();
    // Destroys the brain under construction and the states made so far, and is idle again.
    void Abandon();

    bool IsBuilding() const { return _brain != nullptr; }

protected:
    AStatesBuilder() = default;
    ~AStatesBuilder() = default;
    AStatesBuilder(const AStatesBuilder&) = delete;
    AStatesBuilder& operator=(const AStatesBuilder&) = delete;

    // Throws "Current data != null" while another brain is under construction.
    void CheckIdle() const;
    TDerived& Start(Brain& brain);
    Brain& Current() const;
    State& Recorded(std::uint32_t id) const;
    // Throws unless a brain is under construction and no state of the id was made for it.
    void CheckNewState(std::uint32_t id) const;
    // A new state of the brain with its id, node id, name and parent; undone by Abandon from here
    // on, found by Recorded once Record names it.
    State& NewState(typename TKinds::StateContext& context, std::uint32_t id, const std::string& name);
    void Record(std::uint32_t id, State& state);

private:
    TDerived& Self() { return static_cast<TDerived&>(*this); }

    Brain* _brain = nullptr;
    std::unordered_map<std::uint32_t, State*> _states;
    // Creation order, so a build that fails is undone completely.
    std::vector<State*> _created;
};

} // namespace Ecs::Fsm
