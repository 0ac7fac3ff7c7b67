#pragma once

#include <istream>
#include <ostream>

#include "platform/shell/Driver.h"

namespace kav {

// Runs a text file of driver steps, one a line ('#' starts a comment):
//   wait SECONDS | waitfor PATH | tap PATH | type TEXT | back | screenshot FILE | dump FILE | quit
// "wait" lets game time pass, then lets the replies in flight land; "waitfor" runs frames until the node shows;
// "tap" runs frames until the node shows, nothing covers it and the game takes input, then taps it.
// Steps that wait give up after `waitSeconds` of real time. Returns 0 when every step worked; otherwise writes
// "line N: STEP: reason" to `errors` and returns 1.
int runScript(Driver& driver, std::istream& script, std::ostream& errors, double waitSeconds = Driver::waitSeconds);

}  // namespace kav
