// The documentation's examples of what the program says of a joist file
// that it refuses: the sample (tests/data/sample_floor.jdf) copied as
// floor.jdf, or saved as the archive floor.jaf, with lines changed or added
// as the pages say. Each is run in batch mode as a script runs it, and the
// message it writes must stand in the pages as written, the file's folder
// given as "...", so that every example prints the words shown beside it.
// The line numbers come from the changed file itself.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "common/temp_folder.h"
#include "joist/brindlast.h"
#include "joist/open_joist.h"
#include "joist/register_spec_types.h"
#include "joist/save_joist.h"
#include "program_copy.h"

namespace {

namespace fs = std::filesystem;

using test_support::temp_folder;

// Every run of blanks and line ends as one blank, as the pages wrap their
// lines anywhere.
std::string run_together(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\r';
    if (!blank)
      out += c;
    else if (!out.empty() && out.back() != ' ')
      out += ' ';
  }
  return out;
}

// The README and the pages under docs/, run together.
std::string documentation() {
  const fs::path source(BRINDLAST_SOURCE_DIR);
  std::string all = temp_folder::read_file((source / "README.md").string());
  for (const auto& entry : fs::directory_iterator(source / "docs"))
    if (entry.path().extension() == ".md") all += "\n" + temp_folder::read_file(entry.path().string());
  return run_together(all);
}

// A file's lines, and the line end it uses (CR LF in the archives the
// program saves, LF in the sample).
struct lines {
  std::vector<std::string> text;
  std::string end;
};

lines split(const std::string& content) {
  lines out{{}, content.find("\r\n") != std::string::npos ? "\r\n" : "\n"};
  std::size_t from = 0;
  while (from < content.size()) {
    std::size_t to = content.find(out.end, from);
    if (to == std::string::npos) to = content.size();
    out.text.push_back(content.substr(from, to - from));
    from = to + out.end.size();
  }
  return out;
}

// The place of a line: the first that begins with the text after the line
// that begins with after (from the file's start when after is empty).
struct place {
  std::string begins;
  std::string after{};
};

// Its index, or the end when there is none.
std::size_t find(const std::vector<std::string>& text, const place& p) {
  std::size_t i = 0;
  if (!p.after.empty()) {
    while (i < text.size() && text[i].rfind(p.after, 0) != 0) ++i;
    ++i;
  }
  while (i < text.size() && text[i].rfind(p.begins, 0) != 0) ++i;
  return i;
}

// One line of the file and the lines that take its place.
struct edit {
  place line;
  std::vector<std::string> with;
};

struct example {
  const char* what;
  bool archive;
  std::vector<edit> edits;
  place named;  // the line the message names, in the changed file
  // The message after "BrindlastSelector: ", of the file and its line
  // number; the pages quote it from quote_from up to quote_to (whole when
  // empty).
  std::function<std::string(const std::string& file, const std::string& line)> message;
  std::string quote_from{};
  std::string quote_to{};
};

class DocsExamples : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { brindlast::register_spec_types(); }

  // The sample's text, or that of the archive it is saved as (Save As).
  std::string original(bool archive) const {
    if (!archive) return temp_folder::read_file(BRINDLAST_SAMPLE_JOIST);
    const std::string saved = (m_copy.folder() / "sample_floor.jaf").string();
    if (!fs::exists(saved)) {
      auto joist = brindlast::open_joist(BRINDLAST_SAMPLE_JOIST);
      joist->regenerate("");
      brindlast::save_joist(saved, *joist, true);
    }
    return temp_folder::read_file(saved);
  }

  // Runs the example; the message it must write, with its line number.
  void check(const example& e, const std::string& documentation) {
    SCOPED_TRACE(e.what);
    lines file = split(original(e.archive));
    // From the last line up, so that the places of those above stand.
    std::vector<std::size_t> at;
    for (const edit& change : e.edits) {
      at.push_back(find(file.text, change.line));
      ASSERT_LT(at.back(), file.text.size()) << "the sample has no line " << change.line.begins;
    }
    for (std::size_t k = e.edits.size(); k-- > 0;) {
      file.text.erase(file.text.begin() + static_cast<std::ptrdiff_t>(at[k]));
      file.text.insert(file.text.begin() + static_cast<std::ptrdiff_t>(at[k]), e.edits[k].with.begin(),
                       e.edits[k].with.end());
    }
    const std::size_t named = find(file.text, e.named);
    ASSERT_LT(named, file.text.size()) << "the changed file has no line " << e.named.begins;
    const std::string line = std::to_string(named + 1);

    std::string content;
    for (const std::string& text : file.text) content += text + file.end;
    const fs::path path = m_copy.folder() / (e.archive ? "floor.jaf" : "floor.jdf");
    std::ofstream(path, std::ios::binary) << content;
    const int status = m_copy.run("'-analyze=" + path.string() + "'");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(temp_folder::read_file(m_copy.standard_error().string()),
              "BrindlastSelector: " + e.message(path.string(), line) + "\n");

    const std::string shown = e.message(".../" + path.filename().string(), line);
    const std::size_t from = e.quote_from.empty() ? 0 : shown.find(e.quote_from);
    const std::size_t to = e.quote_to.empty() ? std::string::npos : shown.find(e.quote_to);
    ASSERT_NE(from, std::string::npos) << shown;
    ASSERT_NE(to, 0u) << shown;
    const std::string quote = shown.substr(from, to == std::string::npos ? to : to - from);
    EXPECT_NE(documentation.find(quote), std::string::npos) << "the pages do not quote: " << quote;
  }

  // The archive's LinesCount, as the file gives it.
  std::string lines_count() const {
    const lines file = split(original(true));
    const std::size_t at = find(file.text, {"LinesCount="});
    return at < file.text.size() ? file.text[at].substr(std::string("LinesCount=").size()) : "";
  }

 private:
  test_program::program_copy m_copy{"docs_examples"};
};

std::string cannot_read(const std::string& file) { return "Could not read file \"" + file + "\": "; }

// The sample's description file: lines the joist does not read, numbers
// and lengths it cannot take, list entries, a control character.
TEST_F(DocsExamples, TheSamplesRefusalsAreQuotedAsTheProgramWritesThem) {
  const std::string docs = documentation();
  // The uniform load of the Cd examples, added to the sample's loads.
  const std::vector<edit> uniform = {
      {{"0=0", "[Loads]"}, {"0=0", "1=1"}},
      {{"SquashRight="},
       {"SquashRight=0", "", "[Loads/1]", "Cd_Text=1.7 Impact", "From=0", "LiveMagnitude=10", "To=5'"}}};
  const auto with_cd = [&](const std::string& cd) {
    std::vector<edit> edits = uniform;
    edits[1].with[3] = "Cd_Text=" + cd;
    return edits;
  };
  const example examples[] = {
      {"a key with a blank before its =", false, {{{"TopLive="}, {"TopLive =160"}}}, {"TopLive "},
       [](const std::string& file, const std::string& line) {
         return cannot_read(file) + "line " + line +
                " \"TopLive =160\" is not read: in [Loads/0] (Standard Loads) the joist reads the keys TopLive, "
                "TopDead, BottomLive and BottomDead.";
       }},
      {"a number written with a letter", false, {{{"TopLive="}, {"TopLive=4O"}}}, {"TopLive="},
       [](const std::string& file, const std::string& line) {
         return cannot_read(file) + "[Loads/0] (Standard Loads) TopLive \"4O\" is not a number: line " + line;
       }},
      {"a depth in words", false, {{{"Depth="}, {"Depth=sixteen"}}}, {"Depth="},
       [](const std::string& file, const std::string& line) {
         return cannot_read(file) + "[General] Depth \"sixteen\" is not a length: line " + line;
       },
       "[General]"},
      {"a spacing of 0", false, {{{"Spacing="}, {"Spacing=0"}}}, {"Spacing="},
       [](const std::string& file, const std::string& line) {
         return cannot_read(file) + "[General] Spacing \"0\" is not above zero: line " + line;
       },
       "[General]"},
      {"a Cd over 1.6", false, with_cd("1.7 Impact"), {"Cd_Text=", "[Loads/1]"},
       [](const std::string& file, const std::string& line) {
         return cannot_read(file) + "[Loads/1] (Uniform) Cd \"1.7 Impact\" is more than 1.6: line " + line;
       },
       "[Loads/1]"},
      {"a Cd under 0.5", false, with_cd("0.3"), {"Cd_Text=", "[Loads/1]"},
       [](const std::string& file, const std::string& line) {
         return cannot_read(file) + "[Loads/1] (Uniform) Cd \"0.3\" is less than 0.5: line " + line;
       },
       "Cd \"", ": line"},
      {"a Cd of 0", false, with_cd("0"), {"Cd_Text=", "[Loads/1]"},
       [](const std::string& file, const std::string& line) {
         return cannot_read(file) + "[Loads/1] (Uniform) Cd \"0\" is not above zero: line " + line;
       },
       "Cd \"", ": line"},
      {"no kind of support", false, {{{"0=0", "[Supports]"}, {"0=7"}}}, {"0=7"},
       [](const std::string& file, const std::string& line) {
         return cannot_read(file) + "[Supports] 0 \"7\" is no kind of support: line " + line +
                "; the kinds are 0 (Simple Supports), 1 (Pin), 2 (Roller), 3 (Fixed) and 4 (Custom).";
       },
       "[Supports]"},
      {"a modification listed twice", false, {{{"SquashRight="}, {"SquashRight=0", "", "[Advanced]", "0=2", "1=2"}}},
       {"1=2", "[Advanced]"},
       [](const std::string& file, const std::string& line) {
         return cannot_read(file) + "\"Flip Joist\" is listed twice in [Advanced]; a joist holds it only once: line " +
                line;
       },
       "\"Flip Joist\""},
      {"a Ctrl-Z before the first section line", false, {{{"[General]"}, {"\x1a[General]"}}}, {"\x1a"},
       [](const std::string& file, const std::string& line) {
         return cannot_read(file) + "line " + line +
                " \"^Z[General]\" is not read: each line of a joist file is a section line ([name], nothing after "
                "the \"]\"), a key line (key=value), a comment (\";\" first) or blank.";
       },
       "line ", " each line"},
      {"a bearing that is no length", false, {{{"Bearing="}, {"Bearing=abc"}}}, {"Bearing="},
       [](const std::string& file, const std::string& line) {
         return "[Supports/0] (Simple Supports) Bearing \"abc\" is not a length: line " + line + " of the file \"" +
                file + "\"";
       }},
  };
  for (const example& e : examples) check(e, docs);
}

// The sample's archive: a template line, the constants, and a line key
// past its LinesCount or past the longest template.
TEST_F(DocsExamples, TheSampleArchivesRefusalsAreQuotedAsTheProgramWritesThem) {
  const std::string docs = documentation();
  const std::string count = lines_count();
  ASSERT_FALSE(count.empty()) << "the archive gives no LinesCount";
  const std::string last_line = std::to_string(std::stoul(count) - 1);
  const example examples[] = {
      {"a template line damaged in its markup", true, {{{"1=", "[Template]"}, {"1=<node -x=\"0\"/>"}}},
       {"1=<node", "[Template]"},
       [](const std::string& file, const std::string& line) {
         return cannot_read(file) + "The joist file's template cannot be read at line " + line +
                " \"1=<node -x=\"0\"/>\": Expected alpha";
       }},
      {"a constant that is no number", true,
       {{{"glue/shear_flow_constant="}, {"glue/shear_flow_constant=abc"}}}, {"glue/shear_flow_constant="},
       [](const std::string& file, const std::string& line) {
         return cannot_read(file) + "[Template] glue/shear_flow_constant \"abc\" is not a number: line " + line;
       },
       "[Template]"},
      {"a depth of 0", true, {{{"glue/osb_depth="}, {"glue/osb_depth=0"}}}, {"glue/osb_depth="},
       [](const std::string& file, const std::string& line) {
         return cannot_read(file) + "[Template] glue/osb_depth \"0\" is not above zero: line " + line;
       },
       "[Template]"},
      {"a constant left out", true, {{{"glue/osb_depth="}, {}}}, {"glue/"},
       [](const std::string& file, const std::string&) {
         return cannot_read(file) + "[Template] glue/osb_depth is missing";
       },
       "[Template]"},
      {"a line key past LinesCount", true, {{{"LinesCount="}, {"LinesCount=" + count, "1000000=<node/>"}}},
       {"1000000="},
       [&](const std::string& file, const std::string& line) {
         return cannot_read(file) + "line " + line +
                " \"1000000=<node/>\" is not read: in [Template] the joist reads its lines 0 to " + last_line +
                " and the keys LinesCount, glue/node_depth, glue/osb_depth, glue/perimeter_of_adhesion, "
                "glue/shear_flow_constant, glue/shear_stress_allowable, glue/web_depth and joist/length_flag.";
       },
       "line ", "glue/osb_depth"},
      {"a line key past the longest template", true,
       {{{"LinesCount="}, {"LinesCount=2000000", "1000000=<node/>"}}}, {"1000000="},
       [](const std::string& file, const std::string& line) {
         return cannot_read(file) +
                "[Template] 1000000 \"<node/>\" is beyond the longest template (1000000 lines): line " + line;
       },
       "[Template]"},
  };
  for (const example& e : examples) check(e, docs);
}

}  // namespace
