#pragma once

#include "progression/dialogues/language/talmis/ISubLibrary.h"
#include "progression/dialogues/language/talmis/ITalmisFunction.h"

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Orvantis::Languages::Talmis {

// The verbs a script can call.
class ITalmisLibrary {
public:
    virtual ~ITalmisLibrary() = default;

    virtual Value Execute(const std::string& name, const std::vector<Value>& values) = 0;
    virtual bool Has(const std::string& name) const = 0;
};

class TalmisLibrary : public ITalmisLibrary, public Platform::Di::IDisposable {
public:
    // The container hands every verb bound beside the library, in binding order; it owns them.
    using Injection = Platform::Di::Interfaces<ITalmisLibrary, Platform::Di::IDisposable>;
    using Function = std::function<Value(const std::vector<Value>&)>;

    // Every verb registered in list order, so a later one of the same name wins.
    explicit TalmisLibrary(const std::vector<std::shared_ptr<ITalmisFunction>>& functions = {});
    // Verbs their owner keeps alive as long as the library.
    explicit TalmisLibrary(const std::vector<ITalmisFunction*>& functions);

    void Register(std::shared_ptr<ITalmisFunction> function);
    void Register(std::shared_ptr<ISubLibrary> library);
    void Register(const std::string& name, Function function);
    void Unregister(const ITalmisFunction& function);
    // A verb of that name if there is one, else a plain function.
    void Unregister(const std::string& name);

    bool Has(const std::string& name) const override;
    // Sub-libraries first, in registration order, then the verbs, then the plain functions; a name found
    // nowhere fails (callers ask Has first).
    Value Execute(const std::string& name, const std::vector<Value>& values) override;

    // Forgets the verbs; sub-libraries and plain functions stay.
    void Dispose() override;

private:
    std::vector<std::shared_ptr<ISubLibrary>> _libraries;
    std::unordered_map<std::string, std::shared_ptr<ITalmisFunction>> _db;
    std::unordered_map<std::string, Function> _functions;
};

} // namespace Orvantis::Languages::Talmis
