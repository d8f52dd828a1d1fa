#!/usr/bin/env bash
# Keys count only while the game's window has the focus: with another program holding it, keys
# typed there neither pause nor move the level. Losing the focus pauses a running level, and
# nothing unpauses it by itself; with the focus back, the keys drive the player again.
source "$(dirname "$0")/lib.sh"

# The HUD's diamond count, left of the middle at the top: empty until a diamond is taken.
count_patch=100x60+100+175
# The pause menu's Continue plate under the mouse: the hover tint leaves a dark red, not black.
continue_lit() {
  screenshot "$work/now.png"
  local r g b
  read -r r g b <<<"$(pixel "$work/now.png" 775 525)"
  ((r >= 12 && g <= 8 && b <= 8))
}
level_running() {
  screenshot "$work/now.png"
  (($(differing_pixels "$work/menu.png" "$work/now.png" "$backdrop_patch") > 50000))
}
diamonds_unchanged() { (($(differing_pixels "$work/start.png" "$1" "$count_patch") < 20)); }

folder=$(make_game_folder focus)
start_game "$folder"
xdotool mousemove 100 100
sleep 0.3
screenshot "$work/menu.png"
click_at "${main_play[@]}"
click_at "${level_button_x[0]}" "$level_button_y"
poll 60 level_running || fail "level 1 never ran past its story panel"
screenshot "$work/start.png"
game_id=$window_id

# Another program takes the focus: the running level pauses.
xmessage -title focus-thief -geometry 200x60+1700+20 "another program" 2>/dev/null &
other_pid=$!
trap 'kill "$other_pid" 2>/dev/null || true; finish' EXIT
poll 30 eval 'other_id=$(xdotool search --name "^focus-thief$" 2>/dev/null | head -n1); [[ -n "$other_id" ]]' ||
  fail "xmessage opened no window"
give_focus "$other_id"
xdotool mousemove "${pause_continue[@]}"
poll 30 continue_lit || fail "losing the focus did not pause the level: Continue shows $(pixel "$work/now.png" 775 525)"

# Unpaused by a click while the other program keeps the focus; D held there moves nobody.
click_at "${pause_continue[@]}"
xdotool mousemove 100 100
[[ "$(focused_window)" == "$other_id" ]] || fail "the click moved the focus to $(focused_window)"
xdotool keydown d
sleep 3
screenshot "$work/elsewhere.png"
xdotool keyup d
continue_lit && fail "the level is paused again although nothing asked for it"
diamonds_unchanged "$work/elsewhere.png" ||
  fail "keys typed into another program moved the player: the diamond count changed"

# With the focus back the level is still running and the same key walks into the diamonds.
give_focus "$game_id"
xdotool keydown d
sleep 3
screenshot "$work/back.png"
xdotool keyup d
keep_shot "$work/back.png" focus-back.png
diamonds_unchanged "$work/back.png" && fail "with the focus back, D did not walk the player into a diamond"
close_game
[[ "$exit_code" == 0 ]] || fail "exit code $exit_code"
echo "focus: ok"
