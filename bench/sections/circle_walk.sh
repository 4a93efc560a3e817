# Circle walk on 10^6 positions, counts 1..10^9 and values over the whole
# 32-bit range, from the kit's generator: both end searches, each beside
# the direct build of its method. Targets: circle_walk 1 s,
# circle_walk_bsearch 2 s; 128 MB each.
make_input circle_walk_kit_1e6.txt gen_circle_walk -n 1000000 -amin 1 -amax 1000000000 \
  -bmin=-2147483648 -bmax 2147483647
input=$OUT/circle_walk_kit_1e6.txt
label="n=1e6 counts 1..1e9, 32-bit values"
measure circle_walk "$label" "$input"
kth=("$CPU" "$ANSWER")
measure circle_walk_direct "$label" "$input"
kth_direct=("$CPU" "$ANSWER")
measure circle_walk_bsearch "$label" "$input"
bsearch=("$CPU" "$ANSWER")
measure circle_walk_direct "$label, bsearch" "$input" bsearch
bsearch_direct=("$CPU" "$ANSWER")
ratio circle_walk "${kth[@]}" circle_walk_direct "${kth_direct[@]}"
ratio circle_walk_bsearch "${bsearch[@]}" "circle_walk_direct bsearch" "${bsearch_direct[@]}"
