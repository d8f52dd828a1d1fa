#!/usr/bin/env bash
# A player opens Options, rebinds Jump's primary key to Up and Right's secondary key to X, sets
# the volume, goes back and quits with the Quit button; the next start finds the settings again.
# Some clicks move the mouse by a pixel while the button is held, as a hand does: such a press
# acts once, and a press that opened the options screen leaves no key box waiting there.
source "$(dirname "$0")/lib.sh"

# A click whose mouse moves by a pixel before the button comes up: once the press has done what
# the condition given says, which the move may not undo.
shaky_click_at() {
  xdotool mousemove "$1" "$2"
  sleep 0.1
  xdotool mousedown 1
  held="mouseup 1"
  poll 60 "${@:3}" || return 1
  xdotool mousemove "$(($1 + 1))" "$2"
  sleep 0.15
  xdotool mouseup 1
  held=""
}

# A key box waiting for its key shows a cursor instead of its key's name.
box_waiting() { differs_from "$work/options.png" "$2" 500 "$1"; }
jump_box_waiting() { box_waiting "$1" 230x40+870+500; }
right_box_waiting() { box_waiting "$1" 230x40+1370+700; }
# A press holds the key boxes until a frame finds the button up again; one drawn with the pointer
# over the Main menu plate, tinted, was such a frame, so the next press reaches the boxes.
press_let_go() {
  xdotool mousemove "${back_to_main[@]}"
  tinted_like "$(plate_face "$1" "${back_to_main[@]}")" "$(plate_face "$work/options.png" "${back_to_main[@]}")"
}
let_go() { poll 60 now press_let_go || fail "the Main menu plate never showed the pointer over it; $(saw)"; }
# The key codes traced on the options screen so far are these.
traced() { [[ "$(cat "$work/stdout")" == "$1" ]]; }
wait_for_trace() { poll 60 traced "$1" || fail "the key codes traced are '$(cat "$work/stdout")', not $1, after a minute"; }
saw() { echo "the screen shows $(seen "$work/now.png")"; }

folder=$(make_game_folder options)
start_game "$folder"
shoot_main_menu "$work/menu.png"
# The top half of Options, where the options screen has the Left / primary box.
shaky_click_at 960 630 now options_screen_up || fail "Options did not open the options screen; $(saw)"
press_key Escape            # would rebind Left if that box were waiting
wait_for_trace 36
click_at "${back_to_main[@]}" now main_menu_shown || fail "Main menu did not show the main menu; $(saw)"
click_at "${main_options[@]}" now options_screen_up || fail "Options did not open the options screen again; $(saw)"
cp "$work/now.png" "$work/options.png"
let_go
click_at 985 520 now jump_box_waiting || fail "the Jump / primary key box did not wait for a key; $(saw)"
xdotool key Up
wait_for_trace 3673
let_go
shaky_click_at 1470 720 now right_box_waiting || fail "the Right / secondary key box did not wait for a key; $(saw)"
xdotool key x
wait_for_trace 367323
click_at 960 280 now volume_moved || fail "a click on the volume bar did not move it; $(saw)"
click_at "${back_to_main[@]}" now main_menu_shown || fail "Main menu did not show the main menu at the end; $(saw)"
click_at "${main_quit[@]}" game_gone || fail "Quit did not end the game within a minute; the screen shows $(now seen)"
wait_for_exit "after Quit"
[[ "$exit_code" == 0 ]] || fail "exit code $exit_code"

# shellcheck disable=SC2207  # int32s prints plain numbers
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
screenshot "$work/second-run.png"
close_game
[[ "$exit_code" == 0 ]] || fail "second run exit code $exit_code"
[[ "$(int32s "$folder/Saves/Volume.dat")" == "$chosen" ]] || fail "volume not kept"
[[ "$(int32s "$folder/Saves/Controls.dat" | cut -d' ' -f9)" == 73 ]] || fail "binding not kept"
[[ -n "${QUENMOOR_SHOTS:-}" ]] && cp "$work/second-run.png" "$QUENMOOR_SHOTS/options.png" || true
echo "options rebind: ok"
