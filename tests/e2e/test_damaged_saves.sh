#!/usr/bin/env bash
# Damaged save files at start-up: for each kind of damage, all five files (Controls.dat,
# Volume.dat, Level0..2.dat) are damaged alike; the game starts, shows Options, the levels screen
# and a level, quits on a close request with exit code 0, and leaves whole settings files (64 and
# 4 bytes, the volume 0..100) while never touching the progress files. A settings file the game may
# not write (no write permission for its owner) is left as it is, and reported on standard error.
# As root, file modes do not stop reading; the unreadable and read-only cases then run the game as
# the user nobody (setpriv), so that the files really cannot be opened. Without that they run as
# root, where the game reads them but still leaves them alone.
#   QUENMOOR_DAMAGE_KINDS   some of the kinds below, to run only those; QUENMOOR_DAMAGE_SEED
source "$(dirname "$0")/lib.sh"

defaults="57 22 0 71 3 72 37 2 57 22 0 71 3 72 37 2"
seed=${QUENMOOR_DAMAGE_SEED:-$RANDOM}
# shellcheck disable=SC2206  # the kinds are words
kinds=(${QUENMOOR_DAMAGE_KINDS:-empty short long random huge negative folder unreadable read-only})
files=(Controls Volume Level0 Level1 Level2)

# Who the game runs as for the cases where file modes must bind it: root reads any file, so as root
# those cases run as nobody (setpriv, else runuser), and the test fails when neither can.
as_nobody=()
user=$(id -un)
if [[ $(id -u) == 0 ]]; then
  for dropper in "setpriv --reuid=65534 --regid=65534 --clear-groups" "runuser -u nobody --"; do
    read -ra as_nobody <<<"$dropper"
    # nobody must reach the game and its assets, which a checkout under /root would not allow.
    "${as_nobody[@]}" test -x "$game" -a -r "$build/Assets/Fonts/CaslonAntique.ttf" 2>/dev/null && break
    as_nobody=()
  done
  [[ ${#as_nobody[@]} -gt 0 ]] ||
    fail "running as root, and neither setpriv nor runuser lets nobody run $game: the unreadable and read-only cases would prove nothing"
  chmod 711 "$work"
  user="root, the unreadable and read-only cases as nobody"
fi

bytes() { python3 -c "import random, sys; random.seed($seed + $2); sys.stdout.buffer.write(random.randbytes($1))"; }

# Damages one file of a folder's Saves/; its size is 64 for Controls.dat and 4 for the others.
damage() {
  local kind=$1 name=$2 file=$3 size=4
  [[ "$name" == Controls ]] && size=64
  # shellcheck disable=SC2046  # one argument per number
  case "$kind" in
    empty) : >"$file" ;;
    short) if [[ "$name" == Controls ]]; then write_int32s "$file" 1 2 3 4 5 6 7 8 9; else printf '\x2a\x00' >"$file"; fi ;;
    long)
      if [[ "$name" == Controls ]]; then write_int32s "$file" 73 74 1 2 3 4 5 6 57 22 0 71 3 72 37 2; else write_int32s "$file" 55; fi
      bytes 4096 1 >>"$file" ;;
    random) bytes "$size" "${#name}" >"$file" ;;
    huge) write_int32s "$file" $(for _ in $(seq $((size / 4))); do echo 2147483647; done) ;;
    negative) if [[ "$name" == Controls ]]; then write_int32s "$file" -1 -2147483648 -2 -100 -1 -1 -37 -2 -1 -2147483648 -2 -100 -1 -1 -37 -2; else write_int32s "$file" -2147483648; fi ;;
    folder) mkdir "$file" && echo keep >"$file/inside" ;;
    unreadable | read-only)
      if [[ "$name" == Controls ]]; then write_int32s "$file" 57 22 0 71 3 72 37 2 73 22 0 71 3 72 37 2; else write_int32s "$file" 77; fi
      if [[ "$kind" == unreadable ]]; then chmod 000 "$file"; else chmod 444 "$file"; fi ;;
  esac
}

# What the game must write at exit: the settings it ended up with.
expected_volume() {
  local kind=$1 input=$2
  case "$kind" in
    empty) echo 10 ;;
    short) echo 42 ;;
    long) echo 55 ;;
    huge) echo 100 ;;
    negative) echo 0 ;;
    random) python3 -c "import struct, sys; print(min(max(struct.unpack('<i', open(sys.argv[1], 'rb').read())[0], 0), 100))" "$input" ;;
    unreadable | read-only) echo 77 ;;  # a file the game may not write is left as it is
  esac
}

expected_controls() {
  local kind=$1 input=$2
  case "$kind" in
    empty) echo "$defaults" ;;
    short) echo "1 2 3 4 5 6 7 8 9 22 0 71 3 72 37 2" ;;
    long) echo "73 74 1 2 3 4 5 6 57 22 0 71 3 72 37 2" ;;
    random | huge | negative) int32s "$input" ;;  # key codes are kept as read, whatever they are
    unreadable | read-only) int32s "$input" ;;
  esac
}

saw() { echo "the screen shows $(seen "$work/now.png")"; }
# Level 2's button without its lock no longer looks like level 3's, which keeps it.
level_2_open() { (($(differing_pixels "$1" "$1" "$(level_button_patch 1)" "$(level_button_patch 2)") > 8000)); }

# Options, the levels screen, and level 2 if the damage unlocked it; the close comes from there.
# Each click is held until its screen shows.
look_around() {
  shoot_main_menu "$work/menu.png"
  click_at "${main_options[@]}" now options_screen_up || fail "$kind: Options did not open the options screen; $(saw)"
  click_at "${back_to_main[@]}" now main_menu_shown || fail "$kind: Main menu did not show the main menu; $(saw)"
  click_at "${main_play[@]}" now levels_screen_up || fail "$kind: Play did not open the levels screen; $(saw)"
  cp "$work/now.png" "$work/levels.png"
  if level_2_open "$work/levels.png"; then
    click_at "${level_button_x[1]}" "$level_button_y" now levels_screen_gone || fail "$kind: the open level 2 did not start; $(saw)"
  else
    click_at "${level_button_x[1]}" "$level_button_y"
  fi
  kill -0 "$game_pid" 2>/dev/null || fail "$kind: the game ended while being played"
}

files_checked=0
for kind in "${kinds[@]}"; do
  folder=$(make_game_folder "$kind")
  mkdir -p "$work/input-$kind"
  for name in "${files[@]}"; do
    damage "$kind" "$name" "$folder/Saves/$name.dat"
    [[ -f "$folder/Saves/$name.dat" ]] && cp -p "$folder/Saves/$name.dat" "$work/input-$kind/$name.dat"
  done
  player=()
  if [[ ( "$kind" == unreadable || "$kind" == read-only ) && ${#as_nobody[@]} -gt 0 ]]; then
    player=("${as_nobody[@]}" env HOME="$folder" ALSOFT_CONF="$folder/alsoft.conf")
    printf 'drivers = wave\n[wave]\nfile = %s/audio.wav\n' "$folder" >"$folder/alsoft.conf"
    chown 65534:65534 "$folder" "$folder/Saves"
  fi

  launch "$folder" drawn "${player[@]}" "$game"
  look_around
  close_game
  [[ "$exit_code" == 0 ]] || fail "$kind: exit code $exit_code"
  if [[ "$kind" == unreadable || "$kind" == read-only ]]; then
    for name in Controls Volume; do
      grep -qx "quenmoor: could not save Saves/$name.dat: Permission denied" "$work/stderr" ||
        fail "$kind: the kept $name.dat was not reported on standard error"
    done
  fi

  saves="$folder/Saves"
  for name in "${files[@]}"; do
    file="$saves/$name.dat"
    input="$work/input-$kind/$name.dat"
    files_checked=$((files_checked + 1))
    if [[ "$kind" == folder ]]; then
      [[ -d "$file" && "$(cat "$file/inside")" == keep ]] || fail "folder: $name.dat is no longer the folder it was"
      continue
    fi
    case "$name" in
      Controls)
        [[ $(stat -c %s "$file") == 64 ]] || fail "$kind: Controls.dat is $(stat -c %s "$file") bytes"
        [[ "$(int32s "$file")" == "$(expected_controls "$kind" "$input")" ]] ||
          fail "$kind: Controls.dat holds $(int32s "$file"), not $(expected_controls "$kind" "$input")" ;;
      Volume)
        [[ $(stat -c %s "$file") == 4 ]] || fail "$kind: Volume.dat is $(stat -c %s "$file") bytes"
        volume=$(int32s "$file")
        ((volume >= 0 && volume <= 100)) || fail "$kind: Volume.dat holds $volume"
        [[ "$volume" == "$(expected_volume "$kind" "$input")" ]] || fail "$kind: Volume.dat holds $volume, not $(expected_volume "$kind" "$input")" ;;
      *)
        cmp -s "$file" "$input" || fail "$kind: the game changed $name.dat without a completion"
        [[ $(stat -c %a "$file") == $(stat -c %a "$input") ]] || fail "$kind: the game changed the mode of $name.dat" ;;
    esac
  done
  leftovers=$(find "$saves" -name '*.dat.tmp*')
  [[ -z "$leftovers" ]] || fail "$kind: temporary files left behind: $leftovers"
done

# Key codes no key has, in every slot: the options screen names them and a level polls them
# every running frame, so play on past the story panel and press keys.
folder=$(make_game_folder key-codes)
codes="2147483647 -1 -2147483648 101 106 107 1000 -50 107 106 -1 2147483647 -7 101 100 5000"
# shellcheck disable=SC2086  # one argument per number
write_int32s "$folder/Saves/Controls.dat" $codes
start_game "$folder"
shoot_main_menu "$work/menu.png"
click_at "${main_options[@]}" now options_screen_up || fail "key codes: Options did not open the options screen; $(saw)"
xdotool key space a d Left Right
click_at "${back_to_main[@]}" now main_menu_shown || fail "key codes: Main menu did not show the main menu; $(saw)"
click_at "${main_play[@]}" now levels_screen_up || fail "key codes: Play did not open the levels screen; $(saw)"
cp "$work/now.png" "$work/levels.png"
click_at "${level_button_x[0]}" "$level_button_y" now levels_screen_gone || fail "key codes: level 1 did not open; $(saw)"
# The story types a character a frame, so a slow machine shows it longer.
poll 180 now level_shown || fail "key codes: level 1 never ran past its story panel; $(saw)"
# Each key held while the level draws two frames: the second polled it down.
for key in space a Right c Up; do press_key "$key" await_frames 2; done
close_game
[[ "$exit_code" == 0 ]] || fail "key codes: exit code $exit_code"
[[ "$(int32s "$folder/Saves/Controls.dat")" == "$codes" ]] || fail "key codes: Controls.dat holds $(int32s "$folder/Saves/Controls.dat")"

echo "damaged saves: ${#kinds[@]} kinds x ${#files[@]} files = $files_checked damaged files, plus one table of unknown key codes; $((${#kinds[@]} + 1)) runs (as $user); seed $seed"
echo "damaged saves: ok"
