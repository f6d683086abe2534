// A joist file is read whole, or refused naming the line. Every line is a
// section line, a key line, a comment or blank; every section one that the
// joist reads, every key one that it reads in its section. A line that the
// reader passes over would leave the joist without what it was meant to
// give: the README's sample with its "[Loads]" line written "[Loads] " has
// no load at all, with "TopLive =160" its default live load, and would be
// analysed as another joist without a word.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "advanced_fixture.h"
#include "common/error_text.h"
#include "common/scoped_env.h"
#include "common/temp_folder.h"
#include "joist/advanced_concentrated_live_load.h"
#include "joist/brindlast.h"
#include "joist/load_concentrated.h"
#include "joist/load_linearly_variable.h"
#include "joist/load_standard.h"
#include "joist/load_uniform.h"
#include "joist/joist_file_reads.h"
#include "joist/open_joist.h"
#include "joist/register_spec_types.h"
#include "joist/save_joist.h"
#include "joist/support_custom.h"
#include "joist/support_fixed.h"
#include "joist/support_pin.h"
#include "joist/support_roller.h"
#include "joist/support_simple.h"
#include "stdplus/excerpt.h"
#include "stdplus/ini_mem.h"

namespace {

using brindlast::open_joist;
using test_support::error_text;
using test_support::scoped_env;
using test_support::temp_folder;

// The lines of a text, each ended by LF, CR LF or CR.
std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t end = text.find_first_of("\r\n", from);
    lines.push_back(text.substr(from, end - from));
    if (end == std::string::npos) break;
    from = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

// Calls visit(i, section, key) for each key line of the lines, i from 0,
// with the section it stands in.
template <class Visit>
void for_each_key_line(const std::vector<std::string>& lines, Visit visit) {
  std::string section;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (!line.empty() && line[0] == '[') section = line.substr(1, line.size() - 2);
    const std::size_t equals = line.find('=');
    if (line.empty() || line[0] == '[' || equals == std::string::npos) continue;
    visit(i, section, line.substr(0, equals));
  }
}

std::string joined(const std::vector<std::string>& lines, const std::string& line_end) {
  std::string text;
  for (const std::string& line : lines) text += line + line_end;
  return text;
}

std::string line_end_name(const std::string& line_end) {
  return line_end == "\r\n" ? "CR LF" : line_end == "\n" ? "LF" : "CR";
}

// What the refusal of a line that is no section line, key line, comment
// or blank says of the lines that are read.
const std::string passed_over =
    "each line of a joist file is a section line ([name], nothing after the \"]\"), a key line (key=value), a "
    "comment (\";\" first) or blank.";
// How the refusal of a section that the joist does not read begins.
const std::string sections_read =
    "the joist reads the sections [General], [Supports], [Loads], [Advanced] and [Template], and the section of "
    "each item of its lists";

// The README's sample (20' x 16", a simple support at each end, standard
// loads) with 160 psf of live load: it fails in glue shear at both ends.
std::string sample_at_160_psf() {
  std::string text = temp_folder::read_file(BRINDLAST_SAMPLE_JOIST);
  const std::string live = "TopLive=40";
  return text.replace(text.find(live), live.size(), "TopLive=160");
}

// A joist with every kind of support, load and modification.
std::unique_ptr<brindlast::brindlast> every_kind() {
  auto joist = advanced_fixture::every_advanced_kind();
  joist->set_project("Every kind");
  auto pin = std::make_unique<brindlast::support_pin>();
  pin->set_position("2'6\"");
  pin->set_bearing("3.5\"");
  joist->add_support(std::move(pin));
  auto roller = std::make_unique<brindlast::support_roller>();
  roller->set_position("1'");
  roller->set_end(brindlast::end_type::right);
  joist->add_support(std::move(roller));
  auto fixed = std::make_unique<brindlast::support_fixed>();
  fixed->set_position("5'");
  fixed->set_chord(brindlast::chord_type::top);
  joist->add_support(std::move(fixed));
  auto custom = std::make_unique<brindlast::support_custom>();
  custom->set_position("7'");
  custom->set_fix_vertical(true);
  joist->add_support(std::move(custom));
  auto uniform = std::make_unique<brindlast::load_uniform>();
  uniform->set_from("2'");
  uniform->set_to("8'");
  uniform->set_live_magnitude(30);
  uniform->set_cd_text("1.15 Snow Load");
  joist->add_load(std::move(uniform));
  auto variable = std::make_unique<brindlast::load_linearly_variable>();
  variable->set_from("1'");
  variable->set_to("6'");
  variable->set_end_live_magnitude(40);
  joist->add_load(std::move(variable));
  auto point = std::make_unique<brindlast::load_concentrated>();
  point->set_position("7'3\"");
  point->set_live_magnitude(250);
  joist->add_load(std::move(point));
  joist->add_advanced(std::make_unique<brindlast::advanced_concentrated_live_load>());
  return joist;
}

class JoistFileLines : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { brindlast::register_spec_types(); }

  std::string path() const { return m_folder.path("floor.jdf"); }

  // The error of opening the bytes as a file, the same whichever way it is
  // opened (by its content, as an archive, as a description file).
  std::string refusal(const std::string& bytes) const {
    m_folder.write("floor.jdf", bytes);
    const std::string by_content = error_text([&] { open_joist(path()); });
    EXPECT_EQ(error_text([&] { open_joist(path(), true); }), by_content);
    EXPECT_EQ(error_text([&] { open_joist(path(), false); }), by_content);
    return by_content;
  }

  // How the refusal of the line with the number and text begins.
  std::string refused_line(std::size_t number, const std::string& text) const {
    return "Could not read file \"" + path() + "\": line " + std::to_string(number) + " \"" +
           stdplus::excerpt(text) + "\" is not read: ";
  }

  // Checks that the bytes are refused naming the line and returns what
  // the refusal says the joist reads there.
  std::string reason(const std::string& bytes, std::size_t number, const std::string& text) const {
    const std::string error = refusal(bytes);
    const std::string begins = refused_line(number, text);
    EXPECT_EQ(error.substr(0, begins.size()), begins);
    return error.size() > begins.size() ? error.substr(begins.size()) : std::string();
  }

  // What the joist that the bytes give writes when it is saved.
  std::string saved(const std::string& bytes) const {
    m_folder.write("floor.jdf", bytes);
    const std::string again = m_folder.path("again.jdf");
    brindlast::save_joist(again, *open_joist(path()), false);
    return temp_folder::read_file(again);
  }

  // The archive of the joist with every kind, saved in the test's folder
  // (its passes built with a data home of their own).
  std::string every_kind_archive() const {
    const temp_folder home("joist_file_lines_home");
    const scoped_env data_home("XDG_DATA_HOME", home.path().c_str());
    auto joist = every_kind();
    joist->regenerate("");
    const std::string archive = m_folder.path("every_kind.jaf");
    brindlast::save_joist(archive, *joist, true);
    return archive;
  }

  temp_folder m_folder{"joist_file_lines"};
};

// Every section line of the sample, written with a blank or a tab after
// its "]", a note after it, other letters, brackets doubled or missing, or
// a no-break space, form feed or Ctrl-Z after it: each is refused naming
// the line, with any line end.
TEST_F(JoistFileLines, EveryDamagedSectionLineIsRefusedNamingIt) {
  const std::vector<std::string> lines = lines_of(sample_at_160_psf());
  int sections = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.empty() || line[0] != '[') continue;
    ++sections;
    std::string lower = line, upper = line;
    std::transform(line.begin(), line.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    std::transform(line.begin(), line.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    struct damage {
      std::string text;
      bool is_section_line;  // of a section that the joist does not read
    };
    const damage damages[] = {{line + " ", false},         {line + "\t", false},         {line + " ; floor", false},
                              {lower, true},               {upper, true},                {line + "]", true},
                              {"[" + line, true},          {line.substr(0, line.size() - 1), false},
                              {line + "\xC2\xA0", false},  {line + "\f", false},         {line + "\x1A", false}};
    for (const damage& d : damages) {
      for (const std::string line_end : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(d.text + " " + line_end_name(line_end));
        std::vector<std::string> damaged = lines;
        damaged[i] = d.text;
        const std::string why = reason(joined(damaged, line_end), i + 1, d.text);
        if (d.is_section_line)
          EXPECT_EQ(why.substr(0, sections_read.size()), sections_read);
        else
          EXPECT_EQ(why, passed_over);
      }
    }
  }
  EXPECT_EQ(sections, 5);
}

// What each refusal says the joist reads where the line stands.
TEST_F(JoistFileLines, TheRefusalSaysWhatTheJoistReadsThere) {
  const std::vector<std::string> lines = lines_of(sample_at_160_psf());
  const auto index_of = [&](const std::string& line) {
    const auto found = std::find(lines.begin(), lines.end(), line);
    EXPECT_NE(found, lines.end()) << line;
    return static_cast<std::size_t>(found - lines.begin());
  };
  struct row {
    const char* line;
    const char* damaged;
    std::string why;
  };
  const row rows[] = {
      {"[Loads]", "[Loads] ", passed_over},
      {"[Loads]", "[Loads] ; floor", passed_over},
      {"[Loads]", "[LOADS]", sections_read + ", here [Supports/0]."},
      {"[Loads/0]", "[loads/0]", sections_read + ", here [Supports/0] and [Loads/0]."},
      {"[General]", "[General] ", passed_over},
      {"TopLive=160", "TopLive =160",
       "in [Loads/0] (Standard Loads) the joist reads the keys TopLive, TopDead, BottomLive and BottomDead."},
      {"TopLive=160", "topLive=160",
       "in [Loads/0] (Standard Loads) the joist reads the keys TopLive, TopDead, BottomLive and BottomDead."},
      {"Span=20'", "Span =20'",
       "in [General] the joist reads the keys Project, Description, Depth, Quantity, Spacing, Span, LeftTrim, "
       "RightTrim, FloorX, FloorY and Orientation."},
      {"Depth=16\"", "depth=16\"",
       "in [General] the joist reads the keys Project, Description, Depth, Quantity, Spacing, Span, LeftTrim, "
       "RightTrim, FloorX, FloorY and Orientation."},
      {"Bearing=3.5\"", "bearing=1.5\"",
       "in [Supports/0] (Simple Supports) the joist reads the keys Inset, Bearing, SquashLeft and SquashRight."},
      {"0=0", "0 =0",
       "in [Loads] the joist reads a key for each item, numbered in decimal from 0 (here 0), whose value is the "
       "item's kind."},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.damaged);
    std::vector<std::string> damaged = lines;
    const std::size_t i = index_of(r.line);
    damaged[i] = r.damaged;
    EXPECT_EQ(reason(joined(damaged, "\r\n"), i + 1, r.damaged), r.why);
  }
  // A key before the first section line.
  EXPECT_EQ(reason("Span=20'\r\n" + joined(lines, "\r\n"), 1, "Span=20'"),
            "it stands before the first section line, and the joist reads keys only within its sections.");
}

// The first line of a file damaged, with each line end and after a UTF-8
// byte order mark, is line 1. The mark in front of an intact first line
// reads as before (text in front of a section line's "[" is passed over).
TEST_F(JoistFileLines, ADamagedFirstLineIsLineOne) {
  const std::vector<std::string> lines = lines_of(sample_at_160_psf());
  ASSERT_EQ(lines[0], "[General]");
  const std::string mark = "\xEF\xBB\xBF";
  for (const std::string& first : {std::string("[General] "), mark + "[General] ", mark + "[General]\t"}) {
    for (const std::string line_end : {"\r\n", "\n", "\r"}) {
      SCOPED_TRACE(first + " " + line_end_name(line_end));
      std::vector<std::string> damaged = lines;
      damaged[0] = first;
      EXPECT_EQ(reason(joined(damaged, line_end), 1, first), passed_over);
    }
  }
  std::vector<std::string> marked = lines;
  marked[0] = mark + "[General]";
  m_folder.write("floor.jdf", joined(marked, "\r\n"));
  EXPECT_EQ(open_joist(path())->span_text(), "20'");
}

// Every key of every kind, and every general and template key, written
// with a blank before its "=", a blank or a tab before it, or its first
// letter in the other case, is refused naming its line and the keys that
// are read in its section.
TEST_F(JoistFileLines, EveryDamagedKeyIsRefusedNamingIt) {
  const std::string archive = every_kind_archive();
  const std::vector<std::string> lines = lines_of(temp_folder::read_file(archive));
  int keys = 0;
  for_each_key_line(lines, [&](std::size_t i, const std::string& section, const std::string& key) {
    const std::string& line = lines[i];
    const std::size_t equals = key.size();
    // Of the template's lines, the first and the tenth.
    if (section == "Template" && std::isdigit(static_cast<unsigned char>(key[0])) && key != "0" && key != "10")
      return;
    ++keys;
    std::vector<std::string> damages = {key + " " + line.substr(equals), " " + line, "\t" + line};
    std::string other_case = line;
    other_case[0] = static_cast<char>(std::isupper(static_cast<unsigned char>(line[0])) ? std::tolower(line[0])
                                                                                        : std::toupper(line[0]));
    if (other_case != line) damages.push_back(other_case);
    for (const std::string& damage : damages) {
      SCOPED_TRACE("[" + section + "] " + damage);
      std::vector<std::string> damaged = lines;
      damaged[i] = damage;
      const std::string why = reason(joined(damaged, "\r\n"), i + 1, damage);
      const std::string in = "in [" + section + "]";
      EXPECT_EQ(why.substr(0, in.size()), in);
      // The damaged key's intact name is among those it reads.
      if (section != "Supports" && section != "Loads" && section != "Advanced" && section != "Template") {
        EXPECT_NE(why.find(" " + key), std::string::npos) << why;
      }
    }
  });
  EXPECT_GT(keys, 80);
}

// A line meant to begin an archive's template that is not read as the
// section line [Template] would leave the frame's lines in the section
// before it (or in no section the joist reads): the archive would be
// analysed with the built-in templates. Each such line is refused; a
// comment in its place leaves the first line of the frame in the section
// before, which is refused there.
TEST_F(JoistFileLines, EveryDamagedTemplateLineIsRefused) {
  const temp_folder home("joist_file_lines_home");
  const scoped_env data_home("XDG_DATA_HOME", home.path().c_str());
  auto joist = brindlast::open_joist(m_folder.write("sample.jdf", sample_at_160_psf()), false);
  joist->regenerate("");
  const std::string archive = m_folder.path("sample.jaf");
  brindlast::save_joist(archive, *joist, true);
  const std::vector<std::string> lines = lines_of(temp_folder::read_file(archive));
  const std::size_t at =
      static_cast<std::size_t>(std::find(lines.begin(), lines.end(), "[Template]") - lines.begin());
  ASSERT_LT(at, lines.size());
  ASSERT_EQ(lines[at - 2], "SquashRight=0");  // the last key of [Supports/0]

  const std::string forms[] = {"[Template] ",       "[Template]\t",      "[Template] ; the frame", "[Template];",
                               "[Template]]",       "[[Template]]",      "[Templates]",            "[Template",
                               "Template]",         "[template]",        "[TEMPLATE]",             "  [template]  ",
                               "[ Template ]",      "\t[Template]\t",    "[Tem plate]",            "[Template]\xC2\xA0",
                               "[Template]\f",      "[Template]\x1A",    "[Template]\xA0",         "[Template/0]",
                               "[Template] x",      "[General] ",        "\x1A[Template]",        "\x1B[Template]",
                               "\x7F[Template]",    " \x0C [Template]",  std::string("\0[Template]", 11)};
  for (const std::string& form : forms) {
    for (const std::string line_end : {"\r\n", "\n", "\r"}) {
      SCOPED_TRACE(form + " " + line_end_name(line_end));
      std::vector<std::string> damaged = lines;
      damaged[at] = form;
      reason(joined(damaged, line_end), at + 1, form);
    }
  }
  // Made a comment, the line is passed over as comments are; the frame's
  // first line then stands in [Supports/0], which does not read it.
  std::vector<std::string> commented = lines;
  commented[at] = "; [Template]";
  EXPECT_EQ(reason(joined(commented, "\r\n"), at + 2, lines[at + 1]),
            "in [Supports/0] (Simple Supports) the joist reads the keys Inset, Bearing, SquashLeft and SquashRight.");
  // The template first, its line damaged, after a UTF-8 byte order mark.
  std::vector<std::string> reordered(lines.begin() + static_cast<std::ptrdiff_t>(at), lines.end());
  reordered.front() = "\xEF\xBB\xBF[Template] ";
  reordered.insert(reordered.end(), lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(at));
  EXPECT_EQ(reason(joined(reordered, "\r\n"), 1, reordered.front()), passed_over);
  // Blanks in front of the line are passed over, as for every section line.
  std::vector<std::string> indented = lines;
  indented[at] = "  [Template]";
  m_folder.write("floor.jdf", joined(indented, "\r\n"));
  EXPECT_TRUE(open_joist(path())->embedded_template());
}

// A character that shows nothing is shown in the line quoted: a Ctrl-Z
// followed by a line end, a zero byte in a key.
TEST_F(JoistFileLines, TheLineQuotedShowsWhatShowsNothing) {
  const std::string sample = sample_at_160_psf();
  const std::size_t after_last = lines_of(sample).size() + 1;
  EXPECT_EQ(refusal(sample + "\x1A\r\n"), "Could not read file \"" + path() + "\": line " +
                                               std::to_string(after_last) + " \"^Z\" is not read: " + passed_over);
  std::string zero = sample;
  zero.replace(zero.find("TopLive=160"), 3, std::string("T\0p", 3));
  const std::string error = refusal(zero);
  EXPECT_NE(error.find("\"T\\0pLive=160\" is not read: in [Loads/0] (Standard Loads) the joist reads the keys "
                       "TopLive, TopDead, BottomLive and BottomDead."),
            std::string::npos)
      << error;
}

// Old editors left a Ctrl-Z at the end of a file: a file that ends in
// one, or in several, or whose last line ends in one without a line end,
// reads as the file without them. A Ctrl-Z anywhere else is refused naming
// its line: on a line of its own before the last line end, or before the
// first section line.
TEST_F(JoistFileLines, ACtrlZAtTheEndIsTheFileWithoutIt) {
  const std::string sample = sample_at_160_psf();
  ASSERT_EQ(sample.back(), '\n');
  const std::string unended = sample.substr(0, sample.size() - 1);  // "SquashRight=0" last
  const std::string as_sample = saved(sample);
  for (const std::string& bytes : {sample + "\x1A", sample + "\x1A\x1A", unended + "\x1A"}) {
    SCOPED_TRACE(stdplus::excerpt(bytes.substr(bytes.size() - 16)));
    EXPECT_EQ(saved(bytes), as_sample);
    m_folder.write("floor.jdf", bytes);
    EXPECT_EQ(open_joist(path(), false)->supports_count(), 1);
    EXPECT_EQ(open_joist(path(), false)->file_name(), path());
  }

  const std::size_t lines = lines_of(sample).size();
  EXPECT_EQ(refusal(sample + "\x1A\n"), refused_line(lines + 1, "\x1A") + passed_over);
  EXPECT_EQ(refusal(sample + "\x1A\n\x1A"), refused_line(lines + 1, "\x1A") + passed_over);
  EXPECT_EQ(refusal("\x1A\n" + sample), refused_line(1, "\x1A") + passed_over);
  EXPECT_EQ(refusal(unended + "\x1A\n"),
            "Could not read file \"" + path() + "\": [Supports/0] (Simple Supports) SquashRight \"0^Z\" is not 0 or "
            "1: line " + std::to_string(lines));
}

// A number refused on the last line, which has no line end, followed by
// the Ctrl-Z (or several) that old editors left at the very end, is named
// at that line, as without them: the line is read without the Ctrl-Z.
TEST_F(JoistFileLines, ARefusedNumberOnAnUnendedLastLineBeforeACtrlZIsNamedAtItsLine) {
  const std::string sample = sample_at_160_psf();
  // The sample with its standard load last: [Loads/0] moved to the end,
  // its TopLive last.
  const std::string load = "[Loads/0]\nBottomDead=5\nBottomLive=0\nTopDead=10\nTopLive=160\n\n";
  std::string load_last = sample;
  ASSERT_NE(load_last.find(load), std::string::npos);
  load_last.erase(load_last.find(load), load.size());
  load_last += "\n" + load.substr(0, load.size() - 2);
  ASSERT_EQ(load_last.substr(load_last.size() - 11), "TopLive=160");
  const std::size_t last = lines_of(load_last).size();
  struct row {
    std::string from;
    std::string to;
    std::string error;
  };
  const row rows[] = {
      {"TopLive=160", "TopLive=4O", "[Loads/0] (Standard Loads) TopLive \"4O\" is not a number"},
      {"TopLive=160", "TopLive=1e308", "[Loads/0] (Standard Loads) TopLive \"1e308\" is more than 1000000"},
      {"SquashRight=0\n", "SquashRight=2", "[Supports/0] (Simple Supports) SquashRight \"2\" is not 0 or 1"},
  };
  for (const row& r : rows) {
    std::string text = r.from == "TopLive=160" ? load_last : sample;
    ASSERT_EQ(text.compare(text.size() - r.from.size(), r.from.size(), r.from), 0) << r.from;
    text.replace(text.size() - r.from.size(), r.from.size(), r.to);
    const std::string named = "Could not read file \"" + path() + "\": " + r.error + ": line " +
                              std::to_string(r.from == "TopLive=160" ? last : lines_of(sample).size());
    for (const std::string ctrl_z : {"", "\x1A", "\x1A\x1A\x1A"}) {
      SCOPED_TRACE(stdplus::excerpt(r.to + ctrl_z));
      EXPECT_EQ(refusal(text + ctrl_z), named);
    }
  }
}

// A key of a list that is no index, "5O" (the letter O) for "5", is named
// at its line: in a short list, before its items and after them, and in a
// long list where another index line lost its "=" further down (the list
// then counts one item less, and "11=0", which stands before "5O=0", is
// beyond it): the line that is damaged on its own is named, the first.
TEST_F(JoistFileLines, AListKeyThatIsNoIndexIsNamedAtItsLine) {
  const std::string general = "[General]\r\nSpan=12'\r\n\r\n";
  const std::string items =
      "[Loads/0]\r\nTopLive=40\r\n\r\n[Loads/1]\r\nTopLive=40\r\n\r\n[Loads/2]\r\nTopLive=40\r\n\r\n";
  const std::string list = "[Loads]\r\n0=0\r\n1=0\r\n2O=0\r\n\r\n";
  const std::string three = "in [Loads] the joist reads a key for each item, numbered in decimal from 0 (here 0 to "
                            "2), whose value is the item's kind.";
  EXPECT_EQ(reason(general + list + items, 3 + 4, "2O=0"), three);
  EXPECT_EQ(reason(general + items + list, 3 + 9 + 4, "2O=0"), three);

  std::vector<std::string> keys;
  for (int i = 0; i < 12; ++i) keys.push_back(std::to_string(i));
  std::sort(keys.begin(), keys.end());  // 0, 1, 10, 11, 2, ...
  std::string long_list = "[Loads]\r\n";
  std::string long_items;
  for (const std::string& key : keys) {
    long_list += (key == "5" ? "5O=0" : key == "7" ? "7 0" : key + "=0") + std::string("\r\n");
    long_items += "[Loads/" + key + "]\r\nTopLive=40\r\n\r\n";
  }
  long_list += "\r\n";
  const std::string eleven = "in [Loads] the joist reads a key for each item, numbered in decimal from 0 (here 0 to "
                             "10), whose value is the item's kind.";
  const std::size_t at = 9;  // in the list: [Loads], 0, 1, 10, 11, 2, 3, 4, then 5O
  EXPECT_EQ(reason(general + long_list + long_items, 3 + at, "5O=0"), eleven);
  EXPECT_EQ(reason(general + long_items + long_list, 3 + 36 + at, "5O=0"), eleven);
}

// A control character that stands outside a value refuses the file naming
// its line: before a section line's "[" (with blanks around it or not), in
// a section line, before a key. A tab is none there: alone, or with
// blanks, in front of the "[" it is indentation, and the file reads as
// the file without it. One in a text value is part of the text, kept byte
// for byte, as a text is; and one in a comment is the comment's.
TEST_F(JoistFileLines, AControlCharacterOutsideAValueIsRefusedNamingItsLine) {
  const std::vector<std::string> lines = lines_of(sample_at_160_psf());
  const auto index_of = [&](const std::string& line) {
    return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
  };
  const std::string controls[] = {std::string(1, '\0'), "\x01", "\x08", "\x0B", "\x0C", "\x1A", "\x1B", "\x1F",
                                  "\x7F"};
  int refused = 0;
  for (const std::string& c : controls) {
    const std::vector<std::pair<std::string, std::string>> damages = {
        {"[General]", c + "[General]"},   {"[Loads]", c + "[Loads]"},       {"[Loads]", "  " + c + "[Loads]"},
        {"[Loads]", c + "\t[Loads]"},     {"[Loads/0]", " " + c + " [Loads/0]"}, {"[Supports]", "[Supp" + c + "orts]"},
        {"TopLive=160", c + "TopLive=160"}, {"Span=20'", "Span" + c + "=20'"}};
    for (const auto& [line, damaged_line] : damages) {
      for (const std::string line_end : {"\r\n", "\n"}) {
        SCOPED_TRACE(stdplus::excerpt(damaged_line) + " " + line_end_name(line_end));
        std::vector<std::string> damaged = lines;
        const std::size_t i = index_of(line);
        ASSERT_LT(i, lines.size()) << line;
        damaged[i] = damaged_line;
        const std::string bytes = joined(damaged, line_end);
        reason(bytes, i + 1, damaged_line);
        ++refused;
      }
    }
  }
  EXPECT_EQ(refused, 9 * 8 * 2);

  const std::string as_sample = saved(joined(lines, "\r\n"));
  for (const auto& [line, indented] : std::vector<std::pair<std::string, std::string>>{
           {"[Loads]", "\t[Loads]"}, {"[General]", "\t\t[General]"}, {"[Loads/0]", " \t [Loads/0]"}}) {
    SCOPED_TRACE(stdplus::excerpt(indented));
    std::vector<std::string> damaged = lines;
    damaged[index_of(line)] = indented;
    EXPECT_EQ(saved(joined(damaged, "\r\n")), as_sample);
  }

  // In a text value, a comment or a template's line, the text's own.
  for (const std::string& c : controls) {
    SCOPED_TRACE(stdplus::excerpt(c));
    std::string text = sample_at_160_psf();
    const auto replaced = [&](const std::string& from, const std::string& to) {
      const std::size_t at = text.find(from);
      ASSERT_NE(at, std::string::npos) << from;
      text.replace(at, from.size(), to);
    };
    replaced("Project=Sample residence", "Project=Sample" + c + "residence" + c);
    replaced("Description=Living room", "Description=" + c + "Living room");
    replaced("[Loads]", "; " + c + " the loads\n[Loads]");
    const std::string given = m_folder.write("floor.jdf", text);
    const auto joist = open_joist(given);
    EXPECT_EQ(joist->project(), "Sample" + c + "residence" + c);
    EXPECT_EQ(joist->description().substr(0, 12), c + "Living room");
    const std::string saved = m_folder.path("saved.jdf");
    brindlast::save_joist(saved, *joist, false);
    const std::string written = temp_folder::read_file(saved);
    EXPECT_NE(written.find("\r\nProject=Sample" + c + "residence" + c + "\r\n"), std::string::npos);
    EXPECT_EQ(open_joist(saved)->project(), joist->project());
  }
}

// A list decides which item sections are read: a line of the list that is
// not read is named, not the section of an item it no longer counts, also
// where the list stands after its items' sections (a file another program
// wrote, or edited by hand). An index written "21" (its "=" lost), "21=1"
// or skipped ("0=0", "2=0") is named at its line.
TEST_F(JoistFileLines, ADamagedListIndexIsNamedAtItsLine) {
  const std::string items =
      "[Loads/0]\r\nTopLive=40\r\n\r\n[Loads/1]\r\nFrom=0\r\nLiveMagnitude=10\r\nTo=5'\r\n\r\n"
      "[Loads/2]\r\nFrom=0\r\nLiveMagnitude=10\r\nTo=5'\r\n\r\n";
  const std::string general = "[General]\r\nSpan=12'\r\n\r\n";
  struct row {
    std::string list;     // the list's keys
    std::size_t line;     // of the line named, counted among the list's keys
    std::string damaged;  // its text
    std::string why;
  };
  const std::string three = "in [Loads] the joist reads a key for each item, numbered in decimal from 0 (here 0 to 2), "
                            "whose value is the item's kind.";
  const std::string two = "in [Loads] the joist reads a key for each item, numbered in decimal from 0 (here 0 to 1), "
                          "whose value is the item's kind.";
  const row rows[] = {
      {"0=0\r\n1=1\r\n21\r\n", 3, "21", passed_over},
      {"0=0\r\n1=1\r\n21=1\r\n", 3, "21=1", three},
      {"0=0\r\n2=1\r\n", 2, "2=1", two},
      {"0=0\r\n2=0\r\n", 2, "2=0", two},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.damaged);
    const std::string list = "[Loads]\r\n" + r.list + "\r\n";
    // The list before its items, as the program writes it, and after them.
    EXPECT_EQ(reason(general + list + items, 3 + 1 + r.line, r.damaged), r.why);
    EXPECT_EQ(reason(general + items + list, 3 + 13 + 1 + r.line, r.damaged), r.why);
  }
}

// A list of 11 or more items is written with "10=" and "11=" before "2=":
// an index line damaged further down leaves the list short, and the lines
// of the indexes it no longer counts ("11=0", [Loads/11]) stand before the
// damaged one. The damaged line itself is named, the first of two, with the
// list before its items and after them.
TEST_F(JoistFileLines, ADamagedIndexOfALongListIsNamedAtItsLine) {
  const std::string general = "[General]\r\nSpan=12'\r\n\r\n";
  std::vector<std::string> keys;
  for (int i = 0; i < 12; ++i) keys.push_back(std::to_string(i));
  std::sort(keys.begin(), keys.end());  // 0, 1, 10, 11, 2, ...
  std::string items;
  for (const std::string& key : keys) items += "[Loads/" + key + "]\r\nTopLive=40\r\n\r\n";
  const auto list = [&](const std::vector<std::string>& damaged) {
    std::string text = "[Loads]\r\n";
    for (const std::string& key : keys) {
      const std::string line = key + "=0";
      const auto at = std::find(damaged.begin(), damaged.end(), key + " 0");
      text += (at != damaged.end() ? *at : line) + "\r\n";
    }
    return text + "\r\n";
  };
  const auto line_number = [](const std::string& text, const std::string& line) {
    const std::vector<std::string> lines = lines_of(text);
    return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin()) + 1;
  };
  struct row {
    std::vector<std::string> damaged;  // the index lines that lost their "="
    std::string named;
  };
  const row rows[] = {
      {{"5 0"}, "5 0"},
      {{"5 0", "7 0"}, "5 0"},
      {{"2 0", "9 0"}, "2 0"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.named + " of " + std::to_string(r.damaged.size()));
    for (const std::string& text : {general + list(r.damaged) + items, general + items + list(r.damaged)})
      EXPECT_EQ(reason(text, line_number(text, r.named), r.named), passed_over);
  }
}

// A number or length that the joist cannot take is named with its section
// (an item's with its kind), key, text and the file's line, the later line
// where a key is given twice: a general length, a general number, a
// spacing not above zero, an item's number, flag and bearing, a list's
// entry, and a duration factor of a uniform or concentrated load that is
// no number, above 1.6, below 0.5 or not above zero, given under Cd_Text or
// under the older key Cd.
TEST_F(JoistFileLines, ANumberOrLengthRefusedIsNamedWithItsLine) {
  const std::string sample = sample_at_160_psf();
  const std::string point_load = "[Loads/1]\nCd_Text=x\nLiveMagnitude=100\nPosition=10'\n\n";
  const auto with_load = [](const std::string& kind, const std::string& keys) {
    return "[Loads]\n0=0\n1=" + kind + "\n\n[Loads/1]\n" + keys + "\n";
  };
  const std::string uniform = "From=0\nLiveMagnitude=10\nTo=5'\n";
  const std::string point = "LiveMagnitude=100\nPosition=10'\n";
  struct row {
    std::string from;
    std::string to;
    std::string line;  // the line named
    std::string error;
  };
  const row rows[] = {
      {"TopLive=160", "TopLive=4O", "TopLive=4O", "[Loads/0] (Standard Loads) TopLive \"4O\" is not a number"},
      {"Depth=16\"", "Depth=sixteen", "Depth=sixteen", "[General] Depth \"sixteen\" is not a length"},
      {"Span=20'", "Span=--20'", "Span=--20'", "[General] Span \"--20'\" is not a length"},
      {"Quantity=12", "Quantity=12 joists", "Quantity=12 joists",
       "[General] Quantity \"12 joists\" is not a whole number"},
      {"Orientation=0", "Orientation=1e308", "Orientation=1e308",
       "[General] Orientation \"1e308\" is more than 2147483647"},
      {"SquashLeft=0", "SquashLeft=2", "SquashLeft=2", "[Supports/0] (Simple Supports) SquashLeft \"2\" is not 0 or 1"},
      {"Bearing=3.5\"", "Bearing=-3.5\"", "Bearing=-3.5\"",
       "[Supports/0] (Simple Supports) Bearing \"-3.5\"\" is less than 0\""},
      {"[Loads]\n0=0", "[Loads]\n0=standard", "0=standard", "[Loads] 0 \"standard\" is not a whole number"},
      {"TopLive=160", "TopLive=160\nTopLive=4O", "TopLive=4O",
       "[Loads/0] (Standard Loads) TopLive \"4O\" is not a number"},
      {"[Loads]\n0=0\n", "[Loads]\n0=0\n1=3\n\n" + point_load, "Cd_Text=x",
       "[Loads/1] (concentrated) Cd \"x\" is not a number"},
      {"Spacing=16\"", "Spacing=0", "Spacing=0", "[General] Spacing \"0\" is not above zero"},
      {"Spacing=16\"", "Spacing=-16\"", "Spacing=-16\"", "[General] Spacing \"-16\"\" is not above zero"},
      {"[Loads]\n0=0\n", with_load("1", "Cd_Text=1.7 Impact\n" + uniform), "Cd_Text=1.7 Impact",
       "[Loads/1] (Uniform) Cd \"1.7 Impact\" is more than 1.6"},
      {"[Loads]\n0=0\n", with_load("1", "Cd=1.65\n" + uniform), "Cd=1.65",
       "[Loads/1] (Uniform) Cd \"1.65\" is more than 1.6"},
      {"[Loads]\n0=0\n", with_load("1", "Cd_Text=0.3\n" + uniform), "Cd_Text=0.3",
       "[Loads/1] (Uniform) Cd \"0.3\" is less than 0.5"},
      {"[Loads]\n0=0\n", with_load("1", "Cd_Text=-1.15 Snow Load\n" + uniform), "Cd_Text=-1.15 Snow Load",
       "[Loads/1] (Uniform) Cd \"-1.15 Snow Load\" is not above zero"},
      {"[Loads]\n0=0\n", with_load("3", "Cd_Text=2.0 Impact\n" + point), "Cd_Text=2.0 Impact",
       "[Loads/1] (concentrated) Cd \"2.0 Impact\" is more than 1.6"},
      {"[Loads]\n0=0\n", with_load("3", "Cd=1.7\n" + point), "Cd=1.7",
       "[Loads/1] (concentrated) Cd \"1.7\" is more than 1.6"},
      {"[Loads]\n0=0\n", with_load("3", "Cd_Text=0.49\n" + point), "Cd_Text=0.49",
       "[Loads/1] (concentrated) Cd \"0.49\" is less than 0.5"},
      {"[Loads]\n0=0\n", with_load("3", "Cd_Text=0\n" + point), "Cd_Text=0",
       "[Loads/1] (concentrated) Cd \"0\" is not above zero"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.to);
    std::string text = sample;
    const std::size_t at = text.find(r.from);
    ASSERT_NE(at, std::string::npos) << r.from;
    text.replace(at, r.from.size(), r.to);
    const std::vector<std::string> lines = lines_of(text);
    const auto line = std::find(lines.begin(), lines.end(), r.line);
    ASSERT_NE(line, lines.end());
    EXPECT_EQ(refusal(text), "Could not read file \"" + path() + "\": " + r.error + ": line " +
                                 std::to_string(line - lines.begin() + 1));
  }
}

// Every key of every kind, every general key and every template key but
// the frame's lines, given a value that the joist cannot take, refuses the
// file naming its section, key, text and the line that gives it, wherever
// the reader refuses it: no number, a number beyond every limit, zero, a
// negative one.
TEST_F(JoistFileLines, EveryValueRefusedIsNamedAtItsLine) {
  const std::string archive = every_kind_archive();
  const std::vector<std::string> lines = lines_of(temp_folder::read_file(archive));
  int refused = 0;
  for_each_key_line(lines, [&](std::size_t i, const std::string& section, const std::string& key) {
    // The lists' entries name other kinds (AListEntryOfNoKindIsNamed).
    if (section == "Supports" || section == "Loads" || section == "Advanced") return;
    if (section == "Template" && std::isdigit(static_cast<unsigned char>(key[0]))) return;
    for (const std::string value : {"4O", "1e308", "-1e308", "0", "-1"}) {
      // No lines: the frame's lines are then not read (NumbersAndKeysWrittenOtherwiseAreRefused).
      if (key == "LinesCount" && value == "0") continue;
      std::vector<std::string> damaged = lines;
      damaged[i] = key + "=" + value;
      SCOPED_TRACE("[" + section + "] " + damaged[i]);
      m_folder.write("floor.jdf", joined(damaged, "\r\n"));
      const std::string error = error_text([&] { open_joist(path()); });
      if (error == "no exception") continue;
      ++refused;
      const std::string in = "Could not read file \"" + path() + "\": [" + section + "] ";
      EXPECT_EQ(error.substr(0, in.size()), in);
      // A load's duration factor is the input Cd, under Cd_Text as under Cd.
      const std::string input = key == "Cd_Text" ? "Cd" : key;
      EXPECT_NE(error.find(input + " \"" + value + "\" "), std::string::npos) << error;
      EXPECT_NE(error.find(": line " + std::to_string(i + 1)), std::string::npos) << error;
    }
  });
  EXPECT_GT(refused, 100);
}

// A list entry that is no kind of its list is named at its line, with the
// kinds there are; a modification that a joist holds once, listed twice,
// at the line that lists it the second time.
TEST_F(JoistFileLines, AListEntryOfNoKindIsNamed) {
  const std::string general = "[General]\r\nSpan=12'\r\n\r\n";
  EXPECT_EQ(refusal(general + "[Supports]\r\n0=7\r\n"),
            "Could not read file \"" + path() +
                "\": [Supports] 0 \"7\" is no kind of support: line 5; the kinds are 0 (Simple Supports), 1 "
                "(Pin), 2 (Roller), 3 (Fixed) and 4 (Custom).");
  EXPECT_EQ(refusal(general + "[Loads]\r\n0=0\r\n1=-1\r\n"),
            "Could not read file \"" + path() +
                "\": [Loads] 1 \"-1\" is no kind of load: line 6; the kinds are 0 (Standard Loads), 1 (Uniform), "
                "2 (Linearly Variable) and 3 (concentrated).");
  EXPECT_EQ(refusal(general + "[Advanced]\r\n0=2\r\n1=1\r\n2=2\r\n"),
            "Could not read file \"" + path() +
                "\": \"Flip Joist\" is listed twice in [Advanced]; a joist holds it only once: line 7");
}

// Numbers and keys written another way than the joist writes them are
// refused, each by its line or its key: an item's number with a leading
// zero, a template line's too, a line key at or past the line count or of
// 20 digits; a line count that is no whole number and a constant too small
// for a number above zero are named; a list entry of no kind is named
// before its item's keys.
TEST_F(JoistFileLines, NumbersAndKeysWrittenOtherwiseAreRefused) {
  const temp_folder home("joist_file_lines_home");
  const scoped_env data_home("XDG_DATA_HOME", home.path().c_str());
  const std::string sample = sample_at_160_psf();
  const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  const auto line_number = [](const std::string& text, const std::string& line) {
    const std::vector<std::string> lines = lines_of(text);
    return static_cast<std::size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin()) + 1;
  };
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"[Loads/0]", "[Loads/01]"},
                                 std::pair<std::string, std::string>{"[Supports/0]", "[Supports/00]"}}) {
    SCOPED_TRACE(to);
    const std::string text = replaced(sample, from, to);
    const std::string why = reason(text, line_number(text, to), to);
    EXPECT_EQ(why.substr(0, sections_read.size()), sections_read);
  }

  auto joist = brindlast::open_joist(m_folder.write("sample.jdf", sample), false);
  joist->regenerate("");
  const std::string archive_path = m_folder.path("sample.jaf");
  brindlast::save_joist(archive_path, *joist, true);
  const std::string archive = temp_folder::read_file(archive_path);
  const std::vector<std::string> lines = lines_of(archive);
  const auto count_line = std::find_if(lines.begin(), lines.end(),
                                       [](const std::string& line) { return line.rfind("LinesCount=", 0) == 0; });
  ASSERT_NE(count_line, lines.end());
  const std::string count = count_line->substr(std::string("LinesCount=").size());
  const std::string template_keys =
      "and the keys LinesCount, glue/node_depth, glue/osb_depth, glue/perimeter_of_adhesion, "
      "glue/shear_flow_constant, glue/shear_stress_allowable, glue/web_depth and joist/length_flag.";
  const std::string last = std::to_string(std::stoul(count) - 1);
  const std::string lines_read = "in [Template] the joist reads its lines 0 to " + last + " " + template_keys;
  const std::string first_line = *std::find_if(lines.begin(), lines.end(),
                                               [](const std::string& line) { return line.rfind("1=", 0) == 0; });
  struct row {
    std::string text;
    std::string line;  // the line named
  };
  const std::string after_count = "LinesCount=" + count + "\r\n";
  const row rows[] = {
      {replaced(archive, first_line + "\r\n", "0" + first_line + "\r\n"), "0" + first_line},
      {replaced(archive, after_count, after_count + count + "=<node/>\r\n"), count + "=<node/>"},
      {replaced(archive, after_count, after_count + "10000000000000000000=<node/>\r\n"),
       "10000000000000000000=<node/>"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.line);
    EXPECT_EQ(reason(r.text, line_number(r.text, r.line), r.line), lines_read);
  }
  // The template's numbers, in an archive (a description file's reader
  // takes no template).
  const std::string prefix = "Could not read file \"" + path() + "\": ";
  const auto archive_refusal = [&](const std::string& bytes) {
    m_folder.write("floor.jdf", bytes);
    EXPECT_EQ(error_text([&] { open_joist(path(), true); }), error_text([&] { open_joist(path()); }));
    return error_text([&] { open_joist(path()); });
  };
  // Each named with its key, text and line: the line count, every
  // constant and the length flag; a line key past the longest template.
  const auto with_value = [&](const std::string& key, const std::string& value) {
    std::string text = archive;
    const std::size_t at = text.find("\r\n" + key + "=");
    EXPECT_NE(at, std::string::npos) << key;
    if (at == std::string::npos) return text;
    const std::size_t from = at + 2 + key.size() + 1;
    return text.replace(from, text.find("\r\n", from) - from, value);
  };
  struct number_row {
    std::string key;
    std::string value;
    std::string what;
  };
  const number_row numbers[] = {
      {"LinesCount", "2.5", "is not a whole number"},
      {"LinesCount", "-1", "is less than 0"},
      {"glue/shear_flow_constant", "abc", "is not a number"},
      {"glue/shear_flow_constant", "0.149 psi", "is not a number (nothing may follow the number)"},
      {"glue/shear_stress_allowable", "175 kPa",
       "is not a number in psi (only the unit psi may follow the number)"},
      {"glue/osb_depth", "1e-400", "is not above zero"},
      {"glue/web_depth", "-3.5", "is not above zero"},
      {"glue/node_depth", "inf", "is not a finite number"},
      {"glue/perimeter_of_adhesion", "", "is not a number"},
      {"joist/length_flag", "one", "is not a whole number"},
      {"joist/length_flag", "256", "is more than 255"},
  };
  for (const number_row& r : numbers) {
    SCOPED_TRACE(r.key + "=" + r.value);
    const std::string text = with_value(r.key, r.value);
    EXPECT_EQ(archive_refusal(text), prefix + "[Template] " + r.key + " \"" + r.value + "\" " + r.what + ": line " +
                                         std::to_string(line_number(text, r.key + "=" + r.value)));
  }
  const std::string beyond = replaced(archive, after_count, "LinesCount=2000000\r\n1000000=<node/>\r\n");
  EXPECT_EQ(archive_refusal(beyond), prefix + "[Template] 1000000 \"<node/>\" is beyond the longest template (1000000 "
                                              "lines): line " +
                                              std::to_string(line_number(beyond, "1000000=<node/>")));

  EXPECT_EQ(refusal("[General]\r\nSpan=12'\r\n\r\n[Supports]\r\n0=7\r\n\r\n[Supports/0]\r\nBearing=3.5\"\r\n"
                    "Inset=0\"\r\n"),
            prefix +
                "[Supports] 0 \"7\" is no kind of support: line 5; the kinds are 0 (Simple Supports), 1 (Pin), 2 "
                "(Roller), 3 (Fixed) and 4 (Custom).");
}

// The keys a joist file's section is judged by are those its reader looks
// up: found by letting the reader read a document where every key takes
// its default. That holds while every reader looks up every key whatever
// the values: each kind's read, the general section's and the template's
// look up the same keys, in the same order, in an empty document as in the
// every-kind file.
TEST_F(JoistFileLines, EveryReaderLooksUpTheSameKeysWhateverTheValues) {
  const std::string archive = every_kind_archive();
  stdplus::ini_mem document;
  document.read(temp_folder::read_file(archive));
  const auto looked_up = [](const stdplus::ini_mem& in, const std::string& section, const auto& read) {
    const stdplus::ini_lookups looked(in);
    read();
    std::vector<std::string> keys;
    for (const auto& [s, k] : looked.keys())
      if (s == section && !std::isdigit(static_cast<unsigned char>(k[0]))) keys.push_back(k);
    return keys;
  };
  int items = 0;
  for (const std::string list : {"Supports", "Loads", "Advanced"})
    for (const auto& [index, type] : document.section(list)) {
    const std::string section = list + "/" + index;
    const int id = std::stoi(type);
    SCOPED_TRACE(section);
    ++items;
    const auto read_as = [&](const stdplus::ini_mem& in) {
      if (list == "Supports") {
        auto item = CreateSupportSpec(SupportSpecFactory(), id);
        return looked_up(in, section, [&] { item->read(in, section); });
      }
      if (list == "Loads") {
        auto item = CreateLoadSpec(LoadSpecFactory(), id);
        return looked_up(in, section, [&] { item->read(in, section); });
      }
      auto item = CreateAdvancedSpec(AdvancedSpecFactory(), id);
      return looked_up(in, section, [&] { item->read(in, section); });
    };
    const std::vector<std::string> in_file = read_as(document);
    EXPECT_EQ(read_as(stdplus::ini_mem()), in_file);
    // Every key the item wrote is one it reads.
    if (!document.has_section(section)) continue;
    for (const auto& [key, value] : document.section(section))
      EXPECT_NE(std::find(in_file.begin(), in_file.end(), key), in_file.end()) << key;
  }
  EXPECT_EQ(items, 5 + 4 + 12);

  // The general section's keys and the template's, as the messages list
  // them, are those the reader looks up in the file.
  const std::vector<std::string> general =
      looked_up(document, "General", [&] { brindlast::read_joist(document, true); });
  EXPECT_EQ(brindlast::general_keys_read(), general);
  std::vector<std::string> template_keys =
      looked_up(document, "Template", [&] { brindlast::read_joist(document, true); });
  std::sort(template_keys.begin(), template_keys.end());
  EXPECT_EQ(brindlast::template_keys_read(), template_keys);
  EXPECT_EQ(general.size(), 11u);
  EXPECT_EQ(template_keys.size(), 8u);
}

// Every file the program writes, of a joist with every kind of support,
// load and modification, as a description file and as an archive, is read
// back whole; the description saved again gives the same bytes. The
// README's sample reads too.
TEST_F(JoistFileLines, EveryFileTheProgramWritesIsReadWhole) {
  const temp_folder home("joist_file_lines_home");
  const scoped_env data_home("XDG_DATA_HOME", home.path().c_str());
  auto joist = every_kind();
  ASSERT_EQ(joist->supports_count(), 5);
  ASSERT_EQ(joist->loads_count(), 4);
  ASSERT_EQ(joist->advanced_count(), 12);
  joist->regenerate("");
  const std::string description = m_folder.path("every_kind.jdf");
  brindlast::save_joist(description, *joist, false);
  const std::string archive = m_folder.path("every_kind.jaf");
  brindlast::save_joist(archive, *joist, true);

  const auto reopened = open_joist(description);
  EXPECT_EQ(reopened->advanced_count(), 12);
  const std::string again = m_folder.path("again.jdf");
  brindlast::save_joist(again, *reopened, false);
  EXPECT_EQ(temp_folder::read_file(again), temp_folder::read_file(description));
  EXPECT_EQ(open_joist(description, false)->loads_count(), 4);
  const auto archived = open_joist(archive);
  EXPECT_TRUE(archived->embedded_template());
  EXPECT_EQ(archived->supports_count(), 5);
  EXPECT_TRUE(open_joist(archive, true)->embedded_template());
  EXPECT_FALSE(open_joist(archive, false)->embedded_template());
  EXPECT_EQ(open_joist(BRINDLAST_SAMPLE_JOIST)->loads_count(), 1);
}

}  // namespace
