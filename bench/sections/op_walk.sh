# Operation walk: n = 200,000, m = 5 random words, t up to 10^9, values
# below 2^31 and k <= n, made by the kit's generator, so every input is
# valid for all three programs (op_walk_lift takes t <= 2^30 - 1 and k <= n).
# Targets: op_walk 1 s / 64 MB, op_walk_lift 1.5 s / 64 MB; op_walk_sync
# shows the cost of synced streams. On the random-k input op_walk is also
# timed against op_walk_direct, a plain build of its method (bench tool):
# five alternating pairs, medians of the times and of the per-pair ratios;
# target: op_walk at most 0.4 of op_walk_direct.

# measure_against_direct <input label> <input file>
# Runs op_walk and op_walk_direct alternately PAIRS times (5 unless set) and
# prints a row for each (median wall time, largest peak memory) and the
# median of the per-pair ratios. Warns when their answers differ.
measure_against_direct() {
  local label=$1 input=$2 pairs=${PAIRS:-5}
  : >"$OUT/.pairs"
  for _ in $(seq "$pairs"); do
    /usr/bin/time -f "%e %M" -o "$OUT/.time" "$BIN/op_walk" <"$input" >"$OUT/.answer"
    local fast
    fast=$(tail -n 1 "$OUT/.time")
    /usr/bin/time -f "%e %M" -o "$OUT/.time" "$TOOLS/op_walk_direct" <"$input" >"$OUT/.direct_answer"
    echo "$fast $(tail -n 1 "$OUT/.time")" >>"$OUT/.pairs"
  done
  cmp -s "$OUT/.answer" "$OUT/.direct_answer" || echo "WARNING: op_walk and op_walk_direct answer differently on $input"
  awk -v l="$label" -v pairs="$pairs" '
    function median(v, count,   i, j, x) {
      for (i = 2; i <= count; i++) { x = v[i]; for (j = i - 1; j >= 1 && v[j] > x; j--) v[j + 1] = v[j]; v[j + 1] = x }
      return count % 2 ? v[(count + 1) / 2] : (v[count / 2] + v[count / 2 + 1]) / 2
    }
    { fast[NR] = $1; direct[NR] = $3; ratio[NR] = $3 > 0 ? $1 / $3 : 0
      if ($2 > fast_mem) fast_mem = $2; if ($4 > direct_mem) direct_mem = $4 }
    END {
      printf "%-28s %-46s %8.2f %9.1f %6s\n", "op_walk", l " (median)", median(fast, NR), fast_mem / 1024, 0
      printf "%-28s %-46s %8.2f %9.1f %6s\n", "op_walk_direct (yardstick)", l " (median)", median(direct, NR), direct_mem / 1024, 0
      printf "%-28s %-46s %8.2f\n", "op_walk / op_walk_direct", "median ratio of " pairs " alternating pairs", median(ratio, NR)
    }' "$OUT/.pairs"
}

for setting in "random_k:" "k_40000_unit_cycles:-k 40000" "k_1_five_cycles:-k 1"; do
  IFS=: read -r label k_option <<<"$setting"
  # shellcheck disable=SC2086 # k_option is empty or two words
  make_input "op_walk_gen_${label}.txt" gen_op_walk -n 200000 -m 5 -tmax 1000000000 -bits 31 $k_option
  input="$OUT/op_walk_gen_${label}.txt"
  for program in op_walk op_walk_sync op_walk_lift; do
    measure "$program" "n=200000 m=5 ${label//_/ }" "$input"
  done
done
measure_against_direct "n=200000 m=5 random k" "$OUT/op_walk_gen_random_k.txt"
