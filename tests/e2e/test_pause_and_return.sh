#!/usr/bin/env bash
# Escape on the title screen does nothing there and nothing to the levels: Play and level 1 open
# it on its story, and it runs, unpaused, once the story closes. Escape pauses it, the pause
# menu's "Main menu" leaves the level, and choosing it again continues it where it was instead
# of starting it over.
source "$(dirname "$0")/lib.sh"

screen_area=1920x1080+0+0

# The pause menu: the plate under the pointer tinted, the other two plates drawn plain from the
# same art at their own places (180 pixels apart), the backdrop around them untouched.
check_pause_menu() {
  local shot=$1 continue restart main_menu
  continue=$(plate_face "$shot" "${pause_continue[@]}")
  restart=$(plate_face "$shot" "${pause_restart[@]}")
  main_menu=$(plate_face "$shot" "${pause_main_menu[@]}")
  plain_plate "$restart" || fail "the Restart plate is $restart, not a plate drawn plain; the screen shows $(seen "$shot")"
  [[ "$restart" == "$main_menu" ]] || fail "the Restart and Main menu plates differ: $restart / $main_menu"
  tinted_like "$continue" "$restart" ||
    fail "the Continue plate under the pointer is $continue, not the hover tint $(hover_of "$restart") of the other plates' $restart"
  local beside
  beside=$(differing_pixels "$work/menu.png" "$shot" 300x500+400+450)
  ((beside < 1500)) || fail "the backdrop left of the pause plates differs from the menu's in $beside pixels"
}

# Escape on the title screen changes nothing there, so it is held until the game is seen hovering
# the Options plate: the pass that drew the hover had handled every event sent before, Escape's
# press among them.
options_hovered() {
  xdotool mousemove "${main_options[@]}"
  tinted_like "$(plate_face "$1" "${main_options[@]}")" "$(plate_face "$work/menu.png" "${main_options[@]}")"
}

story_panel_up() { matches "$work/menu.png" "$backdrop_patch" 500 "$1" && ! pause_menu_up "$1"; }
view_moved() { differs_from "$work/playing.png" "$screen_area" 200000 "$1"; }

# Keeps the level's view once two frames have been drawn after the call: the second was drawn
# wholly after the keys and clicks before it, so the view stands where they left it.
shoot_settled_level() {
  await_frames 2
  level_shown "$work/frame.png" || fail "$2; the screen shows $(seen "$work/frame.png")"
  cp "$work/frame.png" "$1"
}

folder=$(make_game_folder pause)
start_game "$folder"
shoot_main_menu "$work/menu.png"

# Escape on the title screen, then into level 1.
press_key Escape now options_hovered || fail "the pointer over Options never showed its plate hovered; the screen shows $(seen "$work/now.png")"
xdotool mousemove 100 100
click_at "${main_play[@]}" now levels_screen_up || fail "Play did not open the levels screen; the screen shows $(seen "$work/now.png")"
cp "$work/now.png" "$work/levels.png"
click_at "${level_button_x[0]}" "$level_button_y" now levels_screen_gone || fail "level 1 did not open; the screen shows $(seen "$work/now.png")"
xdotool mousemove "${pause_continue[@]}"
now story_panel_up || fail "level 1 did not open on its story panel; the screen shows $(seen "$work/now.png")"
cp "$work/now.png" "$work/story.png"

# The story types a character a frame for about 4 s, then stays 2 s; a slow machine takes longer.
poll 180 now level_shown || fail "level 1 did not run once the story closed; the screen shows $(seen "$work/now.png")"
pause_menu_up "$work/now.png" && fail "Escape on the title screen left level 1 paused"
press_key Escape now continue_hovered || fail "Escape in level 1 did not pause it; the screen shows $(seen "$work/now.png")"
cp "$work/now.png" "$work/paused.png"
check_pause_menu "$work/paused.png"
keep_shot "$work/paused.png" pause-menu.png

# Continue, walk right a little, and pause again.
click_at "${pause_continue[@]}" now level_shown || fail "Continue did not show the running level; the screen shows $(seen "$work/now.png")"
xdotool mousemove 100 100
shoot_settled_level "$work/playing.png" "the level stopped showing after Continue"
# Walking right from the start is stopped by a step: held until the view has moved, or a minute.
press_key Right now view_moved || echo "pause and return: holding Right for a minute did not move the view"
shoot_settled_level "$work/walked.png" "the level stopped showing after the walk"
xdotool mousemove "${pause_continue[@]}"
press_key Escape now continue_hovered || fail "Escape in the running level did not pause it; the screen shows $(seen "$work/now.png")"

# Leave through the pause menu: the main menu, exactly as before.
click_at "${pause_main_menu[@]}" now main_menu_shown ||
  fail "the pause menu's Main menu did not show the main menu ($(differing_pixels "$work/menu.png" "$work/now.png" "$screen_area") pixels differ); the screen shows $(seen "$work/now.png")"

# Back in: the level runs at once, unpaused, no story, where it was left.
click_at "${main_play[@]}" now levels_screen_up || fail "Play did not open the levels screen again; the screen shows $(seen "$work/now.png")"
click_at "${level_button_x[0]}" "$level_button_y" now levels_screen_gone || fail "level 1 did not open again; the screen shows $(seen "$work/now.png")"
# The first picture after the levels screen: neither the story again nor the pause menu.
level_shown "$work/now.png" || fail "returning to level 1 did not show it running at once; the screen shows $(seen "$work/now.png")"
xdotool mousemove 100 100
shoot_settled_level "$work/back.png" "returning to level 1 did not keep it running"
keep_shot "$work/back.png" level-continued.png
moved=$(differing_pixels "$work/playing.png" "$work/walked.png" "$screen_area")
from_walked=$(differing_pixels "$work/walked.png" "$work/back.png" "$screen_area")
from_start=$(differing_pixels "$work/playing.png" "$work/back.png" "$screen_area")
echo "pause and return: walking changed $moved pixels; on return $from_walked differ from the walked view, $from_start from the start"
# Only meaningful when walking moved the view (a map could hold the player at its start).
if ((moved > 200000)); then
  ((from_walked * 2 < from_start)) || fail "level 1 was not continued where it was left: the view on return is $from_walked pixels off the walked view, $from_start off the start"
fi

close_game
[[ "$exit_code" == 0 ]] || fail "exit code $exit_code"
echo "pause and return: ok"
