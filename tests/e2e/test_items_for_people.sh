#!/usr/bin/env bash
# Every key, the door and every pick-up of each level can be reached, and the door still after
# each: levelcheck plays the level's own search route, then a detour from it to each item and on to
# the door, each detour played as a person would. It exits 1 when an item cannot be reached, when
# the door cannot be reached after one, or when the route does not complete the level.
source "$(dirname "$0")/lib.sh"

levelcheck="$build/levelcheck"
[[ -x "$levelcheck" ]] || fail "no levelcheck in $build"

# Two levels at a time: each check is one thread, and the machine may have only two cores.
pids=()
for level in 1 2 3; do
  while (($(jobs -rp | wc -l) >= 2)); do sleep 0.2; done
  (cd "$build" && "$levelcheck" "$level" >"$work/items-$level.txt" 2>&1
   echo $? >"$work/items-$level.status") &
  pids+=($!)
done
for pid in "${pids[@]}"; do wait "$pid" || true; done

failed=0
for level in 1 2 3; do
  out="$work/items-$level.txt"
  status=$(cat "$work/items-$level.status" 2>/dev/null || echo none)
  grep -E '^(items|extras):' "$out" | sed "s/^/items: level $level: /" || true
  if [[ "$status" != 0 ]]; then
    failed=1
    grep -E '^  .*(reachable|cannot)|^replay|^search: no' "$out" | sed "s/^/items: level $level: /" >&2 ||
      tail -n 5 "$out" >&2
  fi
  grep -q '^items: ' "$out" || { echo "items: level $level: the item check did not run" >&2; failed=1; }
done
((failed == 0)) || fail "an item or the door cannot be reached in some level"
echo "items: ok"
