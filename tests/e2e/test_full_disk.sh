#!/usr/bin/env bash
# Saves/ is on a full disk: a player changes the volume, leaves the options screen and quits with
# the Quit button. The old Volume.dat and Controls.dat stay whole, the game says on standard error
# which file it could not save and why, at each of the two saves (leaving the options screen, and
# the end), and it still exits 0.
# Saves/ is a 64 KB tmpfs mounted in a mount namespace of the game's own, so nothing outlives the
# test: root mounts it directly, anyone else as root of an unprivileged user namespace. A machine
# that allows neither fails the test, since it then proves nothing.
source "$(dirname "$0")/lib.sh"

old_volume=5  # far left on the bar, where the click below does not land
old_controls=(57 22 0 71 3 72 37 2 57 22 0 71 3 72 37 2)

# The first way this machine allows of mounting a tmpfs in a namespace of our own. With a pid
# namespace whose first process unshare kills when it dies itself, a test that gives up on the
# game (kill -9 of game_pid) takes the game down too.
ways=()
((EUID == 0)) && ways+=("unshare --mount --pid --fork --kill-child")
ways+=("unshare --user --map-root-user --mount --pid --fork --kill-child")
mkdir "$work/probe"
namespace=()
refusals=""
for way in "${ways[@]}"; do
  read -ra command <<<"$way"
  if refusal=$("${command[@]}" mount -t tmpfs -o size=64k quenmoor-probe "$work/probe" 2>&1); then
    namespace=("${command[@]}")
    break
  fi
  refusals+=$'\n'"  $way: $refusal"
done
((${#namespace[@]} > 0)) || fail "cannot mount a tmpfs as Saves/ (running as uid $EUID; unprivileged user namespaces" \
  "may be off, see user.max_user_namespaces, or a container forbids unshare):$refusals"

folder=$(make_game_folder full-disk)
write_int32s "$work/old-volume" "$old_volume"
write_int32s "$work/old-controls" "${old_controls[@]}"

# Runs inside the namespace, from the game's folder: puts the old settings on a fresh tmpfs over
# Saves/, fills the rest of it, runs the game and copies out what it left before the mount goes.
cat >"$work/on-full-disk.sh" <<'EOF'
set -euo pipefail
work=$1 game=$2
mount -t tmpfs -o size=64k quenmoor-saves "$PWD/Saves"
cp "$work/old-volume" Saves/Volume.dat
cp "$work/old-controls" Saves/Controls.dat
dd if=/dev/zero of=Saves/filler bs=4096 status=none 2>/dev/null || true
if head -c 1 /dev/zero 2>/dev/null >Saves/probe; then echo "the tmpfs under Saves/ is not full" >&2; exit 90; fi
rm Saves/probe
status=0
"$game" || status=$?
cp -a Saves "$work/saves-after"
exit "$status"
EOF

saw() { echo "the screen shows $(seen "$work/now.png")"; }
launch "$folder" drawn "${namespace[@]}" bash "$work/on-full-disk.sh" "$work" "$game"
shoot_main_menu "$work/menu.png"
click_at "${main_options[@]}" now options_screen_up || fail "Options did not open the options screen; $(saw)"
cp "$work/now.png" "$work/options.png"
click_at 960 280 now volume_moved || fail "a click on the volume bar did not move it; $(saw)"
click_at "${back_to_main[@]}" now main_menu_shown || fail "Main menu did not show the main menu; $(saw)"
click_at "${main_quit[@]}" game_gone || fail "Quit did not end the game within a minute; the screen shows $(now seen)"
wait_for_exit "after Quit"
[[ "$exit_code" == 0 ]] || fail "exit code $exit_code after Quit"

after="$work/saves-after"
[[ -d "$after" ]] || fail "nothing was copied out of the tmpfs"
[[ $(stat -c %s "$after/Volume.dat") == 4 && "$(int32s "$after/Volume.dat")" == "$old_volume" ]] ||
  fail "Volume.dat is not the old one: $(int32s "$after/Volume.dat")"
[[ "$(int32s "$after/Controls.dat")" == "${old_controls[*]}" ]] ||
  fail "Controls.dat is not the old one: $(int32s "$after/Controls.dat")"
left=$(find "$after" -mindepth 1 -not -name Volume.dat -not -name Controls.dat -not -name filler)
[[ -z "$left" ]] || fail "temporary files left: $left"

volume_lines=$(grep -c 'Saves/Volume\.dat' "$work/stderr" || true)
[[ "$volume_lines" == 2 ]] || fail "$volume_lines lines on stderr name Saves/Volume.dat, not two (one a save)"
grep -qxF 'quenmoor: could not save Saves/Volume.dat: No space left on device' "$work/stderr" ||
  fail "no line says why Saves/Volume.dat was not saved"
grep -qxF 'quenmoor: could not save Saves/Controls.dat: No space left on device' "$work/stderr" ||
  fail "no line says why Saves/Controls.dat was not saved"
echo "full disk: ${namespace[*]}: old settings kept, both failures reported, exit 0"
echo "full disk: ok"
