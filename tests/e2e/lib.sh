# Helpers for end-to-end tests of the real binary under Xvfb. Source it; $1 of the test is the
# build folder. DISPLAY and ALSOFT_CONF come from scripts/test.
set -euo pipefail

build=$(cd "$1" && pwd)
game="$build/quenmoor"
xclose="$build/xclose"
work=$(mktemp -d /tmp/quenmoor-e2e.XXXXXX)
game_pid=""

finish() {
  if [[ -n "$game_pid" ]] && kill -0 "$game_pid" 2>/dev/null; then kill -9 "$game_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap finish EXIT

fail() {
  echo "FAIL: $*" >&2
  [[ -f "$work/stderr" ]] && { echo "--- game stderr" >&2; tail -n 20 "$work/stderr" >&2; }
  exit 1
}

# A folder to start the game in: a link to the build's Assets/, and Saves/ unless told otherwise.
make_game_folder() {
  local folder="$work/$1"
  mkdir -p "$folder"
  ln -s "$build/Assets" "$folder/Assets"
  [[ "${2:-saves}" == "saves" ]] && mkdir -p "$folder/Saves"
  echo "$folder"
}

# Starts the game in a folder and waits for its window; sets game_pid and window_id.
start_game() {
  local folder="$1"
  (cd "$folder" && exec "$game" >"$work/stdout" 2>"$work/stderr") &
  game_pid=$!
  window_id=""
  for _ in $(seq 200); do
    window_id=$(xdotool search --name '^New Title$' 2>/dev/null | head -n1 || true)
    [[ -n "$window_id" ]] && break
    kill -0 "$game_pid" 2>/dev/null || fail "the game exited before its window appeared"
    sleep 0.05
  done
  [[ -n "$window_id" ]] || fail "no window named 'New Title' appeared"
  sleep 0.5  # let the first frames be presented
}

# Waits for the game to end by itself; sets exit_code.
wait_for_exit() {
  for _ in $(seq 200); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.05
  done
  kill -0 "$game_pid" 2>/dev/null && fail "the game did not end: $1"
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

# The bytes of a file as space-separated decimal 32-bit little-endian integers.
int32s() { od -An -v -t d4 "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

screenshot() { xwd -root -silent | convert xwd:- "$1"; }
