#!/usr/bin/env python3
"""Runs random compound sets through the command line and counts how the runs end.

Each set holds 2 to 20 formulas of the elements H C N O Na K Ca Cl S P Fe Cu Mg
Al with counts up to 12; half of the sets use the extended notation (groups in
round or square brackets, charges), some formulas are typed twice, and the
degree is 1 to 3. The table counts exit 0, each message of a run that stopped
(exit 2, its first line on standard error, field numbers as N), exit 1 with
its error, other exit codes, signals and timeouts.

    tools/random_sets.py 3000
    tools/random_sets.py 600 --seed 7 --cli build/src/cli/zirivorividerad-cli --show 3
"""

import argparse
import collections
import concurrent.futures
import os
import random
import re
import shlex
import subprocess
import sys

ELEMENTS = ["H", "C", "N", "O", "Na", "K", "Ca", "Cl", "S", "P", "Fe", "Cu", "Mg", "Al"]
CHARGES = ["+", "-", "^2+", "^3+", "^-", "^2-", "+3", "-2", "--", "++"]


def count(rng):
    """An element's or a group's count: often none, otherwise 1 to 12."""
    return "" if rng.random() < 0.3 else str(rng.randint(1, 12))


def classic_formula(rng):
    return "".join(rng.choice(ELEMENTS) + count(rng) for _ in range(rng.randint(1, 4)))


def extended_part(rng, depth):
    if depth < 2 and rng.random() < 0.35:
        inner = "".join(extended_part(rng, depth + 1) for _ in range(rng.randint(1, 3)))
        opening, closing = rng.choice([("(", ")"), ("[", "]")])
        return opening + inner + closing + count(rng)
    return rng.choice(ELEMENTS) + count(rng)


def extended_formula(rng):
    formula = "".join(extended_part(rng, 0) for _ in range(rng.randint(1, 3)))
    if rng.random() < 0.4:
        formula += rng.choice(CHARGES)
    return formula


def random_set(rng):
    """(extended notation, degree, fields) of one run."""
    extended = rng.random() < 0.5
    make = extended_formula if extended else classic_formula
    size = rng.randint(2, 20)
    if size >= 4 and rng.random() < 0.25:
        # Every formula typed twice.
        half = [make(rng) for _ in range(size // 2)]
        fields = half + half
    else:
        fields = [make(rng) for _ in range(size)]
        for _ in range(rng.randint(0, 2) if size > 2 else 0):
            fields[rng.randrange(size)] = rng.choice(fields)
    return extended, rng.randint(1, 3), fields


def command(cli, extended, degree, fields):
    return [cli, "-q"] + (["-E"] if extended else []) + ["-p", str(degree)] + fields


def outcome(args):
    cli, extended, degree, fields, timeout = args
    cmd = command(cli, extended, degree, fields)
    try:
        done = subprocess.run(cmd, capture_output=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return "timeout", cmd
    stderr = done.stderr.decode("utf-8", "replace").splitlines()
    if done.returncode < 0:
        return "signal %d" % -done.returncode, cmd
    if done.returncode == 0:
        return "exit 0", cmd
    if done.returncode == 1:
        return "exit 1: " + (stderr[1] if len(stderr) > 1 else " | ".join(stderr)), cmd
    if done.returncode == 2 and stderr:
        return "exit 2: " + re.sub(r"\d+", "N", stderr[0]), cmd
    return "exit %d" % done.returncode, cmd


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("runs", type=int, help="number of random sets")
    parser.add_argument("--seed", type=int, default=1, help="seed of the random sets (default 1)")
    parser.add_argument("--cli", default=os.path.join(here, "..", "build", "src", "cli", "zirivorividerad-cli"),
                        help="the command-line program (default build/src/cli/zirivorividerad-cli)")
    parser.add_argument("--jobs", type=int, default=2, help="runs at the same time (default 2)")
    parser.add_argument("--timeout", type=float, default=60, help="seconds before a run counts as hung")
    parser.add_argument("--show", type=int, default=0, help="commands to print for each way a run ended other than exit 0")
    options = parser.parse_args()

    rng = random.Random(options.seed)
    jobs = [(options.cli,) + random_set(rng) + (options.timeout,) for _ in range(options.runs)]
    tally = collections.Counter()
    examples = collections.defaultdict(list)
    with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
        for result, cmd in pool.map(outcome, jobs):
            tally[result] += 1
            if result != "exit 0" and len(examples[result]) < options.show:
                examples[result].append(" ".join(shlex.quote(part) for part in cmd))

    print("%d random sets (seed %d)" % (options.runs, options.seed))
    for result, number in sorted(tally.items(), key=lambda item: (-item[1], item[0])):
        print("%7d  %s" % (number, result))
        for example in examples[result]:
            print("         " + example)
    for must_be_zero in ("exit 1", "signal", "timeout", "nepodařilo přesunout"):
        print("%7d  %s (all kinds)" % (sum(n for r, n in tally.items() if must_be_zero in r), must_be_zero))
    return 0


if __name__ == "__main__":
    sys.exit(main())
