#!/usr/bin/env bash
# The chapter content budgets side by side in one run: unpacking an archive against `unzip` (within 1.3x) and
# reading a large chapter document with simdjson beside nlohmann's tree of the same text (at least 1 GB/s). A large
# document is read in parts on up to eight threads: on a machine busy with other work, run it alone.
set -euo pipefail
bench=${1:-build/bench}
"$bench/kav_bench_unzip"
"$bench/kav_bench_chapter_document" --benchmark_counters_tabular=true
