// The order of the blocks; each block is instantiated in a source di.cmake writes.

#include "di_bench_scene.h"

#include <utility>

namespace DiBench {

namespace {

// The blocks from First to before Last, Size classes each, made by make.template operator()<first>().
template <int First, int Size, typename TMake, int... K>
void AddBlocks(std::vector<Block>& blocks, TMake make, std::integer_sequence<int, K...>) {
    (blocks.push_back(make.template operator()<First + K * Size>()), ...);
}
template <int First, int Last, int Size, typename TMake>
void AddBlocks(std::vector<Block>& blocks, TMake make) {
    AddBlocks<First, Size>(blocks, make, std::make_integer_sequence<int, (Last - First) / Size>{});
}

constexpr auto Systems = []<int First>() { return SystemBlock<First>(); };
constexpr auto Services = []<int First>() { return ServiceBlock<First>(); };

} // namespace

const std::vector<Block>& Blocks() {
    static const std::vector<Block> blocks = [] {
        std::vector<Block> all;
        AddBlocks<0, 800, SystemBlockSize>(all, Systems);
        AddBlocks<0, 250, ServiceBlockSize>(all, Services);
        AddBlocks<800, 1000, SystemBlockSize>(all, Systems);
        AddBlocks<250, 500, ServiceBlockSize>(all, Services);
        AddBlocks<1000, 2000, SystemBlockSize>(all, Systems);
        return all;
    }();
    return blocks;
}

} // namespace DiBench
