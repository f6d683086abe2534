#include "stdplus/eight_bit_text.h"

#include <algorithm>
#include <cstddef>

namespace stdplus {

std::string not_eight_bit_text(std::string_view bytes) {
  constexpr std::string_view utf8_mark = "\xEF\xBB\xBF";
  if (bytes.substr(0, utf8_mark.size()) == utf8_mark) bytes.remove_prefix(utf8_mark.size());
  const std::string_view start = bytes.substr(0, 2);
  if (start == "\xFF\xFE" || start == "\xFE\xFF") return "it is UTF-16 text, not 8-bit text";
  // The zero bytes at even and at odd offsets.
  std::size_t zeros[2] = {0, 0};
  for (std::size_t i = bytes.find('\0'); i != std::string_view::npos; i = bytes.find('\0', i + 1)) ++zeros[i % 2];
  const std::size_t all = zeros[0] + zeros[1];
  if (all == 0) return {};
  if (all == bytes.size()) return "it holds only zero bytes, not 8-bit text";
  // UTF-16 of 8-bit characters is half zero bytes, all at one parity; a
  // character beyond them puts its zero byte at the other one now and then.
  const std::size_t most = std::max(zeros[0], zeros[1]);
  if (most * 4 >= bytes.size() && (all - most) * 8 <= most) return "it is UTF-16 text, not 8-bit text";
  return "it holds a zero byte, not 8-bit text";
}

}  // namespace stdplus
