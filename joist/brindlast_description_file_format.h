#ifndef JOIST_BRINDLAST_DESCRIPTION_FILE_FORMAT_H
#define JOIST_BRINDLAST_DESCRIPTION_FILE_FORMAT_H

// The section and key names of the joist files (".jdf" and ".jaf"), shared
// by the reader (open_joist.h) and the writer (save_joist.h). An item of a
// list keeps its own keys in the section named by the list, "/" and its
// index ("Supports/0").

#include <string_view>

namespace brindlast::brindlast_description_file_format {

// Sections.
inline constexpr std::string_view general = "General";
inline constexpr std::string_view supports = "Supports";
inline constexpr std::string_view loads = "Loads";
inline constexpr std::string_view advanced = "Advanced";
// Archives only: the template frame line by line, and its constants.
inline constexpr std::string_view template_section = "Template";

// Keys of "General", in the order the reader takes them.
inline constexpr std::string_view project = "Project";
inline constexpr std::string_view description = "Description";
inline constexpr std::string_view depth = "Depth";
inline constexpr std::string_view quantity = "Quantity";
inline constexpr std::string_view spacing = "Spacing";
inline constexpr std::string_view span = "Span";
inline constexpr std::string_view left_trim = "LeftTrim";
inline constexpr std::string_view right_trim = "RightTrim";
inline constexpr std::string_view floor_x = "FloorX";
inline constexpr std::string_view floor_y = "FloorY";
inline constexpr std::string_view orientation = "Orientation";

// Keys of "Template" beside the line keys "0", "1", ...
inline constexpr std::string_view lines_count = "LinesCount";
inline constexpr std::string_view perimeter_of_adhesion = "glue/perimeter_of_adhesion";
inline constexpr std::string_view shear_stress_allowable = "glue/shear_stress_allowable";
inline constexpr std::string_view shear_flow_constant = "glue/shear_flow_constant";
inline constexpr std::string_view osb_depth = "glue/osb_depth";
inline constexpr std::string_view web_depth = "glue/web_depth";
inline constexpr std::string_view node_depth = "glue/node_depth";
inline constexpr std::string_view length_flag = "joist/length_flag";

}  // namespace brindlast::brindlast_description_file_format

#endif
