#!/usr/bin/env bash
# A player opens Options, rebinds Jump's primary key to Up, sets the volume, goes back and quits
# with the Quit button; the next start finds both settings again.
source "$(dirname "$0")/lib.sh"

folder=$(make_game_folder options)
start_game "$folder"
click_at 960 655            # Options
click_at 985 520            # the Jump / primary key box
xdotool key Up; sleep 0.3
click_at 960 280            # on the volume bar
click_at 960 1005           # Main menu
click_at 960 835            # Quit
wait_for_exit "after Quit"
[[ "$exit_code" == 0 ]] || fail "exit code $exit_code"

keys=($(int32s "$folder/Saves/Controls.dat"))
[[ "${keys[*]:0:8}" == "57 22 0 71 3 72 37 2" ]] || fail "the default table changed: ${keys[*]}"
[[ "${keys[8]}" == 73 ]] || fail "Jump primary is ${keys[8]}, not Up (73): ${keys[*]}"
[[ "${keys[*]:9}" == "22 0 71 3 72 37 2" ]] || fail "other keys changed: ${keys[*]}"
chosen=$(int32s "$folder/Saves/Volume.dat")
(( chosen > 10 && chosen < 100 )) || fail "volume $chosen was not taken from the bar"
grep -q '73' "$work/stdout" || fail "the key code was not traced: $(cat "$work/stdout")"

# The next run starts with what was chosen and keeps it.
start_game "$folder"
screenshot "$work/options.png"
close_game
[[ "$exit_code" == 0 ]] || fail "second run exit code $exit_code"
[[ "$(int32s "$folder/Saves/Volume.dat")" == "$chosen" ]] || fail "volume not kept"
[[ "$(int32s "$folder/Saves/Controls.dat" | cut -d' ' -f9)" == 73 ]] || fail "binding not kept"
[[ -n "${QUENMOOR_SHOTS:-}" ]] && cp "$work/options.png" "$QUENMOOR_SHOTS/" || true
echo "options rebind: ok"
