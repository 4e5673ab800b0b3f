#!/usr/bin/env bash
# Installs the Debian packages that building and testing Velmora need, when missing.
set -euo pipefail
packages=(
  cmake ninja-build g++ clang lld libclang-rt-14-dev clang-format ccache pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libcairo2-dev libfreetype-dev libfontconfig-dev libglib2.0-dev
  libjpeg62-turbo-dev libpng-dev zlib1g-dev libxml2-dev libsqlite3-dev libfribidi-dev libharfbuzz-dev libgtk-3-dev
  xvfb xauth xdotool xclip x11-utils x11-xkb-utils x11-xserver-utils libxfixes-dev xcompmgr twm openbox wmctrl
  imagemagick
  fonts-liberation fonts-dejavu-core locales
  python3-xlwt python3-xlrd python3-olefile
  poppler-utils catdoc gnumeric
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
# The tests run the program on a German system too (decimal comma).
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "Making the locale de_DE.UTF-8"
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8
fi
