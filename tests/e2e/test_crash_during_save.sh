#!/usr/bin/env bash
# The game killed (SIGKILL) at random moments around its exit save never leaves a torn file:
# each settings and progress file is afterwards either the whole old file or the whole new one.
# After the game has loaded its settings, the test rewrites them on disk with other values, so
# that the old file (on disk) and the new one (what the game saves) differ.
source "$(dirname "$0")/lib.sh"

kills=${QUENMOOR_CRASH_KILLS:-30}
seed=${QUENMOOR_CRASH_SEED:-$RANDOM}
RANDOM=$seed

folder=$(make_game_folder crash)
saves="$folder/Saves"
write_int32s "$saves/Controls.dat" 57 22 0 71 3 72 37 2 57 22 0 71 3 72 37 2
write_int32s "$saves/Volume.dat" 20
for i in 0 1 2; do write_int32s "$saves/Level$i.dat" $((i + 1)); done
for i in 0 1 2; do cp "$saves/Level$i.dat" "$work/Level$i.dat"; done

now_ns() { date +%s%N; }

# Replaces a file in one step, so the test itself never leaves a torn file behind.
replace() {
  local file=$1
  shift
  write_int32s "$saves/.replacement" "$@"
  mv "$saves/.replacement" "$file"
}

# How long after the close request the game writes its settings: the volume file's time stamp.
save_delay_ms() {
  start_game "$folder"
  local asked
  asked=$(now_ns)
  close_game
  [[ "$exit_code" == 0 ]] || fail "a polite close ended with $exit_code"
  local written
  written=$(stat -c %.9Y "$saves/Volume.dat" | tr -d .)
  echo $(((written - asked) / 1000000))
}
window_ms=0
for _ in 1 2 3; do
  delay=$(save_delay_ms)
  ((delay > window_ms)) && window_ms=$delay
done
# Kills fall evenly from the close request to half as long again as the slowest save seen, so
# about a third of them come after the save, while the game is shutting down.
window_ms=$((window_ms * 3 / 2 + 2))

killed=0 exited=0 old_files=0 new_files=0 stray=0
for round in $(seq "$kills"); do
  start_game "$folder"
  new_volume=$(int32s "$saves/Volume.dat")
  new_controls=$(int32s "$saves/Controls.dat")
  old_volume=$(((new_volume + 1 + RANDOM % 99) % 101))
  read -r -a keys <<<"$new_controls"
  keys[8]=$(((keys[8] + 1 + RANDOM % 99) % 101))
  old_controls="${keys[*]}"
  replace "$saves/Volume.dat" "$old_volume"
  # shellcheck disable=SC2086  # one word per number
  replace "$saves/Controls.dat" $old_controls

  pause_ms=$((RANDOM % window_ms))
  "$xclose" "New Title" || fail "xclose found no window to close"
  sleep "$((pause_ms / 1000)).$(printf '%03d' $((pause_ms % 1000)))"
  kill -9 "$game_pid" 2>/dev/null || true
  status=0
  wait "$game_pid" 2>/dev/null || status=$?
  game_pid=""
  case "$status" in
    137) killed=$((killed + 1)) ;;
    0) exited=$((exited + 1)) ;;
    *) fail "round $round: the game ended with $status before the kill" ;;
  esac

  for name in Volume Controls; do
    file="$saves/$name.dat"
    if [[ $name == Volume ]]; then old=$old_volume new=$new_volume size=4; else old=$old_controls new=$new_controls size=64; fi
    [[ -f "$file" ]] || fail "round $round (kill after $pause_ms ms): $name.dat is gone"
    [[ $(stat -c %s "$file") == "$size" ]] || fail "round $round (kill after $pause_ms ms): $name.dat is $(stat -c %s "$file") bytes"
    content=$(int32s "$file")
    if [[ "$content" == "$old" ]]; then
      old_files=$((old_files + 1))
    elif [[ "$content" == "$new" ]]; then
      new_files=$((new_files + 1))
    else
      fail "round $round (kill after $pause_ms ms): $name.dat holds $content, neither the old $old nor the new $new"
    fi
  done
  for i in 0 1 2; do cmp -s "$saves/Level$i.dat" "$work/Level$i.dat" || fail "round $round: Level$i.dat changed"; done
  stray=$((stray + $(find "$saves" -name '*.dat.tmp*' | wc -l)))
done

# Whatever the kills left behind, the next run starts, saves and leaves no temporary file.
start_game "$folder"
close_game
[[ "$exit_code" == 0 ]] || fail "the run after the kills ended with $exit_code"
[[ $(stat -c %s "$saves/Controls.dat") == 64 && $(stat -c %s "$saves/Volume.dat") == 4 ]] || fail "the run after the kills left partial settings"
[[ -z "$(find "$saves" -name '*.dat.tmp*')" ]] || fail "temporary files left after a clean exit: $(find "$saves" -name '*.dat.tmp*')"

checked=$((kills * 5))
echo "crash during save: $kills rounds over 0-$window_ms ms after the close request (seed $seed): $killed killed, $exited had already exited;" \
  "$checked files checked: settings $old_files old, $new_files new; progress files unchanged; $stray temporary files left by kills"
echo "crash during save: ok"
