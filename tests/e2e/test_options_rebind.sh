#!/usr/bin/env bash
# A player opens Options, rebinds Jump's primary key to Up and Right's secondary key to X, sets
# the volume, goes back and quits with the Quit button; the next start finds the settings again.
# Some clicks move the mouse by a pixel while the button is held, as a hand does: such a press
# acts once, and a press that opened the options screen leaves no key box waiting there.
source "$(dirname "$0")/lib.sh"

# A click whose mouse moves by a pixel before the button comes up.
shaky_click_at() {
  xdotool mousemove "$1" "$2"
  sleep 0.1
  xdotool mousedown 1
  sleep 0.15
  xdotool mousemove "$(($1 + 1))" "$2"
  sleep 0.15
  xdotool mouseup 1
  sleep 0.25
}

folder=$(make_game_folder options)
start_game "$folder"
shaky_click_at 960 630      # the top half of Options, where the options screen has the Left / primary box
press_key Escape            # would rebind Left if that box were waiting
click_at 960 1005           # Main menu
click_at 960 655            # Options
click_at 985 520            # the Jump / primary key box
xdotool key Up; sleep 0.3
shaky_click_at 1470 720     # the Right / secondary key box
xdotool key x; sleep 0.3
click_at 960 280            # on the volume bar
click_at 960 1005           # Main menu
click_at 960 835            # Quit
wait_for_exit "after Quit"
[[ "$exit_code" == 0 ]] || fail "exit code $exit_code"

keys=($(int32s "$folder/Saves/Controls.dat"))
[[ "${keys[*]:0:8}" == "57 22 0 71 3 72 37 2" ]] || fail "the default table changed: ${keys[*]}"
[[ "${keys[8]}" == 73 ]] || fail "Jump primary is ${keys[8]}, not Up (73): ${keys[*]}"
[[ "${keys[10]}" == 0 ]] || fail "Left primary is ${keys[10]}, not A (0): ${keys[*]}"
[[ "${keys[13]}" == 23 ]] || fail "Right secondary is ${keys[13]}, not X (23): ${keys[*]}"
[[ "${keys[*]:9}" == "22 0 71 3 23 37 2" ]] || fail "other keys changed: ${keys[*]}"
chosen=$(int32s "$folder/Saves/Volume.dat")
(( chosen > 10 && chosen < 100 )) || fail "volume $chosen was not taken from the bar"
[[ "$(cat "$work/stdout")" == 367323 ]] || fail "the key codes traced were not Escape, Up, X: $(cat "$work/stdout")"

# The next run starts with what was chosen and keeps it.
start_game "$folder"
screenshot "$work/options.png"
close_game
[[ "$exit_code" == 0 ]] || fail "second run exit code $exit_code"
[[ "$(int32s "$folder/Saves/Volume.dat")" == "$chosen" ]] || fail "volume not kept"
[[ "$(int32s "$folder/Saves/Controls.dat" | cut -d' ' -f9)" == 73 ]] || fail "binding not kept"
[[ -n "${QUENMOOR_SHOTS:-}" ]] && cp "$work/options.png" "$QUENMOOR_SHOTS/" || true
echo "options rebind: ok"
