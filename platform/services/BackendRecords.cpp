/*
 * Writes a script error under the same member names that readScriptError reads.
 */
#include "platform/services/BackendRecords.h"

namespace kav {

Json ScriptError::toJson() const { return Json{{"Error", error}, {"Message", message}, {"StackTrace", stackTrace}}; }

}  // namespace kav
