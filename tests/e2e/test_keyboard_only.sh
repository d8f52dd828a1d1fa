#!/usr/bin/env bash
# A player without a mouse: from the title to level 1 and back to Quit with the keyboard alone.
# Escape on the title changes nothing; Return opens Play and level 1; Return shows the whole
# story and Return again closes it; the level runs unpaused; Escape pauses and continues; Down,
# Down and Return leave by the pause menu's Main menu, then Down, Down and the keypad's Enter quit.
source "$(dirname "$0")/lib.sh"

saw() { echo "the screen shows $(seen "$work/now.png")"; }
story_panel_up() { matches "$work/menu.png" "$backdrop_patch" 500 "$1" && ! pause_menu_up "$1"; }
# The story's text changed a lot from the picture kept as it typed: the whole text came at once.
story_revealed() { story_panel_up "$1" && differs_from "$work/story.png" 1920x1080+0+0 3000 "$1"; }
# The whole story lingers two seconds by itself: a machine slow to take pictures may only see the
# level that follows it.
revealed_or_over() { story_revealed "$1" || level_shown "$1"; }
view_moved() { differs_from "$work/playing.png" 1920x1080+0+0 200000 "$1"; }
# A plate has the focus: its face the hover tint of the plain plate given.
focused_plate() { tinted_like "$(plate_face "$1" "$2" "$3")" "$(plate_face "$1" "$4" "$5")"; }
# The pause menu with the focus on one plate: the other two plain and alike.
pause_focus_on() {
  local others=("${@:4}") plain
  plain=$(plate_face "$1" "${others[@]:0:2}")
  plain_plate "$plain" && [[ "$(plate_face "$1" "${others[@]:2:2}")" == "$plain" ]] &&
    tinted_like "$(plate_face "$1" "$2" "$3")" "$plain"
}
restart_focused() { pause_focus_on "$1" "${pause_restart[@]}" "${pause_continue[@]}" "${pause_main_menu[@]}"; }
main_menu_focused() { pause_focus_on "$1" "${pause_main_menu[@]}" "${pause_continue[@]}" "${pause_restart[@]}"; }
quit_focused() { focused_plate "$1" "${main_quit[@]}" "${main_options[@]}"; }
options_focused() { focused_plate "$1" "${main_options[@]}" "${main_quit[@]}"; }
running_unpaused() { level_shown "$1" && ! pause_menu_up "$1"; }

folder=$(make_game_folder keyboard)
start_game "$folder"
shoot_main_menu "$work/menu.png"

# Escape on the title does nothing: the next key is seen to act on the title as it was. (Each key
# waits for what it does to show: X takes a press following a release within a few milliseconds
# as the key's own repeat.)
xdotool key Escape
sleep 0.2
press_key Down now options_focused || fail "Down on the title did not move the focus to Options; $(saw)"
press_key Up now main_menu_shown || fail "Up did not bring the focus back to Play; $(saw)"
press_key Return now levels_screen_up || fail "Return on Play did not open the levels screen; $(saw)"
cp "$work/now.png" "$work/levels.png"
press_key Return now levels_screen_gone || fail "Return on level 1 did not open it; $(saw)"
poll 60 now story_panel_up || fail "level 1 did not open on its story; $(saw)"
await_frames 2
cp "$work/frame.png" "$work/story.png"
press_key Return now revealed_or_over || fail "Return did not show the whole story; $(saw)"
press_key Return now level_shown || fail "Return again did not close the story; $(saw)"
running_unpaused "$work/now.png" || fail "level 1 is not running unpaused after its story; $(saw)"
await_frames 2
cp "$work/frame.png" "$work/playing.png"

# A few seconds of play: walking right moves the view.
press_key Right now view_moved || echo "keyboard only: holding Right for a minute did not move the view"
press_key Escape now continue_hovered || fail "Escape did not pause the level with Continue focused; $(saw)"
press_key Escape now running_unpaused || fail "Escape in the pause menu did not continue; $(saw)"
press_key Escape now continue_hovered || fail "Escape did not pause the level again; $(saw)"
press_key Down now restart_focused || fail "Down did not focus Restart; $(saw)"
press_key Down now main_menu_focused || fail "Down, Down did not focus Main menu; $(saw)"
press_key Return now main_menu_shown || fail "Return on Main menu did not show the title; $(saw)"
press_key Down now options_focused || fail "Down on the title did not focus Options; $(saw)"
press_key Down now quit_focused || fail "Down, Down on the title did not focus Quit; $(saw)"
press_key KP_Enter game_gone || fail "the keypad's Enter on Quit did not end the game; $(now saw)"
wait_for_exit "after Quit"
[[ "$exit_code" == 0 ]] || fail "exit code $exit_code"
[[ "$(int32s "$folder/Saves/Controls.dat")" == "57 22 0 71 3 72 37 2 57 22 0 71 3 72 37 2" ]] ||
  fail "Controls.dat holds $(int32s "$folder/Saves/Controls.dat")"
[[ "$(int32s "$folder/Saves/Volume.dat")" == 10 ]] || fail "Volume.dat holds $(int32s "$folder/Saves/Volume.dat")"
echo "keyboard only: ok"
