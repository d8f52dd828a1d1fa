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

finish() {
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

game_window() { window_id=$(xdotool search --name '^New Title$' 2>/dev/null | head -n1 || true); [[ -n "$window_id" ]]; }

# Something has been presented: the screen is no longer all black.
screen_drawn() { [[ $(xwd -root -silent | convert xwd:- -format '%[fx:mean>0.02]' info:) == 1 ]]; }

# Keys count only while the game's window has the focus. A bare X server has no window manager to
# hand it over, so a test gives it explicitly, and waits until the server says it is given.
focused_window() { xdotool getwindowfocus 2>/dev/null || true; }
give_focus() {
  local id=$1
  poll 30 eval '[[ "$(focused_window)" == "$id" ]] || { xdotool windowfocus "$id" 2>/dev/null; false; }' ||
    fail "window $id never got the focus (the focus is on $(focused_window))"
}

# Starts a command in a folder (the game, or its launcher) and waits for the game's window; sets
# game_pid and window_id. Then waits for the first drawn frame, unless the second word is "blank"
# (a game without its art draws a black screen), in which case it only lets the game settle.
launch() {
  local folder=$1 wait=$2
  shift 2
  (cd "$folder" && exec "$@" >"$work/stdout" 2>"$work/stderr") &
  game_pid=$!
  window_id=""
  local deadline=$((SECONDS + 60))
  until game_window; do
    kill -0 "$game_pid" 2>/dev/null || fail "the game exited before its window appeared"
    ((SECONDS < deadline)) || fail "no window named 'New Title' appeared"
    sleep 0.05
  done
  give_focus "$window_id"
  if [[ "$wait" == blank ]]; then
    sleep 2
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
  "$xclose" "New Title" || fail "xclose found no window to close"
  wait_for_exit "after the close request"
}

# A click as a player makes it: the game reads the button while handling the press, so hold it.
click_at() {
  xdotool mousemove "$1" "$2"
  sleep 0.1
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
  sleep 0.25
}

# A key press held long enough to be down when the game handles it (Escape is read that way).
press_key() {
  xdotool keydown "$1"
  sleep 0.15
  xdotool keyup "$1"
  sleep 0.25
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

# Keeps a picture for a person to look at when QUENMOOR_SHOTS names a folder.
keep_shot() { [[ -n "${QUENMOOR_SHOTS:-}" ]] && cp "$1" "$QUENMOOR_SHOTS/$2" || true; }

# --- screen positions on a 1920x1080 window (the plates' centres)
main_play=(960 475)
main_options=(960 655)
main_quit=(960 835)
back_to_main=(960 1005)  # the "Main menu" plate of the options and levels screens
level_button_x=(200 500 800)
level_button_y=540
pause_continue=(960 555)
pause_restart=(960 735)
pause_main_menu=(960 915)
death_button=(960 785)
completion_buttons_x=(640 960 1280)
completion_buttons_y=756

# A corner of the window that every menu screen, the pause menu and the story panel show as the
# bare backdrop art, and that a running level covers with its own picture.
backdrop_patch=400x250+1450+780
