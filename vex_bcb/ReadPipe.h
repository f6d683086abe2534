#ifndef VEX_BCB_READPIPE_H
#define VEX_BCB_READPIPE_H

#include "vcl/AnsiString.h"

namespace vex_bcb {

// All the data waiting in the pipe (a POSIX file descriptor), read without
// blocking: the empty text when nothing waits or the other end is gone. A
// failed query of the waiting count writes "PeekNamedPipe set error to :"
// and the error code to the debug output and raises EOSError, as does a
// failed read.
AnsiString ReadPipe(int pipe);

}  // namespace vex_bcb

#endif
