#!/usr/bin/env bash
# `cmake --install` into a fresh prefix gives a game that starts to the main menu from there,
# finding its content without being told where it is, with a menu entry, icons and metainfo
# that the desktop's own validators accept.
source "$(dirname "$0")/common.bash"
build=$(dirname "$game")
prefix="$work/prefix with space"

cmake --install "$build" --prefix "$prefix" >"$work/install.log"
share="$prefix/share"
for f in bin/quorvel-words bin/quorvel-content share/quorvel-words/resources/wengine.json \
         share/applications/com.quorvel.word.desktop share/metainfo/com.quorvel.word.metainfo.xml \
         share/icons/hicolor/scalable/apps/com.quorvel.word.svg \
         share/quorvel-words/resources/fonts/node_modules/vazirmatn/fonts/ttf/Vazirmatn-Regular.ttf \
         share/quorvel-words/resources/fonts/node_modules/vazirmatn/OFL.txt; do
  [[ -e "$prefix/$f" ]] || { echo "FAIL: $f is not installed"; exit 1; }
done
for size in 16 24 32 48 64 128 256 512; do
  png="$share/icons/hicolor/${size}x${size}/apps/com.quorvel.word.png"
  [[ $(head -c 8 "$png" | od -An -tx1 | tr -d ' \n') == 89504e470d0a1a0a ]] || {
    echo "FAIL: $png is not a PNG"; exit 1; }
  # The PNG header's width and height.
  [[ $(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4, $7*256+$8}') == "$size $size" ]] || {
    echo "FAIL: $png is not ${size}x${size}"; exit 1; }
done

desktop-file-validate "$share/applications/com.quorvel.word.desktop"
grep -q '^Exec=quorvel-words$' "$share/applications/com.quorvel.word.desktop"
appstreamcli validate --no-net "$share/metainfo/com.quorvel.word.metainfo.xml"

cat >"$work/run.qws" <<SCRIPT
frames 2
expect scene Start
wait 1.5
expect scene MainMenu
quit
SCRIPT
# Started from elsewhere, without --resources: the installed content is the one read.
(cd "$work" && "$prefix/bin/quorvel-words" --headless --verbose --data-dir "$work/data" \
  --script "$work/run.qws" 2>&1) >"$work/run.log" || { cat "$work/run.log"; exit 1; }
grep -qF "content from $share/quorvel-words/resources" "$work/run.log" || {
  cat "$work/run.log"; echo "FAIL: the installed game did not read its installed content"; exit 1; }
! grep -q "Persian text falls back" "$work/run.log" || {
  cat "$work/run.log"; echo "FAIL: the installed game did not find its Persian font"; exit 1; }
# Only the faces of the font package, not the whole package.
[[ ! -e "$share/quorvel-words/resources/fonts/package.json" &&
   ! -e "$share/quorvel-words/resources/fonts/node_modules/vazirmatn/fonts/webfonts" ]] || {
  echo "FAIL: the font package is installed whole"; exit 1; }
echo "1 passed, 0 failed"
