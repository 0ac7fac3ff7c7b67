#pragma once

#include <istream>
#include <ostream>

namespace kav {

class Driver;

// Runs a text file of driver steps, one a line ('#' starts a comment):
//   wait SECONDS | tap PATH | type TEXT | back | screenshot FILE | dump FILE | quit
// Returns 0 when every step worked; otherwise writes "line N: STEP: reason" to `errors` and returns 1.
int runScript(Driver& driver, std::istream& script, std::ostream& errors);

}  // namespace kav
