// The failures a test can arm in the window system (an allocation, file writes), cleared by the reset.
#include "user.h"
#include "window_table.h"

namespace host::win {
namespace {

ArmedFailures& armed() {
    static ArmedFailures a;
    return a;
}

void resetArmedFailures() { armed() = ArmedFailures{}; }

testing::ResetRegistration registration{32, "win-failures", &resetArmedFailures};

} // namespace

ArmedFailures& armedFailures() { return armed(); }
void failNextAllocation() { armed().nextAllocation = true; }
void failFileWrites(bool fail) { armed().fileWrites = fail; }

} // namespace host::win
