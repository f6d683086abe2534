/*
 * Builds the texts of exception_template_not_found. Each constructor and factory hands
 * std::runtime_error a finished message, and with_remedy rebuilds one from what() plus a line of
 * advice. The public constructors start from the fixed not-found text and the path. The factories
 * go through the private tagged constructor, which takes its text whole. template_coverage turns
 * runs of template stock lengths into the coverage sentence that the path and span messages
 * append, with listed joining its items.
 */
#include "joist/exception_template_not_found.h"

#include <algorithm>
#include <map>
#include <utility>

namespace brindlast {
namespace {

// Opens both path messages; the path follows it, and the ")" added after the path closes the
// parenthesis it leaves open.
const char* const not_found_text = "No template file for selected span and depth. (";

// Unit marks for the coverage text: feet(24) gives 24' and inches(12) gives 12".
std::string feet(unsigned value) { return std::to_string(value) + "'"; }
std::string inches(int value) { return std::to_string(value) + "\""; }

// The items joined by ", " and, before the last, " and ".
std::string listed(const std::vector<std::string>& items) {
  // Example: {"24'", "26'", "28'"} gives 24', 26' and 28'; a single item stands alone, and no
  // items give an empty text.
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i)
    text += (i == 0 ? "" : i + 1 == items.size() ? " and " : ", ") + items[i];
  return text;
}

}  // namespace

exception_template_not_found::exception_template_not_found(const std::string& path)
    : std::runtime_error(not_found_text + path + ")") {}

// An empty coverage adds nothing, not even the blank, so the text equals that of the one-argument
// constructor.
exception_template_not_found::exception_template_not_found(const std::string& path,
                                                           const std::string& coverage)
    : std::runtime_error(not_found_text + path + ")" + (coverage.empty() ? "" : " " + coverage)) {}

// The tag keeps this overload apart from the public constructor, whose argument is also one
// string, so a factory's text is not wrapped in the not-found text.
exception_template_not_found::exception_template_not_found(message_tag, const std::string& message)
    : std::runtime_error(message) {}

exception_template_not_found exception_template_not_found::for_span_not_positive(
    const std::string& span_text, long double span, const std::string& coverage) {
  // Any span not below zero reads "is zero", so this fits only spans at or below zero; the
  // coverage follows after a blank when there is one.
  return exception_template_not_found(
      message_tag{}, "The span " + span_text + (span < 0 ? " is negative." : " is zero.") +
                         (coverage.empty() ? "" : " " + coverage));
}

exception_template_not_found exception_template_not_found::for_depth(const std::string& depth_text,
                                                                     const std::vector<int>& depths) {
  std::string list;
  // Each depth gets its inch mark and every depth but the first a leading ", ": {12, 14} gives
  // 12", 14". A single depth switches the word to "depth".
  for (const int depth : depths) list += (list.empty() ? "" : ", ") + std::to_string(depth) + "\"";
  return exception_template_not_found(
      message_tag{}, "No template for the depth " + depth_text +
                         "; the templates of this span have the depth" +
                         (depths.size() == 1 ? " " : "s ") + list + ".");
}

exception_template_not_found exception_template_not_found::for_missing_folder(const std::string& folder,
                                                                              std::string_view remedy) {
  return exception_template_not_found(
      message_tag{}, "The template folder \"" + folder + "\" does not exist.\n" + std::string(remedy));
}

exception_template_not_found exception_template_not_found::for_not_a_folder(const std::string& folder,
                                                                             std::string_view remedy) {
  return exception_template_not_found(
      message_tag{}, "The template folder \"" + folder + "\" is not a folder.\n" + std::string(remedy));
}

exception_template_not_found exception_template_not_found::with_remedy(std::string_view remedy) const {
  // Starts from what(), so it keeps whatever text the error was built with, coverage included; it
  // returns a new error and leaves this one unchanged.
  return exception_template_not_found(message_tag{}, std::string(what()) + "\n" + std::string(remedy));
}

std::string template_coverage(const std::vector<template_run>& runs, bool full_trim) {
  // The spans each depth's templates are cut to: a template of F feet
  // serves the stock of F feet (F - 2 with a full trim), and a stock of S
  // feet the spans over S - 2 feet up to S feet; no stock is shorter than
  // 2' (a span of 2' or less is cut from 2'). Spans as (over, up to) feet.
  const unsigned longer = full_trim ? 2 : 0;
  // Keyed by depth, so the text lists depths from the shallowest up; each depth's stretches keep
  // the order of its runs.
  std::map<int, std::vector<std::pair<unsigned, unsigned>>> spans;
  for (const template_run& run : runs) {
    // A run whose longest template serves no stock of at least 2' adds nothing. Without the trim,
    // that is a last below 2'; with the trim, a last below 4'.
    if (run.last_feet < longer + 2) continue;
    // Templates shorter than the shortest stock are raised to it. Example: {4, 24} gives the
    // stretch (2, 24) without the trim, and (0, 22) with the full trim, read "up to 22'".
    const unsigned first = std::max(run.first_feet, longer + 2) - longer;
    spans[run.depth].emplace_back(first - 2, run.last_feet - longer);
  }
  // No run is left, so the coverage is empty, and the two-argument constructor then leaves it out.
  if (spans.empty()) return std::string();

  const auto range = [](const std::pair<unsigned, unsigned>& span) {
    return (span.first == 0 ? std::string() : "over " + feet(span.first) + " ") + "up to " + feet(span.second);
  };
  // One stretch of spans for every depth, all over the same length: that
  // length said once.
  const unsigned over = spans.begin()->second.front().first;
  const bool alike = std::all_of(spans.begin(), spans.end(), [&](const auto& depth) {
    return depth.second.size() == 1 && depth.second.front().first == over;
  });
  std::string text = full_trim ? "With the full trim, the templates cover spans " : "The templates cover spans ";
  if (alike) {
    std::vector<std::string> items;
    for (const auto& [depth, stretches] : spans)
      items.push_back(feet(stretches.front().second) + (items.empty() ? " at the depth " : " at ") + inches(depth));
    text += (over == 0 ? std::string("up to ") : "over " + feet(over) + ": up to ") + listed(items);
  } else {
    // Otherwise each depth lists its stretches as ranges, and the depths are joined by "; ".
    // Example: stretches (2, 10) and (14, 20) at 12 read "over 2' up to 10' and over 14' up to 20'
    // at the depth 12"".
    std::string items;
    for (const auto& [depth, stretches] : spans) {
      std::vector<std::string> ranges;
      for (const auto& stretch : stretches) ranges.push_back(range(stretch));
      items += (items.empty() ? "" : "; ") + listed(ranges) + (items.empty() ? " at the depth " : " at ") +
               inches(depth);
    }
    text += items;
  }
  return text + ".";
}

}  // namespace brindlast
