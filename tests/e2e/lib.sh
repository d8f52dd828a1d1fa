# shellcheck shell=bash
# shellcheck disable=SC2034  # the variables set here are read by the tests that source this file
# Helpers for end-to-end tests of the real binary under Xvfb. Source it; $1 of the test is the
# build folder. DISPLAY and ALSOFT_CONF come from scripts/test.
# Waits poll for what they wait for, so a slow machine only makes a test slower, never wrong.
set -euo pipefail

build=$(cd "$1" && pwd)
game="$build/quenmoor"
xclose="$build/xclose"
work=$(mktemp -d /tmp/quenmoor-e2e.XXXXXX)
game_pid=""
keeper_pid=""
held=""  # how to let go of a key or button held down, while one is

finish() {
  # A test that fails holding a key or the button leaves neither down for the next one.
  # shellcheck disable=SC2086  # $held is a whole xdotool command
  [[ -n "$held" ]] && xdotool $held 2>/dev/null || true
  if [[ -n "$game_pid" ]] && kill -0 "$game_pid" 2>/dev/null; then kill -9 "$game_pid" 2>/dev/null || true; fi
  [[ -n "$keeper_pid" ]] && kill "$keeper_pid" 2>/dev/null || true
  chmod -R u+rwX "$work" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "FAIL: $*" >&2
  [[ -f "$work/stderr" ]] && { echo "--- game stderr" >&2; tail -n 20 "$work/stderr" >&2; }
  exit 1
}

# Runs a command every 0.1 s until it succeeds or the seconds have passed; the command's status.
poll() {
  local seconds=$1
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.1
  done
}

# An X server without -noreset resets whenever its last client leaves, and refuses connections
# while it does: a game started just after another one ended could not open the display. One
# client kept connected for the whole test stops that.
for _ in $(seq 50); do
  xev -root -event property >/dev/null 2>&1 &
  keeper_pid=$!
  sleep 0.1
  kill -0 "$keeper_pid" 2>/dev/null && break
  keeper_pid=""
done
[[ -n "$keeper_pid" ]] || { echo "FAIL: cannot connect to the X display '${DISPLAY:-}'" >&2; exit 1; }

# A folder to start the game in: a link to the build's Assets/, and Saves/ unless told otherwise.
make_game_folder() {
  local folder="$work/$1"
  mkdir -p "$folder"
  ln -s "$build/Assets" "$folder/Assets"
  [[ "${2:-saves}" == "saves" ]] && mkdir -p "$folder/Saves"
  echo "$folder"
}

window_name=Quenmoor  # the game window's title
game_window() { window_id=$(xdotool search --name "^$window_name\$" 2>/dev/null | head -n1 || true); [[ -n "$window_id" ]]; }

# Something has been presented: the screen is no longer all black.
screen_drawn() { [[ $(xwd -root -silent | convert xwd:- -format '%[fx:mean>0.02]' info:) == 1 ]]; }

# Keys count only while the game's window has the focus. A bare X server has no window manager to
# hand it over, so a test gives it explicitly, and waits until the server says it is given.
focused_window() { xdotool getwindowfocus 2>/dev/null || true; }
# The game's window, found again on every try: a run option (--windowed, --fullscreen) replaces
# the window the game opens first moments after it appears, and the new one takes the focus.
focus_game() {
  # shellcheck disable=SC2016  # expanded by eval, in the poll
  poll 30 eval 'game_window && { [[ "$(focused_window)" == "$window_id" ]] || { xdotool windowfocus "$window_id" 2>/dev/null; false; }; }' ||
    fail "the game's window never got the focus (the focus is on $(focused_window))"
}
give_focus() {
  local id=$1
  # shellcheck disable=SC2016  # expanded by eval, in the poll
  poll 30 eval '[[ "$(focused_window)" == "$id" ]] || { xdotool windowfocus "$id" 2>/dev/null; false; }' ||
    fail "window $id never got the focus (the focus is on $(focused_window))"
}

# Starts a command in a folder (the game, or its launcher) and waits for the game's window; sets
# game_pid and window_id. Then waits for the first drawn frame, unless the second word is "blank"
# (a game without its art draws a black screen), in which case it waits for the game to say what
# it is missing.
launch() {
  local folder=$1 wait=$2
  shift 2
  (cd "$folder" && exec "$@" >"$work/stdout" 2>"$work/stderr") &
  game_pid=$!
  window_id=""
  local deadline=$((SECONDS + 60))
  until game_window; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game exited before its window appeared"
    ((SECONDS < deadline)) || fail "no window named '$window_name' appeared"
    sleep 0.05
  done
  focus_game
  if [[ "$wait" == blank ]]; then
    # Only a game missing some of its art starts blank, and it says so on standard error while it
    # loads its assets, before it builds the levels and runs; nothing read later depends on more.
    poll 60 grep -qE 'asset folder not found|Failed to load|could not load' "$work/stderr" ||
      fail "the game started blank and said nothing of missing assets within a minute"
  else
    poll 60 screen_drawn || fail "the game drew nothing within a minute"
  fi
  kill -0 "$game_pid" 2>/dev/null || fail "the game ended during start-up"
}

start_game() { launch "$1" "${2:-drawn}" "$game"; }

# Waits for the game to end by itself; sets exit_code.
wait_for_exit() {
  local deadline=$((SECONDS + ${QUENMOOR_E2E_EXIT_SECONDS:-60}))
  while kill -0 "$game_pid" 2>/dev/null; do
    ((SECONDS < deadline)) || fail "the game did not end: $1"
    sleep 0.05
  done
  exit_code=0
  wait "$game_pid" || exit_code=$?
  game_pid=""
}

# Asks the window to close as a window manager would; sets exit_code.
close_game() {
  "$xclose" "$window_name" || fail "xclose found no window to close"
  wait_for_exit "after the close request"
}

# A click as a player makes it. The game reads the button while it handles the press, so the
# button stays down until the condition given (a command: what the click does, seen on the screen)
# holds, for up to a minute; with no condition, for a moment. The condition's status.
click_at() {
  xdotool mousemove "$1" "$2"
  sleep 0.1
  xdotool mousedown 1
  hold_then "mouseup 1" "${@:3}"
}

# A key press held the same way (Escape is read while the game handles an event).
press_key() {
  xdotool keydown "$1"
  hold_then "keyup $1" "${@:2}"
}

# Keeps what is down until the condition holds, or for a moment; then lets it go. Without a
# condition, gives the game a moment to take the release up as well.
hold_then() {
  local status=0
  held=$1
  shift
  if (($#)); then poll 60 "$@" || status=1; else sleep 0.15; fi
  # shellcheck disable=SC2086  # $held is a whole xdotool command
  xdotool $held
  held=""
  (($#)) || sleep 0.25
  return "$status"
}

# The bytes of a file as space-separated decimal 32-bit little-endian integers.
int32s() { od -An -v -t d4 "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

# Writes decimal integers as 32-bit little-endian bytes.
write_int32s() {
  local file=$1
  shift
  python3 -c 'import struct, sys; sys.stdout.buffer.write(struct.pack("<%di" % (len(sys.argv) - 1), *map(int, sys.argv[1:])))' "$@" >"$file"
}

screenshot() { xwd -root -silent | convert xwd:- "$1"; }

# "R G B" of one pixel of a picture.
pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)] %[fx:int(255*p{$2,$3}.g+0.5)] %[fx:int(255*p{$2,$3}.b+0.5)]" info:
}

# How many pixels of a patch (WxH+X+Y) of one picture differ noticeably from a patch of another;
# the second patch defaults to the same place.
differing_pixels() {
  local a=$1 b=$2 patch_a=$3 patch_b=${4:-$3}
  convert "$a" -crop "$patch_a" +repage "$work/patch-a.png"
  convert "$b" -crop "$patch_b" +repage "$work/patch-b.png"
  local count
  count=$(compare -metric AE -fuzz 8% "$work/patch-a.png" "$work/patch-b.png" null: 2>&1 || true)
  printf '%.0f\n' "${count%% *}"  # large counts come in exponent form
}

# --- what the screen shows: conditions to hold a click or a key for, and words for failures

# Runs a check of a picture on the screen now, kept in $work/now.png: "now level_shown".
now() {
  screenshot "$work/now.png"
  "$@" "$work/now.png"
}

# Whether a patch of a picture differs from the same patch of another picture in more than, or
# in fewer than, so many pixels: "differs_from menu.png 400x250+0+0 5000 shot.png".
differs_from() { (($(differing_pixels "$1" "$4" "$2") > $3)); }
matches() { (($(differing_pixels "$1" "$4" "$2") < $3)); }

# Pure black pixels of a picture: the clear colour, wherever nothing of the game's art was drawn.
black_pixels() { printf '%.0f\n' "$(convert "$1" -precision 12 -fill white +opaque black -format '%[fx:w*h*(1-mean)]' info:)"; }

# The commonest colour of a patch of a picture, "R G B": the face of a plate or a box, whatever
# its label says and however large the label is drawn.
face() {
  convert "$1" -crop "$2" +repage -format %c histogram:info:- |
    awk -F'[(),:]' '$1 + 0 > most {most = $1 + 0; colour = $3 " " $4 " " $5} END {print colour}'
}

# The inside of a 400 x 90 button plate centred on a point, and what lies left of the plate.
plate_patch() { echo "380x70+$(($1 - 190))+$(($2 - 35))"; }
beside_plate_patch() { echo "150x70+$(($1 - 350))+$(($2 - 35))"; }
# A plate's face, or "none" where no plate stands out from its surroundings.
plate_face() {
  local colour
  colour=$(face "$1" "$(plate_patch "$2" "$3")")
  [[ "$colour" != "$(face "$1" "$(beside_plate_patch "$2" "$3")")" ]] && echo "$colour" || echo none
}

# A plate drawn plain: a colour of its art, not black.
plain_plate() { [[ "$1" != none ]] || return 1; local r g b; read -r r g b <<<"$1"; ((r + g + b > 60 && (g > 8 || b > 8))); }
# What the lit tint (255, 190, 110), a warm lamp light that keeps the wood, makes of a plain plate's colour.
hover_of() { local r g b; read -r r g b <<<"$1"; echo "$r $((g * 190 / 255)) $((b * 110 / 255))"; }
# Whether a colour is the lit tint of the given plain plate's.
tinted_like() {
  local r g b er eg eb
  plain_plate "$2" && [[ "$1" != none ]] || return 1
  read -r r g b <<<"$1"
  read -r er eg eb <<<"$(hover_of "$2")"
  ((r >= er - 3 && r <= er + 3 && g >= eg - 3 && g <= eg + 3 && b >= eb - 3 && b <= eb + 3))
}

# The main menu as it opens: Play has the focus, lit as under the pointer, Options and Quit the
# same plain colour.
main_menu_faces() { echo "$(plate_face "$1" "${main_play[@]}") / $(plate_face "$1" "${main_options[@]}") / $(plate_face "$1" "${main_quit[@]}")"; }
main_menu_plain() {
  local options
  options=$(plate_face "$1" "${main_options[@]}")
  plain_plate "$options" && [[ "$(plate_face "$1" "${main_quit[@]}")" == "$options" ]] &&
    tinted_like "$(plate_face "$1" "${main_play[@]}")" "$options"
}

# Moves the pointer off the main menu's plates and keeps the menu in a picture once it shows the
# focus on Play: the picture other screens are told apart from.
shoot_main_menu() {
  xdotool mousemove 100 100
  poll 60 now main_menu_plain ||
    fail "the main menu never showed Play focused, the others plain: Play, Options and Quit are $(main_menu_faces "$work/now.png"); the screen shows $(seen "$work/now.png")"
  cp "$work/now.png" "$1"
}

# The pause menu is up: the Restart and Main menu plates drawn plain, alike, at their places.
pause_menu_up() {
  local restart
  restart=$(plate_face "$1" "${pause_restart[@]}")
  plain_plate "$restart" && [[ "$(plate_face "$1" "${pause_main_menu[@]}")" == "$restart" ]]
}

# ... with Continue under the pointer: its plate the hover tint of the others' colour.
continue_hovered() {
  pause_menu_up "$1" && tinted_like "$(plate_face "$1" "${pause_continue[@]}")" "$(plate_face "$1" "${pause_restart[@]}")"
}

# A level's own picture: the backdrop corner covered, and its background drawn rather than left
# as the clear colour.
level_shown() {
  local shot=$1
  (($(differing_pixels "$work/menu.png" "$shot" "$backdrop_patch") > 50000 && $(black_pixels "$shot") < 200000))
}

# Screens told apart from the pictures a test keeps: $work/menu.png (shoot_main_menu), and
# $work/levels.png and $work/options.png, the levels and the options screen as they opened.
main_menu_shown() { matches "$work/menu.png" 1920x1080+0+0 5000 "$1"; }
levels_screen_up() { differs_from "$work/menu.png" "$(level_button_patch 0)" 2000 "$1"; }
# The lock of level 3 gone from where it was: a level opened.
levels_screen_gone() { differs_from "$work/levels.png" "$(level_button_patch 2)" 2000 "$1"; }
volume_moved() { differs_from "$work/options.png" 700x60+700+250 500 "$1"; }
game_gone() { ! kill -0 "$game_pid" 2>/dev/null; }

# New frames drawn, as many as asked: each seen to differ from the one before (a running level
# always animates something). The last was drawn wholly after whatever was sent before the call.
await_frames() {
  local i
  screenshot "$work/frame.png"
  for ((i = 0; i < $1; i++)); do
    poll 60 now differs_from "$work/frame.png" 1920x1080+0+0 100 ||
      fail "the game drew no new frame within a minute; the screen shows $(seen "$work/now.png")"
    cp "$work/now.png" "$work/frame.png"
  done
}

# The options screen: its key boxes' grey, in the first and the last box.
options_screen_up() { [[ "$(face "$1" 230x40+870+500)" == "192 192 192" && "$(face "$1" 230x40+1370+800)" == "192 192 192" ]]; }

# Names what a picture shows, for failure messages. The main menu and the levels screen are told
# by the pictures a test keeps of them ($work/menu.png, $work/levels.png).
seen() {
  local shot=$1 black backdrop=unknown menu=$work/menu.png
  black=$(black_pixels "$shot")
  [[ -f "$menu" ]] && backdrop=$(differing_pixels "$menu" "$shot" "$backdrop_patch")
  if ((black > 1900000)); then
    echo "a black screen"
  elif continue_hovered "$shot"; then
    echo "the pause menu, Continue under the pointer"
  elif pause_menu_up "$shot"; then
    echo "the pause menu"
  elif [[ -f "$menu" ]] && matches "$menu" 700x1080+0+0 3000 "$shot" && matches "$menu" 700x1080+1220+0 3000 "$shot"; then
    echo "the main menu$(main_menu_plain "$shot" || echo ", the focus off Play")"
  elif [[ -f "$work/levels.png" ]] && matches "$work/levels.png" "$(level_button_patch 2)" 500 "$shot"; then
    echo "the levels screen"
  elif options_screen_up "$shot"; then
    echo "the options screen"
  elif [[ $backdrop != unknown ]] && ((backdrop < 500)); then
    echo "the bare backdrop, no plates on it: the story panel"
  elif ((black > 200000)); then
    echo "a level whose background is black ($black pure black pixels)"
  elif [[ $backdrop != unknown ]] && ((backdrop > 50000)); then
    echo "the level running"
  else
    echo "a picture unlike any screen named here ($black pure black pixels, the backdrop corner $backdrop pixels off the menu's)"
  fi
}

# Keeps a picture for a person to look at when QUENMOOR_SHOTS names a folder.
keep_shot() { [[ -n "${QUENMOOR_SHOTS:-}" ]] && cp "$1" "$QUENMOOR_SHOTS/$2" || true; }

# --- where the buttons are centred on a full-screen window, as the game lays them out: buttonmap
# prints each as "name x y" from the menu's and the overlays' own layout. It runs in a folder of
# its own, where no remembered window could make it lay out anything but the full screen.
declare -A button_centres
buttonmap_folder=$(make_game_folder buttonmap nosaves)
while read -r name x y; do button_centres[$name]="$x $y"; done < <(cd "$buttonmap_folder" && "$build/buttonmap" 2>"$work/buttonmap.err")
for name in main_play main_options main_quit back_to_main level_1 level_2 level_3 pause_continue pause_restart \
  pause_main_menu death_respawn completion_main_menu completion_restart completion_next; do
  [[ -n "${button_centres[$name]:-}" ]] ||
    { echo "FAIL: buttonmap gives no button $name (it gave: ${!button_centres[*]}; $(cat "$work/buttonmap.err"))" >&2; exit 1; }
done
# Each an array of x and y.
read -ra main_play <<<"${button_centres[main_play]}"
read -ra main_options <<<"${button_centres[main_options]}"
read -ra main_quit <<<"${button_centres[main_quit]}"
read -ra back_to_main <<<"${button_centres[back_to_main]}"  # the options and levels screens' "Main menu"
read -ra pause_continue <<<"${button_centres[pause_continue]}"
read -ra pause_restart <<<"${button_centres[pause_restart]}"
read -ra pause_main_menu <<<"${button_centres[pause_main_menu]}"
read -ra death_button <<<"${button_centres[death_respawn]}"
read -ra level_1 <<<"${button_centres[level_1]}"
read -ra level_2 <<<"${button_centres[level_2]}"
read -ra level_3 <<<"${button_centres[level_3]}"
level_button_x=("${level_1[0]}" "${level_2[0]}" "${level_3[0]}")
level_button_y=${level_1[1]}
read -ra completion_main_menu <<<"${button_centres[completion_main_menu]}"
read -ra completion_restart <<<"${button_centres[completion_restart]}"
read -ra completion_next <<<"${button_centres[completion_next]}"
completion_buttons_x=("${completion_main_menu[0]}" "${completion_restart[0]}" "${completion_next[0]}")
completion_buttons_y=${completion_main_menu[1]}

# A corner of the window that every menu screen, the pause menu and the story panel show as the
# bare backdrop art, and that a running level covers with its own picture.
backdrop_patch=400x250+1450+780
# The middle of level button i, where a lock is drawn; button i is 300 pixels right of i-1.
level_button_patch() { echo "150x150+$((level_button_x[$1] - 75))+$((level_button_y - 75))"; }
