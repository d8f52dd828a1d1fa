#!/usr/bin/env bash
# Missing or partial Assets/: the game still starts, can be clicked through its menu into a level
# and out again, quits on a close request with exit code 0, and says once on standard error
# which asset folder it could not find.
source "$(dirname "$0")/lib.sh"

message="Quenmoor: asset folder not found: "
folders=(Art Fonts sfx)

# Builds Assets/ from the build's folders: "link" keeps a folder, "none" leaves it out, "half"
# keeps every other file, "broken" keeps the files but cuts each one short.
make_assets() {
  local folder=$1
  shift
  mkdir "$folder/Assets"
  local i
  for i in 0 1 2; do
    local source="$build/Assets/${folders[$i]}" target="$folder/Assets/${folders[$i]}"
    # shellcheck disable=SC2012  # asset names are plain
    case "$1" in
      link) ln -s "$source" "$target" ;;
      none) ;;
      half) mkdir "$target" && ls "$source" | awk 'NR % 2' | while read -r file; do ln -s "$source/$file" "$target/$file"; done ;;
      broken) mkdir "$target" && for file in "$source"/*; do head -c 100 "$file" >"$target/$(basename "$file")"; done ;;
    esac
    shift
  done
}

# The case's name, then what becomes of Art, Fonts and sfx ("-" for no Assets/ at all).
cases=(
  "no-assets -"
  "no-art none link link"
  "no-fonts link none link"
  "no-sounds link link none"
  "empty-assets none none none"
  "half-files half half half"
  "cut-short broken broken broken"
)

saw() { echo "the screen shows $(seen "$work/now.png")"; }

# With the art there, each step is held until its screen shows; level 1 is left once its story
# panel has closed, since the pause menu under the panel takes no clicks.
walk_in_and_out() {
  shoot_main_menu "$work/menu.png"
  click_at "${main_options[@]}" now options_screen_up || fail "$name: Options did not open the options screen; $(saw)"
  click_at "${back_to_main[@]}" now main_menu_shown || fail "$name: Main menu did not show the main menu; $(saw)"
  click_at "${main_play[@]}" now levels_screen_up || fail "$name: Play did not open the levels screen; $(saw)"
  cp "$work/now.png" "$work/levels.png"
  click_at "${level_button_x[0]}" "$level_button_y" now levels_screen_gone || fail "$name: level 1 did not open; $(saw)"
  # The story types a character a frame, so a slow machine shows it longer.
  poll 180 now level_shown || fail "$name: level 1 never ran past its story panel; $(saw)"
  press_key Escape now pause_menu_up || fail "$name: Escape did not pause level 1; $(saw)"
  click_at "${pause_main_menu[@]}" now main_menu_shown || fail "$name: the pause menu's Main menu did not show the main menu; $(saw)"
}

# Without it nothing shows what a click did: the same clicks, each held a moment.
click_in_and_out_blind() {
  click_at "${main_options[@]}"
  click_at "${back_to_main[@]}"
  click_at "${main_play[@]}"
  click_at "${level_button_x[0]}" "$level_button_y"
  press_key Escape
  click_at "${pause_main_menu[@]}"
}

runs=0
for entry in "${cases[@]}"; do
  read -r name art fonts sounds <<<"$entry"
  folder="$work/$name"
  mkdir -p "$folder/Saves"
  [[ "$art" != - ]] && make_assets "$folder" "$art" "$fonts" "$sounds"
  rm -f "$work/menu.png" "$work/levels.png"

  # Without the whole Art/ folder the screen may stay black.
  if [[ "$art" == link ]]; then
    start_game "$folder" drawn
    walk_in_and_out
  else
    start_game "$folder" blank
    click_in_and_out_blind
  fi
  kill -0 "$game_pid" 2>/dev/null || fail "$name: the game ended while being played"
  close_game
  [[ "$exit_code" == 0 ]] || fail "$name: exit code $exit_code"
  runs=$((runs + 1))

  said=$(grep -c "^$message" "$work/stderr" || true)
  if [[ "$art" == - ]]; then
    [[ $(grep -c "^${message}Assets/ " "$work/stderr") == 1 && "$said" == 1 ]] ||
      fail "$name: not said exactly once that Assets/ is missing: $(grep "$message" "$work/stderr")"
  else
    expected=0
    for i in 0 1 2; do
      kept=$([[ $i == 0 ]] && echo "$art" || { [[ $i == 1 ]] && echo "$fonts" || echo "$sounds"; })
      count=$(grep -c "^${message}Assets/${folders[$i]}/" "$work/stderr" || true)
      if [[ "$kept" == none ]]; then
        [[ "$count" == 1 ]] || fail "$name: Assets/${folders[$i]}/ missing, said $count times"
        expected=$((expected + 1))
      else
        [[ "$count" == 0 ]] || fail "$name: Assets/${folders[$i]}/ is there, yet said missing"
      fi
    done
    [[ "$said" == "$expected" ]] || fail "$name: $said messages about missing folders, expected $expected"
  fi
  [[ $(stat -c %s "$folder/Saves/Controls.dat") == 64 && $(stat -c %s "$folder/Saves/Volume.dat") == 4 ]] ||
    fail "$name: the settings were not written whole"
done
echo "missing assets: $runs runs, each started, clicked into level 1 and out, and closed with exit code 0"
echo "missing assets: ok"
