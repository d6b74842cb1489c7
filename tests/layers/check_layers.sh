#!/usr/bin/env bash
# Fails when a source file includes a file of a higher layer. The folders of src/ form one strict
# order, low to high; a file sees its own folder and the folders below it, so no two folders
# include each other (docs/architecture.md, "Layers"):
#
#    0 src/core/          the element model, numbers, clock, platform interfaces
#    1 src/state/         the stock of the twelve kinds, the amount display
#    2 src/presentation/  generic UI pieces: floating texts, hold-to-repeat, auto tap
#    3 src/stats/         statistics counters, settings, the statistics record
#    4 src/market/
#    5 src/upgrades/
#    6 src/production/
#    7 src/prestige/
#    8 src/bonus/
#    9 src/persistence/
#   10 src/views/         whole-game views: tutorial, panels, the statistics panel, prestige advice
#   11 src/scene/
#   12 hosts/ tools/ tests/ bench/ fuzz/
#
# Usage: check_layers.sh ROOT       prints every upward include and exits 1 when there is one
#        check_layers.sh --graph ROOT   prints the folder include graph (who includes whom)
set -euo pipefail
graph=0
if [ "${1:-}" = "--graph" ]; then
  graph=1
  shift
fi
root="${1:?usage: check_layers.sh [--graph] ROOT}"
cd "$root"

# The folder of a file: src/<folder> for the core's folders, the top folder otherwise.
folder_of() {
  case "$1" in
    src/*/*) echo "$1" | cut -d/ -f1-2 ;;
    hosts/* | tools/* | tests/* | bench/* | fuzz/*) echo outside ;;
    *) echo unknown ;;
  esac
}

rank_of() {
  case "$1" in
    src/core) echo 0 ;;
    src/state) echo 1 ;;
    src/presentation) echo 2 ;;
    src/stats) echo 3 ;;
    src/market) echo 4 ;;
    src/upgrades) echo 5 ;;
    src/production) echo 6 ;;
    src/prestige) echo 7 ;;
    src/bonus) echo 8 ;;
    src/persistence) echo 9 ;;
    src/views) echo 10 ;;
    src/scene) echo 11 ;;
    outside) echo 12 ;;
    *) echo "" ;;
  esac
}

failures=0
edges=""
report() {
  echo "$1" >&2
  failures=$((failures + 1))
}

while IFS= read -r file; do
  own="$(folder_of "$file")"
  own_rank="$(rank_of "$own")"
  if [ -z "$own_rank" ]; then
    report "$file: $own is in no layer; give the folder its place in tests/layers/check_layers.sh"
    continue
  fi
  while IFS=: read -r line included; do
    [ -n "$included" ] || continue
    # Includes are spelled from src/ (the core's include root) or from the repository root.
    case "$included" in
      hosts/* | tools/* | tests/* | bench/* | fuzz/*) target="$included" ;;
      *) target="src/$included" ;;
    esac
    [ -e "$target" ] || continue  # a system header, or one next to the file
    to="$(folder_of "$target")"
    [ "$to" = "$own" ] || edges+="$own $to"$'\n'
    to_rank="$(rank_of "$to")"
    [ -n "$to_rank" ] || continue  # reported as a file of its own
    if [ "$to_rank" -gt "$own_rank" ]; then
      report "$file:$line: includes $included: $to is above $own"
    fi
  done < <(grep -n -o '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*"' "$file" |
    sed -E 's/^([0-9]+):.*"([^"]*)"/\1:\2/')
done < <(find src hosts tools tests bench fuzz -type f \( -name '*.h' -o -name '*.cpp' \) \
  -not -path '*/node_modules/*' -not -path 'tests/layers/upward/*' 2>/dev/null | sort)

if [ "$graph" -eq 1 ]; then
  # Every folder of src/ and the folders below it that it includes.
  sort -u <<<"$edges" | grep -v '^$' | grep -v '^outside ' |
    awk '{deps[$1] = deps[$1] " " $2} END {for (f in deps) print f " ->" deps[f]}' | sort
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures upward include(s); see the layers at the top of tests/layers/check_layers.sh" \
    "and in docs/architecture.md" >&2
  exit 1
fi
echo "layers: no upward include"
