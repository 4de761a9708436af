#!/usr/bin/env bash
# With the data as it comes, random play in every scene opens no network socket. Usage: offline.sh PLAYTEST
set -euo pipefail
calls=$(mktemp)
trap 'rm -f "$calls"' EXIT
strace --follow-forks --seccomp-bpf --trace=socket --output="$calls" "$1" monkey --frames 60000
! grep AF_INET "$calls"
