// Reading joist files with long lists: open_joist of a description file
// that the program saved, from the file's bytes to the joist. The 12' New
// joist with n double members of the top chord (a modification each, its own
// section of four keys), and with n uniform loads; each at 10,000, 20,000 and
// 40,000 items, so that the fitted complexity shows the time per item
// ("_BigO") and how well a line through the origin fits ("_RMS"). Each row
// also reports the file's size ("file_kB").
//
// Then archives as hostile as the limits let them be, each read whole or
// refused: the largest a joist file may be, its template one material
// whose name is "&quot;" over and over, or a plain name as long; a
// template of the most lines an archive may have; one node that gives an
// attribute again and again, and as many materials as a template may have
// elements, both refused when the attributes pass their limit; and 4.5
// million nodes on one line, refused as soon as the count of nodes passes
// the limit. Each must take a second at most.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "joist/brindlast.h"
#include "joist/template_element_count.h"
#include "joist/double_member.h"
#include "joist/load_uniform.h"
#include "joist/open_joist.h"
#include "joist/register_spec_types.h"
#include "joist/save_joist.h"
#include "joist/support_simple.h"
#include "tests/common/temp_folder.h"

namespace {

const test_support::temp_folder& work_folder() {
  static const test_support::temp_folder folder("bench_joist_file");
  return folder;
}

std::unique_ptr<brindlast::brindlast> new_joist() {
  auto joist = std::make_unique<brindlast::brindlast>();
  joist->set_depth("12\"");
  joist->set_span("12'");
  joist->add_support(std::make_unique<brindlast::support_simple>());
  return joist;
}

// The joist with n items made by add, saved once per size.
template <class Add>
std::string saved(const std::string& name, int n, Add add) {
  const std::string path = work_folder().path(name + "_" + std::to_string(n) + ".jdf");
  if (std::filesystem::exists(path)) return path;
  brindlast::register_spec_types();
  const auto joist = new_joist();
  for (int i = 0; i < n; ++i) add(*joist);
  brindlast::save_joist(path, *joist, false);
  return path;
}

void read(benchmark::State& state, const std::string& path) {
  for (auto _ : state) {
    auto joist = brindlast::open_joist(path);
    benchmark::DoNotOptimize(joist.get());
  }
  state.SetComplexityN(state.range(0));
  state.counters["file_kB"] = static_cast<double>(std::filesystem::file_size(path)) / 1000;
}

// 10,000 to 40,000 items, with the time per item fitted.
void sizes(benchmark::internal::Benchmark* b) {
  b->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);
}

void BM_ReadJoistFile_Modifications(benchmark::State& state) {
  read(state, saved("modifications", static_cast<int>(state.range(0)), [](brindlast::brindlast& joist) {
         auto doubled = std::make_unique<brindlast::double_member>();
         doubled->set_from("2'");
         doubled->set_to("4'");
         doubled->set_chord(brindlast::chord_type::top);
         joist.add_advanced(std::move(doubled));
       }));
}
BENCHMARK(BM_ReadJoistFile_Modifications)->Apply(sizes);

void BM_ReadJoistFile_Loads(benchmark::State& state) {
  read(state, saved("loads", static_cast<int>(state.range(0)), [](brindlast::brindlast& joist) {
         auto load = std::make_unique<brindlast::load_uniform>();
         load->set_from("0");
         load->set_to("12'");
         load->set_live_magnitude(1);
         load->set_dead_magnitude(1);
         joist.add_load(std::move(load));
       }));
}
BENCHMARK(BM_ReadJoistFile_Loads)->Apply(sizes);

// An archive of the 12' joist whose template is the text given.
std::string hostile_archive(const std::string& name, const std::string& template_lines) {
  const std::string path = work_folder().path(name + ".jaf");
  if (std::filesystem::exists(path)) return path;
  std::ofstream(path, std::ios::binary) << "[General]\r\nSpan=12'\r\n[Template]\r\n" << template_lines;
  return path;
}

void read_or_refuse(benchmark::State& state, const std::string& path) {
  for (auto _ : state) {
    try {
      auto joist = brindlast::open_joist(path);
      benchmark::DoNotOptimize(joist.get());
    } catch (const std::runtime_error&) {
    }
  }
  state.counters["file_kB"] = static_cast<double>(std::filesystem::file_size(path)) / 1000;
}

void BM_ReadArchive_LargestValue(benchmark::State& state) {
  const std::size_t quotes = (brindlast::max_joist_file_size - 200) / 6;
  std::string name;
  name.reserve(quotes * 6);
  for (std::size_t i = 0; i < quotes; ++i) name += "&quot;";
  read_or_refuse(state, hostile_archive("largest_value", "LinesCount=1\r\n0=<plane_frame><material_wood id=\"m\" name=\"" +
                                                             name + "\"/></plane_frame>\r\n"));
}
BENCHMARK(BM_ReadArchive_LargestValue)->Unit(benchmark::kMillisecond);

// The same name without references: the value as long as the file.
void BM_ReadArchive_LargestPlainValue(benchmark::State& state) {
  const std::string name((brindlast::max_joist_file_size - 200), 'a');
  read_or_refuse(state, hostile_archive("largest_plain_value",
                                        "LinesCount=1\r\n0=<plane_frame><material_wood id=\"m\" name=\"" + name +
                                            "\"/></plane_frame>\r\n"));
}
BENCHMARK(BM_ReadArchive_LargestPlainValue)->Unit(benchmark::kMillisecond);

void BM_ReadArchive_MostLines(benchmark::State& state) {
  std::string lines = "LinesCount=" + std::to_string(brindlast::max_template_lines) + "\r\n0=<plane_frame\r\n";
  for (unsigned long long j = 1; j + 1 < brindlast::max_template_lines; ++j)
    lines += std::to_string(j) + "= x=\"0\"\r\n";
  lines += std::to_string(brindlast::max_template_lines - 1) + "=></plane_frame>\r\n";
  read_or_refuse(state, hostile_archive("most_lines", lines));
}
BENCHMARK(BM_ReadArchive_MostLines)->Unit(benchmark::kMillisecond);

// One node with as many attributes as the largest file holds (each would
// be set in turn on the node): refused at the 250,001st.
void BM_ReadArchive_MostAttributes(benchmark::State& state) {
  const std::size_t attributes = (brindlast::max_joist_file_size - 200) / 6;
  std::string node;
  node.reserve(attributes * 6);
  for (std::size_t i = 0; i < attributes; ++i) node += " x=\"0\"";
  read_or_refuse(state, hostile_archive("most_attributes", "LinesCount=1\r\n0=<plane_frame><node" + node +
                                                               "/></plane_frame>\r\n"));
}
BENCHMARK(BM_ReadArchive_MostAttributes)->Unit(benchmark::kMillisecond);

// As many materials as a template may have elements, each with its eleven
// attributes: refused at the 250,001st attribute.
void BM_ReadArchive_MostElements(benchmark::State& state) {
  std::string elements;
  for (unsigned long i = 1; i < brindlast::max_template_elements; ++i)
    elements +=
        "<material_wood name=\"n\" id=\"m\" elastic_modulus=\"1.7e+06\" shear_modulus=\"1\" "
        "allowable_bending_stress=\"2500\" allowable_tensile_stress=\"1300\" "
        "allowable_compression_parallel_to_grain=\"1850\" allowable_compression_perpendicular_to_grain=\"565\" "
        "allowable_shear_parallel_to_grain=\"175\" Kbe=\"0.439\" Emin=\"620000\"/>";
  read_or_refuse(state, hostile_archive("most_elements", "LinesCount=1\r\n0=<plane_frame>" + elements +
                                                             "</plane_frame>\r\n"));
}
BENCHMARK(BM_ReadArchive_MostElements)->Unit(benchmark::kMillisecond);

void BM_ReadArchive_MillionsOfNodes(benchmark::State& state) {
  std::string nodes;
  for (int i = 0; i < 4500000; ++i) nodes += "<node x=\"0\"/>";
  read_or_refuse(state, hostile_archive("millions_of_nodes", "LinesCount=1\r\n0=<plane_frame>" + nodes +
                                                                 "</plane_frame>\r\n"));
}
BENCHMARK(BM_ReadArchive_MillionsOfNodes)->Unit(benchmark::kMillisecond);

}  // namespace
