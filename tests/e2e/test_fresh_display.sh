#!/usr/bin/env bash
# On an X server that resets whenever its last client leaves (Xvfb without -noreset, as many
# display managers run theirs), the game starts every time: its display probe stays connected
# until the window has a connection of its own, so no reset falls between them. Each round starts
# a fresh server with no other client, starts the game on it, and ends it with SIGTERM once it has
# had time to open its window.
source "$(dirname "$0")/lib.sh"

rounds=10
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
  # The start-up's window opening is done long before this; a game that lost the race aborts in it.
  sleep 2
  kill -TERM "$game_pid" 2>/dev/null || true
  wait_for_exit "round $round: after SIGTERM"
  kill "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
  grep -q 'Failed to open X11 display' "$work/stderr" && fail "round $round: the game could not open the display it had probed"
  [[ "$exit_code" == 0 ]] || fail "round $round: exit status $exit_code"
done
echo "fresh display: $rounds starts on a resetting server, each ended with exit 0"
