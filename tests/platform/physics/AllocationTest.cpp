// Queries and contact steps of a warmed-up world allocate nothing.

#include "support/physics/PhysicsWorlds.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <new>

namespace {
bool g_counting = false;
std::size_t g_allocations = 0;
} // namespace

// Kept out of line: inlined into a caller, GCC pairs the free below with that caller's new and warns.
__attribute__((noinline)) void* operator new(std::size_t size) {
    if (g_counting) ++g_allocations;
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
__attribute__((noinline)) void* operator new[](std::size_t size) { return operator new(size); }
__attribute__((noinline)) void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (g_counting) ++g_allocations;
    return std::malloc(size == 0 ? 1 : size);
}
__attribute__((noinline)) void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
__attribute__((noinline)) void operator delete(void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete[](void* p) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete(void* p, std::size_t) noexcept { std::free(p); }
__attribute__((noinline)) void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace AllocationTest {
namespace {

using namespace Support::Physics;

TEST(AllocationTest, QueriesAndContactStepsAfterWarmUpAllocateNothing) {
    TestWorld t;
    for (int i = 0; i < 40; ++i) t.Box("Box" + std::to_string(i), {(i % 8) * 2.0f, 0.5f, (i / 8) * 2.0f}, {1, 1, 1});
    for (int i = 0; i < 5; ++i) t.Zone("Zone" + std::to_string(i), {i * 3.0f, 1, 4}, {2, 2, 2});
    std::vector<Physics::CapsuleCollider*> movers;
    for (int i = 0; i < 5; ++i) movers.push_back(&t.Creature("Mover" + std::to_string(i), {i * 3.0f, 0, 0}));
    std::array<Physics::RaycastHit, 5> hits{};
    std::array<Physics::ACollider*, 8> slots{};
    auto frame = [&](int step) {
        for (std::size_t i = 0; i < movers.size(); ++i) {
            movers[i]->Owner().LocalPosition({static_cast<float>(i) * 3.0f, 0, static_cast<float>(step % 10) * 0.8f});
        }
        t.Physics().Raycast({0, 1, -5}, {0.3f, 0, 1}, 10);
        t.Physics().Linecast({0, 1.6f, 0}, {10, 1.6f, 10});
        t.Physics().RaycastAll({0, 0.5f, -1}, {1, 0, 0.1f}, 30, hits);
        t.Physics().SphereCastAll({0, 0.5f, -2}, 0.3f, {0, 0, 1}, 10, hits);
        t.Physics().BoxCast({4, 0.5f, -2}, {0.3f, 0.3f, 0.3f}, {0, 0, 1}, Quaternion::Identity(), 10);
        t.Physics().OverlapBox({4, 0.5f, 4}, {3, 1, 3}, Quaternion::Identity(), slots);
        t.Physics().OverlapSphere({2, 0.5f, 2}, 2, slots);
        t.Physics().StepContacts();
    };
    for (int step = 0; step < 30; ++step) frame(step); // warm-up: every place and pair seen once
    g_allocations = 0;
    g_counting = true;
    for (int step = 0; step < 30; ++step) frame(step);
    g_counting = false;
    EXPECT_EQ(g_allocations, 0u);
}

} // namespace

} // namespace AllocationTest
