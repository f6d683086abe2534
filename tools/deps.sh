#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing, and the
# locale of the tests' second run.
# Usage: tools/deps.sh [--program] [--later "PACKAGES"] [extra packages...]
# --program: only what building and running the program needs (./run.sh):
# no test libraries, no PDF tools, no second locale.
# --later: packages not needed now but by later runs (./run.sh names those
# of its other forms). Root and sudo install only what is needed now; an
# administrator who must be asked anyway is asked for these too, so that
# one command serves every later run.
# As root it installs them; otherwise through sudo. A user who has neither
# is told what is missing and the one command an administrator runs, and the
# script ends with status 1. Its own lines go to standard error.
set -euo pipefail
exec >&2
# The script's own lines begin as the program's do.
say() { echo "BrindlastSelector: $*"; }
tests=yes
later=()
while [ $# -gt 0 ]; do
  case "$1" in
    --program)
      tests=""
      shift
      ;;
    --later)
      read -r -a later <<<"${2:-}"
      shift 2
      ;;
    *) break ;;
  esac
done
# The program: the compiler and build tools, Boost, Qt 6 Widgets and
# PrintSupport (with its platform plugins); the metric twins of "Times New
# Roman" and "Courier New" that the report and the painter name; a
# proportional interface font (without one Qt's default font falls back to a
# monospace face, whose wider texts the window's panels were not laid out
# for).
packages=(cmake ninja-build g++ libboost-dev qt6-base-dev fonts-liberation fonts-dejavu-core)
# The tests and benchmarks; the print tests read the PDF files they print
# with pdfinfo; the tests of windows under a window manager run a virtual X
# server with openbox on it, and ask the server where windows are through
# libxcb.
[ -z "$tests" ] || packages+=(libgtest-dev libgmock-dev libbenchmark-dev poppler-utils xvfb openbox libxcb1-dev)
packages+=("$@")

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

# The packages of a list that are not installed and not named yet.
missing=()
add_missing() {
  local p
  for p in "$@"; do
    installed "$p" || [[ " ${missing[*]} " == *" $p "* ]] || missing+=("$p")
  done
}
add_missing "${packages[@]}"
# The tests run a second time under a locale with a decimal comma.
locale_missing=""
# The list is read whole first: grep -q stops reading at its match, and
# under pipefail the writer's broken pipe would count as a locale missing.
if [ -n "$tests" ] && ! grep -qix 'de_DE\.utf-\?8' <<<"$(locale -a 2>/dev/null || true)"; then
  locale_missing=yes
  installed locales || missing+=(locales)
fi
[ ${#missing[@]} -gt 0 ] || [ -n "$locale_missing" ] || exit 0

# Root runs the steps itself; another user through sudo, when it is there
# and grants the right (asking for the password only on a terminal).
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1 &&
    { sudo -n true 2>/dev/null || { [ -t 0 ] && sudo -v; }; }; then
    SUDO=sudo
  else
    [ ${#missing[@]} -eq 0 ] || say "Missing packages: ${missing[*]}"
    [ -z "$locale_missing" ] || say "Missing locale: de_DE.UTF-8 (for the tests)"
    # The administrator's command, as root; with what later runs need.
    needed=${#missing[@]}
    add_missing "${later[@]}"
    steps=()
    if [ ${#missing[@]} -gt 0 ]; then
      steps+=("apt-get update -qq"
        "env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends ${missing[*]}")
    fi
    [ -z "$locale_missing" ] || steps+=("localedef -i de_DE -c -f UTF-8 de_DE.UTF-8")
    joined=$(printf ' && %s' "${steps[@]}")
    say "Installing them needs root rights. An administrator runs, as root:"
    echo "  ${joined# && }"
    [ ${#missing[@]} -eq "$needed" ] ||
      say "The command installs as well what later runs need: ${missing[*]:needed}."
    exit 1
  fi
fi

if [ ${#missing[@]} -gt 0 ]; then
  say "Installing: ${missing[*]}"
  $SUDO apt-get update -qq
  $SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ -n "$locale_missing" ]; then
  say "Generating the locale de_DE.UTF-8"
  $SUDO localedef -i de_DE -c -f UTF-8 de_DE.UTF-8
fi
