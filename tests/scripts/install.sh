#!/usr/bin/env bash
# usage: install.sh BUILD_FOLDER    An installed game starts from any prefix and folder, and its desktop files are valid.
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$1" --prefix "$scratch/first" >/dev/null
mv "$scratch/first" "$scratch/moved here"
share="$scratch/moved here/share"
desktop-file-validate "$share"/applications/*.desktop
appstreamcli validate --no-net "$share"/metainfo/*.xml

cd /
timeout --preserve-status 4 "$share/../bin/hearthroad" --save-dir "$scratch/saves" >"$scratch/log" 2>&1
if grep -i "^error" "$scratch/log"; then exit 1; fi
