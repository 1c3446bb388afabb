#!/usr/bin/env bash
# A shop's big batch through the whole program, unattended, with an old and a
# new build, alternating run by run so that the load of a shared machine
# falls on both alike. Each run gets a fresh program folder (examples/, the
# start-up settings and the generated batch of unattended_home --batch: one
# material, PIECES pieces of TYPES sizes, the PDF of all plans made after the
# optimisation) and starts with AUTOIMPORT at BRALVO_SEED=1. Prints each run's
# wall and CPU seconds, the medians and their ratio, and checks that both
# builds wrote the same plans: the plan file (its elapsed-time lines aside:
# line 6 and the status line "Tempo ...") and the PDF's pages, rendered.
#
#   big_batch_side_by_side.sh --old OLD_APP --new NEW_APP --home UNATTENDED_HOME
#                             [--pieces 3200] [--types 300] [--runs 3]
#
# With --old only (no --new) it runs one build and prints the digest of its
# plans: `pieces types plan-digest pdf-digest` (compare_reference.sh keeps it).
set -euo pipefail
old="" new="" home="" pieces=3200 types=300 runs=3
while (($#)); do
  case "$1" in
    --old) old="$2"; shift 2 ;;
    --new) new="$2"; shift 2 ;;
    --home) home="$2"; shift 2 ;;
    --pieces) pieces="$2"; shift 2 ;;
    --types) types="$2"; shift 2 ;;
    --runs) runs="$2"; shift 2 ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
  esac
done
[[ -x "$old" && -x "$home" && ( -z "$new" || -x "$new" ) ]] || {
  echo "usage: $0 --old OLD_APP [--new NEW_APP] --home UNATTENDED_HOME [--pieces N] [--types T] [--runs N]" >&2; exit 2; }
command -v pdftoppm >/dev/null || { echo "pdftoppm is needed" >&2; exit 2; }
here="$(cd "$(dirname "$0")" && pwd)"
examples="$here/../examples"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One run of APP in a fresh folder; prints "wall cpu" and leaves the digests
# of its plans in $work/BUILD.digest.
run() { # build app
  local build="$1" app="$2" folder="$work/home"
  rm -rf "$folder"
  cp -r "$examples" "$folder"
  mkdir -p "$folder/Dati"
  "$home" "$folder" --batch "$pieces" "$types"
  local start end times
  start="$(date +%s.%N)"
  times="$( { BRALVO_SEED=1 BRALVO_HOME="$folder" QT_QPA_PLATFORM=offscreen \
    /usr/bin/time -f '%U %S' "$app" AUTOIMPORT >/dev/null 2>"$work/err"; } 2>&1; tail -1 "$work/err")"
  end="$(date +%s.%N)"
  local plan pdf
  plan="$(ls "$folder"/Dati/Archivi/Storico/*.pdt 2>/dev/null | head -1)"
  pdf="$folder/Dati/Archivi/Pdf/PT.pdf"
  [[ -f "$plan" && -f "$pdf" ]] || { echo "$build: no plan file or no PDF" >&2; cat "$work/err" >&2; exit 1; }
  # The elapsed time is written on line 6 and in the status line.
  local dplan dpdf
  dplan="$(sed '6d; /^Tempo /d' "$plan" | md5sum | cut -c1-16)"
  rm -rf "$work/pages"; mkdir "$work/pages"
  pdftoppm -r 40 -png "$pdf" "$work/pages/p"
  dpdf="$(cat "$work/pages"/*.png | md5sum | cut -c1-16) $(ls "$work/pages" | wc -l)"
  echo "$pieces $types $dplan $dpdf" >"$work/$build.digest"
  awk -v s="$start" -v e="$end" -v t="$times" 'BEGIN {split(t, c, " "); printf "%.2f %.2f\n", e - s, c[1] + c[2]}'
}

if [[ -z "$new" ]]; then
  run old "$old" >/dev/null
  cat "$work/old.digest"
  exit 0
fi

echo "cores $(nproc), load $(cut -d' ' -f1-3 /proc/loadavg); batch of $pieces pieces, $types sizes"
: >"$work/old.times"; : >"$work/new.times"
same=1
for ((i = 0; i < runs; ++i)); do
  order=(old new)
  ((i % 2)) && order=(new old)
  for b in "${order[@]}"; do
    app="$old"; [[ $b == new ]] && app="$new"
    t="$(run "$b" "$app")"
    echo "$t" >>"$work/$b.times"
    printf '%-4s wall %7.2f s, cpu %7.2f s\n' "$b" $t
  done
  if ! cmp -s "$work/old.digest" "$work/new.digest"; then
    echo "different plans: old $(cat "$work/old.digest"), new $(cat "$work/new.digest")"
    same=0
  fi
done
median() { sort -n | awk '{v[NR] = $1} END {print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
ow="$(cut -d' ' -f1 "$work/old.times" | median)"; nw="$(cut -d' ' -f1 "$work/new.times" | median)"
oc="$(cut -d' ' -f2 "$work/old.times" | median)"; nc="$(cut -d' ' -f2 "$work/new.times" | median)"
awk -v ow="$ow" -v nw="$nw" -v oc="$oc" -v nc="$nc" -v n="$runs" 'BEGIN {
  printf "big batch, %d runs each, medians: wall %.2f s / %.2f s (x%.2f), cpu %.2f s / %.2f s (x%.2f)  [old / new]\n",
    n, ow, nw, ow / nw, oc, nc, oc / nc }'
((same)) && echo "same plans: $(cat "$work/new.digest")"
((same))
