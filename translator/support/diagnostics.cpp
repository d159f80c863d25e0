#include "support/diagnostics.h"

#include "support/keywait.h"

#include <cstdlib>
#include <iostream>

namespace tess {

std::string inQuotes(std::string_view text) {
    return '"' + std::string(text) + '"';
}

void report(std::string_view message) {
    std::cerr << std::string(message) + '\n' << std::flush;
}

int endWithFatalError(const FatalError& error) {
    report(error.message);
    report("press any key..");
    waitForKey();
    return 1;
}

void check(bool holds, std::string_view name) {
    if (holds)
        return;
    report("error: internal check " + inQuotes(name) + " failed.");
    std::abort();
}

} // namespace tess
