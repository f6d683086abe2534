#include "stdplus/output_file.h"

#include <cstring>
#include <exception>
#include <streambuf>
#include <utility>

#include "stdplus/file_replace.h"
#include "stdplus/output_failures.h"

namespace stdplus {

// The stream's buffer: text gathers in a block of its own and goes into
// the new file whenever the block is full. A flush of the stream writes
// nothing (the file has no name before it is whole, and a log's flushes
// would cost a write each). Once the file has failed (a full disk, a
// folder at its name) the text goes nowhere, and the stream stays good:
// the writer goes on to its end (the XML printer raises on a failed
// stream), and the close names the failure.
class output_file::buffer : public std::streambuf {
 public:
  explicit buffer(const std::string& path)
      : m_file(path, file_replacement::kind::output), m_block(new char[block_size]) {
    setp(m_block.get(), m_block.get() + block_size);
  }

  file_replacement& file() { return m_file; }

  // Writes what the block holds into the file.
  void empty_block() {
    const std::size_t held = static_cast<std::size_t>(pptr() - pbase());
    setp(m_block.get(), m_block.get() + block_size);
    if (held != 0) m_file.write(m_block.get(), held);
  }

 protected:
  int_type overflow(int_type c) override {
    empty_block();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
  }

  std::streamsize xsputn(const char* text, std::streamsize size) override {
    if (size <= epptr() - pptr()) {
      std::memcpy(pptr(), text, static_cast<std::size_t>(size));
      pbump(static_cast<int>(size));
      return size;
    }
    // Text longer than the room left goes past the block.
    empty_block();
    if (size < block_size) return xsputn(text, size);
    m_file.write(text, static_cast<std::size_t>(size));
    return size;
  }

  int sync() override { return 0; }

 private:
  static constexpr std::streamsize block_size = 1 << 16;

  file_replacement m_file;
  std::unique_ptr<char[]> m_block;
};

output_file::output_file(std::string path, on_error unwound)
    : std::ostream(nullptr),
      m_path(std::move(path)),
      m_buffer(std::make_unique<buffer>(m_path)),
      m_unwound(unwound),
      m_uncaught_at_start(std::uncaught_exceptions()) {
  init(m_buffer.get());
}

output_file::~output_file() {
  if (!m_closed && m_unwound == on_error::drop && std::uncaught_exceptions() > m_uncaught_at_start) {
    // The new file goes with its buffer; the file stays as it is.
    m_closed = true;
    return;
  }
  try {
    close();
  } catch (...) {
    // Nothing is left to name the failure with.
  }
}

bool output_file::close() {
  if (m_closed) return m_written;
  m_closed = true;
  file_replacement& file = m_buffer->file();
  m_buffer->empty_block();
  // A failed stream holds an incomplete text (an error while it was made,
  // as a failed allocation that the stream turned into its bad bit).
  if (fail()) file.fail("its text could not be produced in full");
  const std::string cause = file.put_in_place();
  m_written = cause.empty();
  if (m_written)
    report_output_written(m_path);
  else
    report_output_failure(m_path, "Could not write file \"" + m_path + "\": " + cause);
  return m_written;
}

}  // namespace stdplus
