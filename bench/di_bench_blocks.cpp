// The order of the blocks; each block is instantiated in its own file.

#include "di_bench_scene.h"

#include <utility>

namespace DiBench {

namespace {

// The blocks of systems from First to before Last, or of services.
template <int First, int... K>
void AddSystems(std::vector<Block>& blocks, std::integer_sequence<int, K...>) {
    (blocks.push_back(SystemBlock<First + K * SystemBlockSize>()), ...);
}
template <int First, int Last>
void AddSystems(std::vector<Block>& blocks) {
    AddSystems<First>(blocks, std::make_integer_sequence<int, (Last - First) / SystemBlockSize>{});
}

template <int First, int... K>
void AddServices(std::vector<Block>& blocks, std::integer_sequence<int, K...>) {
    (blocks.push_back(ServiceBlock<First + K * ServiceBlockSize>()), ...);
}
template <int First, int Last>
void AddServices(std::vector<Block>& blocks) {
    AddServices<First>(blocks, std::make_integer_sequence<int, (Last - First) / ServiceBlockSize>{});
}

} // namespace

const std::vector<Block>& Blocks() {
    static const std::vector<Block> blocks = [] {
        std::vector<Block> all;
        AddSystems<0, 800>(all);
        AddServices<0, 250>(all);
        AddSystems<800, 1000>(all);
        AddServices<250, 500>(all);
        AddSystems<1000, 2000>(all);
        return all;
    }();
    return blocks;
}

} // namespace DiBench
