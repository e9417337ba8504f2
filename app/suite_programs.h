#pragma once
// The registry of every program of the suite, filled from the suite's catalogue by the build.
#include "platform/machine/program.h"

namespace sirvel {

const ProgramRegistry& SuitePrograms();

}  // namespace sirvel
