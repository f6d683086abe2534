#!/usr/bin/env bash
# Builds the program and starts it with the options given.
#
# Usage: ./run.sh [--screenshot FILE] [program options...]
#
# On a desktop the program runs there. With no display it runs on a virtual
# X server (Xvfb), where nothing can be seen; the script says so.
# --screenshot FILE always runs it there: once the main window shows, the
# whole screen is saved to FILE (PNG) and the program is ended. With
# -analyze=FILE the picture waits for the report's print preview.
set -euo pipefail
cd "$(dirname "$0")"

screenshot=""
args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --screenshot)
      [ $# -ge 2 ] || { echo "--screenshot needs a file name" >&2; exit 2; }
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

# The build's packages, the X platform of Qt, a virtual X server and the
# screenshot tool.
tools/deps.sh qt6-qpa-plugins xvfb xauth imagemagick x11-utils
build=${BRINDLAST_BUILD:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target BrindlastSelector
case "$build" in
  /*) program="$build/BrindlastSelector" ;;
  *) program="$PWD/$build/BrindlastSelector" ;;
esac

if [ -z "$screenshot" ]; then
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$program" "${args[@]}"
  fi
  echo "No display: the program runs on a virtual screen and shows nothing;" \
    "give --screenshot FILE for a picture of it." >&2
  exec xvfb-run -a -s "-screen 0 1280x800x24" "$program" "${args[@]}"
fi

case "$screenshot" in
  /*) ;;
  *) screenshot="$PWD/$screenshot" ;;
esac
mkdir -p "$(dirname "$screenshot")"

# Inside the virtual server: start the program, wait until the screen shows
# more than its background, let the window finish painting, take the
# picture, end the program.
inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat >"$inner" <<'SNAP'
program=$1
file=$2
shift 2
QT_QPA_PLATFORM=xcb "$program" "$@" &
pid=$!
shown=""
for _ in $(seq 1 150); do
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "the program ended before its window showed" >&2
    exit 1
  fi
  colours=$(import -silent -window root png:- 2>/dev/null | identify -format '%k' - 2>/dev/null || echo 0)
  if [ "${colours:-0}" -gt 16 ]; then
    shown=yes
    break
  fi
  sleep 0.2
done
[ -n "$shown" ] || echo "no window showed; taking the screen as it is" >&2
# A batch analysis shows its print preview once the analysis is done.
if [ -n "${SCREENSHOT_WAIT_TITLE:-}" ]; then
  for _ in $(seq 1 300); do
    xwininfo -root -tree 2>/dev/null | grep -qF "\"$SCREENSHOT_WAIT_TITLE\"" && break
    sleep 0.2
  done
fi
sleep 1.5
import -silent -window root "$file"
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
echo "screenshot: $file"
SNAP
wait_title=""
for arg in "${args[@]}"; do
  case "$arg" in -analyze=* | -analyze:*) wait_title="Print Preview" ;; esac
done
SCREENSHOT_WAIT_TITLE="$wait_title" \
  xvfb-run -a -s "-screen 0 1280x800x24" bash "$inner" "$program" "$screenshot" "${args[@]}"
