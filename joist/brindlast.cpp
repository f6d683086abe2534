/*
 * Holds a joist's inputs and its owned spec lists, turning typed text into values. Each setter
 * parses and checks its text before storing anything, so a refused text leaves both the text and
 * the value as they were. Adding or erasing a spec changes its list and then fires that list's
 * callback. Depth, stock length and template names derive whole numbers from parsed lengths,
 * clamped before any cast.
 */
#include "joist/brindlast.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "analysis/structure_plane_frame.h"
#include "joist/advanced_order.h"
#include "joist/full_trim.h"
#include "joist/input_limits.h"
#include "joist/number_field.h"
#include "stdplus/length.h"
#include "stdplus/load_text_lines.h"
#include "stdplus/runtime_check.h"
#include "stdplus/to_string.h"

namespace brindlast {

brindlast::brindlast() = default;

brindlast::~brindlast() = default;

void brindlast::fire(const notification_callback& callback) const {
  // An empty std::function is skipped, so the lists can change before any callback is set.
  if (callback) callback(nullptr);
}

void brindlast::add_support(std::unique_ptr<support_spec> spec) {
  STDPLUS_RUNTIME_CHECK(spec != nullptr);
  m_supports.push_back(std::move(spec));
  fire(m_on_supports_changed);
}

void brindlast::add_load(std::unique_ptr<load_spec> spec) {
  STDPLUS_RUNTIME_CHECK(spec != nullptr);
  m_loads.push_back(std::move(spec));
  fire(m_on_loads_changed);
}

void brindlast::add_advanced(std::unique_ptr<advanced_spec> spec) {
  STDPLUS_RUNTIME_CHECK(spec != nullptr);
  // Runs against the list before the insert, so a kind that removes its predecessor does so first;
  // if it throws, spec still owns the new object and frees it.
  spec->on_insert(*this, m_advanced.begin(), m_advanced.end());
  // The list is kept sorted: the new spec goes after every one of its order
  // or before it, as a stable sort would put it, without sorting the list
  // again (a file of many modifications would read in quadratic time).
  const auto place = std::upper_bound(m_advanced.begin(), m_advanced.end(), spec.get(), advanced_order());
  // Ownership moves into the list only here, after on_insert has accepted the spec.
  m_advanced.insert(place, std::move(spec));
  fire(m_on_advanced_changed);
}

void brindlast::erase_support(support_list::const_iterator position) {
  m_supports.erase(position);
  fire(m_on_supports_changed);
}

void brindlast::erase_load(load_list::const_iterator position) {
  m_loads.erase(position);
  fire(m_on_loads_changed);
}

void brindlast::erase_advanced(advanced_list::const_iterator position) {
  m_advanced.erase(position);
  fire(m_on_advanced_changed);
}

void brindlast::set_on_supports_changed(notification_callback callback) {
  m_on_supports_changed = std::move(callback);
}

void brindlast::set_on_loads_changed(notification_callback callback) {
  m_on_loads_changed = std::move(callback);
}

void brindlast::set_on_advanced_changed(notification_callback callback) {
  m_on_advanced_changed = std::move(callback);
}

void brindlast::set_depth(const std::string& text) {
  const long double value = stdplus::parse_length_specification(text);
  // Checked before either member is written, so a refused depth keeps the old text and value.
  check_limits("Depth", text, value, smallest_depth, largest_depth, "\"");
  m_depth_text = text;
  m_depth = value;
}

long double brindlast::depth() const {
  // Only an exact 12.0 is replaced: with a first pass whose highest node is at y 11.25, depth()
  // stores and returns 12.75, and later calls return that since it is no longer 12.
  if (m_depth != 12.0L || m_passes.empty()) return m_depth;
  double highest = 0;
  const structure::plane_frame& first = *m_passes.front();
  for (auto n = first.nodes_begin(); n != first.nodes_end(); ++n) highest = std::max(highest, n->y());
  m_depth = highest + 1.5L;
  return m_depth;
}

int brindlast::nominal_depth() const {
  // Rounded up, then clamped before the cast: 11.25 gives 12, NaN gives 0, and a value past int's
  // range gives INT_MIN or INT_MAX rather than an undefined conversion.
  const long double whole = std::ceil(m_depth);
  if (std::isnan(whole)) return 0;
  if (whole <= INT_MIN) return INT_MIN;
  if (whole >= INT_MAX) return INT_MAX;
  return static_cast<int>(whole);
}

void brindlast::set_span(const std::string& text) {
  const long double value = stdplus::parse_length_specification(text);
  m_span_text = text;
  m_span = value;
  // A span of 190 gives a stock length of 192, the next multiple of 24.
  m_stock_length = stock_length_of(m_span);
}

void brindlast::set_left_trim(const std::string& text) {
  const long double value = stdplus::parse_length_specification(text);
  m_left_trim_text = text;
  m_left_trim = value;
}

void brindlast::set_right_trim(const std::string& text) {
  const long double value = stdplus::parse_length_specification(text);
  m_right_trim_text = text;
  m_right_trim = value;
}

void brindlast::set_spacing(const std::string& text) {
  const long double value = text.empty() ? 12.0L : stdplus::parse_length_specification(text);
  // Every reader of the spacing divides by it or scales loads with it.
  if (!(value > 0)) throw field_rule_error("Spacing must be greater than zero", "Spacing", text, "is not above zero");
  check_limits("Spacing", text, value, 0, largest_spacing, "\"");
  m_spacing_text = text;
  m_spacing = value;
}

void brindlast::set_orientation(long double value) {
  // The value's text is made only for the message.
  if (!(smallest_orientation <= value && value <= largest_orientation))
    check_limits("Orientation", stdplus::to_string(value), value, smallest_orientation,
                 largest_orientation);
  m_orientation = value;
}

std::string brindlast::stock_name() const {
  // The span is parsed again from its text; a full trim adds two feet to the stock length in the
  // name.
  return template_name("J", m_depth_text, stdplus::parse_length_specification(m_span_text),
                       has_full_trim());
}

std::string brindlast::template_name(const std::string& prefix, const std::string& depth_text,
                                     long double length, bool two_feet) {
  // The depth is printed from the long double, so that a depth far outside
  // the templates' range still gives a name (which no template has).
  const long double depth = std::ceil(stdplus::parse_length_specification(depth_text)) + 0.0L;
  // Stock inches become feet: a length of 190 gives 192 / 12 = 16, or 18 with two_feet.
  return template_name(prefix, depth, stock_length_of(length) / 12 + (two_feet ? 2 : 0));
}

std::string brindlast::template_name(const std::string& prefix, long double whole_depth, unsigned feet) {
  char depth_digits[512];  // room for every finite double
  char feet_digits[16];
  // Width 2 with zero padding and no decimals: 9 prints 09, 18 prints 18, 120 prints 120.
  std::snprintf(depth_digits, sizeof depth_digits, "%02.0Lf", whole_depth);
  std::snprintf(feet_digits, sizeof feet_digits, "%02u", feet);
  return prefix + depth_digits + feet_digits;
}

bool brindlast::has_full_trim() const {
  // Stops at the first spec whose dynamic type is full_trim or derives from it.
  return std::any_of(m_advanced.begin(), m_advanced.end(), [](const advanced_spec* spec) {
    return dynamic_cast<const full_trim*>(spec) != nullptr;
  });
}

void brindlast::set_template(std::unique_ptr<structure::plane_frame> frame,
                             long double perimeter_of_adhesion, long double shear_stress_allowable,
                             long double shear_flow_constant, long double osb_depth,
                             long double web_depth, long double node_depth,
                             std::uint8_t length_flag) {
  m_base_frame = std::move(frame);
  m_perimeter_of_adhesion = perimeter_of_adhesion;
  m_shear_stress_allowable = shear_stress_allowable;
  m_shear_flow_constant = shear_flow_constant;
  m_osb_depth = osb_depth;
  m_web_depth = web_depth;
  m_node_depth = node_depth;
  m_length_flag = length_flag;
  m_embedded_template = true;
  m_template_file.clear();
}

unsigned stock_length_of(long double x) {
  if (!(x > 0)) return 0;
  // 25 gives 48, 24 gives 24, 190 gives 192.
  const long double whole = std::ceil(x / 24) * 24;
  constexpr unsigned largest = UINT_MAX / 24 * 24;
  // Clamped before the cast, since converting a floating value beyond unsigned's range is
  // undefined; largest is the last multiple of 24 that fits.
  if (whole >= largest) return largest;
  return static_cast<unsigned>(whole);
}

void clone_loads(load_list::const_iterator first, load_list::const_iterator last,
                 load_list& target) {
  // Each clone is owned by target from the moment it is pushed.
  for (; first != last; ++first) target.push_back(std::unique_ptr<load_spec>((*first)->clone()));
}

void read_text_lines(const std::string& name, int source, TStringList& list) {
  // The source is handed on as it is: the joist's two values must be the
  // text loader's.
  static_assert(source_file == text_lines_from_file &&
                source_resource == text_lines_from_resource);
  load_text_lines(name, source, list, false);
}

}  // namespace brindlast
