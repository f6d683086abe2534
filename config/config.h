#ifndef CONFIG_CONFIG_H
#define CONFIG_CONFIG_H

// The program's settings: user choices and developer options kept in
// BrindlastSelector.ini next to the executable. Getters fall back to fixed
// defaults for a missing or unusable value; setters change the memory copy
// only, and update_file writes it back.

#include <memory>
#include <string>

class TMemIniFileEx;

namespace brindlast {

// The settings file of a program in executable_folder (ending in a
// separator): BrindlastSelector.ini there when the folder can be written;
// otherwise, as for an installed program, in the folder BrindlastSelector/
// of $XDG_CONFIG_HOME (else ~/.config), which is created.
std::string settings_file_for(const std::string& executable_folder);

// The longest settings file that is read, in bytes; the program writes a
// few kilobytes at most.
inline constexpr unsigned long long max_settings_file_size = 1ULL << 20;

class config {
 public:
  // The program's settings object over the file next to the executable,
  // created by the first call.
  static config& instance();

  // Settings over the named file; a missing file gives every default, and
  // so does one that cannot be read, which load_problem then names.
  explicit config(const std::string& file_name);
  // Does not write the file: changes not followed by update_file are lost.
  ~config();
  config(const config&) = delete;
  config& operator=(const config&) = delete;

  // The settings file's path.
  std::string file_name() const;

  // Why the settings file was not read, when something at its name could
  // not be (a folder, a link loop, a FIFO, a file longer than
  // max_settings_file_size, UTF-16 text or other text that holds a zero
  // byte); empty when it was read
  // or there is none. The settings are then the defaults:
  //   Cannot open file "<file>": it is a folder; the default settings are used
  //   Cannot open file "<file>": it is <n> bytes long, larger than any
  //   settings file can be; the default settings are used
  const std::string& load_problem() const;

  // Writes every setting back to the file, whole or not at all: a file that
  // cannot be written keeps what it held. Raises EFCreateError naming the
  // file and the reason (Could not write file "<file>": No space left on
  // device); the settings in memory stay as they are. A file that exists
  // but was not read (load_problem) is never written over: the first call
  // raises
  //   Could not write file "<file>": it could not be read (<reason>), so it
  //   is left as it is; the changed settings last until the program ends
  // and later calls do nothing.
  void update_file();

  // Folder of the joist template files; empty for the built-in templates.
  std::string template_files() const;
  void set_template_files(const std::string& value);
  bool display_member_outputs() const;
  void set_display_member_outputs(bool value);
  bool display_node_outputs() const;
  void set_display_node_outputs(bool value);
  bool verbose_output() const;
  void set_verbose_output(bool value);
  std::string initials() const;
  void set_initials(const std::string& value);

  // Developer options.
  bool full_output() const;
  void set_full_output(bool value);
  bool advanced_load_commands() const;
  void set_advanced_load_commands(bool value);
  void set_display_end_section_model(bool value);
  bool draw_uniform_load_lines() const;
  bool hide_concentrated_load_components() const;
  void set_hide_concentrated_load_components(bool value);
  // Inches.
  long double minimum_gusset_length() const;
  // Length texts below are returned unparsed.
  std::string minimum_shear_test_member_length() const;
  void set_minimum_shear_test_member_length(const std::string& value);
  // The same in inches. A text that is not a length raises
  // stdplus::invalid_length_specification naming the setting, the file and
  // where in the file it stands (the text cut to a readable length):
  //   The setting "minimum shear test member length" is "<text>" in the
  //   settings file "<file>" ([<section>] <key>), which is not a length
  long double minimum_shear_test_member_inches() const;
  bool allow_top_chord_supports() const;
  void set_allow_top_chord_supports(bool value);
  bool show_cll_snapshot_position() const;
  void set_show_cll_snapshot_position(bool value);

  // Snapping to plates and nodes.
  bool snap_plate_supports() const;
  void set_snap_plate_supports(bool value);
  bool snap_plate_loads() const;
  void set_snap_plate_loads(bool value);
  bool snap_plate_concentrated_live_loads() const;
  void set_snap_plate_concentrated_live_loads(bool value);
  bool snap_plate_gussets() const;
  void set_snap_plate_gussets(bool value);
  bool snap_plate_double_member() const;
  void set_snap_plate_double_member(bool value);
  bool snap_plate_missing_member() const;
  void set_snap_plate_missing_member(bool value);
  std::string snap_end_section() const;
  void set_snap_end_section(const std::string& value);
  std::string snap_supports() const;
  void set_snap_supports(const std::string& value);
  std::string snap_loads() const;
  void set_snap_loads(const std::string& value);
  std::string snap_concentrated_live_loads() const;
  void set_snap_concentrated_live_loads(const std::string& value);
  std::string snap_gussets() const;
  void set_snap_gussets(const std::string& value);
  std::string snap_double_member() const;
  void set_snap_double_member(const std::string& value);
  std::string snap_missing_member() const;
  void set_snap_missing_member(const std::string& value);

 private:
  std::unique_ptr<TMemIniFileEx> m_ini;
  std::string m_load_problem;
  // Why the file that exists was not read; empty when it was, or is none.
  std::string m_unread_because;
  bool m_unwritten_named = false;
};

}  // namespace brindlast

#endif
