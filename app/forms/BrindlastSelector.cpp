// The program's entry: registers the spec kinds, the checks and the spec
// dialogs, makes the application and the main window, reads the command
// line and either runs the event loop or, with "-analyze", analyses a joist
// file and ends without it. Every exception that escapes ends in one of
// three handlers that show it; the program ends with status 0 on every path
// it controls, but a batch run in which an output could not be written
// whole ends with 2 (the output named on standard error). Its own abort
// ends it with 255; a window with no display to show it on ends it with 1
// and says so. -version and -analyze need no
// display: without one, or with one that cannot be opened, they run on the
// offscreen platform.
//
// Options (a value follows "=" or ":"):
//   -open=FILE               opens the joist file before the loop starts (a
//                            file that cannot be opened is shown, and the
//                            program starts with its own joist)
//   -analyze=FILE            opens and analyses the file, then ends (batch)
//   -version                 writes the product name and version, then ends
//   -show-floor-parameters   shows the floor position inputs
// Any other argument is named on standard error and otherwise ignored (the
// toolkit's own options, such as -platform, are the toolkit's).

#include <unistd.h>

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/structure_post_processor_registry.h"
#include "app/forms/frmAdvancedConcentratedLiveLoad.h"
#include "app/forms/frmMain.h"
#include "app/forms/spec_dialogs.h"
#include "app/forms/start_options.h"
#include "config/config.h"
#include "joist/output_folder.h"
#include "joist/register_spec_types.h"
#include "stdplus/command_line.h"
#include "stdplus/output_failures.h"
#include "stdplus/retain_freed_memory.h"
#include "stdplus/windows/version_info.h"
#include "vcl/SysUtils.h"
#include "vcl/qt/Application.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/dialogs.h"
#include "vcl/qt/show_exception.h"
#include "vcl/qt/toolkit_messages.h"
#include "vex_bcb/TGroupPanel.h"
#include "vex_bcb/TVerticalSpacer.h"
#include "vex_bcb/TranslateCppException.h"

namespace {

constexpr const char* abort_text = "abort() called - please contact Brindlast technical support";
// The program's name: the first word of every line it writes to standard
// error ("BrindlastSelector: ..."), its message boxes' too where nobody
// sees them.
constexpr const char* program_name = "BrindlastSelector";
constexpr const char* abort_caption = program_name;
// The platform's -1 as the exit status that Linux reports.
constexpr int abort_status = 255;
// The status of a start that found no display for the window.
constexpr int no_display_status = 1;
// The status of a batch run in which an output (the failure log, the pass
// log, a dump) could not be written whole: a script must not judge the run
// by what is, or is not, at the output's name.
constexpr int output_failure_status = 2;
// The options the program knows, as the unknown-option note lists them.
constexpr const char* options_summary = "-open=FILE, -analyze=FILE, -version, -show-floor-parameters";
// The language and code page of the version values.
constexpr std::uint32_t version_translation = 0x040904E4;

// The program's own abort for what nothing handles: shows its box (on
// standard error before the application exists) and ends at once.
[[noreturn]] void program_abort() noexcept {
  if (QCoreApplication::instance() != nullptr) {
    try {
      vcl::message_box(QString::fromLatin1(abort_text), QString::fromLatin1(abort_caption));
    } catch (...) {
    }
  } else {
    std::fprintf(stderr, "%s: %s\n", program_name, abort_text);
  }
  std::_Exit(abort_status);
}

// A failed assertion: no box from a signal handler, only the text.
extern "C" void abort_signal(int) {
  static const char text[] = "BrindlastSelector: abort() called - please contact Brindlast technical support\n";
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, text, sizeof text - 1);
  ::_exit(abort_status);
}

// What the start-up read from the arguments and the environment (see
// start_options.h), for the handlers that run while the application starts.
start_options start;

// A display that is named but cannot be opened (its server gone, a number
// nobody serves) is no reason for -version or -analyze to fail either: the
// program is then run again, the same way, on the offscreen platform. Only
// where the platform was left to Qt; one chosen by the user stands. The
// run again is marked, so that it knows the platform as its own choice.
// Returns only when the program could not be run again.
void run_again_offscreen() {
  std::vector<char*> arguments;
  for (std::string& argument : start.arguments) arguments.push_back(argument.data());
  arguments.push_back(nullptr);
  if (::setenv("QT_QPA_PLATFORM", "offscreen", 1) != 0 || ::setenv(offscreen_run_mark, "1", 1) != 0) return;
  std::fflush(stdout);
  std::fflush(stderr);
  ::execv("/proc/self/exe", arguments.data());
}

// The options Qt's application takes from the arguments once its platform
// is made ("-style fusion", "--style=fusion", "-reverse", ...): while the
// platform is made they are still among them. (The platform's own, such as
// -platform, are gone by then.)
bool toolkit_application_option(const char* argument, bool& takes_next) {
  std::string name = argument != nullptr ? argument : "";
  if (name.rfind("--", 0) == 0) name.erase(0, 1);
  takes_next = false;
  for (const char* valued : {"-style", "-stylesheet", "-session", "-plugin"}) {
    if (name == valued) {
      takes_next = true;
      return true;
    }
    if (name.rfind(std::string(valued) + "=", 0) == 0) return true;
  }
  return name == "-reverse" || name == "-widgetcount" || name == "-testability" ||
         name.rfind("-qmljsdebugger=", 0) == 0;
}

// Names on standard error every argument that is none of the program's
// options: a misspelt option would otherwise go unseen while the window
// waits. Called with the arguments left after the toolkit has taken its
// own (an unknown argument it took is its option); while its platform is
// made (skip_application_options), the options its application takes
// after that are passed over as well.
void report_unknown_options(int argc, char** argv, bool skip_application_options = false) {
  for (int i = 1; i < argc; ++i) {
    bool takes_next = false;
    if (skip_application_options && toolkit_application_option(argv[i], takes_next)) {
      if (takes_next) ++i;
      continue;
    }
    if (std::find(start.unknown.begin(), start.unknown.end(), argv[i]) == start.unknown.end()) continue;
    const std::string line = std::string("BrindlastSelector: unknown option \"") + (argv[i] != nullptr ? argv[i] : "") +
                             "\" ignored (the options: " + options_summary + ")\n";
    std::fputs(line.c_str(), stderr);
  }
  std::fflush(stderr);
}

// The file named by an option that takes one; an option given without a
// file (or with an empty name) is refused in words.
std::string file_option(const stdplus::command_line& options, const std::string& name) {
  std::string file;
  try {
    file = options.value(name);
  } catch (const stdplus::command_line::argument_not_found&) {
  }
  if (file.empty()) throw std::runtime_error("The option " + name + " needs a file name: " + name + "=FILE");
  return file;
}

// Names on standard error, as the window would show them, the options that
// take a file and were given none: the first message of a start that ends
// for want of a display, after the unknown options.
void report_missing_file_names(const std::string& command_text) {
  try {
    const stdplus::command_line options(command_text);
    for (const char* option : {"-open", "-analyze"})
      if (options.has(option)) static_cast<void>(file_option(options, option));
  } catch (const std::exception& e) {
    std::fputs((std::string("BrindlastSelector: ") + e.what() + "\n").c_str(), stderr);
  }
}

// The last words of a start that found no platform: the window needs a
// display; or, where the program chose the offscreen platform itself for a
// run that needs no window, that platform could not be started either.
// Each names what the user gave ("DISPLAY is not set" when nothing).
std::string no_platform_message() {
  const std::string display = start.display_setting.empty() ? "DISPLAY is not set" : start.display_setting;
  if (!start.platform_chosen_by_program())
    return "BrindlastSelector: the program needs a display to show its window, and none could be opened (" +
           display +
           ").\n./run.sh starts it on a virtual screen when there is no display; -analyze=FILE (a batch "
           "analysis) and -version run without one.\n";
  if (start.display_setting.empty())
    return "BrindlastSelector: Qt's offscreen platform, which serves " + start.windowless_run +
           " without a display, could not be started (DISPLAY is not set).\n";
  return "BrindlastSelector: the display could not be opened (" + display +
         "), and Qt's offscreen platform, which serves " + start.windowless_run +
         " without one, could not be started either.\n";
}

// While the application starts: the toolkit ends the program when no
// platform can show a window (no display, or one that cannot be opened),
// with advice meant for a broken installation. -version and -analyze are
// run again offscreen; otherwise the program names the options it does
// not know and those given no file, says what failed and what runs without
// a display, and ends with its own status. Every other message goes to the
// handler that was there before. The toolkit shortens main's arguments as
// it takes its own: they are read through these.
QtMessageHandler handler_before_start = nullptr;
int* start_argc = nullptr;
char** start_argv = nullptr;
const std::string* start_command_text = nullptr;

void start_message_handler(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg && text.contains(QLatin1String("platform plugin"))) {
    if (start.offscreen_when_no_display) run_again_offscreen();
    if (start_argc != nullptr) report_unknown_options(*start_argc, start_argv, true);
    if (start_command_text != nullptr) report_missing_file_names(*start_command_text);
    std::fputs(no_platform_message().c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(no_display_status);
  }
  if (handler_before_start != nullptr) handler_before_start(type, context, text);
}

// An output that could not be written is named on standard error, as the
// program's other notes are.
void name_output_failure(const std::string& message) {
  const std::string line = "BrindlastSelector: " + message + "\n";
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}

void write_version() {
  const stdplus::windows::version_info info(vcl::to_AnsiString(vcl::exe_name()).str());
  std::string line = info.value("ProductName", "", version_translation) + " build:" +
                     info.value("FileVersion", "<unknown>", version_translation);
  if (info.fixed_file_info()) line += " [Pre-release]";
  line += "\n";
  std::fputs(line.c_str(), stdout);
  std::fflush(stdout);
}

void show_text(const QString& text) { vcl::message_box(text, vcl::application_title(), vcl::MsgButtons::Ok); }

// The three handlers of what escapes the start-up.
void show_error(const std::exception_ptr& thrown) {
  try {
    std::rethrow_exception(thrown);
  } catch (const Exception&) {
    vcl::show_exception(std::current_exception());
  } catch (const std::exception& e) {
    show_text(QString::fromUtf8(e.what()));
  } catch (...) {
    show_text(QStringLiteral("unrecognized exception caught"));
  }
}

}  // namespace

void RegisterSpecTypes() {
  register_post_processors();
  brindlast::register_spec_types();
  register_spec_dialogs();
  register_concentrated_live_load_dialog();
}

int main(int argc, char** argv) {
  std::set_terminate(program_abort);
  stdplus::retain_freed_memory();
  std::signal(SIGABRT, abort_signal);
  // Standard error carries the program's messages, not Qt's diagnostics.
  vcl::quiet_toolkit_messages();
  vex_bcb::install_exception_bridge();

  // Read before the application exists, which takes its own options out.
  std::string command_text;
  std::exception_ptr unreadable;
  try {
    command_text = stdplus::command_line_text(argc, argv);
  } catch (...) {
    unreadable = std::current_exception();
  }
  start = read_start_options(argc, argv);
  // The mark is for this run alone, not for the programs it starts.
  ::unsetenv(offscreen_run_mark);
  // -version and -analyze work without a display: with none and no
  // platform chosen, Qt's offscreen platform serves.
  if (start.offscreen_platform) qputenv("QT_QPA_PLATFORM", "offscreen");
  stdplus::set_output_failure_reporter(name_output_failure);
  const bool batch_run = start.batch;
  // A script judges a batch run by its failure log: the log of an earlier
  // run goes before anything else is done, so that a run that ends before
  // its analysis (a file that cannot be read, a joist that does not
  // validate) leaves none behind to be read as its own.
  if (batch_run) brindlast::remove_failure_log();

  RegisterSpecTypes();
  // A command line that cannot be read is refused as a whole, unnamed.
  if (!unreadable) {
    start_argc = &argc;
    start_argv = argv;
    start_command_text = &command_text;
  }
  handler_before_start = qInstallMessageHandler(start_message_handler);
  // Whatever the executable's name (a copy, a link).
  QCoreApplication::setApplicationName(QString::fromLatin1(program_name));
  vcl::Application application(argc, argv);
  qInstallMessageHandler(handler_before_start);
  application.SetTitle(QStringLiteral("Brindlast Selector"));
  // A command line that cannot be read is refused as a whole below.
  if (!unreadable) report_unknown_options(argc, argv);
  try {
    // Settings that cannot be read are named; the program goes on with the
    // defaults.
    if (const std::string& problem = brindlast::config::instance().load_problem(); !problem.empty())
      show_text(QString::fromUtf8(problem));
    // A batch run reports what goes wrong with the joist it analyses, not
    // with the start-up joist, which nobody asked for.
    TformMain window(nullptr, nullptr, !batch_run);
    if (unreadable) std::rethrow_exception(unreadable);
    const stdplus::command_line options(command_text);
    // A joist file is read as the kind its content shows.
    const bool batch = options.has("-analyze");
    if (options.has("-open")) {
      // A file that cannot be opened is no reason not to start: its error
      // is shown and the window opens with the start-up joist. A batch run
      // ends after the message.
      try {
        window.LoadJoistFile(file_option(options, "-open"));
      } catch (...) {
        if (batch) throw;
        show_error(std::current_exception());
      }
    }
    if (batch) {
      window.LoadJoistFile(file_option(options, "-analyze"));
      // Where it can be seen, the report's preview shows over the window.
      if (QGuiApplication::platformName() != QLatin1String("offscreen")) window.show();
      window.actJoistAnalyzeExecute(&window);
      return stdplus::output_failure_count() > 0 ? output_failure_status : 0;
    }
    if (options.has("-version")) {
      write_version();
      vcl::terminate();
    }
    if (options.has("-show-floor-parameters")) {
      window.spcFloorPosition->setVisible(true);
      window.pnlFloorPosition->setVisible(true);
    }
    // After -version the loop only takes the end request.
    if (!vcl::terminated()) window.show();
    vcl::Application::exec();
  } catch (...) {
    show_error(std::current_exception());
  }
  return batch_run && stdplus::output_failure_count() > 0 ? output_failure_status : 0;
}
