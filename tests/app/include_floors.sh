#!/usr/bin/env bash
# No include runs up a floor. The folders of src/ are floors in the order src/CMakeLists.txt adds
# them (text at the bottom, app at the top); a file includes headers of its own folder and of the
# floors below it only. What a lower floor must hear from a higher one comes as a signal or a
# callback the higher one registers. Usage: include_floors.sh SOURCE_ROOT
set -euo pipefail
root=${1:?usage: include_floors.sh SOURCE_ROOT}
src="$root/src"

mapfile -t order < <(sed -n 's/^add_subdirectory(\([a-z]*\))$/\1/p' "$src/CMakeLists.txt")
[ "${#order[@]}" -gt 0 ] || { echo "no add_subdirectory lines in $src/CMakeLists.txt"; exit 1; }
declare -A floor
for i in "${!order[@]}"; do floor[${order[$i]}]=$i; done

failures=0
for dir in "$src"/*/; do
    name=$(basename "$dir")
    [ -n "${floor[$name]:-}" ] && continue
    echo "src/$name is no floor: add it to src/CMakeLists.txt in its place"
    failures=$((failures + 1))
done

while IFS= read -r hit; do
    file=${hit%%:*}
    file=${file#"$src/"}
    header=${hit#*#include \"}
    header=${header%\"}
    from=${file%%/*} to=${header%%/*}
    [ -n "${floor[$to]:-}" ] || continue # not one of ours
    [ -n "${floor[$from]:-}" ] || continue # reported above
    [ "${floor[$to]}" -le "${floor[$from]}" ] && continue
    echo "src/$file includes $header: $to is above $from"
    failures=$((failures + 1))
done < <(grep -rnoE '^#include "[a-z_]+/[^"]+"' "$src" --include='*.h' --include='*.cpp' --include='*.inc' |
    sed -E 's/:[0-9]+:/:/')

if [ "$failures" -gt 0 ]; then
    echo "floors, bottom to top: ${order[*]}"
    exit 1
fi
