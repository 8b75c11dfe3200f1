/*
 * The factory finds the label beside a localization component and wraps it in a writer, whose
 * setters all end in one method that puts the raw key into the label's text without any lookup.
 */
#pragma once

// Localized labels that write the key they are given into their label, so a test reads which key a
// label shows.

#include "platform/ui/Label.h"
#include "services/localization/LocalizedBehaviours.h"

#include <memory>
#include <string>
#include <string_view>

namespace Support::Localization {

class LabelKeyWriter final : public Zelk::Localization::ILocalizedBehaviour {
public:
    explicit LabelKeyWriter(Platform::Ui::Label& label) : _label(label.Owner().GetBehaviourRefTo(label)) {}
    void Refresh() override {}
    // The domain is dropped here and in the two-argument SetKey, so only the key reaches the
    // label.
    void Set(std::string, std::string key) override { SetKey(key); }
    void SetKey(std::string_view, std::string_view key) override { SetKey(key); }
    void SetKey(std::string_view domainKey) override {
        // When the reference yields no label, the key is silently dropped.
        if (Platform::Ui::Label* label = _label.Get()) label->Text(std::string(domainKey));
    }

private:
    Platform::Engine::Ref<Platform::Ui::Label> _label;
};

class LabelKeyWriters final : public Zelk::Localization::ILocalizedBehaviourFactory {
public:
    std::shared_ptr<Zelk::Localization::ILocalizedBehaviour>
    Create(Zelk::Localization::LocalizationBehaviour& component, std::string, std::string) override {
        // The component's owner must also hold a Label, as the result is dereferenced unchecked.
        // Both strings are ignored, so the label keeps its text until a key is set.
        return std::make_shared<LabelKeyWriter>(*component.Owner().GetBehaviour<Platform::Ui::Label>());
    }
};

} // namespace Support::Localization
