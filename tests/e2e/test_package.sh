#!/usr/bin/env bash
# The Debian package: scripts/package builds quenmoor_<version>_<arch>.deb; lintian finds nothing
# but the tags explained below; the control fields, the layout and the modes are what a player's
# system expects; the manual page, the AppStream data and the desktop entry pass their
# validators; the launcher answers --help and --version without starting the game and refuses
# anything else; and the package unpacked into a folder (dpkg -x) starts through its launcher,
# keeping the saves under the given XDG_DATA_HOME.
source "$(dirname "$0")/lib.sh"
root=$(cd "$(dirname "$0")/../.." && pwd)

"$root/scripts/package" >"$work/package.out" 2>"$work/package.log" || { cat "$work/package.log" >&2; fail "scripts/package failed"; }
deb=$(tail -n1 "$work/package.out")
package_build=$(dirname "$deb")
version=$(sed -n 's/^project(Quenmoor VERSION \([0-9.]*\) .*/\1/p' "$root/CMakeLists.txt")
[[ -n "$version" ]] || fail "no project version in CMakeLists.txt"
[[ "$(basename "$deb")" == "quenmoor_${version}_$(dpkg --print-architecture).deb" ]] || fail "the package is named $(basename "$deb")"

# --- lintian: no error and no warning; of the lesser tags only these two, which a game of this
# kind keeps on purpose:
#   arch-dep-package-has-big-usr-share  the art and sounds (14 MB) are not split into a -data
#                                       package of their own: one package for one architecture
#   executable-in-usr-lib               the game's binary lives in /usr/lib/games/quenmoor, where
#                                       Debian's games keep theirs; only the launcher is in PATH
allowed_tags="arch-dep-package-has-big-usr-share executable-in-usr-lib"
lintian --info --pedantic --display-experimental --tag-display-limit 0 "$deb" >"$work/lintian.out" 2>"$work/lintian.err" ||
  { cat "$work/lintian.out" "$work/lintian.err" >&2; fail "lintian failed to run"; }
tags=$(sed -n 's/^\([EWIXP]\): quenmoor[^:]*: \([a-z0-9-]*\).*/\1 \2/p' "$work/lintian.out" | sort -u)
while read -r severity tag; do
  [[ -z "$tag" ]] && continue
  [[ "$severity" == [EW] ]] && { cat "$work/lintian.out" >&2; fail "lintian: $severity: $tag"; }
  [[ " $allowed_tags " == *" $tag "* ]] || { cat "$work/lintian.out" >&2; fail "lintian reports a tag not accounted for: $tag"; }
done <<<"$tags"

# --- the control fields
field() { dpkg-deb -f "$deb" "$1"; }
[[ "$(field Package)" == quenmoor && "$(field Version)" == "$version" && "$(field Section)" == games ]] ||
  fail "the control fields say $(field Package) $(field Version) in $(field Section)"
[[ "$(field Maintainer)" =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || fail "the maintainer is '$(field Maintainer)'"
depends=$(field Depends)
# The font package by hand, the rest found in the binary's shared libraries by dpkg-shlibdeps.
for dependency in fonts-crosextra-caladea "libc6 (>=" libsfml-graphics2.5 libsfml-audio2.5 libsfml-window2.5 libx11-6; do
  [[ ", $depends," == *", $dependency"* ]] || fail "Depends lacks $dependency: $depends"
done

# --- the layout: every path with its type and mode, owned by root; the art and sounds exactly
# the build's, and the font a link into the font package, not a copy
dpkg-deb -c "$deb" >"$work/contents"
awk '$2 != "root/root" { bad = 1 } END { exit bad }' "$work/contents" || fail "files not owned by root: $(awk '$2 != "root/root"' "$work/contents" | head -n3)"
assets=usr/share/games/quenmoor/Assets
# Each entry as "mode path[ target]", the path as it stands after the date and time (it may hold
# spaces), without its leading ./ and a folder's trailing /.
entries() {
  awk '{ mode = $1; line = $0; for (i = 0; i < 5; i++) sub(/^[^ ]+ +/, "", line)
         target = ""; arrow = index(line, " -> "); if (arrow) { target = " " substr(line, arrow + 4); line = substr(line, 1, arrow - 1) }
         sub(/^\.\//, "", line); folder = sub(/\/$/, "", line); print mode "\t" line "\t" folder "\t" target }' "$work/contents"
}
# Everything but the files of the art and sounds, which are compared with the build's below.
entries | awk -F '\t' -v assets="$assets/" 'index($2, assets) != 1 || $3 || $2 ~ /CaslonAntique/ { print $1 " " $2 $4 }' | sort >"$work/layout"
sort >"$work/expected-layout" <<EOF
drwxr-xr-x usr
drwxr-xr-x usr/games
-rwxr-xr-x usr/games/quenmoor
drwxr-xr-x usr/lib
drwxr-xr-x usr/lib/games
drwxr-xr-x usr/lib/games/quenmoor
-rwxr-xr-x usr/lib/games/quenmoor/quenmoor
drwxr-xr-x usr/share
drwxr-xr-x usr/share/applications
-rw-r--r-- usr/share/applications/quenmoor.desktop
drwxr-xr-x usr/share/doc
drwxr-xr-x usr/share/doc/quenmoor
-rw-r--r-- usr/share/doc/quenmoor/changelog.gz
-rw-r--r-- usr/share/doc/quenmoor/copyright
drwxr-xr-x usr/share/games
drwxr-xr-x usr/share/games/quenmoor
drwxr-xr-x $assets
drwxr-xr-x $assets/Art
drwxr-xr-x $assets/Fonts
lrwxrwxrwx $assets/Fonts/CaslonAntique.ttf ../../../../fonts/truetype/crosextra/Caladea-Regular.ttf
drwxr-xr-x $assets/sfx
drwxr-xr-x usr/share/icons
drwxr-xr-x usr/share/icons/hicolor
drwxr-xr-x usr/share/icons/hicolor/128x128
drwxr-xr-x usr/share/icons/hicolor/128x128/apps
-rw-r--r-- usr/share/icons/hicolor/128x128/apps/quenmoor.png
drwxr-xr-x usr/share/icons/hicolor/32x32
drwxr-xr-x usr/share/icons/hicolor/32x32/apps
-rw-r--r-- usr/share/icons/hicolor/32x32/apps/quenmoor.png
drwxr-xr-x usr/share/icons/hicolor/64x64
drwxr-xr-x usr/share/icons/hicolor/64x64/apps
-rw-r--r-- usr/share/icons/hicolor/64x64/apps/quenmoor.png
drwxr-xr-x usr/share/man
drwxr-xr-x usr/share/man/man6
-rw-r--r-- usr/share/man/man6/quenmoor.6.gz
drwxr-xr-x usr/share/metainfo
-rw-r--r-- usr/share/metainfo/org.quenmoor.quenmoor.metainfo.xml
EOF
diff "$work/expected-layout" "$work/layout" >"$work/layout.diff" || { cat "$work/layout.diff" >&2; fail "the package's layout differs from the expected one (< expected, > packaged)"; }
entries | awk -F '\t' -v assets="$assets/" 'index($2, assets) == 1 && !$3 && $2 !~ /CaslonAntique/ {
  if ($1 != "-rw-r--r--") print "mode " $1 " of " $2; print substr($2, length(assets) + 1) }' | sort >"$work/packaged-assets"
(cd "$package_build/Assets" && find . -type f ! -name .stamp ! -name CaslonAntique.ttf | sed 's|^\./||' | sort) >"$work/built-assets"
diff "$work/built-assets" "$work/packaged-assets" >"$work/assets.diff" || { head -n 20 "$work/assets.diff" >&2; fail "the packaged art and sounds differ from the built ones (< built, > packaged)"; }

# --- unpacked, the texts pass their validators
unpacked="$work/unpacked"
dpkg -x "$deb" "$unpacked"
diff -r --exclude=.stamp --exclude=CaslonAntique.ttf "$package_build/Assets" "$unpacked/$assets" >"$work/assets.diff" ||
  { head -n 20 "$work/assets.diff" >&2; fail "the unpacked art and sounds differ from the built ones"; }
desktop-file-validate "$unpacked/usr/share/applications/quenmoor.desktop" >"$work/desktop.out" 2>&1 || { cat "$work/desktop.out" >&2; fail "desktop-file-validate rejects the desktop entry"; }
[[ ! -s "$work/desktop.out" ]] || { cat "$work/desktop.out" >&2; fail "desktop-file-validate has hints for the desktop entry"; }
metainfo="$unpacked/usr/share/metainfo/org.quenmoor.quenmoor.metainfo.xml"
appstreamcli validate --no-net --pedantic "$metainfo" >"$work/appstream.out" 2>&1 || { cat "$work/appstream.out" >&2; fail "appstreamcli rejects the metainfo"; }
grep -q '^✔ Validation was successful\.$' "$work/appstream.out" || { cat "$work/appstream.out" >&2; fail "appstreamcli has remarks on the metainfo"; }
grep -qF '<launchable type="desktop-id">quenmoor.desktop</launchable>' "$metainfo" || fail "the metainfo does not launch the desktop entry"
grep -qF "<release version=\"$version\" date=" "$metainfo" || fail "the metainfo's release is not version $version"

# The manual page: groff says nothing, and the sections a player looks for are there.
manual="$unpacked/usr/share/man/man6/quenmoor.6.gz"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$manual" 2>"$work/man.err" >/dev/null
[[ ! -s "$work/man.err" ]] || { cat "$work/man.err" >&2; fail "groff warns about the manual page"; }
LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$manual" 2>/dev/null | col -b >"$work/man.txt"
for heading in NAME SYNOPSIS DESCRIPTION OPTIONS CONTROLS FILES ENVIRONMENT "EXIT STATUS" BUGS; do
  grep -qx "$heading" "$work/man.txt" || fail "the manual page has no $heading section"
done
# shellcheck disable=SC2016  # the texts themselves, unexpanded
for text in '$XDG_DATA_HOME/quenmoor' 'quenmoor --version' 'Left Ctrl, C' "Quenmoor $version"; do
  grep -qF -- "$text" "$work/man.txt" || fail "the manual page does not say '$text'"
done

# --- the launcher's options: answered without a display (so no game could start), nothing made
launcher="$unpacked/usr/games/quenmoor"
home="$work/home"
mkdir -p "$home"
ask() {  # expected status, arguments...
  local expected=$1 status=0
  shift
  env -u DISPLAY HOME="$home" XDG_DATA_HOME="$work/data" "$launcher" "$@" >"$work/ask.out" 2>"$work/ask.err" || status=$?
  [[ "$status" == "$expected" ]] || fail "quenmoor $* ended with $status, not $expected: $(cat "$work/ask.err")"
}
ask 0 --help
grep -q '^Usage: quenmoor ' "$work/ask.out" && [[ ! -s "$work/ask.err" ]] || fail "quenmoor --help printed: $(cat "$work/ask.out" "$work/ask.err")"
ask 0 --version
[[ "$(cat "$work/ask.out")" == "quenmoor $version" && ! -s "$work/ask.err" ]] || fail "quenmoor --version printed: $(cat "$work/ask.out" "$work/ask.err")"
for wrong in --bogus -x level2 "--help extra" "--version --help"; do
  # shellcheck disable=SC2086  # each wrong option may be several words
  ask 2 $wrong
  [[ ! -s "$work/ask.out" ]] && grep -q '^Usage: quenmoor ' "$work/ask.err" && [[ "$(head -n1 "$work/ask.err")" == quenmoor:* ]] ||
    fail "quenmoor $wrong printed: $(cat "$work/ask.out" "$work/ask.err")"
done
ask 2 --bogus
grep -qF "unknown option '--bogus'" "$work/ask.err" || fail "quenmoor --bogus does not name the option: $(cat "$work/ask.err")"
[[ ! -e "$work/data" && -z "$(ls -A "$home")" ]] || fail "answering an option made files: $(find "$work/data" "$home" 2>/dev/null | head -n3)"

# --- the unpacked game, started through its launcher. The package depends on the font package
# rather than carrying the font; the unpacked folder gets the font where that package puts it.
font_dir="$unpacked/usr/share/fonts/truetype/crosextra"
mkdir -p "$font_dir"
ln -s /usr/share/fonts/truetype/crosextra/Caladea-Regular.ttf "$font_dir/Caladea-Regular.ttf"
elsewhere="$work/elsewhere"
mkdir -p "$elsewhere"
launch "$elsewhere" drawn env HOME="$home" XDG_DATA_HOME="$work/data" "$launcher"
grep -E 'asset folder not found|Failed to load|could not load' "$work/stderr" && fail "the unpacked game did not find its assets"
close_game
[[ "$exit_code" == 0 ]] || fail "the unpacked game ended with $exit_code"
data="$work/data/quenmoor"
[[ "$(stat -c %s "$data/Saves/Controls.dat" 2>/dev/null)" == 64 && "$(int32s "$data/Saves/Volume.dat")" == 10 ]] ||
  fail "the saves are not under XDG_DATA_HOME: $(ls -la "$data/Saves" 2>&1)"
[[ "$(readlink "$data/Assets")" == "$unpacked/usr/share/games/quenmoor/Assets" ]] || fail "$data/Assets points at $(readlink "$data/Assets")"
[[ -z "$(ls -A "$home")$(ls -A "$elsewhere")" ]] || fail "the game wrote outside XDG_DATA_HOME: $(ls -A "$home" "$elsewhere")"

# shellcheck disable=SC2086  # the tags on one line
echo "package: $(basename "$deb"), $(wc -l <"$work/packaged-assets") asset files, lintian: $(echo $tags | tr '\n' ' ')"
echo "package: ok"
