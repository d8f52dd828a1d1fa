#!/usr/bin/env bash
# Whatever stands in an asset's or a save's place, the game neither hangs nor allocates without
# bound: each planted file is named on standard error and treated as missing, the game starts,
# draws and closes with exit 0. Planted temporary names and linked settings files change nothing
# but the settings themselves.
source "$(dirname "$0")/lib.sh"

# The case, the file planted (relative to the game's folder), and what is put there.
cases=(
  "sound-folder Assets/sfx/footstep.wav folder"
  "texture-fifo Assets/Art/Saw.png fifo"
  "volume-fifo Saves/Volume.dat fifo"
  "controls-folder Saves/Controls.dat folder"
  "music-claims-4GB Assets/sfx/menuMusic.wav huge-claim"
  "image-claims-64TB Assets/Art/_Run.png huge-image"
  "music-cut-short Assets/sfx/theme.wav cut"
  "sound-garbage Assets/sfx/button.wav garbage"
  "font-cut-short Assets/Fonts/CaslonAntique.ttf cut"
  "progress-link-to-nothing Saves/Level0.dat dangling"
  "temporary-name-link Saves/Volume.dat.tmp link-to-victim"
  "linked-settings Saves/Controls.dat link-to-dotfile"
)

# Assets/ as real folders holding links to each of the build's files, so one can be replaced.
make_assets() {
  local folder file
  for folder in Art Fonts sfx; do
    mkdir -p "$1/Assets/$folder"
    for file in "$build/Assets/$folder"/*; do ln -s "$file" "$1/Assets/$folder/$(basename "$file")"; done
  done
}

plant() {  # the game's folder, the file in it, what to put there
  local rel=$2 file=$1/$2
  rm -f "$file"
  case "$3" in
    folder) mkdir -p "$file/inside" ;;
    fifo) mkfifo "$file" ;;
    # A mono 22050 Hz header whose data chunk claims almost 4 GB, over 1 KB of samples.
    huge-claim) python3 -c 'import struct, sys; sys.stdout.buffer.write(b"RIFF" + struct.pack("<I", 1060) + b"WAVEfmt " + struct.pack("<IHHIIHH", 16, 1, 1, 22050, 44100, 2, 16) + b"data" + struct.pack("<I", 0xFFFFFFF0) + b"\x01" * 1024)' >"$file" ;;
    # A PNG header claiming 4000000 x 4000000 pixels, over 4 KB of zeros.
    huge-image) python3 -c 'import struct, sys; sys.stdout.buffer.write(b"\x89PNG\r\n\x1a\n" + struct.pack(">I", 13) + b"IHDR" + struct.pack(">IIBBBBB", 4000000, 4000000, 8, 6, 0, 0, 0) + bytes(4096))' >"$file" ;;
    cut) head -c 5000 "$(readlink -f "$build/$rel")" >"$file" ;;
    garbage) head -c 3000 /dev/urandom >"$file" ;;
    dangling) ln -s "gone.dat" "$file" ;;
    link-to-victim) echo "someone else's file" >"$work/victim" && ln -s "$work/victim" "$file" ;;
    link-to-dotfile) mkdir -p "$work/dotfiles" && write_int32s "$work/dotfiles/Controls.dat" 57 22 0 71 3 72 37 2 57 22 0 71 3 72 37 2 && ln -s "$work/dotfiles/Controls.dat" "$file" ;;
  esac
}

# What each case must leave behind once the game has ended.
check_after() {
  case "$2" in
    link-to-victim)
      [[ "$(cat "$work/victim")" == "someone else's file" ]] || fail "$1: the file behind the planted link was written"
      [[ -f "$folder/Saves/Volume.dat" && ! -L "$folder/Saves/Volume.dat" && "$(int32s "$folder/Saves/Volume.dat")" == 10 ]] ||
        fail "$1: Volume.dat was not saved as a file of its own"
      ;;
    link-to-dotfile)
      [[ -L "$folder/Saves/Controls.dat" ]] || fail "$1: the linked Controls.dat is no longer a link"
      [[ $(stat -c %s "$work/dotfiles/Controls.dat") == 64 ]] || fail "$1: the file behind the link was not saved"
      ;;
  esac
}

for entry in "${cases[@]}"; do
  read -r name file what <<<"$entry"
  folder=$(make_game_folder "$name" saves no-assets)
  rm -f "$folder/Assets"
  make_assets "$folder"
  plant "$folder" "$file" "$what"
  started=$SECONDS
  start_game "$folder"
  case "$what" in
    link-to-*) ;;  # nothing wrong to say
    *) poll 60 grep -q "^quenmoor: could not \(load\|read\) $file: " "$work/stderr" ||
         fail "$name: the game never named $file: $(cat "$work/stderr")" ;;
  esac
  took=$((SECONDS - started))
  peak=$(awk '/^VmHWM/ {print int($2 / 1024)}' "/proc/$game_pid/status")
  ((peak < 1024)) || fail "$name: the game's memory peaked at $peak MB"
  close_game
  [[ "$exit_code" == 0 ]] || fail "$name: exit status $exit_code"
  check_after "$name" "$what"
  echo "$name: started and named it within ${took} s, peak $peak MB, closed with exit 0"
done
echo "planted files: ok"
