#!/usr/bin/env bash
# Builds the program and starts it with the options given.
#
# Usage: ./run.sh [--screenshot FILE] [program options...]
#
# On a desktop the program runs there. With no display it runs on a virtual
# X server (Xvfb), where nothing can be seen; the script says so, and Ctrl-C
# ends it (status 0). -version and -analyze=FILE need no display: without
# one the program runs them itself, with no window.
# --screenshot FILE always runs it on the virtual server: once the main
# window shows, the whole screen is saved to FILE (PNG) and the program is
# ended. With -analyze=FILE the picture waits for the report's print
# preview, or for the message the program shows instead (a file that cannot
# be read, a joist that cannot be analysed).
#
# Only the program's packages are installed (tools/deps.sh --program), the
# virtual X server only when it is used, the screenshot tools only for
# --screenshot; a user without root rights is given the one command that
# installs what every form of ./run.sh needs. Standard output carries only the program's own; the
# installation and the build write to standard error. JOBS sets the build's
# parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")"

# The script's own lines begin as the program's do.
say() { echo "BrindlastSelector: $*" >&2; }
# Ctrl-C ends the script once the command it runs has ended, however that
# command ended: bash alone goes on after a child that did not die of the
# signal (one that ended normally on it, or just then). It ends as the
# signal ends a process, so that what waits for the script stops too.
trap 'trap - INT; kill -INT $$; exit 130' INT

screenshot=""
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --screenshot)
      [ $# -ge 2 ] || { say "--screenshot needs a file name"; exit 2; }
      screenshot=$2
      shift 2
      ;;
    --screenshot=*)
      screenshot=${1#--screenshot=}
      shift
      ;;
    *)
      args+=("$1")
      shift
      ;;
  esac
done

# Whether an option is among the arguments, alone or with a value after "="
# or ":", as the program reads it.
has_option() {
  local arg
  for arg in "${args[@]}"; do
    case "$arg" in "$1" | "$1="* | "$1:"*) return 0 ;; esac
  done
  return 1
}

# Without a screenshot the program runs directly on a desktop, and also
# where there is none for -version and a batch analysis, which it runs
# without a window. Everything else goes on the virtual X server.
direct=""
if [ -z "$screenshot" ]; then
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] || has_option -version || has_option -analyze; then
    direct=yes
  fi
fi
# The virtual X server's packages and the screenshot tools: installed only
# for the runs that use them, but an administrator who must be asked for
# one run's packages is asked for every run's.
virtual_screen_packages=(xvfb xauth)
screenshot_packages=(imagemagick x11-utils)
extras=()
[ -n "$direct" ] || extras+=("${virtual_screen_packages[@]}")
[ -z "$screenshot" ] || extras+=("${screenshot_packages[@]}")
# The later runs' packages: those of the other forms, each named once.
later=()
for package in "${virtual_screen_packages[@]}" "${screenshot_packages[@]}"; do
  [[ " ${extras[*]} " == *" $package "* ]] || later+=("$package")
done

jobs=${JOBS:-$(nproc)}
build=${BRINDLAST_BUILD:-build}
{
  tools/deps.sh --program --later "${later[*]}" "${extras[@]}"
  # A new build folder leaves out the tests and benchmarks, whose packages
  # the run does not install; tools/test.sh turns them on in the folder it
  # builds, and a folder that has them keeps them.
  options=()
  [ -f "$build/CMakeCache.txt" ] || options=(-DBRINDLAST_TESTS=OFF -DBRINDLAST_BENCH=OFF)
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" >/dev/null
  cmake --build "$build" -j "$jobs" --target BrindlastSelector
} >&2
case "$build" in
  /*) program="$build/BrindlastSelector" ;;
  *) program="$PWD/$build/BrindlastSelector" ;;
esac

[ -z "$direct" ] || exec "$program" "${args[@]}"

# The virtual X server. xvfb-run keeps the server's key in a temporary
# folder that it leaves behind when Ctrl-C ends it, so the key goes into a
# folder of the script's own, removed when the script ends.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
virtual_screen=(xvfb-run -a -f "$work/Xauthority" -s "-screen 0 1280x800x24")

if [ -z "$screenshot" ]; then
  say "No display: the program runs on a virtual screen and shows nothing;" \
    "Ctrl-C ends it. Give --screenshot FILE for a picture of it."
  # Ctrl-C reaches the program and the virtual server together; the run
  # ends with them, as the user asked.
  trap 'exit 0' INT
  "${virtual_screen[@]}" "$program" "${args[@]}"
  exit
fi

case "$screenshot" in
  /*) ;;
  *) screenshot="$PWD/$screenshot" ;;
esac
mkdir -p "$(dirname "$screenshot")"

# Inside the virtual server: start the program, wait until the screen shows
# more than its background, let the window finish painting, take the
# picture, end the program.
inner=$work/screenshot.sh
cat >"$inner" <<'SNAP'
program=$1
file=$2
shift 2
QT_QPA_PLATFORM=xcb "$program" "$@" &
pid=$!
shown=""
for _ in $(seq 1 150); do
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "BrindlastSelector: the program ended before its window showed" >&2
    exit 1
  fi
  colours=$(import -silent -window root png:- 2>/dev/null | identify -format '%k' - 2>/dev/null || echo 0)
  if [ "${colours:-0}" -gt 16 ]; then
    shown=yes
    break
  fi
  sleep 0.2
done
[ -n "$shown" ] || echo "BrindlastSelector: no window showed; taking the screen as it is" >&2
# A batch analysis shows its print preview once the analysis is done, or a
# message box instead: SCREENSHOT_WAIT_TITLE holds the titles to wait for,
# one a line.
if [ -n "${SCREENSHOT_WAIT_TITLE:-}" ]; then
  titles=$(printf '%s\n' "$SCREENSHOT_WAIT_TITLE" | sed 's/.*/"&"/')
  for _ in $(seq 1 300); do
    xwininfo -root -tree 2>/dev/null | grep -qF "$titles" && break
    sleep 0.2
  done
fi
sleep 1.5
import -silent -window root "$file"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
echo "BrindlastSelector: screenshot: $file"
SNAP
# The preview's title, and those of the message boxes a batch run may show
# instead: an error, a joist that cannot be analysed, the program's abort.
wait_title=""
if has_option -analyze; then
  wait_title=$(printf '%s\n' "Print Preview" "Brindlast Selector" "Warning" "BrindlastSelector")
fi
SCREENSHOT_WAIT_TITLE="$wait_title" \
  "${virtual_screen[@]}" bash "$inner" "$program" "$screenshot" "${args[@]}"
