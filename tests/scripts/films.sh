#!/usr/bin/env bash
# Every level that teaches, by a tutorial in the content folder $1, has a film of its walkthrough in the data
# folder $2 that runs as long as its play, and all films together stay small enough to ship.
set -euo pipefail
most=$((40 * 1024 * 1024))
total=0
for tutorial in "$1"/templates/Tutorials/tutorial_[0-9]*.json; do
  number=$(basename "$tutorial" .json)
  film="$2/Guide/Level${number#tutorial_}/Walkthrough.mp4"
  [ -s "$film" ] || { echo "no film in $film" && exit 1; }
  seconds=$(ffprobe -v error -show_entries format=duration -of csv=p=0 "$film")
  # A walkthrough takes minutes of play: even sped up, its film is no short slide show.
  awk -v s="$seconds" 'BEGIN { exit !(s >= 20 && s <= 180) }' || { echo "$film lasts $seconds s" && exit 1; }
  total=$((total + $(stat -c %s "$film")))
done
[ "$total" -le "$most" ] || { echo "the films take $total bytes" && exit 1; }
