#pragma once

// A drawings learn processor for the screens that only show what a drawing opens: every other
// question has a fixed answer and learning does nothing.

#include "world/stations/craft/DrawingsLearnProcessor.h"

#include <functional>
#include <optional>

namespace StationUiTests {

class AOpenedItemsLearn : public Blueprints::IDrawingsLearnProcessor {
public:
    bool IsDrawingLearned(const Zelk::Storekeeper::ItemId&) const override { return false; }
    void LearnDrawing(ItemsEntity&) override {}
    void ShowEraseDrawingPopup(ItemsEntity&, std::function<void()>) override {}
    std::optional<Zelk::Storekeeper::ItemId> FindRequiredDrawing(const Blueprints::BlueprintId&) const override {
        return {};
    }
    bool IsDrawingNullOrLearnt(const Blueprints::BlueprintId&) const override { return true; }
    bool IsVisibleByDrawing(const Blueprints::BlueprintId&) const override { return true; }
};

} // namespace StationUiTests
