#!/usr/bin/env python3
"""Reads a saved history CSV back with the csv module and checks every field of it.

The file is the one tests/scenarios/history-csv.scenario keeps: every kind of transaction under
a symbol with a comma, a quote and a non-ASCII letter, a failed run that adds nothing, a
covered call whose option percentage is undefined, and that call rolled.

    check-history-csv.py FILE [--made-between FIRST LAST]

Without --made-between the rows must have been made at the scenario runner's fixed time of day
on some date; with it, at a local time between the two (YYYY-MM-DD HH:MM:SS) moments.
"""

import csv
import io
import re
import sys

HEADER = ["Made", "Kind", "Description", "First date", "Second date", "Symbol", "Stock price", "Later stock price", "Shares", "Option price", "Options", "Strike or sale price", "Stock profit: Transaction", "Stock profit: Annualized", "Stock profit: Annualized percent", "Option profit: Transaction", "Option profit: Annualized", "Option profit: Annualized percent", "Total profit if option is executed: Transaction", "Total profit if option is executed: Annualized", "Total profit if option is executed: Annualized percent", "Potential Losses: Transaction", "Potential Losses: Annualized", "Protection provided by call: Percent Protection", "Analysis: Volatility (%)", "Analysis: Interest rate (%)", "Analysis: Chance of a profit (%)", "Analysis: Chance of exercise (%)", "Analysis: Expected profit", "Roll: Campaign", "Roll: Number", "Roll: Net credit", "Roll: Campaign profit if it expires", "Roll: Campaign profit if exercised", "Roll: Break-even", "Roll: Potential loss"]

# Kind, description, the inputs, the results, as the calculator must have written them, and the
# payoff chart's analysis of each run after the first, which the chart, open from then on, made
# as a run fills it (the implied volatility as its box shows it, the first run's rate of 5 %,
# the stock at the strike where the kind has no stock price).
ROWS = [
    ['Buy/Sell Stock', 'Buy  100 Mü,"X" Jan 5, 1998 for $50.00, sell Feb 4, 1998 for $60.00', 'Jan 5, 1998', 'Feb 4, 1998', 'Mü,"X"', '50', '60', '100', '', '', '', '980', '11923.366', '237.51726', '', '', '', '', '', '', '5010', '60955.167', '', '', '', '', '', ''],
    ['Sell call on stock you own', 'Sell 5 Mü,"X" Jan 16, 1998 covered call strike $50.00 for $2.50', 'Dec 17, 1997', 'Jan 16, 1998', 'Mü,"X"', '48', '', '', '2.50', '5', '50', '971.25', '11816.9074', '49.178204', '1228.75', '14949.8326', '70352.16', '2200', '26766.74', '111.29622', '22781.25', '277172.6344', '5.1197915', '59.45', '5.00', '59.66', '38.19', '55.36'],
    ['Buy stock, sell call', 'Buy 500 shares of Mü,"X" Dec 17, 1997 for $48.00, sell 5 Mü,"X" Jan 16, 1998 calls strike $50.00 for $2.50', 'Dec 17, 1997', 'Jan 16, 1998', 'Mü,"X"', '48', '', '', '2.50', '5', '50', '971.25', '11816.9074', '49.178204', '1228.75', '14949.8326', '62.235863', '2200', '26766.74', '111.29622', '22781.25', '277172.6344', '5.1197915', '59.45', '5.00', '59.66', '38.19', '55.36'],
    ['Buy call', 'Buy 5 Mü,"X" Jan 16, 1998 calls strike $50.00 for $2.50', 'Dec 17, 1997', 'Jan 16, 1998', 'Mü,"X"', '', '56', '', '2.50', '5', '50', '', '', '', '1707.5', '20774.6402', '1634.19', '', '', '', '1271.25', '15466.9174', '', '42.01', '5.00', '32.83', '48.96', '-26.5'],
    ['Sell put', 'Sell  5 Mü,"X" Jan 16, 1998 put strike $45.00 for $1.50', 'Dec 17, 1997', 'Jan 16, 1998', 'Mü,"X"', '', '', '', '1.50', '5', '45', '', '', '', '728.75', '8866.4826', '39.369408', '', '', '', '21790', '265112.393', '', '30.73', '5.00', '64.30', '49.90', '-27.32'],
    ['Sell naked call', 'Sell  5 Mü,"X" Jan 16, 1998 naked call strike $0.00 for $0.00', 'Dec 17, 1997', 'Jan 16, 1998', 'Mü,"X"', '', '', '', '0', '5', '', '', '', '', '-21.25', '-258.5424', '', '', '', '', 'Infinite', 'Infinite', '', '', '', '', '', ''],
    ['Buy/Sell option', 'Buy  5 Mü,"X" option for $2.00, sell for $3.50', 'Jan 16, 1998', 'Dec 17, 1997', 'Mü,"X"', '', '', '', '2.00', '5', '3.50', '', '', '', '707.5', '8607.9402', '825.7017', '', '', '', '', '', '', '', '', '', '', ''],
    ['Sell call on stock you own', 'Sell 5 Mü,"X" Jan 16, 1998 covered call strike $50.00 for $0.04', 'Dec 17, 1997', 'Jan 16, 1998', 'Mü,"X"', '48', '', '', '.0425', '5', '50', '971.25', '11816.9074', '49.178204', '0', '0', 'Undefined', '971.25', '11816.9074', '49.13475', '24010', '292122.467', '0', '8.93', '5.00', '55.23', '7.40', '66.08'],
]
# A calculation leaves the roll's columns empty.
ROWS = [row + [''] * 7 for row in ROWS]
# The last call rolled: its cash 0 + 478.75 - 71.25 = 407.50; expiring with the shares at 49,
# + 500; called at 50, + 1000 - 28.75; break-even 48 + (10 - 407.50) / 500; loss 24010 - 407.50.
ROWS.append(['Roll option', 'Roll 1: sold 5 Feb 20, 1998 call strike $50.00 for $1.00, roll $407.50, if exercised $1,378.75'] + [''] * 26 + ['5', '1', '407.5', '907.5', '1378.75', '47.205', '23602.5'])
# Rolled again: bought back for 2000 + 21.25, five calls sold for 50 - 21.25, cash 407.50 -
# 1992.50 = -1585; expiring, + 500; called, + 1000 - 28.75, and at the strike + 1000 - 10: a
# loss at every price, no break-even. Loss 24010 + 1585.
ROWS.append(['Roll option', 'Roll 2: sold 5 Mar 20, 1998 call strike $50.00 for $0.10, roll -$1,992.50, if exercised -$613.75'] + [''] * 26 + ['5', '2', '-1992.5', '-1085', '-613.75', '', '25595'])


def fail(message):
    print("FAIL", message)
    sys.exit(1)


def main(argv):
    if len(argv) < 2 or argv[1] in ("--help", "-h"):
        print(__doc__.strip(), file=sys.stdout if len(argv) >= 2 else sys.stderr)
        sys.exit(0 if len(argv) >= 2 else 2)
    path = argv[1]
    window = argv[3:5] if len(argv) >= 5 and argv[2] == "--made-between" else None
    raw = open(path, "rb").read()
    if not raw.startswith(b"\xef\xbb\xbf"):
        fail("no UTF-8 byte-order mark")
    if raw.count(b"\n") != raw.count(b"\r\n") or not raw.endswith(b"\r\n"):
        fail("a line does not end in CR LF")
    text = raw[3:].decode("utf-8")
    table = list(csv.reader(io.StringIO(text, newline=""), strict=True))
    if table[0] != HEADER:
        fail("header %r" % table[0])
    if len(table) - 1 != len(ROWS):
        fail("%d rows, expected %d" % (len(table) - 1, len(ROWS)))
    for number, (row, expected) in enumerate(zip(table[1:], ROWS), start=1):
        if len(row) != len(HEADER):
            fail("row %d has %d fields" % (number, len(row)))
        made = row[0]
        if not re.fullmatch(r"\d{4}-\d\d-\d\d \d\d:\d\d:\d\d", made):
            fail("row %d made %r" % (number, made))
        if window is None and not made.endswith(" 09:30:00"):
            fail("row %d made %r, not at the runner's time" % (number, made))
        if window is not None and not window[0] <= made <= window[1]:
            fail("row %d made %r, outside %s to %s" % (number, made, *window))
        for column, (got, want) in enumerate(zip(row[1:], expected), start=1):
            if got != want:
                fail("row %d, %s: %r, expected %r" % (number, HEADER[column], got, want))
    print("PASS %s: %d rows" % (path, len(ROWS)))


if __name__ == "__main__":
    main(sys.argv)
