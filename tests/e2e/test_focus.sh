#!/usr/bin/env bash
# Keys count only while the game's window has the focus: with another program holding it, keys
# typed there neither pause nor move the level. Losing the focus pauses a running level, and
# nothing unpauses it by itself; with the focus back, the keys drive the player again.
source "$(dirname "$0")/lib.sh"

# The HUD's diamond count, left of the middle at the top: empty until a diamond is taken.
count_patch=100x60+100+175
diamonds_unchanged() { (($(differing_pixels "$work/start.png" "$1" "$count_patch") < 20)); }
diamond_taken() { ! diamonds_unchanged "$1"; }
saw() { echo "the screen shows $(seen "$work/now.png")"; }

folder=$(make_game_folder focus)
start_game "$folder"
shoot_main_menu "$work/menu.png"
click_at "${main_play[@]}" now levels_screen_up || fail "Play did not open the levels screen; $(saw)"
cp "$work/now.png" "$work/levels.png"
click_at "${level_button_x[0]}" "$level_button_y" now levels_screen_gone || fail "level 1 did not open; $(saw)"
# The story types a character a frame, so a slow machine shows it longer.
poll 180 now level_shown || fail "level 1 never ran past its story panel; $(saw)"
cp "$work/now.png" "$work/start.png"
game_id=$window_id

# Another program takes the focus: the running level pauses.
xmessage -title focus-thief -geometry 200x60+1700+20 "another program" 2>/dev/null &
other_pid=$!
trap 'kill "$other_pid" 2>/dev/null || true; finish' EXIT
# shellcheck disable=SC2016,SC2154  # expanded by eval, in the poll, which sets other_id
poll 30 eval 'other_id=$(xdotool search --name "^focus-thief$" 2>/dev/null | head -n1); [[ -n "$other_id" ]]' ||
  fail "xmessage opened no window"
# shellcheck disable=SC2154  # set by the poll above
give_focus "$other_id"
xdotool mousemove "${pause_continue[@]}"
poll 60 now continue_hovered || fail "losing the focus did not pause the level; $(saw)"

# Unpaused by a click while the other program keeps the focus; D held there moves nobody, for
# three seconds and at least a few frames of the game's.
click_at "${pause_continue[@]}" now level_shown || fail "Continue did not unpause the level; $(saw)"
xdotool mousemove 100 100
[[ "$(focused_window)" == "$other_id" ]] || fail "the click moved the focus to $(focused_window)"
xdotool keydown d
held="keyup d"
sleep 3
await_frames 3
cp "$work/frame.png" "$work/elsewhere.png"
xdotool keyup d
held=""
pause_menu_up "$work/elsewhere.png" && fail "the level is paused again although nothing asked for it"
diamonds_unchanged "$work/elsewhere.png" ||
  fail "keys typed into another program moved the player: the diamond count changed; the screen shows $(seen "$work/elsewhere.png")"

# With the focus back the level is still running and the same key walks into the diamonds.
give_focus "$game_id"
press_key d now diamond_taken || fail "with the focus back, D held for a minute did not walk the player into a diamond; $(saw)"
cp "$work/now.png" "$work/back.png"
keep_shot "$work/back.png" focus-back.png
close_game
[[ "$exit_code" == 0 ]] || fail "exit code $exit_code"
echo "focus: ok"
