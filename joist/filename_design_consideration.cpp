/*
 * Puts the joist's file name among the report's design considerations, at stage 6 of the dl passes
 * only. on_insert keeps at most one such consideration on a joist, and the register function adds
 * its creator to the factory under its id.
 */
#include "joist/filename_design_consideration.h"

#include <memory>

#include "analysis/structure_plane_frame.h"
#include "joist/brindlast.h"
#include "joist/single_instance.h"

namespace brindlast {

std::string filename_design_consideration::name() const {
  return "File Name Design Consideration";
}

std::string filename_design_consideration::description() const {
  return "Include File Name In Design Considerations";
}

void filename_design_consideration::on_insert(brindlast& joist, advanced_list::iterator first,
                                              advanced_list::iterator last) {
  toggle_single_instance<filename_design_consideration, single_filename_design_consideration>(
      joist, first, last);
}

void filename_design_consideration::apply(structure::plane_frame& frame, brindlast& joist,
                                          structure::pass_code_type pass_code, int stage) {
  if (stage != 6 || !structure::is_dl_pass(pass_code)) return;
  const std::string file_name = joist.file_name();
  // An unsaved joist has an empty name and gets its own line instead.
  if (file_name.empty()) {
    frame.add_message("- File not yet saved.", structure::system::priority_file_name);
    return;
  }
  std::string broken;
  for (const char c : file_name) {
    broken += c;
    // Example: C:\jobs\a.jst becomes C:\, tab, jobs\, tab, a.jst. The separators stay; the tabs
    // only give the report places to break.
    if (c == '\\' || c == '/') broken += '\t';
  }
  frame.add_message("- File Name: " + broken, structure::system::priority_file_name);
}

void register_filename_design_consideration() {
  AdvancedSpecFactory().add_creator(filename_design_consideration::id, [] {
    return std::make_unique<filename_design_consideration>();
  });
}

}  // namespace brindlast
