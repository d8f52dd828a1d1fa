#!/usr/bin/env bash
# Every level is forgiving for a person, in every window size a player's screen is likely to have
# and at 30 frames a second: levelcheck --human plays each level's committed route for that size
# and fails when the route does not finish, when a crossing allows fewer than ten frames (167 ms;
# five at 30 fps), when a death sends a person back more than 20 s from the last checkpoint,
# when a flight lands out of sight with something deadly within three cells of the landing, or
# when two hard passages come with no 3 s rest between them. Traps run only near the view, so
# each size has its route: 1920x1080 on the test's own screen, 1280x720 and 2560x1440 on screens
# of their own. The log shows, per level and size, the worst death's cost,
# the landings, the first meeting with each hazard, the opening, the rests and the missed diamonds.
source "$(dirname "$0")/lib.sh"

levelcheck="$build/levelcheck"
[[ -x "$levelcheck" ]] || fail "no levelcheck in $build"

# A private X server of the given size; prints its display.
screen_of() {
  local size=$1 file="$work/display-$1"
  exec 4>"$file"
  Xvfb -displayfd 4 -screen 0 "${size}x24" -nolisten tcp -noreset >"$work/xvfb-$size.log" 2>&1 &
  echo $! >>"$work/servers"
  exec 4>&-
  poll 30 test -s "$file" || fail "Xvfb did not start at $size: $(cat "$work/xvfb-$size.log")"
  echo ":$(head -n1 "$file")"
}
stop_servers() { [[ -f "$work/servers" ]] && xargs -r kill <"$work/servers" 2>/dev/null || true; }
trap 'stop_servers; finish' EXIT

declare -A displays=([1920x1080]="$DISPLAY")
for size in 1280x720 2560x1440; do displays[$size]=$(screen_of "$size"); done

# Two checks at a time: each is one thread, and the machine may have only two cores.
checks=()
running() {
  local n=0 pid
  for pid in "${checks[@]}"; do kill -0 "$pid" 2>/dev/null && n=$((n + 1)); done
  echo "$n"
}
# Each check: a level, a window size and a frame rate.
runs=()
for size in 1920x1080 1280x720 2560x1440; do
  for level in 1 2 3; do runs+=("$level $size 60"); done
done
for level in 1 2 3; do runs+=("$level 1920x1080 30"); done
# At 30 fps on the other screens too, for the levels whose routes were written there.
for size in 1280x720 2560x1440; do
  for level in 1 3; do runs+=("$level $size 30"); done
done
for run in "${runs[@]}"; do
  read -r level size fps <<<"$run"
  while (($(running) >= 2)); do sleep 0.2; done
  (cd "$build" && DISPLAY=${displays[$size]} "$levelcheck" --human --fps "$fps" "$level" \
     >"$work/human-$level-$size-$fps.txt" 2>&1
   echo $? >"$work/human-$level-$size-$fps.status") &
  checks+=($!)
done
for pid in "${checks[@]}"; do wait "$pid" || true; done

failed=0
for run in "${runs[@]}"; do
  read -r level size fps <<<"$run"
  out="$work/human-$level-$size-$fps.txt"
  status=$(cat "$work/human-$level-$size-$fps.status" 2>/dev/null || echo none)
  summary=$(grep -E '^crossings:|does not complete|cannot read' "$out" | tail -n1 || true)
  echo "levels: level $level at $size, $fps fps: ${summary:-no summary}"
  grep -E '^(deaths|landings|first met|opening|rests|diamonds):' "$out" | sed 's/^/levels:   /' || true
  if [[ "$status" != 0 ]]; then
    failed=1
    grep -E 'too tight|too far back|<< blind|<< no rest|does not complete|cannot read' "$out" |
      sed "s/^/levels: level $level at $size, $fps fps: /" >&2 || tail -n 5 "$out" >&2
  fi
done
((failed == 0)) || fail "a level asks a person for less than 167 ms somewhere, sends a person back more than 20 s, \
lands a flight out of sight beside danger, gives no rest between two hard passages, or its route does not \
finish"
echo "levels: ok"
