#!/usr/bin/env python3
"""Quenmoor map generator: composes the three built-in levels, checks them, writes them.

    python3 tools/mapgen/mapgen.py            build, check, search, write data/levels/level*.txt
    python3 tools/mapgen/mapgen.py --png DIR  also draw each map to DIR/levelN.png (3 px a cell)
    python3 tools/mapgen/mapgen.py --check    build and check only; write nothing
    python3 tools/mapgen/mapgen.py --compare  build, check, and exit 1 unless data/levels holds
                                              exactly what it would write (a hand edit shows here)
    python3 tools/mapgen/mapgen.py --draft    report count differences instead of stopping at them

The layouts live in level1.py, level2.py and level3.py, composed from the pieces in parts.py.
Each map must pass every check in facts.py (dimensions, exact counts, the patrol-hall excerpt
of level 2, enemies between markers on a floor, a floor under the start, door and obelisks on
floors, trap placement, closed edges) and the coarse reachability search in reach.py (every
key, the door and every pick-up reachable; from everywhere the player can get to, every key and
the door can still be reached). Any failure stops the run with a message and writes nothing.
It is a developer tool; the build only compiles the text files it writes.
"""

import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # keep the source folder free of caches

import facts  # noqa: E402
import level1  # noqa: E402
import level2  # noqa: E402
import level3  # noqa: E402
import picture  # noqa: E402
import reach  # noqa: E402

LEVELS = {1: level1, 2: level2, 3: level3}
OUT_DIR = os.path.join(HERE, '..', '..', 'data', 'levels')


def compose(number):
    cv = LEVELS[number].build()
    cv.skin()
    lines = cv.lines()
    for r, length in facts.LONG_ROWS.get(number, {}).items():
        lines[r] = lines[r] + '.' * (length - len(lines[r]))
    return lines


def count_report(number, lines):
    text = ''.join(line[:facts.WIDTH] for line in lines)
    diffs = []
    for ch, want in facts.COUNTS[number].items():
        got = text.count(ch)
        if got != want:
            diffs.append(f"'{ch}' {got}/{want}")
    return diffs


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--png', metavar='DIR')
    ap.add_argument('--check', action='store_true')
    ap.add_argument('--compare', action='store_true')
    ap.add_argument('--draft', action='store_true')
    ap.add_argument('--levels', default='123')
    args = ap.parse_args()

    failed = False
    built = {}
    for number in (int(ch) for ch in args.levels):
        lines = compose(number)
        built[number] = lines
        if args.png:
            os.makedirs(args.png, exist_ok=True)
            picture.write_png(os.path.join(args.png, f'level{number}.png'), lines, facts.WIDTH)
        if args.draft:
            diffs = count_report(number, lines)
            if diffs:
                print(f"level {number}: counts off: {', '.join(diffs)}")
        try:
            facts.check(number, lines, counts=not args.draft)
        except facts.MapFault as fault:
            print(f"FAIL {fault}")
            failed = True
            if not args.draft:
                continue
        problems, notes = reach.report(lines, facts.WIDTH, facts.START[number])
        for note in notes:
            print(f"level {number}: {note}")
        for problem in problems:
            print(f"FAIL level {number}: {problem}")
        failed = failed or bool(problems)
        if not problems:
            print(f"level {number}: every key, the door and every pick-up can be reached")

    if failed:
        print("maps not written")
        return 1
    if args.compare:
        return compare(built)
    if not args.check:
        for number, lines in built.items():
            with open(level_file(number), 'w', newline='\n') as f:
                f.write(map_text(lines))
        print(f"wrote {', '.join(f'level{n}.txt' for n in built)}")
    return 0


def level_file(number):
    return os.path.join(OUT_DIR, f'level{number}.txt')


def map_text(lines):
    return '\n'.join(lines) + '\n'


def compare(built):
    """1 when a committed map differs from what the generator writes, naming the first row."""
    differing = 0
    for number, lines in built.items():
        with open(level_file(number), newline='\n') as f:
            committed = f.read()
        if committed == map_text(lines):
            continue
        differing += 1
        rows = committed.split('\n')
        row = next((r for r, line in enumerate(lines) if r >= len(rows) or rows[r] != line), len(lines))
        print(f"FAIL level{number}.txt differs from what the generator writes, first at row {row}; "
              "edit tools/mapgen/level*.py and run the generator rather than the text file")
    if differing == 0:
        print("data/levels holds exactly what the generator writes")
    return 1 if differing else 0


if __name__ == '__main__':
    sys.exit(main())
