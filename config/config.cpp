/*
 * Keeps the program's settings in one INI file held in memory. instance() builds a single config
 * on first use, with the file beside the executable when that folder is writable, else under the
 * XDG or home configuration folder. The constructor loads the file once. Each getter reads its key
 * from memory with a default, and each setter changes memory only, until update_file writes the
 * file back. When the load fails, the defaults are used and update_file refuses to overwrite the
 * user's file; the developer and snap options sit under fixed identifier sections and keys.
 */
#include "config/config.h"

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <string>
#include <unistd.h>

#include "stdplus/excerpt.h"
#include "stdplus/length.h"
#include "vcl/AnsiString.h"
#include "vcl/SysUtils.h"
#include "vex_bcb/inifilesEx.h"

namespace brindlast {

namespace {

// Section and key names; the developer and snap sections and their keys are
// fixed identifiers.
constexpr const char* folders = "Folders";
constexpr const char* options = "Options";
constexpr const char* user_name = "UserName";
// Fixed identifiers, stored as written: changing one leaves the values saved under the old name
// unread.
constexpr const char* developer = "5a02c062-3915-4f96-b600-a5a244570a18";
constexpr const char* snap = "Snap15BA2AD2-1FEB-4527-AE5D-485636D7FF90";

constexpr const char* full_output_key = "6ffd84aa-6cfa-11dc-8577-0003ff917d39";
constexpr const char* advanced_load_commands_key = "b9239669-a969-4b0e-9d8b-298bc93f87a4";
constexpr const char* display_end_section_model_key = "e8f0612b-7baf-45be-8adf-eb1ecc1f7c33";
constexpr const char* draw_uniform_load_lines_key = "26FA1D46-C415-414F-8125-64D9E4B4A400";
constexpr const char* hide_concentrated_load_components_key = "0EACC20E-D7FA-46A4-B362-4D797DB16C97";
constexpr const char* minimum_gusset_length_key = "C6F78830-A48D-460E-8CA1-82CAECB853C7";
constexpr const char* minimum_shear_test_member_length_key = "F16EB2AA-55B9-4DA9-BEC3-7BC9666D57D6";
constexpr const char* allow_top_chord_supports_key = "5D2BDF37-5129-4BC6-999B-A0130EA989C0";
constexpr const char* show_cll_snapshot_position_key = "23E509E8-B2A1-4287-B0AE-E3E87970749C";
// Each plate key is the plain key below with a "plate-" prefix, so the two stay distinct names
// within the snap section.
constexpr const char* snap_plate_supports_key = "plate-supports-210C1CAB-F935-488F-98A5-4AAA039F0111";
constexpr const char* snap_plate_loads_key = "plate-loads-DC157724-5E46-4EF9-8CCE-090BBA824833";
constexpr const char* snap_plate_concentrated_live_loads_key =
    "plate-concentrated-live-loads-DC157724-5E46-4EF9-8CCE-090BBA824833";
constexpr const char* snap_plate_gussets_key = "plate-gussets-C62F9E3E-35CB-4C71-8A46-19EED028B4A2";
constexpr const char* snap_plate_double_member_key = "plate-double-member-97733059-911D-4E21-BB1D-EDDB173AC657";
constexpr const char* snap_plate_missing_member_key = "plate-missing-member-3387DB85-6706-454F-BF32-116F0DF653F9";
constexpr const char* snap_end_section_key = "supports-A676E175-0B4F-4187-884C-739ECBBFACC2";
constexpr const char* snap_supports_key = "supports-210C1CAB-F935-488F-98A5-4AAA039F0111";
constexpr const char* snap_loads_key = "loads-DC157724-5E46-4EF9-8CCE-090BBA824833";
constexpr const char* snap_concentrated_live_loads_key = "concentrated-live-loads-DC157724-5E46-4EF9-8CCE-090BBA824833";
constexpr const char* snap_gussets_key = "gussets-C62F9E3E-35CB-4C71-8A46-19EED028B4A2";
constexpr const char* snap_double_member_key = "double-member-97733059-911D-4E21-BB1D-EDDB173AC657";
constexpr const char* snap_missing_member_key = "missing-member-3387DB85-6706-454F-BF32-116F0DF653F9";

// Folder of the running executable, ending in its separator, as the
// platform's path extraction gives it; "./" when it cannot be found.
std::string executable_folder() {
  // readlink writes no terminator, and n equal to the buffer size may mean a cut-off path, so that
  // case and failure both give "./".
  char buffer[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
  if (n <= 0 || n >= static_cast<ssize_t>(sizeof buffer)) return "./";
  const std::string path(buffer, static_cast<std::size_t>(n));
  // Both separators are searched, e.g. "/opt/tool/bin/prog" gives "/opt/tool/bin/".
  const auto slash = path.find_last_of("\\/");
  return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

}  // namespace

// Order: a writable executable folder; else XDG_CONFIG_HOME when it is absolute; else
// HOME/.config; else the executable folder even if it is unwritable. E.g. a read-only "/usr/bin/",
// XDG unset and HOME "/home/u" give "/home/u/.config/BrindlastSelector/BrindlastSelector.ini". An
// empty folder with neither variable gives a name relative to the working directory.
std::string settings_file_for(const std::string& executable_folder) {
  if (!executable_folder.empty() && ::access(executable_folder.c_str(), W_OK) == 0)
    return executable_folder + "BrindlastSelector.ini";
  std::string base;
  // A relative XDG_CONFIG_HOME is ignored.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg != nullptr && *xdg == '/')
    base = xdg;
  else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
    base = std::string(home) + "/.config";
  else
    return executable_folder + "BrindlastSelector.ini";
  const std::string folder = base + "/BrindlastSelector/";
  std::error_code ignored;
  // Errors are ignored, so the returned path may name a folder that could not be made.
  std::filesystem::create_directories(folder, ignored);
  return folder + "BrindlastSelector.ini";
}

namespace {

// A stored empty text is kept; def only stands in for a missing key.
std::string read_text(const TMemIniFileEx& ini, const char* section, const char* key, const char* def) {
  return ini.ReadString(section, key, def).str();
}

}  // namespace

// A function-local static: the file is chosen on the first call only, so later changes to the
// environment do not move it. If the constructor throws, the next call tries again.
config& config::instance() {
  static config settings(settings_file_for(executable_folder()));
  return settings;
}

// Mode 0: read access while the file is loaded.
config::config(const std::string& file_name)
    : m_ini(std::make_unique<TMemIniFileEx>(AnsiString(file_name), 0, max_settings_file_size, "settings file",
                                            false)) {
  try {
    // Only an EStreamError is absorbed; anything else leaves the constructor.
    m_ini->LoadValues();
  } catch (const EStreamError& e) {
    // The bare reason is kept for update_file's message; load_problem adds the note about defaults
    // for display.
    m_unread_because = e.Message().str();
    m_load_problem = m_unread_because + "; the default settings are used";
    // The reason alone, after the file's name.
    const std::string named = "Cannot open file \"" + file_name + "\": ";
    // A starts-with test: e.g. Cannot open file "/x/BrindlastSelector.ini": Permission denied
    // leaves "Permission denied". A message of any other form is kept whole.
    if (m_unread_because.rfind(named, 0) == 0) m_unread_because.erase(0, named.size());
  }
}

// Defaulted here, where TMemIniFileEx is a complete type for the unique_ptr to delete.
config::~config() = default;

// Writes only when the load succeeded. Otherwise the first call throws EFCreateError and every
// later call returns without writing.
void config::update_file() {
  if (m_unread_because.empty()) {
    m_ini->UpdateFile();
    return;
  }
  // The settings in memory are the defaults and this session's changes:
  // written, they would take the place of the user's own. Said once.
  if (m_unwritten_named) return;
  m_unwritten_named = true;
  throw EFCreateError(AnsiString("Could not write file \"" + file_name() + "\": it could not be read (" +
                                 m_unread_because +
                                 "), so it is left as it is; the changed settings last until the program ends"));
}

// The name the ini object holds, which is the path settings_file_for chose when the object is
// built through instance().
std::string config::file_name() const { return m_ini->FileName().str(); }

const std::string& config::load_problem() const { return m_load_problem; }

// Getters read memory on every call, so a value set earlier in the session is seen at once, before
// any update_file.
std::string config::template_files() const { return read_text(*m_ini, folders, "TemplateFiles", ""); }
// Setters change memory only; update_file puts the values in the file.
void config::set_template_files(const std::string& value) { m_ini->WriteString(folders, "TemplateFiles", value); }

bool config::display_member_outputs() const { return m_ini->ReadBool(options, "DisplayMemberOutputs", false); }
void config::set_display_member_outputs(bool value) { m_ini->WriteBool(options, "DisplayMemberOutputs", value); }

bool config::display_node_outputs() const { return m_ini->ReadBool(options, "DisplayNodeOutputs", false); }
void config::set_display_node_outputs(bool value) { m_ini->WriteBool(options, "DisplayNodeOutputs", value); }

bool config::verbose_output() const { return m_ini->ReadBool(options, "VerboseOutput", false); }
void config::set_verbose_output(bool value) { m_ini->WriteBool(options, "VerboseOutput", value); }

std::string config::initials() const { return read_text(*m_ini, user_name, "Initials", "???"); }
void config::set_initials(const std::string& value) { m_ini->WriteString(user_name, "Initials", value); }

bool config::full_output() const { return m_ini->ReadBool(developer, full_output_key, false); }
void config::set_full_output(bool value) { m_ini->WriteBool(developer, full_output_key, value); }

bool config::advanced_load_commands() const {
  return m_ini->ReadBool(developer, advanced_load_commands_key, false);
}
void config::set_advanced_load_commands(bool value) {
  m_ini->WriteBool(developer, advanced_load_commands_key, value);
}

void config::set_display_end_section_model(bool value) {
  m_ini->WriteBool(developer, display_end_section_model_key, value);
}

// Defaults to on, as show_cll_snapshot_position does; the other flags here default to off.
bool config::draw_uniform_load_lines() const {
  return m_ini->ReadBool(developer, draw_uniform_load_lines_key, true);
}

bool config::hide_concentrated_load_components() const {
  return m_ini->ReadBool(developer, hide_concentrated_load_components_key, false);
}
void config::set_hide_concentrated_load_components(bool value) {
  m_ini->WriteBool(developer, hide_concentrated_load_components_key, value);
}

long double config::minimum_gusset_length() const {
  return m_ini->ReadFloat(developer, minimum_gusset_length_key, 24.0);
}

// Kept as text so it can carry any length specification; minimum_shear_test_member_inches parses
// it.
std::string config::minimum_shear_test_member_length() const {
  return read_text(*m_ini, developer, minimum_shear_test_member_length_key, "1.0");
}
void config::set_minimum_shear_test_member_length(const std::string& value) {
  m_ini->WriteString(developer, minimum_shear_test_member_length_key, value);
}

// Parses on each call. An unparsable text is rethrown with an excerpt of it and the settings file,
// section and key, so the user can find and edit it; the inner message is dropped.
long double config::minimum_shear_test_member_inches() const {
  const std::string text = minimum_shear_test_member_length();
  try {
    return stdplus::parse_length_specification(text);
  } catch (const stdplus::invalid_length_specification&) {
    throw stdplus::invalid_length_specification(
        "The setting \"minimum shear test member length\" is \"" + stdplus::excerpt(text) +
        "\" in the settings file \"" + file_name() + "\" ([" + developer + "] " +
        minimum_shear_test_member_length_key + "), which is not a length");
  }
}

bool config::allow_top_chord_supports() const {
  return m_ini->ReadBool(developer, allow_top_chord_supports_key, false);
}
void config::set_allow_top_chord_supports(bool value) {
  m_ini->WriteBool(developer, allow_top_chord_supports_key, value);
}

bool config::show_cll_snapshot_position() const {
  return m_ini->ReadBool(developer, show_cll_snapshot_position_key, true);
}
void config::set_show_cll_snapshot_position(bool value) {
  m_ini->WriteBool(developer, show_cll_snapshot_position_key, value);
}

bool config::snap_plate_supports() const { return m_ini->ReadBool(snap, snap_plate_supports_key, false); }
void config::set_snap_plate_supports(bool value) { m_ini->WriteBool(snap, snap_plate_supports_key, value); }

bool config::snap_plate_loads() const { return m_ini->ReadBool(snap, snap_plate_loads_key, false); }
void config::set_snap_plate_loads(bool value) { m_ini->WriteBool(snap, snap_plate_loads_key, value); }

bool config::snap_plate_concentrated_live_loads() const {
  return m_ini->ReadBool(snap, snap_plate_concentrated_live_loads_key, false);
}
void config::set_snap_plate_concentrated_live_loads(bool value) {
  m_ini->WriteBool(snap, snap_plate_concentrated_live_loads_key, value);
}

bool config::snap_plate_gussets() const { return m_ini->ReadBool(snap, snap_plate_gussets_key, false); }
void config::set_snap_plate_gussets(bool value) { m_ini->WriteBool(snap, snap_plate_gussets_key, value); }

bool config::snap_plate_double_member() const {
  return m_ini->ReadBool(snap, snap_plate_double_member_key, false);
}
void config::set_snap_plate_double_member(bool value) {
  m_ini->WriteBool(snap, snap_plate_double_member_key, value);
}

bool config::snap_plate_missing_member() const {
  return m_ini->ReadBool(snap, snap_plate_missing_member_key, false);
}
void config::set_snap_plate_missing_member(bool value) {
  m_ini->WriteBool(snap, snap_plate_missing_member_key, value);
}

// Defaults: "0" for the end section, 0.25" for concentrated live loads and 1.5" for the other snap
// lengths, all stored as text.
std::string config::snap_end_section() const { return read_text(*m_ini, snap, snap_end_section_key, "0"); }
void config::set_snap_end_section(const std::string& value) { m_ini->WriteString(snap, snap_end_section_key, value); }

std::string config::snap_supports() const { return read_text(*m_ini, snap, snap_supports_key, "1.5\""); }
void config::set_snap_supports(const std::string& value) { m_ini->WriteString(snap, snap_supports_key, value); }

std::string config::snap_loads() const { return read_text(*m_ini, snap, snap_loads_key, "1.5\""); }
void config::set_snap_loads(const std::string& value) { m_ini->WriteString(snap, snap_loads_key, value); }

std::string config::snap_concentrated_live_loads() const {
  return read_text(*m_ini, snap, snap_concentrated_live_loads_key, "0.25\"");
}
void config::set_snap_concentrated_live_loads(const std::string& value) {
  m_ini->WriteString(snap, snap_concentrated_live_loads_key, value);
}

std::string config::snap_gussets() const { return read_text(*m_ini, snap, snap_gussets_key, "1.5\""); }
void config::set_snap_gussets(const std::string& value) { m_ini->WriteString(snap, snap_gussets_key, value); }

std::string config::snap_double_member() const { return read_text(*m_ini, snap, snap_double_member_key, "1.5\""); }
void config::set_snap_double_member(const std::string& value) {
  m_ini->WriteString(snap, snap_double_member_key, value);
}

std::string config::snap_missing_member() const {
  return read_text(*m_ini, snap, snap_missing_member_key, "1.5\"");
}
void config::set_snap_missing_member(const std::string& value) {
  m_ini->WriteString(snap, snap_missing_member_key, value);
}

}  // namespace brindlast
