#!/usr/bin/env bash
# Old and new bin_packing side by side in one run, alternating (old, new, then
# new, old for the next input, ...), so that the load of a shared machine
# falls on both alike. Kind 4, seed 1, 100 trials: the classes 1 to 6 one file
# at a time, then the big jobs of 800, 1,600 and 3,200 pieces (distinct sizes
# and repeated types, rows merged). Prints, per input and build, bins, wall
# seconds (as bin_packing measures the runs) and CPU seconds (user + system
# of the whole program), then the totals and the ratios.
#
#   side_by_side.sh --old OLD --new NEW --jobs BIG_JOBS [--data DIR] [--classes-only | --jobs-only]
set -euo pipefail
old="" new="" jobs="" data="" what=all
while (($#)); do
  case "$1" in
    --old) old="$2"; shift 2 ;;
    --new) new="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --data) data="$2"; shift 2 ;;
    --classes-only) what=classes; shift ;;
    --jobs-only) what=jobs; shift ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
  esac
done
[[ -x "$old" && -x "$new" && -x "$jobs" ]] || { echo "usage: $0 --old OLD --new NEW --jobs BIG_JOBS [--data DIR]" >&2; exit 2; }
if [[ -z "$data" ]]; then
  here="$(cd "$(dirname "$0")" && pwd)"
  data="$(dirname "$(git -C "$here" rev-parse --path-format=absolute --git-common-dir)")/../shared/bench/2d-bin-packing"
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
echo "cores $(nproc), load $(cut -d' ' -f1-3 /proc/loadavg)"

declare -A wall cpu bins
turn=0
# One run: bins, wall seconds (bin_packing's total), CPU seconds.
run() { # label build binary args...
  local label="$1" build="$2" bin="$3"
  shift 3
  /usr/bin/time -f '%U %S' -o "$work/time" "$bin" --kind 4 --seed 1 --trials 100 "$@" >"$work/out" 2>/dev/null
  local total
  total="$(grep '^total' "$work/out")"
  bins[$label.$build]="$(awk '{print $3}' <<<"$total")"
  wall[$label.$build]="$(awk '{print $NF}' <<<"$total")"
  cpu[$label.$build]="$(awk '{printf "%.2f", $1 + $2}' "$work/time")"
  printf '%-14s %-4s bins %5s  wall %8.2f s  cpu %8.2f s\n' "$label" "$build" "${bins[$label.$build]}" \
    "${wall[$label.$build]}" "${cpu[$label.$build]}"
}
both() { # label args...
  local label="$1"
  shift
  if ((turn++ % 2 == 0)); then
    run "$label" old "$old" "$@"
    run "$label" new "$new" "$@"
  else
    run "$label" new "$new" "$@"
    run "$label" old "$old" "$@"
  fi
  [[ "${bins[$label.old]}" == "${bins[$label.new]}" ]] || echo "  $label: the bins differ"
}
sum() { # prefix build field-array
  local -n a="$3"
  local t=0 k
  for k in "${!a[@]}"; do
    [[ $k == $1*.$2 ]] && t="$(awk -v t="$t" -v v="${a[$k]}" 'BEGIN {print t + v}')"
  done
  echo "$t"
}
report() { # prefix title
  local wo wn co cn bo bn
  wo="$(sum "$1" old wall)" wn="$(sum "$1" new wall)" co="$(sum "$1" old cpu)" cn="$(sum "$1" new cpu)"
  bo="$(sum "$1" old bins)" bn="$(sum "$1" new bins)"
  awk -v t="$2" -v bo="$bo" -v bn="$bn" -v wo="$wo" -v wn="$wn" -v co="$co" -v cn="$cn" 'BEGIN {
    printf "%s: bins %d / %d, wall %.1f s / %.1f s (x%.2f), cpu %.1f s / %.1f s (x%.2f)  [old / new]\n",
      t, bo, bn, wo, wn, wo / wn, co, cn, co / cn }'
}

if [[ $what != jobs ]]; then
  for c in 1 2 3 4 5 6; do
    both "class$c" "$data/Class_0$c.2bp"
  done
  report class "classes 1-6"
fi
if [[ $what != classes ]]; then
  for n in 800 1600 3200; do
    for shape in distinct repeated; do
      types=0
      [[ $shape == repeated ]] && types=$((n <= 800 ? 100 : n <= 1600 ? 200 : 300))
      "$jobs" --seed 1 --pieces "$n" --types "$types" >"$work/$shape$n.2bp"
      both "job-$shape$n" --merge "$work/$shape$n.2bp"
    done
  done
  report job- "big jobs"
  for shape in distinct repeated; do
    for build in old new; do
      awk -v s="$shape" -v b="$build" -v a="${cpu[job-${shape}800.$build]}" -v c="${cpu[job-${shape}1600.$build]}" \
        -v d="${cpu[job-${shape}3200.$build]}" 'BEGIN {
        printf "growth per doubling, %s, %s: cpu x%.2f (800 -> 1,600), x%.2f (1,600 -> 3,200)\n", s, b, c / a, d / c }'
    done
  done
fi
