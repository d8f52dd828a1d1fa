#!/usr/bin/env bash
# The game installs like a Debian game (a launcher in games/, the binary in lib/games/quenmoor,
# the assets in share/games/quenmoor, a manual page, a desktop entry, AppStream data and icons),
# and the installed game started through its launcher keeps each player's settings in that
# player's own data folder.
source "$(dirname "$0")/lib.sh"

prefix="$work/pre fix"  # a space in the path catches unquoted expansions in the launcher
cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log" >&2; fail "cmake --install failed"; }

# --- the layout
[[ -x "$prefix/games/quenmoor" ]] || fail "no launcher at games/quenmoor"
[[ -x "$prefix/lib/games/quenmoor/quenmoor" ]] || fail "no game at lib/games/quenmoor/quenmoor"
assets="$prefix/share/games/quenmoor/Assets"
diff -r --exclude=.stamp "$build/Assets" "$assets" >"$work/assets.diff" || { cat "$work/assets.diff" >&2; fail "the installed assets differ from the built ones"; }
[[ -e "$assets/.stamp" ]] && fail "the build's stamp file was installed"
asset_files=$(find "$assets" -type f | wc -l)
for folder in Art Fonts sfx; do [[ -n "$(ls -A "$assets/$folder")" ]] || fail "share/games/quenmoor/Assets/$folder is empty"; done

# Outside /usr the font package's file is not in the same tree, so the font is a copy, as in the
# build; the package (test_package.sh) links it instead.
[[ -f "$assets/Fonts/CaslonAntique.ttf" && ! -L "$assets/Fonts/CaslonAntique.ttf" ]] || fail "the installed font is not a copy of its own"
for file in share/man/man6/quenmoor.6.gz share/metainfo/org.quenmoor.quenmoor.metainfo.xml share/doc/quenmoor/copyright share/doc/quenmoor/changelog.gz; do
  [[ -s "$prefix/$file" ]] || fail "no $file installed"
done

entry="$prefix/share/applications/quenmoor.desktop"
[[ -f "$entry" ]] || fail "no desktop entry"
[[ "$(head -n1 "$entry")" == "[Desktop Entry]" ]] || fail "the desktop entry does not start with its group header"
for line in Type=Application "Categories=Game;ArcadeGame;" Terminal=false Exec=quenmoor Icon=quenmoor Name=Quenmoor; do
  grep -qxF "$line" "$entry" || fail "the desktop entry lacks the line $line"
done
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the entry"

# The icon PNGs, drawn by the asset generator, one for each size a desktop asks for.
icons_checked=0
for size in 32 64 128; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/quenmoor.png"
  [[ -f "$icon" ]] || fail "no ${size}x${size} icon installed"
  [[ "$(identify -format '%m %wx%h' "$icon")" == "PNG ${size}x${size}" ]] || fail "the ${size}x${size} icon is $(identify -format '%m %wx%h' "$icon")"
  icons_checked=$((icons_checked + 1))
done

# --- the installed game, started through its launcher from an unrelated folder
home="$work/home"
elsewhere="$work/elsewhere"
mkdir -p "$home" "$elsewhere" "$work/bin"
ln -s "$prefix/games/quenmoor" "$work/bin/quenmoor"  # a link, as a package's /usr/games entry may be

play_installed() {  # what env is given before HOME: an assignment, or -u NAME
  launch "$elsewhere" drawn env "$@" HOME="$home" "$work/bin/quenmoor"
  grep -E 'asset folder not found|Failed to load|could not load' "$work/stderr" && fail "the installed game did not find its assets"
  close_game
  [[ "$exit_code" == 0 ]] || fail "the installed game ended with $exit_code"
}

check_saves() {  # data folder, expected volume
  local data=$1/quenmoor
  [[ "$(int32s "$data/Saves/Controls.dat")" == "57 22 0 71 3 72 37 2 57 22 0 71 3 72 37 2" ]] ||
    fail "$data/Saves/Controls.dat holds $(int32s "$data/Saves/Controls.dat" 2>&1)"
  [[ "$(int32s "$data/Saves/Volume.dat")" == "$2" ]] || fail "$data/Saves/Volume.dat holds $(int32s "$data/Saves/Volume.dat" 2>&1), not $2"
  [[ "$(readlink "$data/Assets")" == "$assets" ]] || fail "$data/Assets points at $(readlink "$data/Assets"), not the installed assets"
}

one="$work/data one"
two="$work/data two"
play_installed XDG_DATA_HOME="$one"
check_saves "$one" 10
[[ -e "$home/.local" ]] && fail "with XDG_DATA_HOME set, the game still wrote into ~/.local"
[[ -z "$(ls -A "$elsewhere")" ]] || fail "the game wrote into the folder it was started from: $(ls -A "$elsewhere")"

play_installed -u XDG_DATA_HOME
check_saves "$home/.local/share" 10

# A relative XDG_DATA_HOME is not a data folder (it would depend on where the game is started).
play_installed XDG_DATA_HOME=relative/data
check_saves "$home/.local/share" 10
[[ -e "$elsewhere/relative" ]] && fail "a relative XDG_DATA_HOME was used"

# Two players never share settings: one changes the volume, the other keeps the default.
write_int32s "$one/quenmoor/Saves/Volume.dat" 33
play_installed XDG_DATA_HOME="$two"
check_saves "$two" 10
play_installed XDG_DATA_HOME="$one"
check_saves "$one" 33
# Without a display the launcher ends at once with one line saying so, and status 1, not a crash.
status=0
(cd "$elsewhere" && env -u DISPLAY HOME="$home" XDG_DATA_HOME="$one" "$work/bin/quenmoor") >"$work/nodisplay.out" 2>"$work/nodisplay.err" || status=$?
[[ "$status" == 1 ]] || fail "the launcher without a display ended with $status, not 1"
[[ "$(wc -l <"$work/nodisplay.err")" == 1 ]] && grep -q 'DISPLAY' "$work/nodisplay.err" ||
  fail "the launcher without a display printed: $(cat "$work/nodisplay.err")"
check_saves "$one" 33

# The launcher refuses, in one line and with status 1, what would put the saves in a wrong place
# or the link inside a folder of the player's own; nothing is created for it.
refused() {  # what the launcher is told to say, then the environment it is given
  local said=$1
  shift
  status=0
  # A launcher that went on would start the game: the timeout ends it, and the status says so.
  (cd "$elsewhere" && timeout 60 env "$@" "$work/bin/quenmoor") >"$work/refused.out" 2>"$work/refused.err" || status=$?
  [[ "$status" == 1 ]] || fail "the launcher with $* ended with $status, not 1"
  [[ "$(wc -l <"$work/refused.err")" == 1 ]] && grep -q "$said" "$work/refused.err" ||
    fail "the launcher with $* printed: $(cat "$work/refused.err")"
}
refused "HOME is not set" -u HOME -u XDG_DATA_HOME
refused "HOME is not set" -u XDG_DATA_HOME HOME=
refused "not an absolute path" -u XDG_DATA_HOME HOME=relative/home
[[ -e /.local/share/quenmoor || -e "$elsewhere/relative" ]] && fail "a missing or relative HOME made a data folder"
three="$work/data three"
mkdir -p "$three/quenmoor/Assets/mine"
refused "is not the link to the game's assets" HOME="$home" XDG_DATA_HOME="$three"
[[ "$(ls -A "$three/quenmoor/Assets")" == mine ]] || fail "the launcher wrote into a real Assets folder: $(ls -A "$three/quenmoor/Assets")"

echo "install: $asset_files asset files, $icons_checked icons checked, 5 runs through the launcher"
echo "install: ok"
