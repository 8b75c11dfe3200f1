#pragma once

#include "platform/anim/AnimationState.h"

#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace Platform::Anim {

// The states of one player, made in blocks: a state made after the player was set up takes the
// room its block kept and allocates nothing. States keep their place until the store goes.
class StateStore {
public:
    StateStore() = default;
    StateStore(const StateStore&) = delete;
    StateStore& operator=(const StateStore&) = delete;

    // Room for `count` more states without allocating.
    void Reserve(std::size_t count) {
        if (Room() < count) AddBlock(count);
    }
    std::size_t Room() const { return _blocks.empty() ? 0 : _blocks.back()->Room(); }

    template <typename Asset>
    AnimationState& Make(AnimationLayer& layer, Asset asset) {
        if (Room() == 0) AddBlock(_blocks.empty() ? FirstBlock : _made);
        AnimationState& state = _blocks.back()->Make(layer, std::move(asset));
        ++_made;
        return state;
    }

private:
    static constexpr std::size_t FirstBlock = 4;

    class Block {
    public:
        explicit Block(std::size_t capacity) : _slots(std::make_unique<Slot[]>(capacity)), _capacity(capacity) {}
        Block(const Block&) = delete;
        Block& operator=(const Block&) = delete;
        ~Block() {
            for (std::size_t i = _used; i > 0; --i) std::destroy_at(At(i - 1));
        }

        std::size_t Room() const { return _capacity - _used; }

        template <typename Asset>
        AnimationState& Make(AnimationLayer& layer, Asset asset) {
            AnimationState* state =
                ::new (static_cast<void*>(_slots[_used].bytes)) AnimationState(layer, std::move(asset));
            ++_used;
            return *state;
        }

    private:
        struct Slot {
            alignas(AnimationState) std::byte bytes[sizeof(AnimationState)];
        };
        AnimationState* At(std::size_t index) {
            return std::launder(reinterpret_cast<AnimationState*>(_slots[index].bytes));
        }

        std::unique_ptr<Slot[]> _slots;
        std::size_t _capacity;
        std::size_t _used = 0;
    };

    // A new block replaces the current one as the block new states go to; what the old one had
    // left stays unused.
    void AddBlock(std::size_t capacity) { _blocks.push_back(std::make_unique<Block>(capacity)); }

    std::vector<std::unique_ptr<Block>> _blocks;
    std::size_t _made = 0;
};

} // namespace Platform::Anim
