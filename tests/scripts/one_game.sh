#!/usr/bin/env bash
# Real windows of the game, given as $1, on one save folder. A second one says so in a box and on stderr and
# ends having written nothing; the first plays on and saves; once it has ended, by a quit or a kill, the next
# one starts. Needs a display, such as xvfb-run's.
set -euo pipefail
game=$1
scratch=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export ALSOFT_DRIVERS=null
saves=$scratch/saves

fail() { echo "$1" && cat "$scratch"/said-* && exit 1; }
# Each file and folder with its size, its last change to the nanosecond and its bytes.
snapshot() { find "$saves" -printf '%p %s %T@\n' | sort && find "$saves" -type f -exec md5sum {} + | sort; }
# start NAME: a window on the saves, in the background.
start() { "$game" --size 800x600 --save-dir "$saves" 2>"$scratch/said-$1" & }
window_of() { timeout 120 xdotool search --sync --onlyvisible --pid "$1" | head -n 1; }

start first
first=$!
first_window=$(window_of $first)
for _ in $(seq 600); do [ -f "$saves/Profiles/Player.profile" ] && break || sleep 0.1; done
sleep 1
snapshot >"$scratch/before"

start second
second=$!
for _ in $(seq 600); do [ -s "$scratch/said-second" ] && break || sleep 0.1; done
grep -q 'another game is running on the save folder' "$scratch/said-second" || fail "the second is not refused"
# The box: a window of its own with the game's name.
box=
for _ in $(seq 100); do
  for window in $(xdotool search --onlyvisible --maxdepth 1 --class '.*'); do
    if [ "$window" != "$first_window" ] && [ "$(xdotool getwindowname "$window")" = Hearthroad ]; then box=$window; fi
  done
  [ -n "$box" ] && break || sleep 0.1
done
[ -n "$box" ] || fail "the second shows no box"
kill -0 $second || fail "the second ends before its box is read"
# The box closes as the key goes down, so the key's release may find no window. A key sent before the box
# listens is lost, so it is sent again until the second has ended.
for _ in $(seq 120); do
  kill -0 $second 2>/dev/null || break
  xdotool key --window "$box" Return 2>/dev/null || true
  sleep 0.5
done
kill -0 $second 2>/dev/null && fail "the box does not close on Return"
status=0 && wait $second || status=$?
[ $status = 1 ] || fail "the second ends with $status"
snapshot | diff "$scratch/before" - || fail "the second has written in the save folder"

# The first has not noticed: it plays on, and saves as it ends.
kill -0 $first || fail "the first has ended"
kill -TERM $first
wait $first || fail "the first did not end in order"
[ "$saves/Profiles/Player.profile" -nt "$scratch/before" ] || fail "the first did not save as it ended"

# Next comes a game that is killed, and then one that finds nothing in its way.
start third
third=$!
window_of $third >/dev/null
kill -KILL $third
wait $third || true
start fourth
window_of $! >/dev/null
kill -TERM $!
wait $! || fail "the game after a kill did not run and end in order"
grep -q 'another game' "$scratch"/said-third "$scratch"/said-fourth && fail "a game after the first was refused"
exit 0
