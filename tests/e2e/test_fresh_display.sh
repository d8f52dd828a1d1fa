#!/usr/bin/env bash
# On an X server that resets whenever its last client leaves (Xvfb without -noreset, as many
# display managers run theirs), the game starts every time: its display probe stays connected
# until the window has a connection of its own, so no reset falls between them. Each round starts
# a fresh server with no other client, starts the game on it, and ends it with SIGTERM once it
# has opened its window.
source "$(dirname "$0")/lib.sh"

rounds=10
# The process is the game by now (until its exec it is the shell, which has a handler of its own)
# and catches SIGTERM.
catches_sigterm() {
  local mask
  [[ "$(cat "/proc/$1/comm" 2>/dev/null)" == quenmoor ]] || return 1
  mask=$(awk '/^SigCgt:/ {print $2}' "/proc/$1/status" 2>/dev/null) || return 1
  [[ -n "$mask" ]] && (((16#$mask >> 14) & 1))
}
folder=$(make_game_folder fresh-display)
for ((round = 1; round <= rounds; round++)); do
  exec 4>"$work/display"
  Xvfb -displayfd 4 -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  server_pid=$!
  exec 4>&-
  poll 30 test -s "$work/display" || fail "round $round: Xvfb did not start: $(cat "$work/xvfb.log")"
  fresh=":$(head -n1 "$work/display")"
  : >"$work/display"
  (cd "$folder" && DISPLAY=$fresh exec env --default-signal=TERM "$game" >"$work/stdout" 2>"$work/stderr") &
  game_pid=$!
  # The game catches SIGTERM once its window is open: the kernel shows the handler in SigCgt
  # (bit 14, for signal 15). A game that lost the race aborts before that.
  poll 60 catches_sigterm "$game_pid" || true
  kill -TERM "$game_pid" 2>/dev/null || true
  wait_for_exit "round $round: after SIGTERM"
  kill "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
  grep -q 'Failed to open X11 display' "$work/stderr" && fail "round $round: the game could not open the display it had probed"
  [[ "$exit_code" == 0 ]] || fail "round $round: exit status $exit_code"
done
echo "fresh display: $rounds starts on a resetting server, each ended with exit 0"
