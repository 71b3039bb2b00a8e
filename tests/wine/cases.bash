# Sourced by the Wine test scripts whose cases are functions named case_...: run_cases runs
# each case in a prefix of its own, copied from the script's prepared prefix (the WINEPREFIX
# at the call), on a virtual display of its own, side by side, and prints each case's PASS or
# FAIL line in the order given, then what the cases added to timings, then "N passed, N failed";
# its status is that of the run.
#
# A case adds the checks that failed to the array problems and its report to out, as it runs.
# What the script set to a place in its prepared prefix (a variable, or an element of an
# array, whose value starts with that prefix's path) names the same place in the case's copy
# while the case runs: a case needs no more than the script's own variables. A case's copy is deleted once it passed and kept (its path
# printed) when it failed. KSV_VERBOSE=1 prints the report of a passing case too.
#
# KSV_WINE_JOBS cases run at once (the number of processors unless set), counted over every
# script of this work tree that runs at the same time: each case holds one of the slot files
# in build/wine-slots, locked, while it runs.

cases_top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
cases_jobs=${KSV_WINE_JOBS:-$(nproc)}
cases_slots="$cases_top/build/wine-slots"

# cases_take_slot: waits for a free slot, and leaves it locked on the descriptor cases_slot.
cases_take_slot() {
  local number
  mkdir -p "$cases_slots"
  while :; do
    for number in $(seq "$cases_jobs"); do
      exec {cases_slot}>"$cases_slots/$number"
      flock -n "$cases_slot" && return 0
      exec {cases_slot}>&-
    done
    sleep 0.2
  done
}

# cases_move_paths FROM TO: every variable of the shell, or element of an indexed array, that
# names FROM or a place in it names the same place in TO.
cases_move_paths() {
  # Its own names start with cases_, which it passes over, as it would any of this file's.
  local cases_from=$1 cases_to=$2 cases_name cases_index cases_value
  for cases_name in $(compgen -v); do
    [[ $cases_name == cases_* || $cases_name == WINEPREFIX ]] && continue
    case $(declare -p "$cases_name" 2>/dev/null) in
      "declare -a"*)
        local -n cases_array=$cases_name
        for cases_index in "${!cases_array[@]}"; do
          cases_value=${cases_array[cases_index]}
          [[ $cases_value == "$cases_from" || $cases_value == "$cases_from"/* ]] &&
            cases_array[cases_index]=$cases_to${cases_value#"$cases_from"}
        done
        unset -n cases_array ;;
      "declare -"[-x]*" $cases_name="*)
        cases_value=${!cases_name}
        [[ $cases_value == "$cases_from" || $cases_value == "$cases_from"/* ]] &&
          printf -v "$cases_name" '%s' "$cases_to${cases_value#"$cases_from"}" ;;
    esac
  done
}

# cases_run_one NAME FOLDER: the case NAME in the prefix FOLDER/prefix, its lines in
# FOLDER/report, what it added to timings in FOLDER/timings, its result in FOLDER/status.
cases_run_one() {
  local name=$1 folder=$2
  export WINEPREFIX="$folder/prefix"
  ksv_prefix_copy "$cases_template" "$WINEPREFIX" || {
    echo "FAIL ${name#case_}: its prefix could not be copied"
    echo 1 >"$folder/status"
    return
  }
  # Should the case end its shell, its display and Wine server end with it.
  trap 'wineserver -k 2>/dev/null; kill "$ksv_xvfb_pid" 2>/dev/null' EXIT
  ksv_xvfb_start || {
    echo "FAIL ${name#case_}: no display"
    echo 1 >"$folder/status"
    return
  }
  cases_move_paths "$cases_template" "$WINEPREFIX"
  problems=()
  out=""
  timings=()
  if declare -F "$name" >/dev/null; then
    "$name"
  else
    problems+=("there is no such case")
  fi
  local status=0
  if [[ ${#problems[@]} -eq 0 ]]; then
    echo "PASS ${name#case_}"
    [[ -n ${KSV_VERBOSE:-} ]] && echo "    ${out//$'\n'/$'\n'    }"
  else
    status=1
    local joined
    joined=$(printf '; %s' "${problems[@]}")
    echo "FAIL ${name#case_}: ${joined:2}"
    echo "    ${out//$'\n'/$'\n'    }"
    echo "    (its prefix is kept in $WINEPREFIX)"
  fi
  [[ ${#timings[@]} -eq 0 ]] || printf '%s\n' "${timings[@]}" >"$folder/timings"
  wineserver -k 2>/dev/null
  kill "$ksv_xvfb_pid" 2>/dev/null
  wait "$ksv_xvfb_pid" 2>/dev/null
  echo "$status" >"$folder/status"
}

# run_cases NAME...: as above. The prepared prefix's Wine server is ended first, so that its
# registry is whole on the disk before it is copied.
run_cases() {
  local names=("$@") work index name folder pid
  cases_template=$WINEPREFIX
  wineserver -k 2>/dev/null
  wineserver -w 2>/dev/null
  work=$(mktemp -d "$cases_top/build/wine-cases.XXXXXX")
  local printed=0 passed=0 failed=0 running=()
  # Prints, in the order given, the cases that have ended and all before them.
  cases_print_ended() {
    while [[ $printed -lt ${#names[@]} && -f $work/$printed/status ]]; do
      cat "$work/$printed/report"
      if [[ $(cat "$work/$printed/status") == 0 ]]; then
        passed=$((passed + 1))
        rm -rf "$work/$printed/prefix"
      else
        failed=$((failed + 1))
        [[ -s $work/$printed/errors ]] && tail -n 20 "$work/$printed/errors" | sed 's/^/    stderr: /'
      fi
      printed=$((printed + 1))
    done
  }
  for index in "${!names[@]}"; do
    name=${names[index]}
    folder="$work/$index"
    mkdir -p "$folder"
    cases_take_slot
    # The slot stays locked while the case runs, but none of the programs it starts holds it
    # (a Wine server outlives its case by a few seconds).
    (cases_run_one "$name" "$folder" {cases_slot}>&- >"$folder/report" 2>"$folder/errors") &
    running+=($!)
    exec {cases_slot}>&-
    cases_print_ended
  done
  # Not a bare wait: the display that tools/wine-env started runs in the background too. One
  # pid at a time, quietly: a case that bash has already reaped is "not a child" to wait, and
  # what every case left is read from its status file below.
  for pid in "${running[@]}"; do wait "$pid" 2>/dev/null; done
  for index in "${!names[@]}"; do
    [[ -f $work/$index/status ]] && continue
    echo "FAIL ${names[index]#case_}: it ended without a result" >>"$work/$index/report"
    echo 1 >"$work/$index/status"
  done
  cases_print_ended
  for index in "${!names[@]}"; do
    [[ -f $work/$index/timings ]] && sed 's/^/  /' "$work/$index/timings"
  done
  [[ $failed -eq 0 ]] && rm -rf "$work"
  echo "$passed passed, $failed failed"
  [[ $failed -eq 0 ]]
}
