#!/usr/bin/env bash
# Runs the real program, given as $1: on bad input, and in a real window. Needs a display, such as xvfb-run's.
set -euo pipefail
game=$1
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export XDG_DATA_HOME=$scratch ALSOFT_DRIVERS=null

# refuses CAUSE COMMAND...: it fails, and its last line names the cause.
refuses() {
  if timeout 60 "${@:2}" 2>"$scratch/said" || ! tail -n 1 "$scratch/said" | grep -qi -- "^hearthroad: .*$1"; then
    echo "not refused with \"$1\": ${*:2}" && cat "$scratch/said" && exit 1
  fi
}

env -u DISPLAY "$game" --version | grep -q '^Hearthroad '
refuses --nonsense "$game" --nonsense
refuses 'window size' "$game" --size 12
refuses 'data folder' "$game" --data-dir "$scratch/nothing"
refuses 'folder name is needed' "$game" --save-dir ""
refuses 'folder name is needed' "$game" --data-dir ""
refuses display env -u DISPLAY -u WAYLAND_DISPLAY "$game"
cp -rsH "$(dirname "$game")/data" "$scratch/broken"
rm "$scratch"/broken/Scenes/00_*
echo '{"name": "Broken", "objects": [{"Nonsense": {}}]}' >"$scratch/broken/Scenes/00_broken.json"
refuses '00_broken.json.*Nonsense' "$game" --data-dir "$scratch/broken"

# With no sound device it runs, saves where XDG_DATA_HOME says, and ends in order on a signal. The terminal
# gets the game's one warning, and nothing from the sound libraries.
ALSOFT_DRIVERS=alsa ALSA_CARD=Nowhere "$game" --size 1024x768 2>"$scratch/said" &
for _ in $(seq 600); do [ -f "$scratch/hearthroad/save.settings" ] && break || sleep 0.1; done
kill -TERM $!
wait $!
[ -f "$scratch/hearthroad/save.settings" ]
if [ "$(cat "$scratch/said")" != "warning: There is no sound device, so the game is silent." ]; then
  echo "more than the game's warning without a sound device:" && cat "$scratch/said" && exit 1
fi

# A window made far larger than the largest size, as a window system may, shrinks back and plays on.
"$game" --size 1024x768 --save-dir "$scratch/huge" 2>"$scratch/said" &
for _ in $(seq 600); do [ -f "$scratch/huge/save.settings" ] && break || sleep 0.1; done
window=$(xdotool search --sync --pid $! | head -n 1)
xdotool windowsize "$window" 32767 32767
for _ in $(seq 300); do
  size=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
  [ "$size" = 8192x8192 ] && break || sleep 0.1
done
kill -TERM $!
if ! wait $! || [ "$size" != 8192x8192 ]; then
  echo "a window of 32767x32767 was not shrunk to 8192x8192 and ended in order (it was $size)" && cat "$scratch/said"
  exit 1
fi
