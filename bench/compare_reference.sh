#!/usr/bin/env bash
# Same seed, same plans: runs bin_packing at seed 1 and 100 trials over the
# two-dimensional bin-packing classes (every kind 0 to 4) and over the seeded
# big jobs of big_jobs, and compares bins, lower bound, trials and the digest
# of each instance's solutions file with the reference kept in
# bench/reference (made by the code before the placement engine was made
# faster). Any difference is a changed plan and fails the comparison.
#
#   compare_reference.sh --bin BIN_PACKING --jobs BIG_JOBS [--quick] [--data DIR]
#                        [--app BRALVO --home UNATTENDED_HOME]
#
# --quick takes the first two instances of each class and the 400-piece jobs
# (the test suite runs it); without it every instance and every job (the
# benchmark). DIR holds Class_01.2bp .. Class_06.2bp; by default the shared
# bench folder beside the main repository. Where the classes are not there
# (a clone on its own) their comparison is skipped, and says so; the big jobs
# are generated here and are compared everywhere.
#
# With --app and --home (and without --quick) also the shop's big batch
# through the whole program (big_batch_side_by_side.sh: 3,200 pieces of 300
# sizes, the PDF of all plans): its plan file and PDF pages against
# reference/big_batch.txt.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
bin="" jobs="" quick=0 data="" app="" home=""
while (($#)); do
  case "$1" in
    --bin) bin="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --quick) quick=1; shift ;;
    --data) data="$2"; shift 2 ;;
    --app) app="$2"; shift 2 ;;
    --home) home="$2"; shift 2 ;;
    *) echo "unknown argument $1" >&2; exit 2 ;;
  esac
done
[[ -x "$bin" && -x "$jobs" ]] || { echo "usage: $0 --bin BIN_PACKING --jobs BIG_JOBS [--quick] [--data DIR]" >&2; exit 2; }
if [[ -z "$data" ]]; then
  main="$(dirname "$(git -C "$here" rev-parse --path-format=absolute --git-common-dir 2>/dev/null || echo "$here/../.git")")"
  data="$main/../shared/bench/2d-bin-packing"
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failed=0
classes=1
if [[ ! -f "$data/Class_01.2bp" ]]; then
  classes=0
  echo "skipped: the bin-packing classes (kinds 0 to 4), since $data holds no Class_01.2bp; the big jobs below need none"
fi

# The columns that must not change: class n instance bins bound trials digest.
columns() { awk '/^total/ {print $1,$2,$3,$4,$5,$6,$7,$8; next} {print $1,$2,$3,$4,$5,$7,$8}'; }

limit=()
((quick)) && limit=(--limit 2)
kinds=(0 1 2 3 4)
((classes)) || kinds=()
for kind in "${kinds[@]}"; do
  "$bin" --kind "$kind" --seed 1 --trials 100 --digest "${limit[@]}" "$data"/Class_0[1-6].2bp 2>"$work/err" \
    | columns >"$work/kind$kind.txt" || { cat "$work/err" >&2; failed=1; }
  expected="$here/reference/kind$kind.txt"
  if ((quick)); then
    # The first two instances of each class, without the total line.
    awk '!/^total/ {if (++seen[$1] <= 2) print}' "$expected" >"$work/expected"
    grep -v '^total' "$work/kind$kind.txt" >"$work/got" || true
  else
    cp "$expected" "$work/expected"
    cp "$work/kind$kind.txt" "$work/got"
  fi
  if diff "$work/expected" "$work/got" >"$work/diff"; then
    echo "kind $kind: $(wc -l <"$work/got") lines as the reference"
  else
    echo "kind $kind: differs from the reference (expected <, got >):"
    cat "$work/diff"
    failed=1
  fi
done

# The big jobs: distinct sizes and repeated types, rows merged as typed.
sizes=(400 800 1600 3200)
((quick)) && sizes=(400)
for n in "${sizes[@]}"; do
  for shape in distinct repeated; do
    types=0
    [[ $shape == repeated ]] && types=$((n <= 400 ? 50 : n <= 800 ? 100 : n <= 1600 ? 200 : 300))
    "$jobs" --seed 1 --pieces "$n" --types "$types" >"$work/job.2bp"
    got="$("$bin" --kind 4 --seed 1 --trials 100 --merge --digest "$work/job.2bp" 2>"$work/err" | columns | head -1)" \
      || { cat "$work/err" >&2; failed=1; }
    expected="$(awk -v n="$n" -v s="$shape" '$1 == s && $2 == n {print $3,$4,$5,$6,$7,$8,$9}' "$here/reference/big_jobs.txt")"
    if [[ "$got" == "$expected" ]]; then
      echo "job $shape $n: as the reference"
    else
      echo "job $shape $n: expected '$expected', got '$got'"
      failed=1
    fi
  done
done

# The shop's big batch through the whole program.
if [[ -n "$app" && -n "$home" ]] && ((!quick)); then
  for batch in "3200 300"; do
    read -r n t <<<"$batch"
    got="$("$here/big_batch_side_by_side.sh" --old "$app" --home "$home" --pieces "$n" --types "$t")" || failed=1
    expected="$(awk -v n="$n" -v t="$t" '$1 == n && $2 == t' "$here/reference/big_batch.txt")"
    if [[ "$got" == "$expected" ]]; then
      echo "batch $n pieces of $t sizes: as the reference"
    else
      echo "batch $n pieces of $t sizes: expected '$expected', got '$got'"
      failed=1
    fi
  done
fi
exit $failed
