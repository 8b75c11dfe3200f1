/*
 * Defines a GoogleTest type-parameterised suite that checks how a cell treats its stack, its
 * identity and its flags. Each test takes new cells from the maker, changes them through the
 * interface and reads the state back. Fixture members are reached through this-> because the base
 * class depends on the type parameter. A new test must also be named in the registration list at
 * the end, or GoogleTest reports an error.
 */
#pragma once

// The contract every ICell keeps, written against the interface alone. An implementation runs it
// with a maker type that has:
//   Zelk::Storekeeper::CellPtr NewCell();                 an empty cell of one container, next index
//   Zelk::Storekeeper::ItemInstanceId NewInstance(kind);  an instance that such a cell may hold
// and
//   INSTANTIATE_TYPED_TEST_SUITE_P(Name, CellContract, ::testing::Types<Maker>);

#include "items/storekeeper/ICell.h"

#include <gtest/gtest.h>

namespace Support::Items {

// The maker is a plain member, so TMaker must be default constructible, and each test starts with
// a maker of its own.
template <typename TMaker>
class CellContract : public ::testing::Test {
protected:
    using ItemId = Zelk::Storekeeper::ItemId;
    using ItemInstanceId = Zelk::Storekeeper::ItemInstanceId;

    TMaker maker;
    const ItemId knifeKind{"Knife"};
    const ItemId ropeKind{"Rope"};
};

TYPED_TEST_SUITE_P(CellContract);

// The quantity goes 0, 3, 1, 0. The stop at 1 shows that a partial removal does not empty the
// cell.
TYPED_TEST_P(CellContract, IsEmptyExactlyWhenQuantityIsZero) {
    auto cell = this->maker.NewCell();
    EXPECT_TRUE(cell->IsEmpty());
    EXPECT_EQ(cell->Quantity(), 0);
    cell->Set(this->maker.NewInstance(this->knifeKind), 3);
    EXPECT_FALSE(cell->IsEmpty());
    EXPECT_EQ(cell->Quantity(), 3);
    cell->Remove(2);
    EXPECT_FALSE(cell->IsEmpty());
    EXPECT_EQ(cell->Quantity(), 1);
    cell->Remove(1);
    EXPECT_TRUE(cell->IsEmpty());
    EXPECT_EQ(cell->Quantity(), 0);
}

// Contains takes either a kind or an instance, and both forms must give the same answer: a
// different knife counts as contained, a rope does not.
TYPED_TEST_P(CellContract, ContainsComparesTheKindOnly) {
    auto cell = this->maker.NewCell();
    const auto held = this->maker.NewInstance(this->knifeKind);
    const auto otherKnife = this->maker.NewInstance(this->knifeKind);
    const auto aRope = this->maker.NewInstance(this->ropeKind);
    EXPECT_FALSE(cell->Contains(this->knifeKind));
    EXPECT_FALSE(cell->Contains(held));

    cell->Set(held, 2);
    EXPECT_TRUE(cell->Contains(this->knifeKind));
    EXPECT_TRUE(cell->Contains(otherKnife)) << "another instance of the held kind";
    EXPECT_FALSE(cell->Contains(this->ropeKind));
    EXPECT_FALSE(cell->Contains(aRope));

    cell->Remove(2);
    EXPECT_FALSE(cell->Contains(this->knifeKind)) << "an empty cell holds no kind, whatever Item reads";
    EXPECT_FALSE(cell->Contains(held));
}

TYPED_TEST_P(CellContract, SetReplacesWhatTheCellHeld) {
    auto cell = this->maker.NewCell();
    cell->Set(this->maker.NewInstance(this->knifeKind), 2);
    const auto rope = this->maker.NewInstance(this->ropeKind);
    // Set neither merges nor adds: 5 ropes set over 2 knives read as 5, not 7.
    cell->Set(rope, 5);
    EXPECT_EQ(cell->Item(), rope);
    EXPECT_EQ(cell->Quantity(), 5);
    EXPECT_FALSE(cell->Contains(this->knifeKind));
}

// Add takes the full amount whatever the stack size, so a caller that cares about capacity has to
// check it first.
TYPED_TEST_P(CellContract, AddDoesNotCheckCapacity) {
    auto cell = this->maker.NewCell();
    cell->Set(this->maker.NewInstance(this->knifeKind), 1);
    cell->Add(1000);
    EXPECT_EQ(cell->Quantity(), 1001);
}

TYPED_TEST_P(CellContract, RemovingToZeroAndResetEmptyTheCellAndReadNone) {
    // Both ways of emptying a cell must leave the same state behind.
    for (bool byReset : {false, true}) {
        SCOPED_TRACE(byReset ? "Reset" : "Remove to 0");
        auto cell = this->maker.NewCell();
        const auto knife = this->maker.NewInstance(this->knifeKind);
        cell->Set(knife, 4);
        // Selected beforehand so the last check shows that emptying clears the selection.
        cell->IsSelected(true);
        if (byReset)
            cell->Reset();
        else
            cell->Remove(4);
        EXPECT_TRUE(cell->IsEmpty());
        EXPECT_EQ(cell->Item(), Zelk::Storekeeper::ItemInstanceId::None());
        // Target is compared by itself, so the check does not depend on whether comparing two
        // instances covers it.
        EXPECT_EQ(cell->Item().Target, Zelk::Storekeeper::ItemInstanceId::None().Target);
        EXPECT_FALSE(cell->IsSelected());
    }
}

TYPED_TEST_P(CellContract, RemovingLessKeepsTheInstance) {
    auto cell = this->maker.NewCell();
    const auto knife = this->maker.NewInstance(this->knifeKind);
    cell->Set(knife, 4);
    cell->Remove(3);
    EXPECT_EQ(cell->Item(), knife);
    EXPECT_EQ(cell->Quantity(), 1);
}

// Swap has to give the same result from either side: the 6 knives end in the cell that was empty,
// and the other one no longer contains their kind.
TYPED_TEST_P(CellContract, SwapWithAnEmptyCellMovesTheStackBothWays) {
    for (bool fromFull : {true, false}) {
        SCOPED_TRACE(fromFull ? "full.Swap(empty)" : "empty.Swap(full)");
        auto full = this->maker.NewCell();
        auto empty = this->maker.NewCell();
        const auto knife = this->maker.NewInstance(this->knifeKind);
        full->Set(knife, 6);
        if (fromFull)
            full->Swap(*empty);
        else
            empty->Swap(*full);
        EXPECT_TRUE(full->IsEmpty());
        EXPECT_FALSE(full->Contains(this->knifeKind));
        EXPECT_EQ(empty->Item(), knife);
        EXPECT_EQ(empty->Quantity(), 6);
    }
}

// The quantities differ, 1 and 7, so a swap that exchanged the items but left the quantities
// behind would fail.
TYPED_TEST_P(CellContract, SwapExchangesTwoStacks) {
    auto a = this->maker.NewCell();
    auto b = this->maker.NewCell();
    const auto knife = this->maker.NewInstance(this->knifeKind);
    const auto rope = this->maker.NewInstance(this->ropeKind);
    a->Set(knife, 1);
    b->Set(rope, 7);
    a->Swap(*b);
    EXPECT_EQ(a->Item(), rope);
    EXPECT_EQ(a->Quantity(), 7);
    EXPECT_EQ(b->Item(), knife);
    EXPECT_EQ(b->Quantity(), 1);
}

TYPED_TEST_P(CellContract, IdentityAndFlagsStayWithTheirCells) {
    auto a = this->maker.NewCell();
    auto b = this->maker.NewCell();
    const auto aId = a->Id();
    const auto bId = b->Id();
    const auto aContainer = a->Container();
    const auto aIndex = a->Index();
    const auto bIndex = b->Index();
    EXPECT_NE(aId, bId);
    // Each cell gets a different flag, so a flag that travelled with a stack would show up on the
    // wrong cell.
    a->IsBlocked(true);
    b->IsBroken(true);

    // The first swap moves the 2 knives to b and the second brings them back, so Remove(2) empties
    // a. Blocked and broken must outlast this emptying and the Reset of b, unlike the selection,
    // which both of those clear.
    a->Set(this->maker.NewInstance(this->knifeKind), 2);
    a->Swap(*b);
    b->Swap(*a);
    a->Remove(2);
    b->Set(this->maker.NewInstance(this->ropeKind), 1);
    b->Reset();

    EXPECT_EQ(a->Id(), aId);
    EXPECT_EQ(b->Id(), bId);
    EXPECT_EQ(a->Container(), aContainer);
    EXPECT_EQ(a->Index(), aIndex);
    EXPECT_EQ(b->Index(), bIndex);
    EXPECT_TRUE(a->IsBlocked());
    EXPECT_FALSE(a->IsBroken());
    EXPECT_FALSE(b->IsBlocked());
    EXPECT_TRUE(b->IsBroken());
}

REGISTER_TYPED_TEST_SUITE_P(CellContract, IsEmptyExactlyWhenQuantityIsZero, ContainsComparesTheKindOnly,
                            SetReplacesWhatTheCellHeld, AddDoesNotCheckCapacity,
                            RemovingToZeroAndResetEmptyTheCellAndReadNone, RemovingLessKeepsTheInstance,
                            SwapWithAnEmptyCellMovesTheStackBothWays, SwapExchangesTwoStacks,
                            IdentityAndFlagsStayWithTheirCells);

} // namespace Support::Items
