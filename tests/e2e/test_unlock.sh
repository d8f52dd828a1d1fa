#!/usr/bin/env bash
# A completed level 1 unlocks level 2 on the levels screen of the next run, and only level 2:
# without the lock drawn over it, button 2 no longer looks like button 3, which stays locked.
source "$(dirname "$0")/lib.sh"

# Level buttons fall on fractional pixels, so the two locks differ by a column of edge pixels.
button2_vs_button3() { differing_pixels "$1" "$1" "$(level_button_patch 1)" "$(level_button_patch 2)"; }

# The levels screen of a run just started, into a picture (and $work/levels.png, to name it by),
# with the focus it opens with on level 1 moved to the Main menu plate by the pointer.
levels_screen() {
  shoot_main_menu "$work/menu.png"
  click_at "${main_play[@]}" now levels_screen_up || fail "Play did not open the levels screen; the screen shows $(seen "$work/now.png")"
  cp "$work/now.png" "$work/opened.png"
  xdotool mousemove "${back_to_main[@]}"
  poll 60 now focus_left_level_1 || fail "the pointer on Main menu did not take the focus from level 1; the screen shows $(seen "$work/now.png")"
  cp "$work/now.png" "$1"
  cp "$work/now.png" "$work/levels.png"
}
focus_left_level_1() { [[ "$(level_1_face "$1")" != "$(level_1_face "$work/opened.png")" ]]; }

# The game has drawn level 1's button lit under the pointer (its face lit like a plate, far lighter)
# and then plain again with the pointer, and so the focus, on Main menu: every event sent before
# has been handled.
level_1_face() { face "$1" "$(level_button_patch 0)"; }
level_1_lit() {
  xdotool mousemove "${level_button_x[0]}" "$level_button_y"
  local r plain
  read -r r _ <<<"$(level_1_face "$1")"
  read -r plain _ <<<"$(level_1_face "$work/unlocked.png")"
  ((r > plain + 5))
}
level_1_unlit() { xdotool mousemove "${back_to_main[@]}"; [[ "$(level_1_face "$1")" == "$(level_1_face "$work/unlocked.png")" ]]; }
level_2_open() { differs_from "$work/unlocked.png" "$(level_button_patch 0)" 2000 "$1"; }

# What a completion of level 1 with two stars leaves behind: the completion overlay's click writes
# the best rating, and the run ends with the settings files. A replay that plays level 1 to its
# door and clicks the overlay's "To Main menu" button can take the place of this function; the
# checks after it stay as they are.
earn_level_1_completion() {
  write_int32s "$1/Saves/Level0.dat" 2
}

folder=$(make_game_folder unlock)

# A first run: levels 2 and 3 both locked, drawn alike.
start_game "$folder"
levels_screen "$work/locked.png"
close_game
[[ "$exit_code" == 0 ]] || fail "first run exit code $exit_code"
alike=$(button2_vs_button3 "$work/locked.png")
((alike < 1500)) || fail "two locked level buttons differ in $alike pixels"

earn_level_1_completion "$folder"

start_game "$folder"
levels_screen "$work/unlocked.png"
keep_shot "$work/unlocked.png" levels-unlocked.png
unlocked=$(button2_vs_button3 "$work/unlocked.png")
((unlocked > 8000)) || fail "button 2 still looks like the locked button 3 ($unlocked pixels differ)"
same_lock=$(differing_pixels "$work/locked.png" "$work/unlocked.png" "$(level_button_patch 2)")
((same_lock < 200)) || fail "button 3 changed although level 2 was never completed ($same_lock pixels)"

# A click on the locked level 3 is ignored; one on level 2 opens it on its story panel.
click_at "${level_button_x[2]}" "$level_button_y"
poll 60 now level_1_lit || fail "after the click on the locked level 3, level 1's button never lit under the pointer; the screen shows $(seen "$work/now.png")"
poll 60 now level_1_unlit || fail "level 1's button stayed lit with the pointer on Main menu; the screen shows $(seen "$work/now.png")"
cp "$work/now.png" "$work/after-locked-click.png"
still=$(differing_pixels "$work/unlocked.png" "$work/after-locked-click.png" 1920x1080+0+0)
((still < 2000)) || fail "a click on the locked level 3 changed the screen ($still pixels); it shows $(seen "$work/after-locked-click.png")"
click_at "${level_button_x[1]}" "$level_button_y" now level_2_open ||
  fail "a click on the unlocked level 2 left the levels screen up; the screen shows $(seen "$work/now.png")"
close_game
[[ "$exit_code" == 0 ]] || fail "second run exit code $exit_code"
[[ "$(int32s "$folder/Saves/Level0.dat")" == 2 ]] || fail "the run changed Level0.dat: $(int32s "$folder/Saves/Level0.dat")"
[[ -e "$folder/Saves/Level1.dat" ]] && fail "the run wrote Level1.dat without a completion"
echo "unlock: button 2 differs from locked button 3 in $unlocked pixels (locked pair: $alike)"
echo "unlock: ok"
