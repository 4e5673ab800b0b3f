#!/usr/bin/env bash
# Makes the pictures of docs/user-guide.md again, from the program itself: it
# starts velmora with --screenshot on a virtual display (Xvfb), once on the
# bundled Data/ folder and once on the worked example (docs/example/, put
# beside a copy of the program as its Data folder), numbers the parts of the
# main window with ImageMagick and writes small palette PNGs into docs/images/.
#
#   scripts/make_user_guide_pictures.sh [PROGRAM]
#
# PROGRAM is a built velmora (default: build/app/velmora, built here as
# scripts/run.sh builds it). When the main window's layout changes, look at
# the numbered picture and move the marks in MARKS below.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
program=${1:-}

scripts/install-deps.sh
# A stand-in may answer for convert; the numbering needs the real one.
if ! dpkg-query -W -f='${Status}' imagemagick 2>/dev/null | grep -q "install ok installed"; then
  SUDO=""; [ "$(id -u)" -eq 0 ] || SUDO=sudo
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends imagemagick >/dev/null
fi
convert=/usr/bin/convert

if [ -z "$program" ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j "$(nproc)" --target velmora
  program=build/app/velmora
fi
program=$(realpath "$program")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# velmora --screenshot FILE.png in FOLDER on a 1280 x 1024 display; it also
# writes FILE_chart.png (a detached chart window) and FILE_imprint.png.
screenshot() {
  local folder=$1 picture=$2
  # Leaks of the display libraries at exit do not matter here.
  (cd "$folder" && xvfb-run -a -s '-screen 0 1280x1024x24' \
    env -u VELMORA_BACKEND ASAN_OPTIONS=detect_leaks=0 ./velmora --screenshot "$picture")
}

# The bundled river system: the program beside a copy of Data/.
mkdir -p "$work/bundled"
cp "$program" "$work/bundled/velmora"
cp -r Data "$work/bundled/Data"
screenshot "$work/bundled" "$work/main.png"

# The worked example as the Data folder of a second copy of the program.
mkdir -p "$work/example"
cp "$program" "$work/example/velmora"
cp -r docs/example "$work/example/Data"
screenshot "$work/example" "$work/example.png"

# Few colours and no metadata keep the pictures small.
small_png() { "$convert" "$1" -strip +dither -colors 128 "PNG8:$2"; }

# The numbered parts of the main window (its first size, 985 x 785): one
# mark "number x y" per part, as the table in the guide lists them.
MARKS=(
  "1 215 175"    # river-system picture
  "2 200 233"    # navigation tree
  "3 460 45"     # settings panel
  "4 960 40"     # total age-class chart
  "5 960 340"    # summary of the year
  "6 950 390"    # adults and subadults per year
  "7 275 555"    # section charts
  "8 74 703"     # Run simulation
  "9 470 742"    # year slider
  "10 832 704"   # Export, Imprint, Close
)
draw=()
for mark in "${MARKS[@]}"; do
  read -r number x y <<<"$mark"
  draw+=(-fill '#C00000' -stroke white -strokewidth 2
         -draw "circle $x,$y $((x + 12)),$y"
         -stroke none -fill white -pointsize 14 -font DejaVu-Sans-Bold
         -annotate "+$((x - (${#number} * 4)))+$((y + 5))" "$number")
done
"$convert" "$work/main.png" "${draw[@]}" "$work/main-labelled.png"

mkdir -p docs/images
small_png "$work/main-labelled.png" docs/images/main-window-labelled.png
small_png "$work/main_chart.png" docs/images/chart-window.png
small_png "$work/example.png" docs/images/example-loaded.png
ls -l docs/images
