# Gap window on 10^6 points in random order, positions 0..10^9 and weights
# 1..10^9 from the kit's generator, with a threshold K that takes runs of
# about 200 points and one that takes about half of them; each beside the
# direct build of the method. Target: 1 s, 128 MB.
for setting in "short:100000000000:runs of ~200 points" "long:250000000000000:runs of ~half the points"; do
  IFS=: read -r name k_weight what <<<"$setting"
  make_input "gap_window_kit_1e6_${name}.txt" gen_gap_window -n 1000000 -pmin 0 -pmax 1000000000 \
    -wmin 1 -wmax 1000000000 -K "$k_weight"
  input=$OUT/gap_window_kit_1e6_${name}.txt
  measure gap_window "n=1e6, $what" "$input"
  program=("$CPU" "$ANSWER")
  measure gap_window_direct "n=1e6, $what" "$input"
  ratio gap_window "${program[@]}" gap_window_direct "$CPU" "$ANSWER"
done
