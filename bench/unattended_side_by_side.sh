#!/usr/bin/env bash
# The example job's unattended start (AUTOIMPORT, as scripts/run.sh starts
# it) with an old and a new build of the program, alternating run by run so
# that the load of a shared machine falls on both alike. Each run gets a fresh
# program folder (examples/, the example job in its "Dati", the start-up
# settings of unattended_home) and is sampled with perf: the CPU seconds
# spent inside the optimisation (AvviaOttimizzazione and what it calls) and
# the CPU seconds of the whole program, then the sums and the ratios.
#
#   unattended_side_by_side.sh --old OLD_APP --new NEW_APP --home UNATTENDED_HOME [--runs N]
set -euo pipefail
old="" new="" home="" runs=5
while (($#)); do
  case "$1" in
    --old) old="$2"; shift 2 ;;
    --new) new="$2"; shift 2 ;;
    --home) home="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
  esac
done
[[ -x "$old" && -x "$new" && -x "$home" ]] || { echo "usage: $0 --old OLD_APP --new NEW_APP --home UNATTENDED_HOME [--runs N]" >&2; exit 2; }
command -v perf >/dev/null || { echo "perf is needed" >&2; exit 2; }
here="$(cd "$(dirname "$0")" && pwd)"
examples="$here/../examples"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
echo "cores $(nproc), load $(cut -d' ' -f1-3 /proc/loadavg)"

declare -A opt all
opt[old]=0 opt[new]=0 all[old]=0 all[new]=0
run() { # build app
  local build="$1" app="$2" folder="$work/home"
  rm -rf "$folder"
  cp -r "$examples" "$folder"
  mkdir -p "$folder/Dati"
  cp "$examples"/Esempio/* "$folder/Dati/"
  "$home" "$folder"
  BRALVO_HOME="$folder" QT_QPA_PLATFORM=offscreen perf record -q -F 999 --call-graph dwarf,8192 \
    -o "$work/perf.data" "$app" AUTOIMPORT >/dev/null 2>&1
  perf report -i "$work/perf.data" --children --stdio -g none --percent-limit 0 2>/dev/null >"$work/report"
  # The event count is the CPU time sampled, in nanoseconds.
  local total pct
  total="$(awk '/^# Event count/ {print $NF}' "$work/report")"
  pct="$(awk '/bralvo::AvviaOttimizzazione/ {sub("%", "", $1); print $1; exit}' "$work/report")"
  local s_opt s_all
  s_opt="$(awk -v t="$total" -v p="${pct:-0}" 'BEGIN {printf "%.3f", t * p / 100 / 1e9}')"
  s_all="$(awk -v t="$total" 'BEGIN {printf "%.3f", t / 1e9}')"
  opt[$build]="$(awk -v a="${opt[$build]}" -v b="$s_opt" 'BEGIN {print a + b}')"
  all[$build]="$(awk -v a="${all[$build]}" -v b="$s_all" 'BEGIN {print a + b}')"
  printf '%-4s optimisation %7.3f s cpu, program %7.3f s cpu\n' "$build" "$s_opt" "$s_all"
}
for ((i = 0; i < runs; ++i)); do
  if ((i % 2 == 0)); then
    run old "$old"
    run new "$new"
  else
    run new "$new"
    run old "$old"
  fi
done
awk -v oo="${opt[old]}" -v on="${opt[new]}" -v ao="${all[old]}" -v an="${all[new]}" -v n="$runs" 'BEGIN {
  printf "example job, %d runs each: optimisation %.2f s / %.2f s (x%.2f), program %.2f s / %.2f s (x%.2f)  [old / new]\n",
    n, oo, on, oo / on, ao, an, ao / an }'
