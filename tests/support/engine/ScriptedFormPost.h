#pragma once

#include "platform/engine/FormPost.h"

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Support::Engine {

// Form POSTs answered as scripted: each answer serves one request, in order, once the test marks
// it done. Records every request's address and fields.
class ScriptedFormPost final : public Platform::Engine::IFormPost {
public:
    struct Request final : Platform::Engine::IFormPostRequest {
        bool done = false;
        bool aborted = false;
        Platform::Result<std::string> outcome = Platform::Fail("not answered");
        bool IsDone() const override { return done; }
        const Platform::Result<std::string>& Outcome() const override { return outcome; }
        void Abort() override { aborted = true; }
    };
    struct Sent {
        std::string url;
        Platform::Engine::FormFields fields;
        std::shared_ptr<Request> request;
    };

    std::shared_ptr<Platform::Engine::IFormPostRequest> Post(const std::string& url,
                                                             const Platform::Engine::FormFields& fields) override {
        sent.push_back({url, fields, std::make_shared<Request>()});
        return sent.back().request;
    }

    // Completes the last request with a body, or with an error.
    void Answer(std::string text) {
        sent.back().request->outcome = std::move(text);
        sent.back().request->done = true;
    }
    void Fail(std::string error) {
        sent.back().request->outcome = Platform::Fail(std::move(error));
        sent.back().request->done = true;
    }

    std::vector<Sent> sent;
};

} // namespace Support::Engine
