# Circle walk (both end searches) and the gap window on 10^6 points.
# Targets: circle_walk 1 s, circle_walk_bsearch 2 s, gap_window 1 s; 128 MB each.
make_input circle_walk_1e6.txt circle_walk_input 1000000 1
measure circle_walk "n=1e6 counts 1..1e9, 32-bit values" "$OUT/circle_walk_1e6.txt"
measure circle_walk_bsearch "n=1e6 counts 1..1e9, 32-bit values" "$OUT/circle_walk_1e6.txt"

make_input gap_window_1e6_short.txt gap_window_input 1000000 100000000000 1
make_input gap_window_1e6_long.txt gap_window_input 1000000 250000000000000 2
measure gap_window "n=1e6, runs of ~200 points" "$OUT/gap_window_1e6_short.txt"
measure gap_window "n=1e6, runs of ~half the points" "$OUT/gap_window_1e6_long.txt"
