#!/usr/bin/env python3
"""Draws the balance lab's CSV (mergefront balance --csv FILE) as PNG charts.

usage: scripts/balance-chart.py FILE.csv OUT_DIR

Writes into OUT_DIR:
  win_rate.png   win rate per level and retries per level (mean, with the spread over seeds)
  fight_time.png game seconds of the fights per level (median, with min-max over attempts)
  progress.png   coins and best hero level per level (median, with min-max over seeds)
Needs matplotlib (Debian: python3-matplotlib).
"""
import csv
import os
import statistics
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402


def read_rows(path):
    with open(path, newline="") as f:
        rows = [r for r in csv.DictReader(f) if r["kind"] != "duel"]
    for r in rows:
        for key in ("seed", "level", "won", "coins_after", "best_hero_level", "retries"):
            r[key] = int(r[key])
        r["fight_seconds"] = float(r["fight_seconds"])
    return rows


def per_level(rows):
    levels = {}
    for r in rows:
        levels.setdefault(r["level"], []).append(r)
    return dict(sorted(levels.items()))


def last_attempt_per_seed(attempts):
    last = {}
    for r in attempts:
        last[r["seed"]] = r
    return list(last.values())


def spread(values):
    return statistics.median(values), min(values), max(values)


def boss_marks(ax, levels, kinds):
    for level in levels:
        if kinds[level] == "boss":
            ax.axvline(level, color="#d62728", alpha=0.15, linewidth=3)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    rows = read_rows(sys.argv[1])
    out = sys.argv[2]
    os.makedirs(out, exist_ok=True)
    by_level = per_level(rows)
    levels = list(by_level)
    kinds = {lv: a[0]["kind"] for lv, a in by_level.items()}
    seeds = len({r["seed"] for r in rows})

    win = [sum(r["won"] for r in a) / len(a) * 100 for a in by_level.values()]
    retries = [[r["retries"] for r in last_attempt_per_seed(a)] for a in by_level.values()]
    fig, (top, bottom) = plt.subplots(2, 1, figsize=(12, 7), sharex=True)
    top.plot(levels, win, marker=".", color="#1f77b4")
    top.axhline(50, color="grey", linestyle="--", linewidth=1)
    top.set_ylabel("win rate over attempts (%)")
    top.set_ylim(-5, 105)
    top.set_title(f"Win rate and retries per level ({seeds} seeds; red bands: boss levels)")
    boss_marks(top, levels, kinds)
    mean = [statistics.mean(r) for r in retries]
    bottom.fill_between(levels, [min(r) for r in retries], [max(r) for r in retries], alpha=0.25,
                        label="min-max over seeds")
    bottom.plot(levels, mean, marker=".", label="mean")
    bottom.axhline(3, color="grey", linestyle="--", linewidth=1, label="3 retries")
    bottom.set_ylabel("retries before the win")
    bottom.set_xlabel("level")
    bottom.legend()
    boss_marks(bottom, levels, kinds)
    fig.tight_layout()
    fig.savefig(os.path.join(out, "win_rate.png"), dpi=100)
    plt.close(fig)

    fig, ax = plt.subplots(figsize=(12, 4))
    stats = [spread([r["fight_seconds"] for r in a]) for a in by_level.values()]
    ax.fill_between(levels, [s[1] for s in stats], [s[2] for s in stats], alpha=0.25, label="min-max over attempts")
    ax.plot(levels, [s[0] for s in stats], marker=".", label="median")
    ax.set_ylabel("fight, game seconds")
    ax.set_xlabel("level")
    ax.set_title("Game time of the fights per level")
    ax.legend()
    boss_marks(ax, levels, kinds)
    fig.tight_layout()
    fig.savefig(os.path.join(out, "fight_time.png"), dpi=100)
    plt.close(fig)

    fig, (top, bottom) = plt.subplots(2, 1, figsize=(12, 7), sharex=True)
    coins = [spread([r["coins_after"] for r in last_attempt_per_seed(a)]) for a in by_level.values()]
    top.fill_between(levels, [max(c[1], 1) for c in coins], [max(c[2], 1) for c in coins], alpha=0.25,
                     label="min-max over seeds")
    top.plot(levels, [max(c[0], 1) for c in coins], marker=".", label="median")
    top.set_yscale("log")
    top.set_ylabel("coins after the level")
    top.set_title("Coins and best hero level per level")
    top.legend()
    best = [spread([r["best_hero_level"] for r in last_attempt_per_seed(a)]) for a in by_level.values()]
    bottom.fill_between(levels, [b[1] for b in best], [b[2] for b in best], alpha=0.25, label="min-max over seeds")
    bottom.plot(levels, [b[0] for b in best], marker=".", label="median")
    bottom.set_ylabel("best hero level at Fight")
    bottom.set_xlabel("level")
    bottom.legend()
    fig.tight_layout()
    fig.savefig(os.path.join(out, "progress.png"), dpi=100)
    plt.close(fig)


if __name__ == "__main__":
    main()
