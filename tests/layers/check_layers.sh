#!/usr/bin/env bash
# Fails when a source file includes a file of a higher layer (docs/architecture.md, "Layers"):
#
#   0 src/core/
#   1 src/state/, src/presentation/
#   2 src/market/ src/production/ src/upgrades/ src/prestige/ src/persistence/ src/bonus/
#     src/stats/
#   3 src/scene/
#   4 hosts/ tools/ tests/ bench/ fuzz/
#
# Two sanctioned patterns:
# - Member fragments (`src/<subsystem>/inventory_*.h`, `money_*.h`) are declarations expanded inside
#   the class: only the class's own header (src/state/inventory.h, src/market/money.h) includes
#   them, and they include nothing but src/core/.
# - The .cpp files of src/state/ define Inventory's start-up, Scrap Run and stock operations, which
#   call Money and Upgrades directly as the components do, so they sit with the subsystems (layer
#   2). Headers of src/state/ stay at layer 1.
#
# Usage: check_layers.sh ROOT. Prints every upward include and exits 1 when there is one.
set -euo pipefail
root="${1:?usage: check_layers.sh ROOT}"
cd "$root"

layer_of() {
  case "$1" in
    src/core/*) echo 0 ;;
    src/state/*.cpp) echo 2 ;;
    src/state/* | src/presentation/*) echo 1 ;;
    src/market/* | src/production/* | src/upgrades/* | src/prestige/* | src/persistence/* | src/bonus/* | src/stats/*) echo 2 ;;
    src/scene/*) echo 3 ;;
    hosts/* | tools/* | tests/* | bench/* | fuzz/*) echo 4 ;;
    *) echo 9 ;;
  esac
}

fragment_owner() {
  case "$1" in
    src/*/inventory_*.h) echo src/state/inventory.h ;;
    src/*/money_*.h) echo src/market/money.h ;;
    *) echo "" ;;
  esac
}

failures=0
report() {
  echo "$1" >&2
  failures=$((failures + 1))
}

while IFS= read -r file; do
  own_layer="$(layer_of "$file")"
  own_owner="$(fragment_owner "$file")"
  while IFS=: read -r line included; do
    [ -n "$included" ] || continue
    # Includes are spelled from src/ (the core's include root) or from the repository root.
    case "$included" in
      hosts/* | tools/* | tests/* | bench/* | fuzz/*) target="$included" ;;
      *) target="src/$included" ;;
    esac
    [ -e "$target" ] || continue  # a system header, or one next to the file
    owner="$(fragment_owner "$target")"
    if [ -n "$owner" ]; then
      [ "$file" = "$owner" ] ||
        report "$file:$line: includes the member fragment $included, which only $owner may include"
      continue
    fi
    if [ -n "$own_owner" ]; then
      case "$target" in
        src/core/*) ;;
        *) report "$file:$line: a member fragment may include only src/core/, not $included" ;;
      esac
      continue
    fi
    target_layer="$(layer_of "$target")"
    if [ "$target_layer" -gt "$own_layer" ]; then
      report "$file:$line: includes $included (layer $target_layer) from layer $own_layer"
    fi
  done < <(grep -n -o '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*"' "$file" |
    sed -E 's/^([0-9]+):.*"([^"]*)"/\1:\2/')
done < <(find src hosts tools tests bench fuzz -type f \( -name '*.h' -o -name '*.cpp' \) \
  -not -path '*/node_modules/*' 2>/dev/null | sort)

if [ "$failures" -gt 0 ]; then
  echo "$failures upward include(s); see the layers in docs/architecture.md" >&2
  exit 1
fi
echo "layers: no upward include"
