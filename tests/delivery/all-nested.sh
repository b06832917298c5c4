#!/usr/bin/env bash
# After a run of the sample job in a folder: the sheets carry exactly the parts that were ordered.
set -euo pipefail
data=$1/data

ordered=$(tail -n +5 "$data/PRTFRAME7.DAT" | tr -d '"' | awk -F, '{ print $3, $7 }' | sort)
nested=$(cat "$data"/FRAME7_*.TXT | tr -d '\r' | sed -n 's/^Number=//p' | sort | uniq -c | awk '{ print $2, $1 }')
[ "$ordered" = "$nested" ] || { printf 'Ordered:\n%s\nNested:\n%s\n' "$ordered" "$nested"; exit 1; }
echo "Every part of the sample job is on a sheet."
