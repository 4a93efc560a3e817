# Operation walk: n = 200,000, m = 5, t up to 10^9, values below 2^31 and
# k <= n, so every input is valid for all three programs (op_walk_lift
# takes t <= 2^30 - 1 and k <= n). Targets: op_walk 1 s / 64 MB,
# op_walk_lift 1.5 s / 64 MB; op_walk_sync shows the cost of synced streams.
for setting in "random_k:1:" "k_40000_unit_cycles:2:40000" "k_1_five_cycles:3:1"; do
  IFS=: read -r label seed k <<<"$setting"
  make_input "op_walk_${label}.txt" op_walk_input 200000 5 "$seed" $k
  input="$OUT/op_walk_${label}.txt"
  for program in op_walk op_walk_sync op_walk_lift; do
    measure "$program" "n=200000 m=5 ${label//_/ }" "$input"
  done
done
