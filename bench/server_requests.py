#!/usr/bin/env python3
# bench/server_requests.py < TRACE: how many requests each program that StartupBench starts
# sends Wine's server from its first one to the idle event ("KsvIdle-<process id>"), read from
# the server's own trace (WINEDEBUG=+server, on the server's standard error). Under Wine a start
# mostly waits on those trips, one at a time, and how long each takes depends on how busy the
# machine is; their count does not, so it tells two builds apart on a loaded machine too. The
# median of the runs, for KSV.exe (the other build's, under Other\, marked "[against] ") and for
# Reference.exe, in the lines of StartupBench.
import re
import statistics
import sys

REQUEST = re.compile(r"^([0-9a-f]{4,8}): (\w+)\((.*)$")
REPLY_IDS = re.compile(r"pid=([0-9a-f]+), tid=([0-9a-f]+)")
IMAGE = re.compile(r'imagepath=L"([^"]*)"')
NEW_PROCESS_REPLY = re.compile(r"pid=([0-9a-f]+)")


def programs(lines):
    """The image of each thread's process, and the requests of each thread until it is idle."""
    image_of_pid = {}
    asked_image = {}  # the thread that asked for a new process: the image it named
    image_of_thread = {}
    counts = {}
    idle = set()
    for line in lines:
        match = REQUEST.match(line)
        if not match:
            continue
        thread, name, rest = match.groups()
        if rest.startswith(")"):  # a reply
            if name == "new_process" and thread in asked_image:
                pid = NEW_PROCESS_REPLY.search(rest)
                if pid:
                    image_of_pid[pid.group(1)] = asked_image.pop(thread)
            elif name == "init_first_thread":
                ids = REPLY_IDS.search(rest)
                if ids and ids.group(1) in image_of_pid:
                    image_of_thread[ids.group(2)] = image_of_pid[ids.group(1)]
                    counts[ids.group(2)] = 1
            continue
        if name == "new_process":
            image = IMAGE.search(rest)
            if image:
                asked_image[thread] = image.group(1)
        if thread in counts and thread not in idle:
            counts[thread] += 1
            if name == "create_event" and "KsvIdle-" in rest:
                idle.add(thread)
    return {thread: (image_of_thread[thread], counts[thread]) for thread in idle}


def main():
    runs = {"[against] KSV.exe": [], "KSV.exe": [], "Reference.exe": []}
    for image, count in programs(sys.stdin).values():
        name = image.replace("\\\\", "\\").rsplit("\\", 1)[-1]
        if name == "KSV.exe" and "\\Other\\" in image.replace("\\\\", "\\"):
            name = "[against] KSV.exe"
        if name in runs:
            runs[name].append(count)
    def show(mark, program, counts):
        label = f"Startup, Wine server requests, {program}:"
        print(f"{mark}{label:<46}{statistics.median(counts):>6.0f}  median of {len(counts)} runs")

    if not runs["KSV.exe"] or not runs["Reference.exe"]:
        print("Startup, Wine server requests: no start found in the trace")
        return 1
    # As StartupBench prints them: the other build's lines first, each with the same reference.
    if runs["[against] KSV.exe"]:
        show("[against] ", "KSV.exe", runs["[against] KSV.exe"])
        show("[against] ", "Reference.exe", runs["Reference.exe"])
    show("", "KSV.exe", runs["KSV.exe"])
    show("", "Reference.exe", runs["Reference.exe"])
    return 0


if __name__ == "__main__":
    sys.exit(main())
