#!/usr/bin/env bash
# A monkey plays the game: random keys (the bound keys, Escape, letters, keys the game has no name
# for), clicks, drags and mouse motion, with tours through every screen (main menu, options, the
# levels screen, the three levels, the pause menu, the death screen when a trap or an enemy gets
# the player). The game must neither crash nor, on a sanitizer build, report anything, and its
# resident memory must not grow after the first minute.
#
#   QUENMOOR_MONKEY_SECONDS   how long to play: by default 75 on a sanitizer build (the memory
#                             check needs more than 70) and 25 on others, a short run for crashes
#   QUENMOOR_MONKEY_SEED      the random seed, to replay a run
source "$(dirname "$0")/lib.sh"

sanitized=0
grep -q '^QUENMOOR_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" && sanitized=1
seconds=${QUENMOOR_MONKEY_SECONDS:-$((sanitized ? 75 : 25))}
seed=${QUENMOOR_MONKEY_SEED:-$RANDOM}
RANDOM=$seed
supp="$(cd "$(dirname "$0")/../sanitizer" && pwd)/lsan.supp"
# Reports go to files of their own as well as stopping the game, so none can go unnoticed.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:abort_on_error=1:quarantine_size_mb=64:log_path=$work/asan"
export LSAN_OPTIONS="suppressions=$supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$work/ubsan"
# Mesa unloads its software driver when the window closes, and LeakSanitizer then takes the
# driver's still-referenced blocks for leaks it cannot even name. Loaded up front (after the
# sanitizer runtime, which must come first), the driver stays mapped to the end.
# Only the game gets it: every tool the test runs would otherwise carry the runtime too.
run_game=("$game")
if ((sanitized)); then
  runtime=$(ldd "$game" | awk '/libasan/ {print $3}')
  driver=$(find /usr/lib/*/dri -name swrast_dri.so 2>/dev/null | head -n1 || true)
  [[ -n "$runtime" && -n "$driver" ]] && run_game=(env LD_PRELOAD="$runtime $driver" "$game")
fi

folder=$(make_game_folder monkey)
# Levels 1 and 2 completed before, so that all three levels are open to the monkey.
write_int32s "$folder/Saves/Level0.dat" 2
write_int32s "$folder/Saves/Level1.dat" 1

# The main menu's Quit plate (with a margin): the pointer never goes there, so no press can end
# the game early, whatever screen is up.
outside_quit() { ! (($1 >= 750 && $1 <= 1170 && $2 >= 780 && $2 <= 890)); }

# shellcheck disable=SC2034  # picked by name (pick keys)
keys=(space w a d Left Right Control_L c Escape Up Down Return BackSpace Tab Shift_L
  e f g h i j k l m n o p q r s t u v x y z 0 1 5 9 F1 F5 minus period Print Menu KP_Enter)
# shellcheck disable=SC2034  # picked by name (pick movement)
movement=(space w a d Left Right Control_L c)

chain=()
events=0
add() { chain+=("$@"); }
pointer_x=0
move() { if outside_quit "$1" "$2"; then add mousemove "$1" "$2"; pointer_x=$1; events=$((events + 1)); fi; }
# Return, the keypad's Enter and Space activate the focused item, and the keys before them may
# have moved the main menu's focus onto Quit. So the pointer first moves onto Play, to a point it
# is not at already, and a frame or two passes: on the main menu the focus follows it onto Play;
# on the other screens that point is on no item, or on level 3's button.
activates=" space Return KP_Enter "
aim_at_play() {
  local x=$((800 + RANDOM % 320))
  ((x == pointer_x)) && x=$((x + 1))
  move "$x" "${main_play[1]}"
  add sleep 0.2
}
# A press is held across a frame or two, as the game reads the button while handling it.
click() { move "$1" "$2"; add mousedown "${3:-1}" sleep 0.1 mouseup "${3:-1}" sleep 0.03; events=$((events + 2)); }
guard() { [[ "$activates" == *" $1 "* || "$activates" == *" ${2:-} "* ]] && aim_at_play || true; }
hold() { guard "$1"; add keydown "$1" sleep "$2" keyup "$1"; events=$((events + 2)); }
# Two keys at once, the second let go first: running while jumping or crouching.
chord() { guard "$1" "$2"; add keydown "$1" sleep 0.05 keydown "$2" sleep "$3" keyup "$2" sleep 0.05 keyup "$1"; events=$((events + 4)); }
flush() { ((${#chain[@]})) && xdotool "${chain[@]}"; chain=(); }
# No subshells for the random choices: they would draw from a reseeded generator, and the seed
# would no longer replay the run's actions.
pick() { local -n list=$1; picked=${list[RANDOM % ${#list[@]}]}; }
random_click() { click $((RANDOM % 1920)) $((RANDOM % 1080)) "$@"; }

tour_level() {
  click "${main_play[@]}"
  click "${level_button_x[RANDOM % 3]}" "$level_button_y"
  local n
  for n in $(seq $((3 + RANDOM % 6))); do
    pick movement
    local first=$picked
    if ((RANDOM % 2)); then
      hold "$first" "0.$((1 + RANDOM % 5))"
    else
      pick movement
      chord "$first" "$picked" "0.$((1 + RANDOM % 4))"
    fi
  done
  hold Escape 0.12
  case $((RANDOM % 3)) in
    0) click "${pause_continue[@]}" ;;
    1) click "${pause_restart[@]}" ;;
    2) click "${pause_main_menu[@]}" ;;
  esac
  # Whatever overlay is up now: the death and completion screens' buttons too.
  click "${death_button[@]}"
  click "${completion_buttons_x[RANDOM % 3]}" "$((completion_buttons_y - 20))"
}

tour_options() {
  click "${main_options[@]}"
  # A key box, then a key for it; a drag along the volume bar.
  click $((870 + RANDOM % 2 * 500 + RANDOM % 230)) $((500 + RANDOM % 4 * 100 + RANDOM % 40))
  pick keys
  hold "$picked" 0.05
  local y=$((270 + RANDOM % 20)) x
  move $((500 + RANDOM % 300)) "$y"
  add mousedown 1 sleep 0.1
  for x in $(seq 500 $((40 + RANDOM % 60)) 1500); do move "$x" "$y"; add sleep 0.01; done
  add mouseup 1
  events=$((events + 2))
  ((RANDOM % 4 == 0)) && click 256 1005  # Reset Settings
  click "${back_to_main[@]}"
}

noise() {
  local n
  # shellcheck disable=SC2034  # only counts the loop
  for n in $(seq $((10 + RANDOM % 20))); do
    case $((RANDOM % 6)) in
      0 | 1) random_click ;;
      2) random_click 3 ;;
      3) move $((RANDOM % 1920)) $((RANDOM % 1080)); add sleep 0.01 ;;
      4 | 5) pick keys; hold "$picked" "0.0$((1 + RANDOM % 9))" ;;
    esac
  done
}

rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$game_pid/status"; }

xdotool mousemove 100 100
launch "$folder" drawn "${run_game[@]}"
started=$SECONDS
: >"$work/rss"
next_sample=0
while ((SECONDS - started < seconds)); do
  case $((RANDOM % 5)) in
    0 | 1) tour_level ;;
    2) tour_options ;;
    *) noise ;;
  esac
  flush
  kill -0 "$game_pid" 2>/dev/null || break
  if [[ -n "${QUENMOOR_SHOTS:-}" ]] && ((RANDOM % 8 == 0)); then screenshot "$QUENMOOR_SHOTS/monkey-$((SECONDS - started)).png"; fi
  elapsed=$((SECONDS - started))
  if ((elapsed >= next_sample)); then
    echo "$elapsed $(rss_kb)" >>"$work/rss"
    next_sample=$((elapsed + 5))
  fi
done
if ! kill -0 "$game_pid" 2>/dev/null; then
  wait_for_exit "after it stopped"
  cat "$work"/asan.* "$work"/ubsan.* 2>/dev/null | head -n 60 >&2 || true
  fail "the game ended while the monkey played (exit code $exit_code, seed $seed, after $((SECONDS - started)) s)"
fi
echo "$((SECONDS - started)) $(rss_kb)" >>"$work/rss"
# Nothing left held down, then the end a player gives it.
xdotool mouseup 1
close_game
reports=$(cat "$work"/asan.* "$work"/ubsan.* 2>/dev/null || true)
[[ -z "$reports" ]] || { echo "$reports" | head -n 80 >&2; fail "sanitizer reports (seed $seed)"; }
if grep -E 'runtime error|AddressSanitizer|LeakSanitizer' "$work/stderr"; then fail "sanitizer output on stderr (seed $seed)"; fi
[[ "$exit_code" == 0 ]] || fail "exit code $exit_code after the monkey (seed $seed)"
[[ $(stat -c %s "$folder/Saves/Controls.dat") == 64 && $(stat -c %s "$folder/Saves/Volume.dat") == 4 ]] ||
  fail "the settings were not written whole"

# Memory: the largest sample of the last ten seconds against that of the tenth before the first
# minute ended; the allocator and the drivers settle within the first minute.
read -r first_minute last <<<"$(awk '$1 >= 50 && $1 <= 60 && $2 > a {a = $2} {t[NR] = $1; r[NR] = $2} END {
  end = t[NR]; for (i = 1; i <= NR; i++) if (t[i] >= end - 10 && r[i] > b) b = r[i]; print a + 0, b + 0 }' "$work/rss")"
build_kind=$([[ $sanitized == 1 ]] && echo "AddressSanitizer and UndefinedBehaviorSanitizer build" || echo "build without sanitizers")
echo "monkey: $events events in $seconds s on the $build_kind (seed $seed); RSS samples (s kB): $(paste -sd, "$work/rss")"
if ((seconds > 70)); then
  ((first_minute > 0)) || fail "no memory sample in the first minute"
  allowed=$((first_minute / 20 + 8192))  # 5 % and 8 MB of noise
  echo "monkey: RSS at the first minute $first_minute kB, at the end $last kB (allowed growth $allowed kB)"
  ((last - first_minute <= allowed)) || fail "resident memory grew from $first_minute kB to $last kB after the first minute (seed $seed)"
else
  echo "monkey: too short a run for the memory check"
fi
echo "monkey: ok"
