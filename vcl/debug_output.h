#ifndef VCL_DEBUG_OUTPUT_H
#define VCL_DEBUG_OUTPUT_H

// Stand-in for the debugger's output channel: texts go to standard error,
// or to a sink that a test sets to read them.

#include <functional>

#include "vcl/AnsiString.h"

using TDebugOutputSink = std::function<void(const AnsiString& text)>;

void OutputDebugString(const AnsiString& text);
// Sends later texts to sink (standard error again when it is empty); returns
// the sink that was set before.
TDebugOutputSink SetDebugOutputSink(TDebugOutputSink sink);

#endif
