#!/usr/bin/env bash
# Escape on the title screen pauses level 1 before it is ever played: Play and level 1 open it
# paused (the story panel types over the pause menu first). The pause menu's "Main menu" leaves
# the level, and choosing it again continues it where it was instead of starting it over.
source "$(dirname "$0")/lib.sh"

screen_area=1920x1080+0+0
# Inside each pause plate, left and right of its label; rows are the plates' tops plus 15 and 75.
plate_points_x=(775 1145)
plate_rows_y=(525 585)

# The hover tint (100, 0, 0) leaves no green or blue in a plate the mouse is over.
tinted() { local r g b; read -r r g b <<<"$(pixel "$1" "$2" "$3")"; ((g <= 8 && b <= 8)); }

continue_plate_hovered() {
  screenshot "$work/now.png"
  local x y
  for x in "${plate_points_x[@]}"; do
    for y in "${plate_rows_y[@]}"; do tinted "$work/now.png" "$x" "$y" || return 1; done
  done
}

# The pause menu: the plate under the mouse tinted, the other two plates drawn from the same art
# at their own places (180 pixels apart), the backdrop around them untouched.
check_pause_menu() {
  local shot=$1 x y
  for x in "${plate_points_x[@]}"; do
    for y in "${plate_rows_y[@]}"; do
      tinted "$shot" "$x" "$y" || fail "Continue plate not tinted at $x,$y under the mouse: $(pixel "$shot" "$x" "$y")"
      local restart main_menu
      restart=$(pixel "$shot" "$x" $((y + 180)))
      main_menu=$(pixel "$shot" "$x" $((y + 360)))
      tinted "$shot" "$x" $((y + 180)) && fail "Restart plate tinted or missing at $x,$((y + 180)): $restart"
      [[ "$restart" == "$main_menu" ]] || fail "Restart and Main menu plates differ at x=$x: $restart / $main_menu"
    done
  done
  local beside
  beside=$(differing_pixels "$work/menu.png" "$shot" 300x500+400+450)
  ((beside < 1500)) || fail "the backdrop left of the pause plates differs from the menu's in $beside pixels"
}

folder=$(make_game_folder pause)
start_game "$folder"
xdotool mousemove 100 100
sleep 0.3
screenshot "$work/menu.png"

# Escape on the title screen, then into level 1.
press_key Escape
click_at "${main_play[@]}"
click_at "${level_button_x[0]}" "$level_button_y"
xdotool mousemove "${pause_continue[@]}"
sleep 1
screenshot "$work/story.png"
story_backdrop=$(differing_pixels "$work/menu.png" "$work/story.png" "$backdrop_patch")
((story_backdrop < 500)) || fail "level 1 did not open on its story panel ($story_backdrop pixels off the backdrop)"

# The story takes about 7 s; the pause menu under it shows when it closes.
poll 40 continue_plate_hovered || fail "level 1 did not show its pause menu once the story closed"
sleep 0.5
screenshot "$work/paused.png"
check_pause_menu "$work/paused.png"
keep_shot "$work/paused.png" pause-menu.png

# Continue, walk right a little, and pause again.
click_at "${pause_continue[@]}"
xdotool mousemove 100 100
sleep 0.5
screenshot "$work/playing.png"
level_shown=$(differing_pixels "$work/menu.png" "$work/playing.png" "$backdrop_patch")
((level_shown > 50000)) || fail "Continue did not show the running level ($level_shown pixels off the backdrop)"
xdotool keydown Right
sleep 0.4
xdotool keyup Right
sleep 0.5
screenshot "$work/walked.png"
press_key Escape
xdotool mousemove "${pause_continue[@]}"
poll 10 continue_plate_hovered || fail "Escape in the running level did not pause it"

# Leave through the pause menu: the main menu, exactly as before.
click_at "${pause_main_menu[@]}"
xdotool mousemove 100 100
sleep 0.5
screenshot "$work/left.png"
off_menu=$(differing_pixels "$work/menu.png" "$work/left.png" "$screen_area")
((off_menu < 5000)) || fail "the pause menu's Main menu did not show the main menu ($off_menu pixels differ)"

# Back in: the level runs at once, unpaused, no story, where it was left.
click_at "${main_play[@]}"
click_at "${level_button_x[0]}" "$level_button_y"
xdotool mousemove 100 100
sleep 0.5
screenshot "$work/back.png"
keep_shot "$work/back.png" level-continued.png
level_shown=$(differing_pixels "$work/menu.png" "$work/back.png" "$backdrop_patch")
((level_shown > 50000)) || fail "returning to level 1 did not show the running level ($level_shown pixels off the backdrop)"
xdotool mousemove "${pause_continue[@]}"
sleep 0.3
continue_plate_hovered && fail "the pause menu is still up after returning to level 1"
moved=$(differing_pixels "$work/playing.png" "$work/walked.png" "$screen_area")
from_walked=$(differing_pixels "$work/walked.png" "$work/back.png" "$screen_area")
from_start=$(differing_pixels "$work/playing.png" "$work/back.png" "$screen_area")
echo "pause and return: walking changed $moved pixels; on return $from_walked differ from the walked view, $from_start from the start"
# Only meaningful when walking moved the view (a map could hold the player at its start).
if ((moved > 200000)); then
  ((from_walked * 2 < from_start)) || fail "level 1 was not continued where it was left"
fi

close_game
[[ "$exit_code" == 0 ]] || fail "exit code $exit_code"
echo "pause and return: ok"
