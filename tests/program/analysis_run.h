#ifndef TESTS_PROGRAM_ANALYSIS_RUN_H
#define TESTS_PROGRAM_ANALYSIS_RUN_H

// A batch analysis of a joist file by a copy of the program, judged as a
// script judges it (status, standard error, the failure log's glue lines),
// and the files the tests of such runs lay beside the copy.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "program_copy.h"

namespace test_program {

// The lines of a failure log that name the glue.
inline std::vector<std::string> glue_lines(const std::string& log) {
  std::vector<std::string> lines;
  std::istringstream in(log);
  for (std::string line; std::getline(in, line);)
    if (line.find("Glue") != std::string::npos) lines.push_back(line);
  return lines;
}

struct analysis_run {
  int status = -1;
  std::string err;                // standard error
  bool analysed = false;          // a failure log was written
  std::vector<std::string> glue;  // the failure log's glue lines
};

// The copy's batch run of the file, after an earlier run's failure log is
// removed.
inline analysis_run analyze(const program_copy& copy, const std::string& file) {
  std::error_code ignored;
  std::filesystem::remove(copy.failure_log(), ignored);
  analysis_run r;
  r.status = copy.run("'-analyze=" + file + "'");
  r.err = test_support::temp_folder::read_file(copy.standard_error().string());
  r.analysed = std::filesystem::is_regular_file(copy.failure_log());
  if (r.analysed) r.glue = glue_lines(test_support::temp_folder::read_file(copy.failure_log().string()));
  return r;
}

// Writes the bytes to the file of that name in the copy's folder and
// returns its path.
inline std::string write_file(const program_copy& copy, const std::string& name, const std::string& bytes) {
  const std::filesystem::path file = copy.folder() / name;
  std::ofstream(file, std::ios::binary) << bytes;
  return file.string();
}

// Copies the build's template folder into the copy's folder "templates",
// names it in the settings file beside the program, and returns it.
inline std::filesystem::path use_template_folder(const program_copy& copy) {
  const std::filesystem::path templates = copy.folder() / "templates";
  std::filesystem::create_directory(templates);
  for (const auto& entry : std::filesystem::directory_iterator(BRINDLAST_TEMPLATE_DIR))
    std::filesystem::copy_file(entry.path(), templates / entry.path().filename());
  std::ofstream(copy.folder() / "BrindlastSelector.ini") << "[Folders]\nTemplateFiles=" << templates.string() << "\n";
  return templates;
}

}  // namespace test_program

#endif
