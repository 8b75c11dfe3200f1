/*
 * Create starts an empty popup, callers fill it through Current, and Flush files it with its two
 * flags and ends the build, without opening a window. The data is shared, so the blocks can be
 * examined after the flush. Actions that ask WindowOpener for a window reach the noting opener,
 * which adds a line per call.
 */
#pragma once

// A popup builder that keeps what it was given: every flushed popup's blocks and how it was
// flushed, with a window opener that writes down the closes the blocks' actions ask for.

#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/keys/PopupData.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <memory>
#include <string>
#include <vector>

namespace PopupTests {

class NotingOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType) override {
        calls.push_back("Open " + type.Name());
    }
    void OpenWindow(const Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument argument,
                    Tarvesk::Windows::EOpenWindowType) override {
        calls.push_back("Open " + type.Name() + " with argument");
        // Only opens with an argument add here, so the indices do not match those of calls.
        arguments.push_back(std::move(argument));
    }
    void RootWindow() override { calls.push_back("Root"); }
    void BackWindow() override { calls.push_back("Back"); }

    std::vector<std::string> calls;
    std::vector<Tarvesk::Windows::WindowArgument> arguments;
};

class RecordingPopupBuilder final : public Ui::Popup::IPopupBuilder {
public:
    struct Flushed {
        std::shared_ptr<Ui::Popup::PopupData> data;
        bool showImmediate;
        bool isSingle;
    };

    IPopupBuilder& Create() override {
        // A popup not yet flushed is dropped from the builder here.
        _current = std::make_shared<Ui::Popup::PopupData>();
        return *this;
    }
    void Flush(bool showImmediate, bool isSingle) override {
        // With no popup begun, this files an entry whose data is null.
        flushed.push_back({_current, showImmediate, isSingle});
        _current.reset();
    }
    Ui::Popup::PopupData* Current() const override { return _current.get(); }
    Tarvesk::Windows::IWindowOpener& WindowOpener() const override { return opener; }

    bool IsBuilding() const { return _current != nullptr; }

    // Mutable because the const WindowOpener() hands it out for writing.
    mutable NotingOpener opener;
    std::vector<Flushed> flushed;

private:
    std::shared_ptr<Ui::Popup::PopupData> _current;
};

} // namespace PopupTests
