#!/usr/bin/env bash
# Makes the README's pictures again, through ./run.sh --screenshot (which
# builds the program first):
#   docs/images/main_window.png     the main window with the sample joist
#   docs/images/report_preview.png  the report's print preview over it,
#                                   the sample analysed with 100 psf of
#                                   top chord live load, where plates fail
# The virtual screen is larger than the window: the black rest of it is
# cut away. The runs keep their logs and Qt's files in a folder of their
# own, so that the user's failure log and settings are left alone.
# Usage: tools/screenshots.sh   (JOBS and BRINDLAST_BUILD as for ./run.sh)
set -euo pipefail
cd "$(dirname "$0")/.."

say() { echo "BrindlastSelector: $*" >&2; }

images=docs/images
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$images" "$work/data" "$work/config"

failing=$work/sample_floor_100psf.jdf
sed 's/^TopLive=40$/TopLive=100/' tests/data/sample_floor.jdf >"$failing"
if ! grep -qx 'TopLive=100' "$failing"; then
  say "tests/data/sample_floor.jdf no longer holds the line TopLive=40; $0 needs it"
  exit 1
fi

shoot() {
  local name=$1
  shift
  XDG_DATA_HOME=$work/data XDG_CONFIG_HOME=$work/config ./run.sh --screenshot "$work/$name" "$@"
  # Without a date or time chunk the same picture is the same file.
  convert "$work/$name" -trim +repage -strip -define png:exclude-chunks=date,time "$images/$name"
  say "made $images/$name"
}

# The sample's name as given shows in the status bar: relative, so that
# the picture holds no path of this machine.
shoot main_window.png -open=tests/data/sample_floor.jdf
shoot report_preview.png -analyze="$failing"
