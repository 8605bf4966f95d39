#!/usr/bin/env bash
# fravo-batch's reading and writing beside OpenCV's: an inverting procedure over 32
# pictures of 1024 × 1024 in BMP, PNG and JPG, each written back in its own format,
# against cv::imread / cv::bitwise_not / cv::imwrite over the same files in one
# process (bench/opencv/batch_io_peer.cpp, JPEG quality 90 like ours).
#
#     bench/batch_io.sh [BUILD_DIR] [REPETITIONS]
#
# Needs fravo-batch and the peer built:
#     cmake --build build -j2 --target fravo-batch fravo_batch_io_peer
# Prints, per format, the least wall and CPU (user + system) time of the repetitions,
# for fravo-batch with one job and with two, and for OpenCV, with the ratios.
# FRAVO_BATCH_BEFORE=path/to/an/older/fravo-batch adds its one-job times as a row,
# measured in the same run.
set -euo pipefail

build=${1:-build}
opakovani=${2:-5}
batch=$build/app/fravo-batch
peer=$build/bench/opencv/fravo_batch_io_peer
before=${FRAVO_BATCH_BEFORE:-}
for p in "$batch" "$peer" ${before:+"$before"}; do
  [ -x "$p" ] || { echo "batch_io.sh: $p is not built" >&2; exit 2; }
done

data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
"$peer" make "$data" 32 1024

# Runs the command given, output folder first emptied; prints "wall cpu" in seconds.
cas() {
  local vystup=$1
  shift
  rm -rf "$vystup"
  local TIMEFORMAT='%R %U %S'
  { time "$@" >/dev/null 2>&1; } 2>&1 | awk '{ printf "%.3f %.3f\n", $1, $2 + $3 }'
}

# The least of each column over the lines read.
nejmene() {
  awk 'NR == 1 || $1 < w { w = $1 } NR == 1 || $2 < c { c = $2 } END { printf "%.2f %.2f\n", w, c }'
}

echo "uptime at the start: $(uptime)"
printf '%-6s %-22s %-22s %-22s %-15s %-15s\n' format "fravo j1 wall/cpu s" "fravo j2 wall/cpu s" \
  "opencv wall/cpu s" "j1/opencv cpu" "j2/opencv wall"
for format in bmp png jpg; do
  for ((i = 0; i < opakovani; ++i)); do
    cas "$data/j1" "$batch" "$data/invert.txt" "$data/$format" --out "$data/j1" --jobs 1 --format "$format" >>"$data/j1-$format"
    cas "$data/j2" "$batch" "$data/invert.txt" "$data/$format" --out "$data/j2" --jobs 2 --format "$format" >>"$data/j2-$format"
    cas "$data/cv" "$peer" run "$data/$format" "$data/cv" "$format" >>"$data/cv-$format"
    if [ -n "$before" ]; then
      cas "$data/b1" "$before" "$data/invert.txt" "$data/$format" --out "$data/b1" --jobs 1 --format "$format" \
        >>"$data/b1-$format"
    fi
  done
  read -r w1 c1 < <(nejmene <"$data/j1-$format")
  read -r w2 c2 < <(nejmene <"$data/j2-$format")
  read -r wc cc < <(nejmene <"$data/cv-$format")
  printf '%-6s %-22s %-22s %-22s %-15s %-15s\n' "$format" "$w1 / $c1" "$w2 / $c2" "$wc / $cc" \
    "$(awk -v a="$c1" -v b="$cc" 'BEGIN { printf "%.2f", a / b }')" \
    "$(awk -v a="$w2" -v b="$wc" 'BEGIN { printf "%.2f", a / b }')"
  if [ -n "$before" ]; then
    read -r wb cb < <(nejmene <"$data/b1-$format")
    printf '%-6s %-22s %-22s %-22s %-15s\n' "before" "$wb / $cb" "" "" \
      "$(awk -v a="$cb" -v b="$cc" 'BEGIN { printf "%.2f", a / b }')"
  fi
done
echo "uptime at the end: $(uptime)"
