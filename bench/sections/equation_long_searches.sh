# The reference's longest searches: legal equations of 2,000,000 numbers
# from the kit's generator (gen_equation -shape blocks), most answered NO,
# so that every search runs to its end; quenby_ok beside quenby_direct, a
# plain build of its design (bench tool), on the same input in this run.
# Targets per family: at most 0.5 of quenby_direct, and at most 0.35 of the
# equation's stored time limit. The table after the rows gives both ratios.
long_search_families=(
  "zeros|all numbers 0, summed, V = 123456789|-min 0 -max 0 -value 123456789"
  "singles|random numbers, each its own product|-value random"
  "top|every number 1000000006, summed, V = p-1|-min 1000000006 -value 1000000006"
  "fours|500,000 products of 4 numbers below 100|-block 4 -max 99 -value half"
  "product|one product of random numbers (YES)|-block 2000000 -value random"
  "pairs|1,000,000 products of 2 random numbers (YES)|-block 2 -value random"
  "digit_pairs|1,000,000 products x * d, x below 10^7|-block 2 -min 1000000 -max 9999999 -digit 1 -value half"
)
equation_limit=$(awk '$1 == "time_limit" { print $2 }' judge/equation/time_limit.txt)
long_search_rows=()
for entry in "${long_search_families[@]}"; do
  IFS='|' read -r name label options <<<"$entry"
  # shellcheck disable=SC2086 # options are several words
  make_input "eq_long_$name.txt" gen_equation -shape blocks -n 2000000 $options
  measure quenby_ok "$label" "$OUT/eq_long_$name.txt"
  reference=("$CPU" "$ANSWER")
  measure quenby_direct "$label" "$OUT/eq_long_$name.txt"
  long_search_rows+=("$label|${reference[0]}|$CPU|$([ "${reference[1]}" = "$ANSWER" ] && echo same || echo differ)")
done
# The default eqgen test (100,000 numbers, answer found early) beside them.
make_input eq_eqgen_default.txt eqgen
measure quenby_ok "eqgen default (100,000 numbers)" "$OUT/eq_eqgen_default.txt"
reference=("$CPU" "$ANSWER")
measure quenby_direct "eqgen default (100,000 numbers)" "$OUT/eq_eqgen_default.txt"
long_search_rows+=("eqgen default (100,000 numbers)|${reference[0]}|$CPU|$([ "${reference[1]}" = "$ANSWER" ] && echo same || echo differ)")
echo
printf "%-46s %9s %9s %9s %14s\n" "quenby_ok, 2,000,000 numbers" "cpu s" "direct s" "/ direct" "/ (0.35 x ${equation_limit}s)"
for row in "${long_search_rows[@]}"; do
  IFS='|' read -r label cpu direct answers <<<"$row"
  awk -v l="$label" -v t="$cpu" -v d="$direct" -v a="$answers" -v limit="$equation_limit" 'BEGIN {
    if (a != "same") { printf "%-46s %9s %9s %9s\n", l, t, d, "answers differ"; exit }
    printf "%-46s %9.2f %9.2f %9.2f %14.2f\n", l, t, d, (d > 0 ? t / d : 0), t / (0.35 * limit) }'
done
echo
