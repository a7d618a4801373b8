#!/usr/bin/env python3
"""Checks a headless level run's report: check_report.py REPORT.json KEY=VALUE...

Keys: outcome (win/lose/none), stars (exact), min-stars, lives (exact), event=NAME (broadcast at
least once), event-count=NAME:N, order=A,B (first A before the first B), revives=true,false (the payloads of
every Player_Revive, in order). Fails loudly with the run's
summary, so a CI log shows what the ball did instead."""
import json
import sys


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
    names = [e["event"] for e in r.get("events", [])]
    failures = []
    for arg in sys.argv[2:]:
        key, _, want = arg.partition("=")
        if key == "outcome" and r.get("outcome") != want:
            failures.append(f"outcome is {r.get('outcome')!r}, want {want!r}")
        elif key == "stars" and r.get("stars") != int(want):
            failures.append(f"stars are {r.get('stars')}, want {want}")
        elif key == "min-stars" and r.get("stars", 0) < int(want):
            failures.append(f"stars are {r.get('stars')}, want at least {want}")
        elif key == "lives" and r.get("lives") != int(want):
            failures.append(f"lives are {r.get('lives')}, want {want}")
        elif key == "event" and want not in names:
            failures.append(f"{want} was never broadcast")
        elif key == "event-count":
            name, _, n = want.partition(":")
            if names.count(name) != int(n):
                failures.append(f"{name} broadcast {names.count(name)} times, want {n}")
        elif key == "order":
            a, _, b = want.partition(",")
            if a not in names or b not in names or names.index(a) > names.index(b):
                failures.append(f"{a} does not come before {b}")
        elif key == "revives":
            got = [bool(e.get("payload")) for e in r.get("events", []) if e["event"] == "Player_Revive"]
            expect = [w == "true" for w in want.split(",")] if want else []
            if got != expect:
                failures.append(f"Player_Revive payloads are {got}, want {expect}")
        elif key not in ("revives", "outcome", "stars", "min-stars", "lives", "event", "event-count", "order"):
            failures.append(f"unknown check {arg!r}")
    if failures:
        summary = {k: v for k, v in r.items() if k != "events"}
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
