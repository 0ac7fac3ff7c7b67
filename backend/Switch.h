#pragma once

#include <string>
#include <variant>

namespace kav {

// A fault the stand-in backend plays on one call, for tests. A faulted call is not carried out,
// except after Delay and Hold, which only postpone it.
struct Switch {
    struct Delay {
        double seconds = 0;  // real time
    };
    struct Hold {};           // answers only after BackendServer::release of the call
    struct Drop {};           // closes the connection without a complete reply
    struct Http500 {};        // an InternalServerError envelope with HTTP 500
    struct MalformedJson {};  // HTTP 200 with a body that is not JSON
    struct ScriptError {      // a cloud script answers with data.Error carrying this message; other calls ignore it
        std::string message;
    };
    struct ScriptAnswer {  // a cloud script answers with this FunctionResult (JSON text), whatever it would say
        std::string functionResult;
    };
    using Kind = std::variant<Delay, Hold, Drop, Http500, MalformedJson, ScriptError, ScriptAnswer>;
    enum class Lasting { Once, UntilCleared };

    Kind kind;
    Lasting lasting = Lasting::Once;
};

}  // namespace kav
