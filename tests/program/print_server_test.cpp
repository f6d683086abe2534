// A batch run without a display never prints, so it never asks the print
// service for its printers: with a print server that accepts connections
// and never answers, the README's sample is analysed and the run ends as
// without one. The server stands in a network of the run's own (a new user
// and network namespace), so that nothing else sees it; where such a
// network cannot be made the test is skipped. The copy's run is ended by
// program_copy's watchdog, a far net: a run that waits on the server fails
// with status 124.

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "program_copy.h"

namespace {

namespace fs = std::filesystem;
using test_support::temp_folder;

// The port of the print service.
constexpr int print_port = 631;
// The child's status when no network of its own could be made.
constexpr int no_network = 200;

bool write_file(const char* path, const std::string& text) {
  const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return written;
}

// In the child: a user and network namespace of its own, its loopback up,
// and a server on 127.0.0.1:631 that takes every connection into its
// backlog and never reads or answers. False when any of it fails.
bool silent_print_server_of_its_own() {
  const uid_t uid = ::getuid();
  const gid_t gid = ::getgid();
  if (::unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) return false;
  // The same user inside, as the super-user there (so that it may bring
  // the loopback up and take a port below 1024).
  write_file("/proc/self/setgroups", "deny");
  if (!write_file("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1\n")) return false;
  if (!write_file("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1\n")) return false;
  const int control = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (control < 0) return false;
  ifreq loopback{};
  std::strncpy(loopback.ifr_name, "lo", IFNAMSIZ - 1);
  if (::ioctl(control, SIOCGIFFLAGS, &loopback) != 0) return false;
  loopback.ifr_flags = static_cast<short>(loopback.ifr_flags | IFF_UP);
  if (::ioctl(control, SIOCSIFFLAGS, &loopback) != 0) return false;
  ::close(control);
  // Left open for the program, which the server is for (the program
  // cannot reach it by its descriptor: it is not inherited).
  const int server = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (server < 0) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(print_port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return false;
  return ::listen(server, 128) == 0;
}

// Runs the command beside a silent print server (see above); its exit
// status, or -1 when no network of its own could be made here.
int run_beside_a_silent_print_server(const std::string& command) {
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (!silent_print_server_of_its_own()) ::_exit(no_network);
    const int raw = std::system(command.c_str());
    ::_exit(WIFEXITED(raw) ? WEXITSTATUS(raw) : 255);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status) == no_network ? -1 : WEXITSTATUS(status);
}

TEST(PrintServer, ABatchRunWithoutADisplayNeverWaitsForThePrintServer) {
  const test_program::program_copy copy("print_server");
  // The print service's client finds the server through CUPS_SERVER.
  const std::string command =
      copy.command("'-analyze=" + std::string(BRINDLAST_SAMPLE_JOIST) + "'",
                   {.environment = "CUPS_SERVER=127.0.0.1:" + std::to_string(print_port)});
  const int status = run_beside_a_silent_print_server(command);
  if (status == -1) GTEST_SKIP() << "no network of the test's own can be made here";
  EXPECT_EQ(status, 0) << "124: the run waited for the print server";
  EXPECT_EQ(temp_folder::read_file(copy.standard_error()), "");
  EXPECT_NE(temp_folder::read_file(copy.failure_log()).find("DL failures"), std::string::npos);
}

}  // namespace
