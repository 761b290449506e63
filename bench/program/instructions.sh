#!/usr/bin/env bash
# Instructions executed while idle, with all eleven windows shown (the user of folder.sh), beside
# conky on ../shared/bench/conky_small.conf, both under callgrind on one private Xvfb + openbox +
# trayer: a count that does not move with the machine's load.
#   bench/program/instructions.sh [WARMUP_S] [WINDOW_S] [OUT]    (defaults 40, 60, /tmp/tolvane-instr)
# Prints both counts and their ratio; OUT/tolvane and OUT/conky keep the callgrind files, and
# OUT/tolvane.top the functions by inclusive and self count.
# Needs the shared bench (IDLE_INSTRUCTIONS, default ../shared/bench/idle_instructions.sh beside the
# repo or beside its worktrees' folder), valgrind and conky.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
export TOLVANE_DIST=${TOLVANE_DIST:-$here/build/dist}
shared=$here/../shared/bench
[ -d "$shared" ] || shared=$here/../../shared/bench # a worktree one level further down
count=${IDLE_INSTRUCTIONS:-$shared/idle_instructions.sh}
conf=$(dirname "$count")/conky_small.conf
warm=${1:-40}
window=${2:-60}
out=${3:-/tmp/tolvane-instr}

source "$here/bench/program/folder.sh"
bench_display_and_folder "$here" "$out"

tolvane=$("$count" "$warm" "$window" "$out/tolvane" "$E2E_APP/tolvane" | sed -n 's/^instructions=//p')
conky=$("$count" "$warm" "$window" "$out/conky" conky -c "$conf" | sed -n 's/^instructions=//p')
{
    callgrind_annotate --inclusive=yes "$out"/tolvane/cg.out* | head -80
    callgrind_annotate "$out"/tolvane/cg.out* | head -60
} >"$out/tolvane.top" 2>&1
echo "tolvane instructions=$tolvane"
echo "conky instructions=$conky"
awk -v a="$tolvane" -v b="$conky" 'BEGIN { if (b > 0) printf "ratio %.3f\n", a / b }'
