# The sandbox's cost and that of the control groups. First one fast test's
# run (the replies problem's reference on a test of its plan), through the
# kit's launch path without the sandbox, with it, and with it but the
# figures by sampling, the three taking turns: the median wall time per run
# and what the sandbox adds (target: at most 30 ms). Then the full verdict
# run from scratch (--fresh, its own work folders) with --no-sandbox, with
# the sandbox and the figures by sampling (--no-cgroups), and with the
# sandbox and control groups, one after the other: wall seconds and their
# ratios (targets: the sandbox at most 1.3 times no sandbox; control groups
# at most 1.1 times sampling). BENCH_SANDBOX_FULL=0 leaves the full runs out.
make_input replies_sandbox.txt gen_replies -xmax 1000000 -ymax 1000000 -zmax 2000000000 -salt 7
read -r plain boxed sampled < <(python3 bench/tools/sandbox_cost.py "$KIT" "$KIT/reply_count" "$OUT/replies_sandbox.txt" 200)
printf "%-28s %-46s %8s\n" "reply_count" "one run, ms: no sandbox / sandbox" "$plain / $boxed"
printf "%-28s %-46s %8s\n" "reply_count" "sandbox adds per run, ms (target <= 30)" \
  "$(awk -v a="$plain" -v b="$boxed" 'BEGIN { printf "%.1f", b - a }')"
printf "%-28s %-46s %8s\n" "reply_count" "one run in the sandbox by sampling, ms" "$sampled"
if [ "${BENCH_SANDBOX_FULL:-1}" != 0 ]; then
  full_run() {
    local start end
    start=$(date +%s.%N)
    python3 judge/run.py --fresh --work-dir "$OUT/verdict-run-$1" --html "$OUT/verdict-run-$1.html" "${@:2}" \
      >"$OUT/verdict-run-$1.txt" 2>&1 || true
    end=$(date +%s.%N)
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f", e - s }'
  }
  plain=$(full_run plain --no-sandbox)
  sampled=$(full_run sampling --no-cgroups)
  boxed=$(full_run sandbox)
  printf "%-28s %-46s %8s\n" "judge/run.py" "full verdict run, s: no sandbox / sandbox" "$plain / $boxed"
  printf "%-28s %-46s %8s\n" "judge/run.py" "sandbox / no sandbox (target <= 1.3)" \
    "$(awk -v a="$plain" -v b="$boxed" 'BEGIN { printf "%.2f", b / a }')"
  printf "%-28s %-46s %8s\n" "judge/run.py" "full run in the sandbox, s: sampling / cgroups" "$sampled / $boxed"
  printf "%-28s %-46s %8s\n" "judge/run.py" "cgroups / sampling (target <= 1.1)" \
    "$(awk -v a="$sampled" -v b="$boxed" 'BEGIN { printf "%.2f", b / a }')"
  tail -n 3 "$OUT/verdict-run-sampling.txt" | head -n 1
  tail -n 3 "$OUT/verdict-run-sandbox.txt" | head -n 1
fi
