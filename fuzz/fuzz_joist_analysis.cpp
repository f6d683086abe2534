// Joist files reach the solver and the checks: every input, read as a
// description file and as an archive, that gives a joist is regenerated
// with the built-in templates (an archive keeps its own), validated and,
// when the validation finds nothing, analysed. Each step ends normally or
// with an exception, never in a crash, a hang or undefined behaviour, and
// no exception is the bare text of an internal check ("Runtime failure:").
// The seeds are those of the joist-file target (see tools/fuzz.sh).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "joist/brindlast.h"
#include "joist/open_joist.h"
#include "joist/register_spec_types.h"
#include "stdplus/ini_mem.h"

namespace {

std::filesystem::path& data_folder() {
  static std::filesystem::path folder;
  return folder;
}

void remove_data_folder() {
  std::error_code ignored;
  std::filesystem::remove_all(data_folder(), ignored);
}

std::unique_ptr<brindlast::brindlast> read(const std::string& text, bool with_template) {
  try {
    std::istringstream in(text);
    stdplus::ini_mem document;
    document.read(in);
    return brindlast::read_joist(document, with_template);
  } catch (const std::exception&) {
    return nullptr;
  }
}

void analyse(brindlast::brindlast& joist) {
  try {
    joist.regenerate("");
    std::string message;
    joist.validate(message);
    if (message.empty()) joist.analyze();
  } catch (const std::exception& e) {
    // An internal check of the model that a file reaches is reported as
    // what is wrong with the joist or the file, never as the bare check.
    if (std::string_view(e.what()).starts_with("Runtime failure: (")) {
      std::fprintf(stderr, "internal check reached: %s\n", e.what());
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The analysis writes its logs into the local data folder: a folder of
  // the run's own, never the user's.
  char folder[] = "/tmp/fuzz_joist_analysis.XXXXXX";
  if (!mkdtemp(folder)) std::abort();
  data_folder() = folder;
  std::atexit(remove_data_folder);
  setenv("HOME", folder, 1);
  setenv("XDG_DATA_HOME", folder, 1);
  setenv("XDG_CONFIG_HOME", folder, 1);
  brindlast::register_spec_types();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const bool with_template : {false, true})
    if (const auto joist = read(text, with_template)) analyse(*joist);
  return 0;
}
