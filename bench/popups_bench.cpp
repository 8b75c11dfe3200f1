// The popup's block list as text, as the builder writes it into its reopen error: the reused
// buffer against a fresh string built per call.

#include "ui/framework/popups/keys/PopupData.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

class Block final : public Ui::Popup::IPopupBlock {
public:
    explicit Block(Ui::Popup::EPopupBlock type) : _type(type) {}
    Ui::Popup::EPopupBlock Type() const override { return _type; }
    void Set(DuderoEntity&, Ui::Popup::APopupPositionBehaviour*) override {}

private:
    Ui::Popup::EPopupBlock _type;
};

Ui::Popup::PopupData TypicalPopup() {
    using Ui::Popup::EPopupBlock;
    Ui::Popup::PopupData data;
    for (EPopupBlock kind : {EPopupBlock::Icon, EPopupBlock::Text, EPopupBlock::Text, EPopupBlock::Timer,
                             EPopupBlock::PriceButton, EPopupBlock::Button, EPopupBlock::CloseButton})
        data.Blocks.push_back(std::make_shared<Block>(kind));
    return data;
}

void PopupDataToString(benchmark::State& state) {
    const Ui::Popup::PopupData data = TypicalPopup();
    for (auto _ : state) benchmark::DoNotOptimize(data.ToString());
}
BENCHMARK(PopupDataToString);

// The reference: the same text concatenated into a new string each call.
void FreshStringConcatenation(benchmark::State& state) {
    const Ui::Popup::PopupData data = TypicalPopup();
    for (auto _ : state) {
        std::string text;
        for (const auto& block : data.Blocks) text += "[" + Ui::Popup::ToString(block->Type()) + "]";
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(FreshStringConcatenation);

} // namespace
