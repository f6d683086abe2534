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
# which .ci/run finds it to wait for it. Every apt-get and dpkg that the
# script starts first waits while another process holds a lock of dpkg or
# apt (another's install or update, one left to finish on its own, an
# automatic upgrade), naming each holder once; one that finds a lock taken
# all the same (another took it after that look) has changed nothing, and
# runs again once the lock is free. An install that was interrupted all
# the same (dpkg's journal holds changes not yet recorded, or packages are
# left half-way) is repaired with dpkg --configure -a before anything is
# installed, and the log says so; a user without root rights is given that
# command too. The folder of links to the packages that apt-get hands to
# dpkg, which it leaves in the temporary directory when it is killed, is
# removed once no install runs. A user with sudo runs the script's
# installing part as root through sudo.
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
# lock). With --kinds, "PID KIND COMMAND": KIND is "update" for a process
# that holds apt's lock of the package lists alone (it updates them), else
# "install". The kernel's list is read whole, at once: read a line at a
# time, it skips a line whenever a lock listed before that line goes
# meanwhile (on a busy machine other processes take and drop locks all the
# time), and a holder would be missed.
install_holders() {
  local file device inode keys=" " lists_key="" fields id major minor pid key named=" " kinds=() kind locks
  for file in "$admindir/lock-frontend" "$admindir/lock" "${lists%/}/lock" "${archives%/}/lock"; do
    read -r device inode < <(stat -L -c '%D %i' "$file" 2>/dev/null) || continue
    device=$((16#$device))
    key="$((((device >> 8) & 0xfff) | ((device >> 32) & ~0xfff))):$(((device & 0xff) | ((device >> 12) & ~0xff))):$inode"
    keys+="$key "
    [ "$file" != "${lists%/}/lock" ] || lists_key=$key
  done
  [ "$keys" != " " ] || return 0
  locks=$(cat /proc/locks)
  while read -r -a fields; do
    [ "${fields[1]:-}" != "->" ] || continue
    id=${fields[5]:-}
    major=${id%%:*} id=${id#*:}
    minor=${id%%:*} inode=${id#*:}
    [[ $major =~ ^[0-9a-f]+$ && $minor =~ ^[0-9a-f]+$ ]] || continue
    key="$((16#$major)):$((16#$minor)):$inode"
    [[ $keys == *" $key "* ]] || continue
    pid=${fields[4]}
    kind=install
    [ "$key" != "$lists_key" ] || kind=update
    if [[ $named != *" $pid "* ]]; then
      named+="$pid "
      kinds[pid]=$kind
    elif [ "$kind" = install ]; then
      kinds[pid]=install
    fi
  done <<<"$locks"
  for pid in $named; do
    if [ "${1:-}" = --kinds ]; then
      echo "$pid ${kinds[pid]} $(command_of "$pid")"
    else
      echo "$pid $(command_of "$pid")"
    fi
  done
}
# Lines joined by "; ".
joined() { paste -sd ';' | sed 's/;/; /g'; }

# Whether a process descends from one of the processes given (their ids,
# each between blanks), or has ended meanwhile (there is nothing to name).
descends() {
  local pid=$1 stat fields first=yes
  while [ "$pid" -gt 1 ]; do
    if ! { read -r stat <"/proc/$pid/stat"; } 2>/dev/null; then
      [ -n "$first" ]
      return
    fi
    first=""
    read -ra fields <<<"${stat##*) }"
    pid=${fields[1]}
    [[ $2 != *" $pid "* ]] || return 0
  done
  return 1
}
# Waits while another process holds a lock of dpkg or apt, and names each
# such install once, as it is first seen: "A package install runs" for one
# that installs (or repairs, or fetches packages), "An update of the package
# lists runs" where all that is seen updates the lists. A process that
# descends from another holder (the dpkg that an apt-get runs, each of them
# in turn) is part of that one's install and not named again, nor is one
# that ended before its command could be read. A process of this script's
# own is never among them: none of its commands runs meanwhile.
await_others() {
  local holders pid what kind command named=" " seen new
  while holders=$(install_holders --kinds) && [ -n "$holders" ]; do
    new=() kind=update seen=$named
    while read -r pid _; do seen+="$pid "; done <<<"$holders"
    while read -r pid what command; do
      [[ $named != *" $pid "* ]] || continue
      named+="$pid "
      [ -n "$command" ] || continue
      ! descends "$pid" "$seen" || continue
      new+=("$pid $command")
      [ "$what" = update ] || kind=install
    done <<<"$holders"
    if [ ${#new[@]} -gt 0 ]; then
      if [ "$kind" = update ]; then
        say "An update of the package lists runs, which is waited for first: $(printf '%s\n' "${new[@]}" | joined)"
      else
        say "A package install runs, which is waited for first: $(printf '%s\n' "${new[@]}" | joined)"
      fi
    fi
    sleep 1
  done
}

# Relays a command's output from standard input as it comes (a question
# without its line's end included), but for the words of apt-get and dpkg
# that a lock of theirs is held by another ("E: Could not get lock ...",
# "dpkg: error: ... locked by another process"): the command has then
# changed nothing and ended, and that line and all after it are held back,
# and the status is 3. A line's start that may still become such words is
# held until it can no longer. Reads to the end, whatever becomes of its
# own output.
relay() {
  perl -e '
    my @starts = ("E: Could not get lock ", "dpkg: error: ");
    my ($line, $holding, $taken) = ("", 1, 0);
    sub out { syswrite(STDOUT, $_[0]) if length $_[0] }
    sub may { my $s = shift; for my $p (@starts) { return 1 if index($p, $s) == 0 || index($s, $p) == 0 } 0 }
    while (sysread(STDIN, my $chunk, 4096)) {
      next if $taken;
      for my $piece (split /(?<=\n)/, $chunk) {
        last if $taken;
        my $ends = $piece =~ /\n\z/;
        if ($holding) {
          $line .= $piece;
          if ($line =~ /^(E: Could not get lock |dpkg: error: .*locked by another process)/) { $taken = 1; last }
          if ($ends || !may($line)) { out($line); $holding = 0 }
        } else {
          out($piece);
        }
        ($line, $holding) = ("", 1) if $ends;
      }
    }
    out($line) if $holding && !$taken;
    exit($taken ? 3 : 0);
  '
}
# The status with which a command that found a lock of dpkg or apt taken
# ends under --guarded.
lock_taken=75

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

# The processes of the install run here (under --guarded) that hold a lock
# of dpkg or apt, one "PID COMMAND" a line: those of its session, and those
# that carry its mark in their environment, which a session of their own
# does not lose (apt-get run on a terminal starts dpkg in a session of its
# own, on a terminal of its own).
locked_here() {
  local pid stat fields line
  while read -r line; do
    pid=${line%% *}
    { read -r stat <"/proc/$pid/stat"; } 2>/dev/null || continue
    read -ra fields <<<"${stat##*) }"
    if [ "${fields[3]}" = "$$" ] ||
      LC_ALL=C grep -qszxF "BRINDLAST_PACKAGE_INSTALL_BY=$$" "/proc/$pid/environ"; then
      echo "$line"
    fi
  done < <(install_holders)
}

# The command that installs or repairs, run by guarded below in a session
# of its own (this script leads it) with the signals that end a process
# ignored. It writes through relay into a pipe that tee reads to its end
# whatever becomes of the output beyond (a closed terminal, a reader gone):
# dpkg stops at a line it cannot write, which would end the install
# half-way. Once it has ended, what it started that still installs here
# (dpkg, when apt-get was killed) is waited for, and named, then apt's
# leftovers go. A command that found a lock of dpkg or apt taken ends it
# with lock_taken.
if [ "${1:-}" = --guarded ]; then
  shift
  trap '' HUP INT QUIT TERM PIPE
  export BRINDLAST_PACKAGE_INSTALL_BY=$$
  set +e
  "$@" 2>&1 | relay | tee --output-error=warn /dev/null 2>/dev/null
  statuses=("${PIPESTATUS[@]}")
  set -e
  said=""
  while holders=$(locked_here) && [ -n "$holders" ]; do
    [ -n "$said" ] || say "The install's command ended while what it started runs on, which is waited for: $(joined <<<"$holders")"
    said=yes
    sleep 0.2
  done
  remove_apt_leftovers
  [ "${statuses[0]}" -eq 0 ] || [ "${statuses[1]}" -ne 3 ] || exit "$lock_taken"
  exit "${statuses[0]}"
fi

# The arguments as given: a user with sudo runs the script again with them
# as root.
arguments=("$@")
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
# terminal and tools/test.sh in another) install one after the other: the
# one that installs holds a lock of the scripts' own from its look at
# dpkg's and apt's locks to its end, as none of those is held all the time
# between the look and the install (not while the lists are updated, nor
# between the update and the install). The lock goes with the package
# system: for the machine's, in /run, where only root makes files; for
# another (DPKG_ADMINDIR), in dpkg's database folder. Only the user who
# installs (root; a user with sudo runs this part as root) opens it: it is
# made readable and writable by its owner alone, and a file of another
# owner, or another kind, is not taken, so that no other user can hold it
# and stall the installs. A user without root rights installs nothing and
# never takes it. What runs on after the script (an install left to finish
# on its own, a daemon that a package starts) does not hold it.
if [ "$admindir" = /var/lib/dpkg ] && [ -d /run ]; then
  lock=/run/brindlast-packages.lock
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
# that run, waits for it, and returns 1: what is needed may have changed. A
# lock that cannot be had (a file that is not this user's own, a folder
# closed to this user) is gone without.
take_lock() {
  local mask
  mask=$(umask)
  umask 077
  { exec {lock_fd}>>"$lock"; } 2>/dev/null || exec {lock_fd}</dev/null
  umask "$mask"
  if [ ! -f "$lock" ] || [ -L "$lock" ] || [ "$(stat -c %u "$lock")" != "$EUID" ] ||
    ! chmod 600 "$lock" 2>/dev/null; then
    exec {lock_fd}<&-
    exec {lock_fd}</dev/null
    return 0
  fi
  ! flock -n "$lock_fd" || return 0
  say "A package install runs, which is waited for first: $(lock_holders | joined)"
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
repair="dpkg --configure -a"

# Root runs the steps itself. Another user with sudo, when it grants the
# right (asking for the password only on a terminal), runs the script again
# as root through it, from here on, with the same words (and dpkg's
# database folder); sudo passes a signal on to it.
lock_fd=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1 &&
    { sudo -n true 2>/dev/null || { [ -t 0 ] && sudo -v; }; }; then
    database=()
    [ -z "${DPKG_ADMINDIR:-}" ] || database=("DPKG_ADMINDIR=$DPKG_ADMINDIR")
    exec sudo -- env "${database[@]}" bash "$(readlink -f "${BASH_SOURCE[0]}")" "${arguments[@]}"
  fi
  # An install that runs (root's, or one that an interrupted run left to
  # finish on its own) is waited for before anything is judged: it may
  # install what is missing.
  if [ -n "$(install_holders)" ]; then
    await_others
    look
    needed || exit 0
  fi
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

if ! take_lock; then
  look
  needed || exit 0
fi
# An install that runs (another user's, or one that an interrupted run left
# to finish on its own) is waited for before anything is judged or done.
if [ -n "$(install_holders)" ]; then
  await_others
  needs
  reason=$(interrupted)
  needed || exit 0
fi
# Packages left half-installed are installed again with the others.
if [ -n "$reason" ]; then
  # shellcheck disable=SC2046
  add_missing $(reinstall)
fi

# A signal that the script handles ends it: SIGINT as it came (so that a
# script that waits for this one stops too, as it would not for a status
# alone), any other with 128 and its number.
end_by() {
  if [ "$1" -eq 2 ]; then
    trap - INT
    kill -INT $$
  fi
  exit $((128 + $1))
}
# What the script does while a signal lands: "install" while a command
# that installs or repairs runs (it runs on to its end, and the script
# stops then), "update" while the package lists are updated (the update is
# ended at once, and the script stops once it has ended).
doing="" stopped="" updating=""
on_signal() {
  [ -z "$stopped" ] || return 0
  stopped=$1
  case $doing in
    install) say "SIG$(kill -l "$1"): the package install runs on to its end, never ended half-way; the script stops then" ;;
    update)
      say "SIG$(kill -l "$1"): the update of the package lists is ended, and the script stops"
      kill -TERM "$updating" 2>/dev/null || true
      ;;
  esac
}
# Handles the signals that end a process while the script waits for its
# child (the pid given), until the child has ended, however often a signal
# cuts the wait short; its status in status.
wait_child() {
  while :; do
    status=0
    wait "$1" || status=$?
    if [ "$status" -le 128 ] || ! kill -0 "$1" 2>/dev/null; then break; fi
  done
}
trap_signals() {
  local number
  for number in 1 2 3 15; do
    # shellcheck disable=SC2064
    trap "on_signal $number" "$number"
  done
}

# Runs one command that installs or repairs as root to its end: in a
# session of its own, by this script with --guarded, its signals ignored
# from the start, with the script's standard input (a command started
# with & would get the empty file), from which dpkg reads the answer to a
# question. A signal that lands meanwhile is said and ends the script once
# the command has ended. Another install or update that runs is waited for
# first; a command that found a lock taken all the same runs again once
# it is free.
self=$(readlink -f "${BASH_SOURCE[0]}")
guarded() {
  local pid
  while :; do
    await_others
    doing=install
    trap_signals
    (
      trap '' HUP INT QUIT TERM
      exec setsid -w env BRINDLAST_PACKAGE_INSTALL=yes bash "$self" --guarded "$@"
    ) <&0 {lock_fd}<&- &
    pid=$!
    wait_child "$pid"
    trap - HUP INT QUIT TERM
    doing=""
    [ -z "$stopped" ] || end_by "$stopped"
    [ "$status" -eq "$lock_taken" ] || return "$status"
  done
}

# Updates the package lists. It installs nothing, and ended half-way it
# breaks nothing: a signal ends it at once, and the script once it has
# ended, however it ended (an update that ends normally on Ctrl-C, or just
# then, included). Its output (with -qq only what went wrong) is kept in a
# file of the script's own, removed at once and read through its open
# descriptor, and relayed once it has ended; an update that found apt's
# lock of the lists taken runs again once it is free.
update_lists() {
  local file output taken
  while :; do
    await_others
    file=$(mktemp)
    exec {output}<>"$file"
    rm -f "$file"
    doing=update
    trap_signals
    env --default-signal=INT,QUIT apt-get update -qq >&"$output" 2>&1 {lock_fd}<&- {output}<&- &
    updating=$!
    wait_child "$updating"
    trap - HUP INT QUIT TERM
    doing="" updating=""
    taken=0
    relay <"/dev/fd/$output" || taken=$?
    exec {output}<&-
    [ -z "$stopped" ] || end_by "$stopped"
    [ "$status" -ne 0 ] && [ "$taken" -eq 3 ] || return "$status"
  done
}

if [ -n "$reason" ]; then
  say "An earlier package install was interrupted ($reason); repairing it first: $repair"
  guarded env DEBIAN_FRONTEND=noninteractive dpkg --configure -a
fi
if [ ${#missing[@]} -gt 0 ]; then
  say "Installing: ${missing[*]}"
  update_lists
  guarded env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
if [ -n "$locale_missing" ]; then
  say "Generating the locale de_DE.UTF-8"
  guarded localedef -i de_DE -c -f UTF-8 de_DE.UTF-8
fi
