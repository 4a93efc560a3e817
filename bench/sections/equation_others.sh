# Block-change solvers and eq_hash on 100,000-number equations (target: at
# most 1 s and 256 MB each; eq_block_change_tree is listed for comparison),
# and brisk_slow on 200 and 2,000 numbers, whose repair is met only at the
# end of its depth-first order (a full sweep of the trial pairs).
# The first four inputs are the reference section's, made by the same
# seeded maker.
make_input eq_big_1digit.txt write_equation_test big 1 11
make_input eq_big_2digits.txt write_equation_test big 2 12
make_input eq_even_1000.txt write_equation_test even 1000 13
make_input eq_even_1.txt write_equation_test even 1 14
eq_others_inputs=(
  "eq_big_1digit.txt|big block + 5 small, 1 digit damaged"
  "eq_big_2digits.txt|big block + 5 small, 2 digits damaged"
  "eq_even_1000.txt|1000 blocks of 100, 2 digits damaged"
  "eq_even_1.txt|one block of 100000, 2 digits damaged"
)
for cp in 1 2 4; do
  make_input "eq_others_eqgen_cp$cp.txt" eqgen -n 100000 -cp $cp
  eq_others_inputs+=("eq_others_eqgen_cp$cp.txt|eqgen -n 100000 -cp $cp")
done
for program in eq_block_change eq_block_change_int eq_block_change_int_strict eq_hash eq_block_change_tree; do
  for entry in "${eq_others_inputs[@]}"; do
    measure "$program" "${entry#*|}" "$OUT/${entry%%|*}"
  done
done

make_input eq_others_tail_200.txt write_equation_test tail 200 21
make_input eq_others_tail_2000.txt write_equation_test tail 2000 22
measure brisk_slow "200 digits, last one damaged" "$OUT/eq_others_tail_200.txt"
measure brisk_slow "2000 digits, last one damaged" "$OUT/eq_others_tail_2000.txt"
