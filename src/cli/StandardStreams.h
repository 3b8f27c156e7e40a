// SPDX-License-Identifier: GPL-3.0-or-later
// The start and the end of the run for the three standard descriptors.
#pragma once

#include "CheckedStream.h"

namespace vorantis::cli {

// Call before anything opens a file. A standard descriptor that the caller
// closed (`>&-`) is taken by /dev/null opened the other way round: writing
// to it still fails as it would on a closed descriptor, and no file opened
// later can take its number and receive the program's output.
void ReserveStandardDescriptors();

// Closes both streams, says on standard error (while it still works) that
// standard output failed, and gives the exit status: Status when it already
// reports a failure, else kCannotWrite when a write failed, else Status. A
// reader that closed its pipe early (EPIPE) is not a failure: it wanted no
// more.
int FinishStandardStreams(int Status, CheckedStream& Out, CheckedStream& Err);

}  // namespace vorantis::cli
