"""A player's Elo from its games against opponents of known Elo, on the
logistic model: the rating under which the expected score equals the score
made, with a 95% margin from the standard error of the score, widened by the
margins of opponents whose own Elo was measured."""

import dataclasses
import math

Z95 = 1.959964


def expected_score(difference):
    """The expected score of a player `difference` Elo above its opponent."""
    return 1 / (1 + 10 ** (-difference / 400))


@dataclasses.dataclass(frozen=True)
class Estimate:
    elo: float
    margin: float | None  # None for a bound
    bound: str = ""  # "<" or ">" when every game was lost or won: no finite estimate
    games: int = 0

    def __str__(self):
        if self.bound:
            return f"{self.bound} {self.elo:.0f}"
        return f"{self.elo:.0f} ± {self.margin:.0f}"


def _solve(anchors, score):
    """The rating whose expected score against `anchors` is `score` (bisection: it rises with the rating)."""
    low, high = min(anchors) - 2000.0, max(anchors) + 2000.0
    for _ in range(100):
        middle = (low + high) / 2
        if sum(expected_score(middle - anchor) for anchor in anchors) < score:
            low = middle
        else:
            high = middle
    return (low + high) / 2


def estimate(games):
    """`games`: (score, opponent's Elo) or (score, opponent's Elo, its 95% margin), score 1, 0.5 or 0.
    An opponent's margin moves the estimate as much as the opponent's share of the games' weight at
    the estimate: these margins add up (the opponents may share an error, when they were measured
    against one another), and their sum adds in quadrature to the margin of the score."""
    if not games:
        return None
    anchors = [game[1] for game in games]
    scores = [game[0] for game in games]
    anchor_margins = [game[2] if len(game) > 2 else 0.0 for game in games]
    n, total = len(games), sum(scores)
    if total in (0, n):
        # Counting one game as a draw gives a rating the player is at most (or at least) worth.
        return Estimate(_solve(anchors, 0.5 if total == 0 else n - 0.5), None, "<" if total == 0 else ">", n)
    elo = _solve(anchors, total)
    mean = total / n
    score_error = math.sqrt(sum((score - mean) ** 2 for score in scores) / n / n)
    # The slope of the mean expected score at the estimate turns a score error into Elo.
    weights = [
        math.log(10) / 400 * expected_score(elo - anchor) * (1 - expected_score(elo - anchor)) for anchor in anchors
    ]
    slope = sum(weights) / n
    inherited = sum(weight * margin for weight, margin in zip(weights, anchor_margins)) / sum(weights)
    return Estimate(elo, math.hypot(Z95 * score_error / slope, inherited), "", n)
