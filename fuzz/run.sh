#!/usr/bin/env bash
# run.sh BUILD_DIR SECONDS [SEED_DIR...] [TARGET...]: builds the fuzz targets with clang and runs
# each for SECONDS, starting from the seeds in git, the seeds make_seeds writes and, for the skin
# reader, the given folders (the shipped skins). Arguments that are not folders name the targets to
# run (all of CMakeLists.txt's when none). Exits 77, the ctest skip code, when clang or its
# libFuzzer runtime is missing.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1
seconds=$2
shift 2
extra_skins=()
only=()
for arg in "$@"; do
    if [ -d "$arg" ]; then extra_skins+=("$arg"); else only+=("$arg"); fi
done

if ! command -v clang++ >/dev/null; then
    echo "clang++ is not installed: skipping the fuzz run"
    exit 77
fi
mkdir -p "$build"
probe="$build/probe.cpp"
echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe"
if ! clang++ -fsanitize=fuzzer "$probe" -o "$build/probe" 2>/dev/null; then
    echo "clang's libFuzzer runtime is missing: skipping the fuzz run"
    exit 77
fi

if ! { cmake -S "$here" -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ &&
    cmake --build "$build" -j2; } >"$build/build.log" 2>&1; then
    cat "$build/build.log"
    exit 1
fi
"$build/make_seeds" "$build/seeds"

# New inputs go to the first folder only; the seed folders are read, never written.
# A finding exits with 1 (libFuzzer's own code for it, 77, is ctest's code for a skipped test) and
# is written to the build folder, not wherever the run started.
common=(-max_total_time="$seconds" -rss_limit_mb=2048 -timeout=30 -print_final_stats=1 -error_exitcode=1
    -timeout_exitcode=1 -artifact_prefix="$build/")
while read -r target seeds; do
    [ -n "$target" ] || continue
    if [ ${#only[@]} -gt 0 ] && [[ ! " ${only[*]} " == *" $target "* ]]; then continue; fi
    folders=("$build/corpus/$seeds")
    mkdir -p "$build/corpus/$seeds"
    for dir in "$here/seeds/$seeds" "$build/seeds/$seeds"; do
        [ -d "$dir" ] && folders+=("$dir")
    done
    [ "$seeds" = skin ] && folders+=("${extra_skins[@]}")
    echo "== $target"
    "$build/$target" "${common[@]}" "${folders[@]}"
done <"$build/fuzzers.txt"
