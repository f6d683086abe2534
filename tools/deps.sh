#!/usr/bin/env bash
# Installs the Debian packages the build needs, when any is missing.
# Usage: tools/deps.sh [extra packages...]
set -euo pipefail
packages=(cmake ninja-build g++ libboost-dev libgtest-dev libgmock-dev libbenchmark-dev "$@")
# The desktop side: Qt 6 Widgets and PrintSupport; the metric twins of
# "Times New Roman" and "Courier New" that the report and the painter name;
# a proportional interface font (without one Qt's default font falls back to
# a monospace face, whose wider texts the window's panels were not laid out
# for); the print tests read the PDF files they print with pdfinfo.
packages+=(qt6-base-dev fonts-liberation fonts-dejavu-core poppler-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The tests run a second time under a locale with a decimal comma.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO=sudo
  if ! dpkg-query -W -f='${Status}' locales 2>/dev/null | grep -q "install ok installed"; then
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends locales
  fi
  echo "Generating the locale de_DE.UTF-8"
  $SUDO localedef -i de_DE -c -f UTF-8 de_DE.UTF-8
fi
