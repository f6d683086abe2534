// The main of the benchmark programs that need widgets: the program's heap
// policy first, as the application sets it, a home folder of their own (an
// analysis writes its logs there), Qt's diagnostics kept off standard error
// as the program keeps them, then Qt's offscreen platform unless another is
// set, the application object and the spec kinds, then the benchmarks.

#include <benchmark/benchmark.h>

#include <QtGlobal>

#include "joist/register_spec_types.h"
#include "stdplus/retain_freed_memory.h"
#include "tests/common/private_home.h"
#include "vcl/qt/Application.h"
#include "vcl/qt/toolkit_messages.h"

int main(int argc, char** argv) {
  stdplus::retain_freed_memory();
  const test_support::private_home home;
  vcl::quiet_toolkit_messages();
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  vcl::Application application(argc, argv);
  brindlast::register_spec_types();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
