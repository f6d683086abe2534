#ifndef TESTS_WINDOW_MANAGER_VIRTUAL_SCREEN_H
#define TESTS_WINDOW_MANAGER_VIRTUAL_SCREEN_H

// A virtual X server (Xvfb) with a window manager (openbox) on it, for the
// tests of what windows do where a window manager places, frames and moves
// them; and the few requests a test makes of the X server beside the
// program's own connection: a move as a user's drag makes it (through the
// window manager, unknown to the program), and where the server has a
// window. Both programs end with the object, or with the test program when
// it dies.

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <QPoint>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "common/watchdog.h"

namespace test_support {

// How long a test under the window manager waits, at the most, for a state
// it waits on (a window shown, active or placed), and for the window
// manager's start: the X server and openbox answer far more slowly than the
// offscreen platform on a loaded machine. The tests' far net: each wait
// ends as soon as the state holds.
inline constexpr int window_manager_wait_ms = far_wait_ms;

class virtual_screen {
 public:
  // Starts the server (a screen of width x height) and the window manager
  // on it; failed() tells why when either could not start.
  virtual_screen(int width, int height) {
    if (!start_server(width, height)) return;
    start_window_manager();
  }
  ~virtual_screen() {
    if (m_connection) xcb_disconnect(m_connection);
    stop(m_window_manager);
    stop(m_server);
  }
  virtual_screen(const virtual_screen&) = delete;
  virtual_screen& operator=(const virtual_screen&) = delete;

  // Empty when the server and the window manager run; else why not.
  const std::string& failed() const { return m_failed; }
  // ":N", the display to name in DISPLAY.
  const std::string& display() const { return m_display; }

  // Moves the top-level window, by the window manager, so that its client
  // area's corner lands at place (root coordinates), as a pager or the
  // user's drag of its frame moves it: the program is told only afterwards,
  // as for any move the window manager makes.
  void move_as_user(unsigned window, QPoint place) const {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("_NET_MOVERESIZE_WINDOW");
    // x and y given, from a user's action (source 2), static gravity (10):
    // the place is the client area's.
    event.data.data32[0] = (1u << 8) | (1u << 9) | (2u << 12) | 10u;
    event.data.data32[1] = static_cast<std::uint32_t>(place.x());
    event.data.data32[2] = static_cast<std::uint32_t>(place.y());
    xcb_send_event(m_connection, 0, root(),
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(m_connection);
  }

  // Where the X server has the window's client area: its corner in root
  // coordinates (what the user sees, whatever the program believes).
  QPoint where(unsigned window) const {
    xcb_translate_coordinates_reply_t* reply = xcb_translate_coordinates_reply(
        m_connection, xcb_translate_coordinates(m_connection, window, root(), 0, 0), nullptr);
    if (!reply) return QPoint(-1, -1);
    const QPoint place(reply->dst_x, reply->dst_y);
    std::free(reply);
    return place;
  }

 private:
  // Runs the program with the arguments, its output gone; the child ends
  // when the test program does. Its process id, or -1.
  static pid_t spawn(const std::vector<std::string>& arguments, int keep_fd = -1) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child != 0) return child;
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != parent) ::_exit(127);
    const int nowhere = ::open("/dev/null", O_RDWR);
    ::dup2(nowhere, STDIN_FILENO);
    ::dup2(nowhere, STDOUT_FILENO);
    ::dup2(nowhere, STDERR_FILENO);
    for (int fd = 3; fd < 1024; ++fd)
      if (fd != keep_fd) ::close(fd);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }

  static void stop(pid_t& process) {
    if (process <= 0) return;
    ::kill(process, SIGTERM);
    ::waitpid(process, nullptr, 0);
    process = -1;
  }

  // Xvfb chooses a free display number and writes it on a pipe.
  bool start_server(int width, int height) {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) {
      m_failed = "no pipe for the X server's display number";
      return false;
    }
    m_server = spawn({"Xvfb", "-displayfd", std::to_string(pipe_fds[1]), "-screen", "0",
                      std::to_string(width) + "x" + std::to_string(height) + "x24", "-nolisten", "tcp"},
                     pipe_fds[1]);
    ::close(pipe_fds[1]);
    std::string number;
    char c = 0;
    while (m_server > 0 && ::read(pipe_fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(pipe_fds[0]);
    if (number.empty()) {
      m_failed = "the virtual X server (Xvfb) could not be started";
      return false;
    }
    m_display = ":" + number;
    m_connection = xcb_connect(m_display.c_str(), nullptr);
    if (xcb_connection_has_error(m_connection)) {
      m_failed = "the virtual X server " + m_display + " cannot be reached";
      return false;
    }
    return true;
  }

  // The window manager runs once it has marked the root window as managed.
  bool start_window_manager() {
    ::setenv("DISPLAY", m_display.c_str(), 1);
    m_window_manager = spawn({"openbox", "--sm-disable"});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(window_manager_wait_ms);
    while (!window_manager_running()) {
      int status = 0;
      if (m_window_manager <= 0 || ::waitpid(m_window_manager, &status, WNOHANG) == m_window_manager) {
        m_window_manager = -1;
        m_failed = "the window manager (openbox) could not be started";
        return false;
      }
      if (std::chrono::steady_clock::now() > deadline) {
        m_failed = "the window manager (openbox) did not start within " +
                   std::to_string(window_manager_wait_ms / 1000) + " seconds";
        return false;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  }

  bool window_manager_running() const {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        m_connection,
        xcb_get_property(m_connection, 0, root(), atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1),
        nullptr);
    if (!reply) return false;
    const bool set = xcb_get_property_value_length(reply) > 0;
    std::free(reply);
    return set;
  }

  xcb_window_t root() const { return xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root; }

  xcb_atom_t atom(const char* name) const {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        m_connection, xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
        nullptr);
    if (!reply) return XCB_ATOM_NONE;
    const xcb_atom_t value = reply->atom;
    std::free(reply);
    return value;
  }

  pid_t m_server = -1;
  pid_t m_window_manager = -1;
  std::string m_display;
  std::string m_failed;
  xcb_connection_t* m_connection = nullptr;
};

// The test program's screen (window_manager_main.cpp): why it could not be
// started (empty when it runs), and the screen while it runs.
const std::string& virtual_screen_failed();
const virtual_screen& the_virtual_screen();

}  // namespace test_support

#endif
