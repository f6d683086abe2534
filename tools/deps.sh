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
#
# Every script here installs through this one, and a package install is
# never ended half-way (dpkg cut off while it unpacks leaves the package
# system broken for every later install): each command that installs or
# repairs runs in a session of its own with the signals that end a process
# ignored, so that neither a Ctrl-C in the terminal nor the end of the
# caller's session (a CI step ended, a runner's job) reaches it, its output
# relayed so that a closed output does not stop it, and the script waits
# for it. A signal to the script meanwhile is said and ends it once the
# command has ended; no further command starts. What kills the script
# outright (SIGKILL) leaves the command to finish on its own. Such a
# command carries BRINDLAST_PACKAGE_INSTALL=yes in its environment, by
# which .ci/run finds it to wait for it. An install that runs when packages
# are needed (another's, or one left to finish on its own) is waited for
# first. An install that was interrupted all the same (dpkg's journal holds
# changes not yet recorded, or packages are left half-way) is repaired with
# dpkg --configure -a before anything is installed, and the log says so; a
# user without root rights is given that command too. The folder of links
# to the packages that apt-get hands to dpkg, which it leaves in the
# temporary directory when it is killed, is removed once no install runs.
# --guarded COMMAND...: used by the script itself to run such a command.
set -euo pipefail
exec >&2
# The script's own lines begin as the program's do. A line that cannot be
# written (the output closed) ends nothing.
say() { echo "BrindlastSelector: $*" || true; }

# dpkg's database folder (DPKG_ADMINDIR, as dpkg reads it) and apt's lists
# and package cache: a process that holds one of their locks is installing
# or updating.
admindir=${DPKG_ADMINDIR:-/var/lib/dpkg}
lists=/var/lib/apt/lists/ archives=/var/cache/apt/archives/
eval "$(apt-config shell lists Dir::State::lists/d archives Dir::Cache::archives/d 2>/dev/null || true)"

# A process's command line, its words joined by blanks (empty once it has
# ended).
command_of() {
  local words=()
  { mapfile -d '' -t words <"/proc/$1/cmdline"; } 2>/dev/null || true
  words=("${words[@]//$'\n'/ }")
  echo "${words[*]}"
}

# The processes that hold one of those locks, one "PID COMMAND" a line and
# each once (apt-get holds two), as the kernel lists the locks (/proc/locks:
# "N: TYPE ADVISORY MODE PID MAJOR:MINOR:INODE START END", the device's
# numbers in hexadecimal; "->" after N marks a process that waits for the
# lock).
install_holders() {
  local file device inode keys=" " fields id major minor pid named=" "
  for file in "$admindir/lock-frontend" "$admindir/lock" "${lists%/}/lock" "${archives%/}/lock"; do
    read -r device inode < <(stat -L -c '%D %i' "$file" 2>/dev/null) || continue
    device=$((16#$device))
    keys+="$((((device >> 8) & 0xfff) | ((device >> 32) & ~0xfff))):$(((device & 0xff) | ((device >> 12) & ~0xff))):$inode "
  done
  [ "$keys" != " " ] || return 0
  while read -r -a fields; do
    [ "${fields[1]:-}" != "->" ] || continue
    id=${fields[5]:-}
    major=${id%%:*} id=${id#*:}
    minor=${id%%:*} inode=${id#*:}
    [[ $major =~ ^[0-9a-f]+$ && $minor =~ ^[0-9a-f]+$ ]] || continue
    [[ $keys == *" $((16#$major)):$((16#$minor)):$inode "* ]] || continue
    pid=${fields[4]}
    [[ $named != *" $pid "* ]] || continue
    named+="$pid "
    echo "$pid $(command_of "$pid")"
  done </proc/locks
}
# Lines joined by "; ".
joined() { paste -sd ';' | sed 's/;/; /g'; }

# Removes the folders of links to the packages that apt-get hands to dpkg
# ("apt-dpkg-install-" and six characters, in the temporary directory that
# apt-get run here takes) that an apt-get killed left behind, and says so:
# only while no install runs, only folders of the user that installs that
# hold nothing but links, made before the look at the locks (a new
# install's are newer).
remove_apt_leftovers() {
  local before=${EPOCHREALTIME/,/.} folder
  [ -z "$(install_holders)" ] || return 0
  for folder in "${TMPDIR:-/tmp}"/apt-dpkg-install-??????; do
    if [ -L "$folder" ] || [ ! -d "$folder" ]; then continue; fi
    [ "$(stat -c %u "$folder")" = "$EUID" ] || continue
    [ -z "$(find "$folder" -maxdepth 0 -newermt "@$before")" ] || continue
    [ -z "$(find "$folder" -mindepth 1 ! -type l -print -quit)" ] || continue
    rm -rf -- "$folder"
    say "Removed apt's folder of links to the packages, left in the temporary directory by an install that was interrupted: $folder"
  done
}

# The processes of this script's session that hold a lock of dpkg or apt,
# one "PID COMMAND" a line.
locked_here() {
  local pid stat fields line
  while read -r line; do
    pid=${line%% *}
    { read -r stat <"/proc/$pid/stat"; } 2>/dev/null || continue
    read -ra fields <<<"${stat##*) }"
    [ "${fields[3]}" != "$$" ] || echo "$line"
  done < <(install_holders)
}

# The command that installs or repairs, run by guarded below in a session
# of its own (this script leads it) with the signals that end a process
# ignored. It writes into a pipe that tee reads to its end whatever becomes
# of the output beyond (a closed terminal, a reader gone): dpkg stops at a
# line it cannot write, which would end the install half-way. Once it has
# ended, what it started that still installs here (dpkg, when apt-get was
# killed: its output goes to apt's terminal, not into the pipe) is waited
# for, and named, then apt's leftovers go.
if [ "${1:-}" = --guarded ]; then
  shift
  trap '' HUP INT QUIT TERM PIPE
  set +e
  "$@" 2>&1 | tee --output-error=warn /dev/null 2>/dev/null
  status=${PIPESTATUS[0]}
  set -e
  said=""
  while holders=$(locked_here) && [ -n "$holders" ]; do
    [ -n "$said" ] || say "The install's command ended while what it started runs on, which is waited for: $(joined <<<"$holders")"
    said=yes
    sleep 0.2
  done
  remove_apt_leftovers
  exit "$status"
fi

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
add_missing() {
  local p
  for p in "$@"; do
    installed "$p" || [[ " ${missing[*]} " == *" $p "* ]] || missing+=("$p")
  done
}
# What is needed: the packages missing, and whether the tests' locale is.
needs() {
  missing=()
  add_missing "${packages[@]}"
  # The tests run a second time under a locale with a decimal comma.
  locale_missing=""
  # The list is read whole first: grep -q stops reading at its match, and
  # under pipefail the writer's broken pipe would count as a locale missing.
  if [ -n "$tests" ] && ! grep -qix 'de_DE\.utf-\?8' <<<"$(locale -a 2>/dev/null || true)"; then
    locale_missing=yes
    installed locales || missing+=(locales)
  fi
}
# The packages that an interrupted install left half-way, one "NAME STATE"
# a line: unpacked or half-configured (dpkg --configure -a finishes them),
# half-installed or marked for reinstallation (only installing them again
# does), or awaiting triggers.
halfway() {
  dpkg-query -W -f='${Status} ${Package}\n' 2>/dev/null |
    awk '$2 == "reinstreq" || $3 ~ /^(half-installed|unpacked|half-configured|triggers-awaited|triggers-pending)$/ {
      print $4, ($2 == "reinstreq" ? "reinstreq" : $3)
    }' || true
}
# Why dpkg's last install counts as interrupted, or nothing: its journal
# holds changes not yet written into its database (dpkg, and apt-get after
# it, then refuse to install: "dpkg was interrupted"), or packages are left
# half-way.
interrupted() {
  local file reasons=() left
  for file in "$admindir"/updates/*; do
    if [[ ${file##*/} =~ ^[0-9]+$ ]]; then
      reasons+=("dpkg's journal holds changes not yet recorded")
      break
    fi
  done
  # A few of them by name, and their count: an install interrupted in the
  # middle of an unpack leaves hundreds.
  left=$(halfway | awk '
    NR <= 3 { names = names (NR > 1 ? ", " : "") $1 " (" $2 ")" }
    END { printf "%s", names (NR > 3 ? " and " NR - 3 " more, " NR " in all" : "") }')
  [ -z "$left" ] || reasons+=("left half-way: $left")
  [ ${#reasons[@]} -gt 0 ] || return 0
  left=$(printf '; %s' "${reasons[@]}")
  echo "${left#; }"
}
# Packages that only installing them again finishes.
reinstall() { halfway | awk '$2 == "half-installed" || $2 == "reinstreq" { print $1 }'; }

# Two runs of the scripts at once (two clones' CI runs, ./run.sh in one
# terminal and tools/test.sh in another) install one after the other: each
# holds a lock of the scripts' own from its look at dpkg's and apt's locks
# to its end, as none of those is held all the time between the look and
# the install (not while the lists are updated, nor between the update and
# the install). The lock goes with the package system: in /run/lock for the
# machine's, in dpkg's database folder for another (DPKG_ADMINDIR). What
# runs on after the script (an install left to finish on its own, a daemon
# that a package starts) does not hold it.
if [ "$admindir" = /var/lib/dpkg ]; then
  lock=/run/lock/brindlast-packages.lock
  [ -d /run/lock ] || lock=/tmp/brindlast-packages.lock
else
  lock=$admindir/brindlast-packages.lock
fi
# The processes that hold the lock's file open, but for this script and
# what inherited it from a process that holds it: the scripts that run, one
# "PID COMMAND" a line.
lock_holders() {
  local fd pid open=" " stat fields
  for fd in /proc/[0-9]*/fd/*; do
    [ "$fd" -ef "$lock" ] || continue
    pid=${fd#/proc/}
    pid=${pid%%/*}
    [[ $open == *" $pid "* ]] || open+="$pid "
  done
  for pid in $open; do
    [ "$pid" != "$$" ] || continue
    { read -r stat <"/proc/$pid/stat"; } 2>/dev/null || continue
    read -ra fields <<<"${stat##*) }"
    [[ $open != *" ${fields[1]} "* ]] || continue
    echo "$pid $(command_of "$pid")"
  done
}
# Takes the lock (as lock_fd). When another run holds it, says so, naming
# it with the install it runs, waits for it, and returns 1: what is needed
# may have changed. A lock that cannot be had (its folder closed to this
# user) is gone without.
take_lock() {
  { exec {lock_fd}<"$lock"; } 2>/dev/null || { exec {lock_fd}>>"$lock"; } 2>/dev/null ||
    { exec {lock_fd}<"$lock"; } 2>/dev/null || {
    exec {lock_fd}</dev/null
    return 0
  }
  ! flock -n "$lock_fd" || return 0
  say "A package install runs, which is waited for first: $({ lock_holders; install_holders; } | awk '!seen[$1]++' | joined)"
  flock "$lock_fd"
  return 1
}
# What is needed, and why dpkg's last install counts as interrupted. A
# package install that runs now may be half-way through: what it leaves
# half-way is not taken for interrupted.
look() {
  needs
  reason=""
  [ -n "$(install_holders)" ] || reason=$(interrupted)
}
needed() { [ ${#missing[@]} -gt 0 ] || [ -n "$locale_missing" ] || [ -n "$reason" ]; }

look
# While nothing is needed, nothing is waited for; root removes apt's
# leftovers all the same.
if ! needed; then
  [ "$(id -u)" -ne 0 ] || remove_apt_leftovers
  exit 0
fi
if ! take_lock; then
  look
  needed || exit 0
fi

# An install that runs (another user's, or one that an interrupted run left
# to finish on its own) is waited for before anything is judged or done.
holders=$(install_holders)
if [ -n "$holders" ]; then
  say "A package install runs, which is waited for first: $(joined <<<"$holders")"
  while [ -n "$(install_holders)" ]; do sleep 1; done
  needs
  reason=$(interrupted)
  needed || exit 0
fi
# Packages left half-installed are installed again with the others.
if [ -n "$reason" ]; then
  # shellcheck disable=SC2046
  add_missing $(reinstall)
fi
repair="dpkg --configure -a"

# Root runs the steps itself; another user through sudo, when it is there
# and grants the right (asking for the password only on a terminal).
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1 &&
    { sudo -n true 2>/dev/null || { [ -t 0 ] && sudo -v; }; }; then
    SUDO=sudo
  else
    [ -z "$reason" ] || say "An earlier package install was interrupted ($reason): dpkg must finish it ($repair)"
    [ ${#missing[@]} -gt 0 ] || [ -n "$locale_missing" ] || {
      say "Repairing it needs root rights. An administrator runs, as root:"
      echo "  $repair"
      exit 0
    }
    [ ${#missing[@]} -eq 0 ] || say "Missing packages: ${missing[*]}"
    [ -z "$locale_missing" ] || say "Missing locale: de_DE.UTF-8 (for the tests)"
    # The administrator's command, as root; with what later runs need.
    needed=${#missing[@]}
    add_missing "${later[@]}"
    steps=()
    [ -z "$reason" ] || steps+=("$repair")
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

# Runs one command that installs or repairs as root (through sudo when
# needed) to its end: in a session of its own, by this script with
# --guarded, its signals ignored from the start, with the script's
# standard input (a command started with & would get the empty file), from
# which dpkg reads the answer to a question. A signal that lands meanwhile
# is said and ends the script, with 128 and its number, once the command
# has ended.
self=$(readlink -f "${BASH_SOURCE[0]}")
stopped=""
on_signal() {
  [ -z "$stopped" ] || return 0
  stopped=$1
  say "SIG$(kill -l "$1"): the package install runs on to its end, never ended half-way; the script stops then"
}
guarded() {
  local pid status number
  for number in 1 2 3 15; do
    # shellcheck disable=SC2064
    trap "on_signal $number" "$number"
  done
  (
    trap '' HUP INT QUIT TERM
    exec $SUDO setsid -w env BRINDLAST_PACKAGE_INSTALL=yes bash "$self" --guarded "$@"
  ) <&0 {lock_fd}<&- &
  pid=$!
  while :; do
    status=0
    wait "$pid" || status=$?
    if [ "$status" -le 128 ] || ! kill -0 "$pid" 2>/dev/null; then break; fi
  done
  trap - HUP INT QUIT TERM
  [ -z "$stopped" ] || exit $((128 + stopped))
  return "$status"
}

if [ -n "$reason" ]; then
  say "An earlier package install was interrupted ($reason); repairing it first: $repair"
  guarded env DEBIAN_FRONTEND=noninteractive dpkg --configure -a
fi
if [ ${#missing[@]} -gt 0 ]; then
  say "Installing: ${missing[*]}"
  # Updating the lists installs nothing, and ended half-way breaks nothing:
  # a signal ends it at once.
  $SUDO apt-get update -qq {lock_fd}<&-
  guarded env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ -n "$locale_missing" ]; then
  say "Generating the locale de_DE.UTF-8"
  guarded localedef -i de_DE -c -f UTF-8 de_DE.UTF-8
fi
