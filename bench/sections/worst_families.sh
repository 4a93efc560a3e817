# The input families of the largest legal size (the validators' bounds)
# that make the fast programs run longest, from the kit's generators: each
# program on each family, then its slowest family in one line. The fixed-
# size rows of the other sections stay the yardstick comparisons; these
# rows are for the worst case the time limits must cover.
# worst_of <program> <family|file> ...: measures the program on each and
# prints "<program> worst family: <family> (<cpu> s)".
worst_of() {
  local program=$1 worst_label="" worst_cpu=-1 entry
  shift
  for entry in "$@"; do
    measure "$program" "${entry%%|*}" "$OUT/${entry#*|}"
    if awk -v a="$CPU" -v b="$worst_cpu" 'BEGIN { exit !(a > b) }'; then
      worst_cpu=$CPU
      worst_label=${entry%%|*}
    fi
  done
  printf "%-28s worst family: %s (%s s cpu)\n" "$program" "$worst_label" "$worst_cpu"
}

top=1000000000
make_input worst_circle_random.txt gen_circle_walk -n 200000 -amin 1 -amax $top -bmin=-2147483648 -bmax 2147483647
make_input worst_circle_equal.txt gen_circle_walk -n 200000 -amin 1 -amax $top -shape equal
make_input worst_circle_ones.txt gen_circle_walk -n 200000 -amin 1 -amax 1 -shape equal
make_input worst_circle_sparse.txt gen_circle_walk -n 200000 -amin=-1 -amax $top -shape sparse
make_input worst_circle_extreme.txt gen_circle_walk -n 200000 -amin 1 -amax $top -shape extreme
circle_families=("n=200000 counts 1..1e9 random|worst_circle_random.txt" "n=200000 every count 1e9|worst_circle_equal.txt"
  "n=200000 every count 1|worst_circle_ones.txt" "n=200000 sparse counts|worst_circle_sparse.txt"
  "n=200000 extreme values|worst_circle_extreme.txt")
worst_of circle_walk "${circle_families[@]}"
worst_of circle_walk_bsearch "${circle_families[@]}"

t_max=2147483647
make_input worst_op_wide.txt gen_op_walk -n 200000 -m 25 -t $t_max -kmax 2147483647 -bits 32 -words mixed
make_input worst_op_long.txt gen_op_walk -n 25 -m 200000 -t $t_max -kmax 2147483647 -bits 32 -words mixed
make_input worst_op_square.txt gen_op_walk -n 2236 -m 2236 -t $t_max -kmax 2147483647 -bits 32 -words andor
make_input worst_op_k1.txt gen_op_walk -n 200000 -m 25 -k 1 -t $t_max -bits 32 -words mixed
make_input worst_op_xor.txt gen_op_walk -n 200000 -m 25 -t $t_max -kmax 2147483647 -bits 32 -words xor
op_families=("n=200000 m=25 t=2^31-1 mixed|worst_op_wide.txt" "n=25 m=200000 t=2^31-1 mixed|worst_op_long.txt"
  "n=m=2236 t=2^31-1 and/or|worst_op_square.txt" "n=200000 m=25 k=1 t=2^31-1|worst_op_k1.txt"
  "n=200000 m=25 t=2^31-1 xor only|worst_op_xor.txt")
worst_of op_walk "${op_families[@]}"
worst_of op_walk_sync "${op_families[@]}"

far=400000000000000000
for shape in random sorted reversed same; do
  make_input "worst_gap_${shape}_short.txt" gen_gap_window -n 200000 -pmin=-$far -pmax $far -wmin 0 -wmax 10000000000000 \
    -K 100000000000000 -shape $shape
  make_input "worst_gap_${shape}_all.txt" gen_gap_window -n 200000 -pmin=-$far -pmax $far -wmin 0 -wmax 10000000000000 \
    -K 4000000000000000000 -shape $shape
done
gap_families=()
for shape in random sorted reversed same; do
  gap_families+=("n=200000 $shape, K ~ 20 weights|worst_gap_${shape}_short.txt" "n=200000 $shape, K = 4e18|worst_gap_${shape}_all.txt")
done
worst_of gap_window "${gap_families[@]}"

make_input worst_replies_top.txt gen_replies -xmin 1 -xmax 1 -ymin 1 -ymax 1 -zmin 2147483646 -zmax 2147483646
make_input worst_replies_wide.txt gen_replies -xmin 2147483647 -xmax 2147483647 -ymin 2147483647 -ymax 2147483647 \
  -zmin 2147483646 -zmax 2147483646
worst_of reply_count "x=y=1 z=2^31-2|worst_replies_top.txt" "x=y=2^31-1 z=2^31-2|worst_replies_wide.txt"

worst_eqgen() {
  local worst_label="" worst_cpu=-1 options
  for options in "-n 5000000 -sm X" "-n 5000000 -sm X -cp 6" "-n 5000000 -sm XXXXXXXXXX -cp 5" "-n 5000000 -mv 10 -sm X -cp 6"; do
    # shellcheck disable=SC2086 # options are several words
    measure eqgen "$options" /dev/null $options
    if awk -v a="$CPU" -v b="$worst_cpu" 'BEGIN { exit !(a > b) }'; then worst_cpu=$CPU; worst_label=$options; fi
  done
  printf "%-28s worst family: %s (%s s cpu)\n" eqgen "$worst_label" "$worst_cpu"
}
worst_eqgen
