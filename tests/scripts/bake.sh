#!/usr/bin/env bash
# Runs the bake, given as $1, on a small content folder that borrows the lands of the real one, $2.
set -euo pipefail
bake=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unset HEARTHROAD_BAKE_CACHE
mkdir -p "$scratch"/content/{art,levels,text/en}
cp -r "$2"/art/{shared.svg,scenery} "$scratch/content/art"
cd "$scratch"
echo "hello,Hello" >content/text/en/test.csv

fail() { echo "$1" && cat said && exit 1; }
run() { "$bake" all content data >said 2>&1; }
stamp() { stat -c '%i %y' "data/Levels/Level$1/LevelBack.jpg"; }

# level NUMBER LAND [LINE]: the line is the file's sixth.
level() {
  printf '%s\n' '# A test.' "land $2" 'task act_take_wood 1' 'road -500,0 500,0' 'by tent01 0,150' "${3:-}" \
    >"content/levels/$1.level"
}

# refuses CAUSE: the bake fails, and says why.
refuses() {
  if run || ! grep -q -- "$1" said; then fail "not refused with \"$1\""; fi
}

# A faulty level is named with its line, and does not hold up a sound one.
level 02 coast
while IFS='|' read -r land line cause; do
  level 03 "$land" "$line"
  refuses "$cause"
done <<'CASES'
moon||03.level.*'moon' is none of
coast|water lake 0,-300|03.level:6.*'lake' is none of
coast|scenery camel 0,-300|03.level:6.*no scenery 'camel'
coast|water river 0,-300 0,300 wide 90|03.level:6.*unexpected 'wide'
coast|scenery olive 0,-300 scale big|03.level:6.*'scale' needs a number
CASES
first=$(stamp 02)

# Only a change to a level's picture repaints it, and what has no source any more is removed.
level 03 desert 'scenery camel 0,-300'
level 02 coast 'times 10 20 30 40'
run || fail 'sound levels were refused'
[ "$(stamp 02)" = "$first" ] || fail 'new times repainted a level'
level 02 coast 'water pond 0,-300'
rm content/levels/03.level
run || fail 'a pond was refused'
[ "$(stamp 02)" != "$first" ] || fail 'a new pond did not repaint the level'
[ ! -e data/Levels/Level03/LevelBack.jpg ] || fail 'a removed level left its picture'

mkdir content/art/test
echo '<svg><g id="a" data-box="0 0 9 9"><use href="#nothing"/></g></svg>' >content/art/test/a.svg
refuses '#nothing is not defined'
echo '<svg><g' >content/art/test/a.svg
refuses 'test/a.svg'
