#pragma once

// A window opener that only writes down what it was asked for, in order.

#include "ui/framework/windows/keys/IWindowOpener.h"

#include <string>
#include <utility>
#include <vector>

namespace Support::Windows {

class RecordingWindowOpener final : public Tarvesk::Windows::IWindowOpener {
public:
    struct Request {
        ::Ui::WindowTypeKey type;
        // The argument's full type name; empty without one.
        std::string argumentType;
        Tarvesk::Windows::EOpenWindowType openType;
    };

    void OpenWindow(const ::Ui::WindowTypeKey& type, Tarvesk::Windows::EOpenWindowType openType) override {
        requests.push_back({type, std::string(), openType});
    }
    void OpenWindow(const ::Ui::WindowTypeKey& type, Tarvesk::Windows::WindowArgument argument,
                    Tarvesk::Windows::EOpenWindowType openType) override {
        requests.push_back({type, argument.TypeName(), openType});
        arguments.push_back(std::move(argument));
    }
    void RootWindow() override { ++roots; }
    void BackWindow() override { ++backs; }

    std::vector<Request> requests;
    // The arguments of the requests that had one, in order; a test may hand one to a window.
    std::vector<Tarvesk::Windows::WindowArgument> arguments;
    int roots = 0;
    int backs = 0;
};

} // namespace Support::Windows
