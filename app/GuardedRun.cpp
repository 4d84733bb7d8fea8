/*
 * Turns an exception that leaves the run into one line of text and an exit code; a normal result
 * passes through unchanged.
 */
#include "app/GuardedRun.h"

#include <exception>
#include <ostream>

namespace app {

int GuardedRun(const std::function<int()>& run, std::ostream& err) {
    try {
        return run();
    } catch (const std::exception& e) {
        err << "dentist: stopped by an error: " << e.what() << std::endl;
    } catch (...) {
        err << "dentist: stopped by an error of unknown kind" << std::endl;
    }
    return kEscapedError;
}

}  // namespace app
