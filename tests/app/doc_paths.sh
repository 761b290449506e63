#!/usr/bin/env bash
# README.md names every folder of src/, and every source path the documents name exists: paths under src/, tests/, tools/, bench/, fuzz/,
# scripts/ and packaging/ in README.md and docs/*.md, and the include-style `core/dialogs.h` names
# in backticks (under src/). A placeholder stands for any name: <subsystem>, {a,b}, an all-capitals
# word (NAME); wildcards are globs. Paths under data/ name the program folder, not the sources.
# Usage: doc_paths.sh SOURCE_ROOT
set -euo pipefail
root=${1:?usage: doc_paths.sh SOURCE_ROOT}
cd "$root"
shopt -s nullglob

documents=(README.md docs/*.md)
floors=$(sed -n 's/^add_subdirectory(\([a-z]*\))$/\1/p' src/CMakeLists.txt | paste -sd'|')

# One path a line, as "DOCUMENT PATH".
named() {
    local doc
    for doc in "${documents[@]}"; do
        grep -oE '(^|[^A-Za-z0-9_./-])(src|tests|tools|bench|fuzz|scripts|packaging)/[A-Za-z0-9_./*<>{},@-]*' "$doc" |
            sed -E 's/^[^a-z]//; s/[.,]+$//' | sed "s|^|$doc |" || true
        grep -oE "\`($floors)/[A-Za-z0-9_./*<>{},@-]*\`" "$doc" | tr -d '`' | sed -E 's/[.,]+$//' |
            sed "s|^|$doc src/|" || true
    done
}

missing=0
while read -r doc path; do
    pattern=$(sed -E 's/<[^>]*>/*/g; s/\{[^}]*\}/*/g; s#(^|/)[A-Z][A-Z0-9_]*(/|$)#\1*\2#g' <<<"$path")
    found=0
    for match in $pattern; do [ -e "$match" ] && found=1; done
    if [ "$found" -eq 0 ]; then
        echo "$doc names $path, which does not exist"
        missing=$((missing + 1))
    fi
done < <(named | sort -u)
for dir in src/*/; do
    grep -q "\`${dir%/}\`" README.md && continue
    echo "README.md does not name ${dir%/} in its layout"
    missing=$((missing + 1))
done
[ "$missing" -eq 0 ]
