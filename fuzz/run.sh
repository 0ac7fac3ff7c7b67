#!/usr/bin/env bash
# Builds the fuzz targets into build-fuzz/ (KAV_FUZZ_BUILD_DIR overrides) with clang 16 (KAV_FUZZ_CXX overrides)
# and runs each for SECONDS, at most KAV_FUZZ_PARALLEL (4) at a time. Each target starts from its seeds in the
# tree and keeps what it finds in build-fuzz/corpus/<target>; a crash, hang, leak or sanitizer report leaves
# its input in build-fuzz/artifacts/ and makes the script fail.
#   fuzz/run.sh 30                  every target for 30 s
#   fuzz/run.sh 600 zip_extract     one target for 10 minutes
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:?usage: fuzz/run.sh SECONDS [TARGET...]}
shift
build_dir=${KAV_FUZZ_BUILD_DIR:-build-fuzz}
parallel=${KAV_FUZZ_PARALLEL:-4}

# Target, then its seeds: real files of the demo content and of the tests, and small ones kept in fuzz/seeds.
declare -A seeds=(
  [chapter_document]="content/stories tests/fixtures/content/stories"
  [player_result]="tests/fixtures/getPlayer.json"
  [cloud_script_reply]="fuzz/seeds/cloud_script_reply"
  [zip_extract]="fuzz/seeds/zip_extract"
  [rich_text]="fuzz/seeds/rich_text"
  [texture_atlas]="fuzz/seeds/texture_atlas tests/fixtures/skeleton/textures.atlas.txt"
  [skeleton_data]="tests/fixtures/skeleton/male.json"
  [preferences]="fuzz/seeds/preferences"
)
# Archives and chapter documents need room to grow; the default keeps the others quick.
declare -A max_len=([zip_extract]=65536 [chapter_document]=65536)

targets=("$@")
if [[ ${#targets[@]} -eq 0 ]]; then
  mapfile -t targets < <(printf '%s\n' "${!seeds[@]}" | sort)
fi
for target in "${targets[@]}"; do
  [[ -n "${seeds[$target]:-}" ]] || { echo "unknown fuzz target: $target" >&2; exit 2; }
done

scripts/setup fuzz
cmake -S . -B "$build_dir" -G Ninja -DKAV_FUZZ=ON -DKAV_WITH_SDL=OFF -DKAV_BUILD_BENCH=OFF \
  -DCMAKE_CXX_COMPILER="${KAV_FUZZ_CXX:-clang++-16}" >/dev/null
cmake --build "$build_dir" --target kav_fuzzers

# Archives and preferences are written for every input: keep that off the disk where memory allows.
if [[ -z "${TMPDIR:-}" && -d /dev/shm && -w /dev/shm ]]; then export TMPDIR=/dev/shm; fi

mkdir -p "$build_dir/logs" "$build_dir/artifacts"
run_target() {
  local target=$1 corpus="$build_dir/corpus/$1" log="$build_dir/logs/$1.log"
  mkdir -p "$corpus"
  local seed
  while IFS= read -r -d '' seed; do
    cp "$seed" "$corpus/seed-$(sha1sum <"$seed" | cut -c1-16)"
  done < <(find ${seeds[$target]} -type f -print0)
  set +e
  "$build_dir/fuzz/kav_fuzz_$target" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 \
    -max_len="${max_len[$target]:-16384}" -print_final_stats=1 -artifact_prefix="$build_dir/artifacts/$target-" \
    >"$log" 2>&1
  echo $? >"$build_dir/logs/$target.rc"
}

for target in "${targets[@]}"; do
  while [[ $(jobs -rp | wc -l) -ge $parallel ]]; do wait -n || true; done
  echo "fuzzing $target for ${seconds}s"
  rm -f "$build_dir/logs/$target.rc"
  run_target "$target" &
done
wait
failed=()
for target in "${targets[@]}"; do
  if [[ "$(cat "$build_dir/logs/$target.rc" 2>/dev/null)" == 0 ]]; then
    echo "ok      $target: $(grep -o 'stat::number_of_executed_units: [0-9]*' "$build_dir/logs/$target.log" | grep -o '[0-9]*$') runs"
  else
    failed+=("$target")
    echo "FAILED  $target (log: $build_dir/logs/$target.log)"
    grep -E 'ERROR|SUMMARY|Test unit written|runtime error' "$build_dir/logs/$target.log" | head -20 || true
  fi
done
[[ ${#failed[@]} -eq 0 ]]
