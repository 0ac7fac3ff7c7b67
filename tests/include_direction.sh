#!/usr/bin/env bash
# Libraries sit lowest first: a folder's files include only from the folders below it (and from itself), never from
# a folder above it or from the game. Only quoted includes with a folder in them are checked.
set -euo pipefail
cd "$1"

# folder: the folders its files may include from (a folder's subfolders count as the folder)
rules='
platform/log: platform/log
platform/data: platform/data platform/log
platform/sched: platform/sched platform/log
platform/ui: platform/ui platform/sched platform/data platform/log
platform/media: platform/media platform/ui platform/sched platform/data platform/log
platform/render: platform/render platform/media platform/ui platform/sched platform/data platform/log
platform/net: platform/net platform/sched platform/data platform/log
platform/services: platform/services platform/net platform/sched platform/data platform/log
platform/shell: platform
backend: backend platform/data platform/log
core/sound: core/sound
story/data: story/data platform
core: core platform
online: online core platform
progression: progression core platform
story: story online core platform
library: library progression online core platform
moneygames: moneygames progression core platform
'

status=0
while IFS=: read -r folder allowed; do
  [[ -n $folder ]] || continue
  allowed=$(echo $allowed)
  if [[ ! -d $folder ]]; then echo "$folder: no such folder" >&2; status=1; continue; fi
  allowed_pattern=${allowed// /|}
  if wrong=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*/' "$folder" |
             grep -vE "#[[:space:]]*include[[:space:]]*\"($allowed_pattern)/"); then
    echo "$folder includes from above it (it may use only $allowed):" >&2
    echo "$wrong" >&2
    status=1
  fi
done <<<"$rules"
exit $status
