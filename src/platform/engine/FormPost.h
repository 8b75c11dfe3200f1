#pragma once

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
    // Empty while running and after a success.
    virtual const std::string& Error() const = 0;
    virtual const std::string& Text() const = 0;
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
