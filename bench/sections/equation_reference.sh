# The reference solver and its slower sibling on 100,000-number equations
# (target for quenby_ok: at most 1 s and 256 MB), on one block of 1,000,000
# numbers, and on a block of 100,000 equal numbers, where quenby_tl45, which
# searches every copy of a value, must be far slower than quenby_ok.
make_input eq_big_1digit.txt write_equation_test big 1 11
make_input eq_big_2digits.txt write_equation_test big 2 12
make_input eq_even_1000.txt write_equation_test even 1000 13
make_input eq_even_1.txt write_equation_test even 1 14
make_input eq_million.txt write_equation_test even 1 15 1000000
make_input eq_sevens.txt write_equation_test equal 100000 7
make_input eq_eqgen_default.txt eqgen
make_input eq_eqgen_cp1.txt eqgen -cp 1
for program in quenby_ok quenby_tl45; do
  measure "$program" "eqgen (defaults: 100,000 numbers, kind 0)" "$OUT/eq_eqgen_default.txt"
  measure "$program" "eqgen -cp 1" "$OUT/eq_eqgen_cp1.txt"
  measure "$program" "big block + 5 small, 1 digit damaged" "$OUT/eq_big_1digit.txt"
  measure "$program" "big block + 5 small, 2 digits damaged" "$OUT/eq_big_2digits.txt"
  measure "$program" "1000 blocks of 100, 2 digits damaged" "$OUT/eq_even_1000.txt"
  measure "$program" "one block of 100000, 2 digits damaged" "$OUT/eq_even_1.txt"
  measure "$program" "one block of 1000000, 2 digits damaged" "$OUT/eq_million.txt"
  measure "$program" "one block of 100000 sevens" "$OUT/eq_sevens.txt"
done
