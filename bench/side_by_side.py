#!/usr/bin/env python3
# bench/side_by_side.py OTHER THIS NAME: the figures of two builds' benchmark output side by
# side, for tools/bench --against. OTHER and THIS are files of the lines that each build's
# benchmarks printed, in the same order; NAME names the other build. A line whose numbers are
# the same in both (a target, a count, a size) prints once as it is; each number that differs is
# a figure, printed as the other's, this build's and their ratio, this / other.
# bench/side_by_side.py --median FILE prints FILE's lines once each, every number the median of
# that line's repetitions (the runs of one benchmark made several times).
import re
import statistics
import sys

NUMBER = re.compile(r"(?<![\w.])-?\d+(?:\.\d+)?")
LABEL_WIDTH = 72


def template(line):
    """The line without its numbers, and blanks of any width as one."""
    return " ".join(NUMBER.sub("#", line).split())


def keyed(lines):
    """Each line by its text without numbers and how often that text came before."""
    seen = {}
    result = {}
    order = []
    for line in lines:
        shape = template(line)
        count = seen.get(shape, 0)
        seen[shape] = count + 1
        result[(shape, count)] = line
        order.append((shape, count))
    return result, order


def median_lines(lines):
    groups = {}
    order = []
    for line in lines:
        shape = template(line)
        if shape not in groups:
            groups[shape] = []
            order.append(shape)
        groups[shape].append(line)
    for shape in order:
        runs = [[m.group(0) for m in NUMBER.finditer(line)] for line in groups[shape]]
        values = iter([format_like(column[0], statistics.median(float(v) for v in column))
                       for column in zip(*runs)])
        print(NUMBER.sub(lambda _: next(values), groups[shape][0]))


def format_like(example, value):
    decimals = len(example.split(".")[1]) if "." in example else 0
    return f"{value:.{decimals}f}"


def short(text, tag=""):
    text = " ".join(text.split())
    width = LABEL_WIDTH - len(tag)
    return (text if len(text) <= width else text[: width - 3] + "...") + tag


def table(other_lines, this_lines, name):
    other, _ = keyed(other_lines)
    this, order = keyed(this_lines)
    print(f"{'':{LABEL_WIDTH}} {name[:10]:>10} {'this':>10} {'ratio':>6}")
    section = ""
    for key in order:
        line = this[key]
        if line and not line[0].isspace():
            section = line.split(",")[0].split(":")[0]
        if key not in other:
            print(short(line) + "   (this build only)")
            continue
        mine = [m for m in NUMBER.finditer(line)]
        theirs = [m.group(0) for m in NUMBER.finditer(other[key])]
        differing = [i for i, m in enumerate(mine) if m.group(0) != theirs[i]]
        if not differing:
            print(short(line))
            continue
        # The figures as '#', the rest as printed; an indented line names its section.
        pieces, last = [], 0
        for i, m in enumerate(mine):
            pieces.append(line[last:m.start()])
            pieces.append("#" if i in differing else m.group(0))
            last = m.end()
        pieces.append(line[last:])
        label = "".join(pieces)
        if line[:1].isspace() and section:
            label = section + ": " + label.strip()
        for n, i in enumerate(differing):
            tag = f" [{n + 1}]" if len(differing) > 1 else ""
            a, b = float(theirs[i]), float(mine[i].group(0))
            ratio = f"{b / a:6.2f}" if a else "     -"
            print(f"{short(label, tag):{LABEL_WIDTH}} {theirs[i]:>10} {mine[i].group(0):>10} {ratio}")
    for key in other:
        if key not in this:
            print(short(other[key]) + f"   ({name} only)")


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "--median":
        with open(sys.argv[2]) as file:
            median_lines(file.read().splitlines())
        return 0
    if len(sys.argv) != 4:
        print("usage: side_by_side.py OTHER THIS NAME | --median FILE", file=sys.stderr)
        return 2
    with open(sys.argv[1]) as a, open(sys.argv[2]) as b:
        table(a.read().splitlines(), b.read().splitlines(), sys.argv[3])
    return 0


sys.exit(main())
