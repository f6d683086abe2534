#ifndef JOIST_FILENAME_DESIGN_CONSIDERATION_H
#define JOIST_FILENAME_DESIGN_CONSIDERATION_H

// The joist's file name among the report's design considerations (type id
// 8), added at stage 6 of the dl passes. A joist holds at most one: adding
// a second removes the first.

#include <string>

#include "joist/advanced_spec.h"
#include "stdplus/silent.h"

namespace brindlast {

// The quiet end of adding a second file-name consideration.
class single_filename_design_consideration : public stdplus::silent {};

class filename_design_consideration : public advanced_spec {
 public:
  static constexpr int id = 8;

  filename_design_consideration* clone() const override {
    return new filename_design_consideration(*this);
  }
  std::string name() const override;
  std::string description() const override;
  // No properties: true without a dialog.
  bool edit() override { return true; }
  double order() const override { return 5.0; }
  // Removes a file-name consideration present and refuses this one with
  // single_filename_design_consideration.
  void on_insert(brindlast& joist, advanced_list::iterator first,
                 advanced_list::iterator last) override;
  // "- File not yet saved." for a joist without a file name, else
  // "- File Name: " and the name with a tab after every "\" and "/", so
  // that the report can break a long path.
  void apply(structure::plane_frame& frame, brindlast& joist, structure::pass_code_type pass_code,
             int stage) override;
  void read(const stdplus::ini_mem&, const std::string&) override {}
  int type_id() const override { return id; }
  void write(stdplus::ini_mem&, const std::string&) const override {}
  void check_length(const brindlast&, std::string&) const override {}
};

// Registers the kind with the factory of advanced modifications.
void register_filename_design_consideration();

}  // namespace brindlast

#endif
