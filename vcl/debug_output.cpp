/*
 * Routes debug texts to a replaceable sink, or to standard error while the sink is empty.
 */
#include "vcl/debug_output.h"

#include <cstdio>
#include <utility>

namespace {

TDebugOutputSink& sink() {
  // Constructed on first use, whatever the order of static initialisation.
  static TDebugOutputSink s;
  return s;
}

}  // namespace

void OutputDebugString(const AnsiString& text) {
  if (sink())
    sink()(text);
  else
    std::fputs(text.c_str(), stderr);
}

TDebugOutputSink SetDebugOutputSink(TDebugOutputSink s) { return std::exchange(sink(), std::move(s)); }
