#!/usr/bin/env python3
"""Checks a headless run's report: check_report.py REPORT.json KEY=VALUE...

The first level run (the report's top level): outcome (win/lose/none), stars (exact), min-stars,
lives (exact). Every level run of the process: runs=LEVEL:OUTCOME,... (the whole list, in order),
runs-min-stars=N (each run). Broadcasts: event=NAME (at least once), event-count=NAME:N,
order=A,B (first A before the first B), revives=true,false (the payloads of every Player_Revive, in
order). Deaths of the first level run: death=CAUSE (the first death's cause: fall below the level,
drown, hit (health worn down to 0 by blows, e.g. a saw or a drop block), killed (one blow that kills
outright whatever health is left, e.g. a laser); none when nothing in the level started it).
Fails loudly with the run's summary, so a CI log shows what the ball did instead."""
import json
import sys


def runs_of(r):
    return [f"{run['level']}:{run['outcome']}" for run in r.get("runs", [])]


def check_runs(r, want):
    expect = want.split(",") if want else []
    got = runs_of(r)
    return None if got == expect else f"runs are {got}, want {expect}"


def check_runs_min_stars(r, want):
    short = [f"{run['level']}:{run['stars']}" for run in r.get("runs", []) if run["stars"] < int(want)]
    if not r.get("runs"):
        return "no level run to count stars in"
    return f"runs with fewer than {want} stars (level:stars): {short}" if short else None


def check_event_count(names, want):
    name, _, n = want.partition(":")
    return None if names.count(name) == int(n) else f"{name} broadcast {names.count(name)} times, want {n}"


def check_order(names, want):
    a, _, b = want.partition(",")
    if a not in names or b not in names or names.index(a) > names.index(b):
        return f"{a} does not come before {b}"
    return None


def check_revives(r, want):
    got = [bool(e.get("payload")) for e in r.get("events", []) if e["event"] == "Player_Revive"]
    expect = [w == "true" for w in want.split(",")] if want else []
    return None if got == expect else f"Player_Revive payloads are {got}, want {expect}"


def check_death(r, want):
    deaths = r.get("deaths", [])
    if not deaths:
        return f"the ball never died, want a first death by {want}"
    got = deaths[0].get("cause")
    return None if got == want else f"the first death was by {got}, want {want}"


def checks(r):
    names = [e["event"] for e in r.get("events", [])]

    def exact(key, convert=int):
        return lambda w: None if r.get(key) == convert(w) else f"{key} is {r.get(key)!r}, want {w}"

    return {
        "outcome": exact("outcome", str),
        "stars": exact("stars"),
        "min-stars": lambda w: None if r.get("stars", 0) >= int(w) else
        f"stars are {r.get('stars')}, want at least {w}",
        "lives": exact("lives"),
        "runs": lambda w: check_runs(r, w),
        "runs-min-stars": lambda w: check_runs_min_stars(r, w),
        "event": lambda w: None if w in names else f"{w} was never broadcast",
        "event-count": lambda w: check_event_count(names, w),
        "order": lambda w: check_order(names, w),
        "revives": lambda w: check_revives(r, w),
        "death": lambda w: check_death(r, w),
    }


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    try:
        with open(sys.argv[1]) as f:
            r = json.load(f)
    except (OSError, ValueError) as e:
        print(f"no readable report {sys.argv[1]}: {e}")
        return 1
    table = checks(r)
    failures = []
    for arg in sys.argv[2:]:
        key, _, want = arg.partition("=")
        check = table.get(key)
        problem = check(want) if check else f"unknown check {arg!r}"
        if problem:
            failures.append(problem)
    if failures:
        summary = {k: v for k, v in r.items() if k not in ("events", "scenes")}
        print(f"{sys.argv[1]}: {summary}")
        for e in r.get("events", []):
            if e["event"] not in ("Coin_Collected", "Camera_Zoom", "Control_Horizontal"):
                print(f"  {e['time']:7.2f} {e['event']} {e.get('payload')}")
        for f in failures:
            print("FAIL:", f)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
