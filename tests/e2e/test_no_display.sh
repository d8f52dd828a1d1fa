#!/usr/bin/env bash
# Without a display the game does not abort: it prints one line on standard error saying what is
# missing and what to do, and ends with status 1, for an unset DISPLAY and for one that cannot be
# reached alike.
source "$(dirname "$0")/lib.sh"

folder=$(make_game_folder no-display)
for setting in unset unreachable; do
  status=0
  if [[ "$setting" == unset ]]; then
    (cd "$folder" && env -u DISPLAY "$game") >"$work/out" 2>"$work/err" || status=$?
  else
    (cd "$folder" && DISPLAY=:9999 "$game") >"$work/out" 2>"$work/err" || status=$?
  fi
  [[ "$status" == 1 ]] || fail "with DISPLAY $setting the game ended with $status, not 1: $(cat "$work/err")"
  [[ "$(wc -l <"$work/err")" == 1 ]] || fail "with DISPLAY $setting the game printed $(wc -l <"$work/err") lines: $(cat "$work/err")"
  grep -q 'display' "$work/err" || fail "with DISPLAY $setting the message does not name the display: $(cat "$work/err")"
  [[ ! -s "$work/out" ]] || fail "with DISPLAY $setting the game wrote to standard output: $(cat "$work/out")"
done
[[ -z "$(ls -A "$folder/Saves")" ]] || fail "the game wrote saves without a window: $(ls "$folder/Saves")"
echo "no display: ok"
