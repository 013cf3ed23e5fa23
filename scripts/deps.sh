#!/bin/bash
# Installs the Debian packages that building, playing and testing need, skipping what is present.
set -e
PACKAGES="build-essential cmake pkg-config libsfml-dev libfreetype-dev libgtest-dev libgmock-dev googletest libbenchmark-dev libpng-dev bc
  fonts-dejavu-core libgl1-mesa-dri xvfb xauth xdotool imagemagick x11-utils openbox"
if [ "$1" = "play" ]; then
  PACKAGES="build-essential cmake pkg-config libsfml-dev libfreetype-dev libgtest-dev libgmock-dev googletest libbenchmark-dev fonts-dejavu-core"
fi
missing=""
for p in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
if [ -n "$missing" ]; then
  SUDO=""
  if [ "$(id -u)" != "0" ]; then SUDO="sudo"; fi
  echo "Installing:$missing"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y $missing
fi
