#!/usr/bin/env bash
# However the game ends, what the player set is kept: Jump rebound to Up on the options screen,
# then the game ended by each way a desktop ends programs. A signal ends it as a close request
# does (exit 0); a lost display ends it with exit 1 and one line naming the display; every way
# writes the settings first.
source "$(dirname "$0")/lib.sh"

# The case, how it ends the game, and the exit status it should give. The game is started with
# the signals' default actions, as a desktop session starts it (a script's background jobs
# otherwise ignore SIGINT).
cases=(
  "sigterm 0 kill -TERM"
  "sigint 0 kill -INT"
  "sighup 0 kill -HUP"
  "display-lost 1 xdotool windowkill"
  "window-closed 0 xclose"
)

box_waiting() { differs_from "$work/options.png" 230x40+870+500 500 "$1"; }
traced() { [[ "$(cat "$work/stdout")" == "$1" ]]; }
saw() { echo "the screen shows $(seen "$work/now.png")"; }

# Opens Options and presses Up on the waiting Jump / primary box.
press_up_on_jump_box() {
  shoot_main_menu "$work/menu.png"
  click_at "${main_options[@]}" now options_screen_up || fail "$name: Options did not open; $(saw)"
  cp "$work/now.png" "$work/options.png"
  # The press that opened the screen selects no box; a frame with the button up lets the next one.
  xdotool mousemove 100 100
  sleep 0.3
  click_at 985 520 now box_waiting || fail "$name: the Jump / primary box did not wait for a key; $(saw)"
  xdotool key Up
}

rebind_jump_to_up() {
  press_up_on_jump_box
  poll 60 traced 73 || fail "$name: the game traced '$(cat "$work/stdout")' for Up, not 73"
}

end_game() {
  case "$1" in
    kill) kill "$2" "$game_pid" ;;
    xdotool) xdotool windowkill "$window_id" ;;
    xclose) "$xclose" "$window_name" || fail "$name: xclose found no window to close" ;;
  esac
}

for entry in "${cases[@]}"; do
  read -r name expected how <<<"$entry"
  folder=$(make_game_folder "$name")
  launch "$folder" drawn env --default-signal=INT,HUP,TERM "$game"
  rebind_jump_to_up
  # Still on the options screen: nothing but the ending itself can write the settings now.
  read -ra ending <<<"$how"
  end_game "${ending[@]}"
  wait_for_exit "$name: after $how"
  [[ "$exit_code" == "$expected" ]] || fail "$name: exit status $exit_code, not $expected"
  # shellcheck disable=SC2207  # int32s prints plain numbers
  keys=($(int32s "$folder/Saves/Controls.dat" 2>/dev/null || true))
  [[ "${keys[8]:-none}" == 73 ]] || fail "$name: Jump primary in Controls.dat is ${keys[8]:-missing}, not Up (73): the rebinding was lost"
  [[ "$(int32s "$folder/Saves/Volume.dat" 2>/dev/null)" == 10 ]] || fail "$name: Volume.dat was not written"
  if [[ "$name" == display-lost ]]; then
    grep -qx "quenmoor: lost the connection to the display \"$DISPLAY\"; the settings were saved" "$work/stderr" ||
      fail "$name: no line naming the display lost: $(cat "$work/stderr")"
  fi
  echo "$name: exit $exit_code, saved"
done

# A reader gone from standard output does not end the game: the key-code trace goes nowhere,
# the rebinding still happens and is saved.
name=broken-pipe
folder=$(make_game_folder "$name")
(cd "$folder" && exec "$game" 2>"$work/stderr" | true) &
pipeline_pid=$!
poll 60 game_window || fail "$name: no window appeared"
give_focus "$window_id"
poll 60 screen_drawn || fail "$name: the game drew nothing within a minute"
press_up_on_jump_box
sleep 1
game_window || fail "$name: the game ended when its trace could not be written"
"$xclose" "$window_name" || fail "$name: xclose found no window to close"
wait "$pipeline_pid" || true
# shellcheck disable=SC2207  # int32s prints plain numbers
keys=($(int32s "$folder/Saves/Controls.dat" 2>/dev/null || true))
[[ "${keys[8]:-none}" == 73 ]] || fail "$name: Jump primary in Controls.dat is ${keys[8]:-missing}, not Up (73)"
echo "$name: saved"
echo "endings: ok"
