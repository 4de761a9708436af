#!/usr/bin/env bash
# Runs `bake unused`, given as $1, on the small content and code in $2: it must fail and name the unused picture,
# the unused text and the family that fits nothing, and only those.
set -euo pipefail
cd "$2"
said=$(mktemp)
trap 'rm -f "$said"' EXIT
if "$1" unused content --code code --families families.txt >"$said" 2>&1; then
  echo 'unused content was not refused' && cat "$said" && exit 1
fi
diff expected.txt "$said"
