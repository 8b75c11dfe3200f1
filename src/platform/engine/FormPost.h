#pragma once

#include "platform/core/Result.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Engine {

// One HTTP form POST in flight: polled once a frame until done.
class IFormPostRequest {
public:
    virtual ~IFormPostRequest() = default;
    virtual bool IsDone() const = 0;
    // Once done: the answer's text, or why the post failed.
    virtual const Result<std::string>& Outcome() const = 0;
    // Lets the request go; nothing is delivered after.
    virtual void Abort() = 0;
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

// Form POSTs with form-encoded fields, in the order given.
class IFormPost {
public:
    virtual ~IFormPost() = default;
    virtual std::shared_ptr<IFormPostRequest> Post(const std::string& url, const FormFields& fields) = 0;
};

} // namespace Platform::Engine
