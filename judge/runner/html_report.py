"""The verdict run as one self-contained HTML page (inline CSS and SVG, no
script, nothing fetched): per problem the verdict grid, a chart of every
solver's CPU time against input size on a log scale with the time limit,
the kill matrix with the minimal test set, and each test's plan line, size,
validation and files; the header names the run's verdict and warnings.
Linear in the number of results.

render(data, base) takes plain values only (base: the folder the page
goes to, which its links are relative to); from_runs() is the one place
that reads the runner's objects. The data:

  {"run": {"date": str, "profile": str, "cores": int, "jobs": int,
           "machine": str, "seconds": float, "passed": bool,
           "verdict": str,                      # the run's last line, in words
           "cache": str,                        # how many results were reused
           "sandbox": str,                      # how solutions ran (optional)
           "reported": bool},                   # optional: solutions shown without expectations
   "problems": [{
     "name": str,
     "passed": bool,                            # every expectation met, no error
     "time_limit": float | None,                # seconds; None: not judged
     "limit_note": str,                         # the limit and where it comes from
     "memory_mb": int | None,                   # None: not judged
     "errors": [str],                           # invalid tests, broken tools
     "warnings": [str],                         # thin margins, another machine
     "tests": [{"name": "01", "plan": path of the plan file, "line": int,
                "plan_line": "gen ...", "comment": str,   # the plan line's comment
                "size": bytes | None, "valid": bool,
                "unusable": str,                # why not valid
                "input": path | None, "answer": path | None}],
     "solvers": [{"name": str,
                  "role": "reference" | "accepted" | "failing" | "solution",
                  "expected": str,              # the expectation, "(none)" for a solution without one
                  "met": "yes" | "NO" | "-" | "not built" | "not run",
                  "cells": {test name: {"verdict": "AC"|"WA"|"PE"|"TL"|"ML"|"OL"|"RE"|"FAIL",
                                        "cpu": float | None, "memory_kb": int | None,   # None: not measured
                                        "stopped": bool, "message": str, "output": path | None}}}],
     "kills": {solver: {test name: verdict}},   # the tests catching it, in plan order
     "minimal": [test name], "uncaught": [solver],
     "bounds": [{"what": str, "lo": int, "hi": int,        # optional: the bounds of each quantity
                 "smallest": int, "largest": int,         # and the extremes the valid tests reach;
                 "lower_unreachable": str, "upper_unreachable": str}]}]}   # the plan's reason, "" for none

Paths are absolute; the page links them relative to its own folder."""

import html
import math
import os

from . import work_folder
from .bounds import problem_coverage
from .matrix import kill_matrix, minimal_tests, nothing_to_catch
from .report import result_records, run_passed, solver_rows

VERDICT_NAMES = {"AC": "accepted", "WA": "wrong answer", "PE": "presentation error", "TL": "time limit",
                 "ML": "memory limit", "OL": "output limit", "RE": "run-time error", "FAIL": "checker failure"}
VERDICT_COLOURS = {"AC": "#2f9e44", "WA": "#e03131", "PE": "#f08c00", "TL": "#1c7ed6", "ML": "#8d5524", "OL": "#5f3dc4",
                   "RE": "#ae3ec9", "FAIL": "#212529"}
ROLE_ORDER = {"reference": 0, "accepted": 1, "failing": 2, "solution": 3}
# Solver colours in the chart: the reference black, the others clearly apart.
SOLVER_COLOURS = ["#1c7ed6", "#e8590c", "#2f9e44", "#c2255c", "#7048e8", "#0c8599", "#a0522d", "#f59f00",
                  "#5c940d", "#868e96"]
# Markers centred on (0, 0), about 9 px across.
MARKERS = ["M-4.5,0a4.5,4.5 0 1,0 9,0a4.5,4.5 0 1,0 -9,0Z", "M-4,-4h8v8h-8Z", "M0,-5L4.5,3.5H-4.5Z",
           "M0,-5.5L5,0L0,5.5L-5,0Z", "M0,5L4.5,-3.5H-4.5Z", "M-1.5,-5h3v3.5h3.5v3h-3.5v3.5h-3v-3.5h-3.5v-3h3.5Z",
           "M-5,-2.5L-2.5,-5L0,-2.5L2.5,-5L5,-2.5L2.5,0L5,2.5L2.5,5L0,2.5L-2.5,5L-5,2.5L-2.5,0Z",
           "M-5,0L0,-5L5,0L0,5ZM-2,0L0,2L2,0L0,-2Z"]
FASTEST_SHOWN = 0.001   # seconds: the chart's floor; a faster run is drawn on it

# The chart's frame, in pixels.
LEFT, RIGHT, TOP, BOTTOM, PLOT_HEIGHT = 64, 150, 16, 44, 300

CSS = """
body{font:14px/1.4 system-ui,-apple-system,"Segoe UI",Helvetica,Arial,sans-serif;margin:20px 28px;color:#212529}
h1{font-size:22px;margin:0 0 6px}h2{font-size:19px;margin:30px 0 4px;border-bottom:2px solid #dee2e6}
h3{font-size:15px;margin:16px 0 6px}
.facts{display:flex;flex-wrap:wrap;gap:4px 22px;margin:4px 0 10px;color:#495057}
.facts b{color:#212529}
.status{display:inline-block;padding:3px 10px;border-radius:4px;font-weight:600;color:#fff}
.status.met{background:#2f9e44}.status.unmet{background:#e03131}.status.reported{background:#868e96}
.legend-v{display:flex;flex-wrap:wrap;gap:4px 14px;margin:6px 0 0;font-size:13px}
table{border-collapse:collapse}
.grid td,.grid th,.kills td,.kills th{text-align:center;padding:0;font-size:11px}
.grid th.t,.kills th.t{width:27px;font-weight:normal;color:#495057}
.grid td.v{width:25px;height:22px;border:1px solid #fff;color:#fff;font-weight:700;font-size:10px}
.grid th.s,.grid td.s,.kills td.s{text-align:left;padding:0 10px 0 0;white-space:nowrap;font-size:13px}
td.role{color:#868e96;font-size:11px;padding-right:8px;text-align:left}
td.exp{text-align:left;padding:0 8px 0 12px;font-size:12px;color:#495057;white-space:nowrap}
td.met{font-weight:700;font-size:12px;padding:0 6px}td.met.yes{color:#2f9e44}td.met.no{color:#e03131}
td.met.none{color:#868e96}
.v-none{background:#e9ecef}.grid td.v a{color:#fff;text-decoration:none;display:block}
.tests td.outs{font-size:11px}
""" + "".join(f".v-{v}{{background:{c}}}" for v, c in VERDICT_COLOURS.items()) + """
.kills td.k{width:25px;height:20px;border:1px solid #f1f3f5;font-size:12px;color:#c92a2a}
.kills th.minimal,.kills td.minimal{background:#fff3bf}
.kills td.count{padding-left:10px;color:#495057}
.tests td,.tests th{padding:2px 10px 2px 0;text-align:left;vertical-align:top;font-size:12px}
.tests td.src{font-family:ui-monospace,Menlo,Consolas,monospace;font-size:11px}
.tests td.num{text-align:right}.tests .bad{color:#e03131;font-weight:600}
.tests tr:nth-child(even){background:#f8f9fa}
.errors{color:#e03131;font-weight:600}.warnings{color:#a05a00}
.minimal-lines{margin:2px 0 0 18px;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:11px}
svg.chart{display:block;margin:4px 0}
svg text{font:11px system-ui,Helvetica,Arial,sans-serif;fill:#495057}
.muted{color:#868e96}a{color:#1864ab}
.bounds td.no{color:#a05a00;font-weight:600}.bounds td.cannot{color:#495057}
"""


def esc(value):
    return html.escape(str(value), quote=True)


def human_size(size):
    if size is None:
        return "-"
    for unit, scale in (("MB", 1 << 20), ("KB", 1 << 10)):
        if size >= scale:
            value = size / scale
            return f"{value:.1f} {unit}" if value < 10 else f"{value:.0f} {unit}"
    return f"{size} B"


def short_size(size):
    """Bytes in at most four characters, for the chart's axis."""
    if size is None:
        return "-"
    for unit, scale in (("M", 1 << 20), ("K", 1 << 10)):
        if size >= scale:
            value = size / scale
            return f"{value:.1f}{unit}" if value < 10 else f"{value:.0f}{unit}"
    return str(size)


def human_time(seconds):
    if seconds >= 1:
        return f"{seconds:.2f} s"
    return f"{seconds * 1000:.0f} ms"


def ordered_solvers(problem):
    """Reference first, then the solvers expected to pass, then the rest,
    each group in the order of the expected verdicts file."""
    return sorted(problem["solvers"], key=lambda s: ROLE_ORDER[s["role"]])


class LogScale:
    """Seconds to the chart's y pixel: whole decades from the fastest time
    shown (at least FASTEST_SHOWN) to the slowest time or the limit."""

    def __init__(self, seconds, top, bottom):
        shown = [max(s, FASTEST_SHOWN) for s in seconds] or [1.0]
        self.low = 10.0 ** math.floor(math.log10(min(shown)) + 1e-9)
        self.high = 10.0 ** math.ceil(math.log10(max(shown) * 1.2) - 1e-9)
        if self.high <= self.low:
            self.high = self.low * 10
        self.top, self.bottom = top, bottom

    def y(self, seconds):
        fraction = (math.log10(max(seconds, self.low)) - math.log10(self.low)) / \
            (math.log10(self.high) - math.log10(self.low))
        return self.bottom - fraction * (self.bottom - self.top)

    def decades(self):
        value = self.low
        while value <= self.high * 1.0001:
            yield value
            value *= 10


def tick_label(seconds):
    return f"{seconds:g} s" if seconds >= 1 else f"{seconds * 1000:g} ms"


def time_chart(problem):
    """SVG: CPU time per solver and test, tests in input-size order."""
    tests = sorted((t for t in problem["tests"] if t["valid"]), key=lambda t: (t["size"] or 0, t["name"]))
    solvers = [s for s in ordered_solvers(problem) if s["cells"]]
    if not tests or not solvers:
        return '<p class="muted">no timed runs</p>'
    limit = problem["time_limit"]
    times = [c["cpu"] for s in solvers for c in s["cells"].values() if c["cpu"] is not None] + \
        ([limit] if limit else [])
    scale = LogScale(times, TOP, TOP + PLOT_HEIGHT)
    step = max(26.0, min(60.0, 900.0 / len(tests)))
    legend_width = 50 + 7 * max(len(s["name"]) for s in solvers)
    width = LEFT + step * len(tests) + max(RIGHT, legend_width)
    height = TOP + PLOT_HEIGHT + BOTTOM
    x_of = {t["name"]: LEFT + step * (i + 0.5) for i, t in enumerate(tests)}
    right = LEFT + step * len(tests)
    out = [f'<svg class="chart" xmlns="http://www.w3.org/2000/svg" width="{width:.0f}" height="{height}" '
           f'viewBox="0 0 {width:.0f} {height}" data-problem="{esc(problem["name"])}" '
           f'data-scale="log10" data-seconds-low="{scale.low:g}" data-seconds-high="{scale.high:g}" '
           f'data-y-low="{scale.bottom:g}" data-y-high="{scale.top:g}" role="img" '
           f'aria-label="CPU time of every solver on every test of {esc(problem["name"])}">',
           "<defs>" + "".join(f'<path id="m{i}-{esc(problem["name"])}" d="{d}"/>' for i, d in enumerate(MARKERS))
           + "</defs>",
           f'<rect x="{LEFT}" y="{TOP}" width="{right - LEFT:.1f}" height="{PLOT_HEIGHT}" fill="#fcfcfd" '
           f'stroke="#ced4da"/>']
    for decade in scale.decades():
        y = scale.y(decade)
        out.append(f'<line x1="{LEFT}" x2="{right:.1f}" y1="{y:.2f}" y2="{y:.2f}" stroke="#dee2e6"/>'
                   f'<text x="{LEFT - 6}" y="{y + 4:.1f}" text-anchor="end">{tick_label(decade)}</text>')
        for minor in (2, 5):
            if decade * minor < scale.high:
                ym = scale.y(decade * minor)
                out.append(f'<line x1="{LEFT}" x2="{right:.1f}" y1="{ym:.2f}" y2="{ym:.2f}" stroke="#f1f3f5"/>')
    out.append(f'<text x="14" y="{TOP + PLOT_HEIGHT / 2:.0f}" text-anchor="middle" '
               f'transform="rotate(-90 14 {TOP + PLOT_HEIGHT / 2:.0f})">CPU time (log)</text>')
    for t in tests:
        x = x_of[t["name"]]
        out.append(f'<text x="{x:.1f}" y="{TOP + PLOT_HEIGHT + 14}" text-anchor="middle">{esc(t["name"])}</text>'
                   f'<text x="{x:.1f}" y="{TOP + PLOT_HEIGHT + 27}" text-anchor="middle" font-size="9">'
                   f'{esc(short_size(t["size"]))}</text>')
    out.append(f'<text x="{(LEFT + right) / 2:.0f}" y="{height - 4}" text-anchor="middle">'
               f'tests by input size (test number, then bytes: K = 1024, M = 1024 K)</text>')
    if limit:
        y = scale.y(limit)
        out.append(f'<line class="limit" data-limit="{limit:g}" x1="{LEFT}" x2="{right:.1f}" y1="{y:.2f}" '
                   f'y2="{y:.2f}" stroke="#e03131" stroke-width="2" stroke-dasharray="7 4"/>'
                   f'<text x="{LEFT + 6}" y="{y - 5:.1f}" style="fill:#e03131;font-weight:600">'
                   f'time limit {human_time(limit)}</text>')
    legend_y = TOP + 6
    bold = ' font-weight="700"'
    for index, solver in enumerate(solvers):
        reference = solver["role"] == "reference"
        colour = "#000" if reference else SOLVER_COLOURS[(index - 1) % len(SOLVER_COLOURS)]
        marker = f'#m{index % len(MARKERS)}-{esc(problem["name"])}'
        # A run whose CPU time could not be measured has no place on the chart.
        cells = [(t, solver["cells"][t["name"]]) for t in tests
                 if t["name"] in solver["cells"] and solver["cells"][t["name"]]["cpu"] is not None]
        line = " ".join(f'{x_of[t["name"]]:.1f},{scale.y(c["cpu"]):.2f}' for t, c in cells)
        out.append(f'<g class="series" data-solver="{esc(solver["name"])}">'
                   f'<polyline points="{line}" fill="none" stroke="{colour}" '
                   f'stroke-width="{2.5 if reference else 1.4}" stroke-opacity="{1 if reference else 0.75}"/>')
        for t, c in cells:
            fill = colour if c["verdict"] == "AC" else "#fff"
            out.append(f'<use class="point" href="{marker}" x="{x_of[t["name"]]:.1f}" y="{scale.y(c["cpu"]):.2f}" '
                       f'fill="{fill}" stroke="{colour}" stroke-width="1.5" data-solver="{esc(solver["name"])}" '
                       f'data-test="{esc(t["name"])}" data-cpu="{c["cpu"]:g}" data-verdict="{esc(c["verdict"])}">'
                       f'<title>{esc(solver["name"])} on test {esc(t["name"])}: {esc(c["verdict"])}, '
                       f'{human_time(c["cpu"])} CPU{" (stopped)" if c["stopped"] else ""}</title></use>')
        out.append("</g>")
        # Legend on the right, one line per solver.
        lx, ly = right + 14, legend_y + 17 * index
        out.append(f'<g class="legend" data-solver="{esc(solver["name"])}">'
                   f'<line x1="{lx}" x2="{lx + 22}" y1="{ly}" y2="{ly}" stroke="{colour}" '
                   f'stroke-width="{2.5 if reference else 1.4}"/>'
                   f'<use href="{marker}" x="{lx + 11}" y="{ly}" fill="{colour}" stroke="{colour}"/>'
                   f'<text x="{lx + 28}" y="{ly + 4}"{bold if reference else ""}>'
                   f'{esc(solver["name"])}</text></g>')
    ly = legend_y + 17 * len(solvers) + 6
    out.append(f'<text x="{right + 14}" y="{ly + 4}">filled: accepted</text>'
               f'<text x="{right + 14}" y="{ly + 19}">hollow: not accepted</text>')
    out.append("</svg>")
    return "\n".join(out)


# "-": a solution judged without an expectation.
MET_CLASSES = {"yes": "yes", "-": "none"}


def figure(value):
    """A measured figure for a data attribute; empty when not measured."""
    return "" if value is None else f"{value:g}"


def cell_title(solver, test, cell):
    cpu = "CPU time not measured" if cell["cpu"] is None else f"{human_time(cell['cpu'])} CPU"
    memory = "memory not measured" if cell["memory_kb"] is None else f"{cell['memory_kb'] / 1024:.1f} MB"
    text = (f"{solver} on test {test}: {VERDICT_NAMES.get(cell['verdict'], cell['verdict'])}, {cpu}"
            f"{' (stopped)' if cell['stopped'] else ''}, {memory}")
    return text + (f" - {cell['message']}" if cell["message"] else "")


def verdict_grid(problem, base):
    names = [t["name"] for t in problem["tests"]]
    out = ['<table class="grid"><tr><th class="s">solver</th><th></th>'
           + "".join(f'<th class="t"><a href="#{anchor(problem, n)}">{esc(n)}</a></th>' for n in names)
           + '<th class="exp">expected</th><th>met</th></tr>']
    for solver in ordered_solvers(problem):
        row = [f'<tr data-solver="{esc(solver["name"])}"><td class="s">{esc(solver["name"])}</td>'
               f'<td class="role">{esc(solver["role"])}</td>']
        for name in names:
            cell = solver["cells"].get(name)
            if cell is None:
                row.append(f'<td class="v v-none" data-solver="{esc(solver["name"])}" data-test="{esc(name)}" '
                           f'data-verdict="" title="not run"></td>')
                continue
            v = cell["verdict"]
            row.append(f'<td class="v v-{esc(v)}" data-solver="{esc(solver["name"])}" data-test="{esc(name)}" '
                       f'data-verdict="{esc(v)}" data-cpu="{figure(cell["cpu"])}" '
                       f'data-memory-kb="{figure(cell["memory_kb"])}" '
                       f'title="{esc(cell_title(solver["name"], name, cell))}">'
                       + (link(cell["output"], v, base) if cell["output"] else esc(v)) + "</td>")
        met = solver["met"]
        row.append(f'<td class="exp">{esc(solver["expected"])}</td>'
                   f'<td class="met {MET_CLASSES.get(met, "no")}" data-met="{esc(met)}">{esc(met)}</td></tr>')
        out.append("".join(row))
    out.append("</table>")
    legend = "".join(f'<span><span class="v-{v}" style="display:inline-block;width:22px;color:#fff;'
                     f'text-align:center;font-weight:700;font-size:10px">{v}</span> {esc(name)}</span>'
                     for v, name in VERDICT_NAMES.items() if v != "FAIL")
    out.append(f'<div class="legend-v">{legend}<span class="muted">CPU time and memory in each cell\'s '
               f'tooltip; a click shows the output</span></div>')
    return "\n".join(out)


def kill_table(problem):
    if not problem["kills"]:
        return f'<p class="muted">{esc(nothing_to_catch([(s["name"], s["expected"]) for s in problem["solvers"]]))}</p>'
    names = [t["name"] for t in problem["tests"]]
    minimal = set(problem["minimal"])

    def mark(name):
        return " minimal" if name in minimal else ""
    out = ['<table class="kills"><tr><th class="s"></th>'
           + "".join(f'<th class="t{mark(n)}" data-test="{esc(n)}">{esc(n)}{"*" if n in minimal else ""}</th>'
                     for n in names) + "<th></th></tr>"]
    for solver, caught in problem["kills"].items():
        # A catching test shows the verdict that catches the solver there.
        out.append(f'<tr data-solver="{esc(solver)}"><td class="s">{esc(solver)}</td>'
                   + "".join(f'<td class="k{mark(n)}" data-test="{esc(n)}" data-caught="{int(n in caught)}"'
                             + (f' data-verdict="{esc(caught[n])}" style="color:'
                                f'{VERDICT_COLOURS.get(caught[n], "#212529")}">{esc(caught[n])}' if n in caught
                                else ">") + "</td>" for n in names)
                   + f'<td class="count">{len(caught) or "NOT CAUGHT"}</td></tr>')
    out.append("</table>")
    chosen = " ".join(problem["minimal"]) or "(none needed)"
    out.append(f'<p>minimal test set (marked *): <b class="minimal-set" data-tests="{esc(" ".join(problem["minimal"]))}">'
               f'{esc(chosen)}</b> ({len(problem["minimal"])} of {len(names)} tests)'
               + (f'; <span class="errors">no test catches {esc(", ".join(problem["uncaught"]))}</span>'
                  if problem["uncaught"] else "") + "</p>")
    plan_lines = {t["name"]: plan_line(t) for t in problem["tests"]}
    out += [f'<div class="minimal-lines">{esc(n)}&nbsp;&nbsp;{esc(plan_lines.get(n, ""))}</div>'
            for n in problem["minimal"]]
    return "\n".join(out)


def plan_line(test):
    return test["plan_line"] + (f"  # {test['comment']}" if test["comment"] else "")


def anchor(problem, test):
    return f"{problem['name']}-test-{test}"


def link(path, text, base):
    if not path:
        return ""
    return f'<a href="{esc(os.path.relpath(path, base))}">{esc(text)}</a>'


def test_table(problem, base):
    solvers = ordered_solvers(problem)
    out = ['<table class="tests"><tr><th>test</th><th>plan line</th><th>size</th><th>validator</th>'
           '<th>input</th><th>answer</th><th>outputs</th></tr>']
    for t in problem["tests"]:
        plan = os.path.relpath(t["plan"], base) if t["plan"] else ""
        outputs = " ".join(link(s["cells"][t["name"]]["output"], s["name"], base)
                           for s in solvers if t["name"] in s["cells"] and s["cells"][t["name"]]["output"])
        validity = "valid" if t["valid"] else f'<span class="bad">{esc(t["unusable"] or "invalid")}</span>'
        out.append(f'<tr id="{esc(anchor(problem, t["name"]))}" data-test="{esc(t["name"])}">'
                   f'<td>{esc(t["name"])}</td>'
                   f'<td class="src"><a href="{esc(plan)}">plan.txt</a>:{t["line"]} {esc(plan_line(t))}</td>'
                   f'<td class="num" data-size="{t["size"] if t["size"] is not None else ""}">'
                   f'{esc(human_size(t["size"]))}</td><td>{validity}</td>'
                   f'<td>{link(t["input"], "input", base)}</td><td>{link(t["answer"], "answer", base)}</td>'
                   f'<td class="outs">{outputs}</td></tr>')
    out.append("</table>")
    return "\n".join(out)


def bounds_table(problem):
    """Each bounded quantity: its bounds and the extremes the tests reach,
    an extreme that no test reaches marked."""
    rows = problem.get("bounds") or []
    if not rows:
        return '<p class="muted">the validator reported no bounds</p>'
    out = ['<table class="tests bounds"><tr><th>quantity</th><th>lower bound</th><th>smallest in a test</th>'
           '<th>largest in a test</th><th>upper bound</th></tr>']
    def extreme(value, reached, side, why):
        # A gap, or a bound the plan declares no valid test can reach.
        if reached:
            return f'<td class="num">{value:,}</td>'
        if why:
            return (f'<td class="num cannot" title="cannot be reached: {esc(why)}">{value:,}'
                    f'<br><span class="muted">cannot be reached: {esc(why)}</span></td>')
        return f'<td class="num no" title="no test reaches the {side} bound">{value:,}</td>'

    for b in rows:
        low = extreme(b["smallest"], b["smallest"] <= b["lo"], "lower", b.get("lower_unreachable", ""))
        high = extreme(b["largest"], b["largest"] >= b["hi"], "upper", b.get("upper_unreachable", ""))
        out.append(f'<tr><td>{esc(b["what"])}</td><td class="num">{b["lo"]:,}</td>{low}{high}'
                   f'<td class="num">{b["hi"]:,}</td></tr>')
    out.append("</table>")
    return "\n".join(out)


def problem_section(problem, base):
    met = problem["passed"]
    # Solutions without an expectation are reported, neither met nor not.
    reported = bool(problem["solvers"]) and all(s["met"] == "-" for s in problem["solvers"])
    status = "rows reported, no expectations" if reported else "expectations met" if met else "expectations NOT met"
    limit = problem["limit_note"]
    memory = f"memory {problem['memory_mb']} MB" if problem["memory_mb"] else "no memory limit"
    out = [f'<section class="problem" id="{esc(problem["name"])}" data-problem="{esc(problem["name"])}">',
           f'<h2>{esc(problem["name"])} <span class="status {"reported" if reported else "met" if met else "unmet"}" '
           'style="font-size:12px">'
           f'{status}</span></h2>',
           f'<div class="facts"><span>{len(problem["tests"])} tests</span><span>{esc(limit)}</span>'
           f'<span>{esc(memory)}</span></div>']
    for error in problem["errors"]:
        out.append(f'<p class="errors">{esc(error)}</p>')
    for warning in problem["warnings"]:
        out.append(f'<p class="warnings">warning: {esc(warning)}</p>')
    out += ["<h3>Verdicts</h3>", verdict_grid(problem, base),
            "<h3>CPU time by input size</h3>", time_chart(problem),
            "<h3>Tests that catch each failing solver</h3>", kill_table(problem),
            "<h3>Bounds the tests reach</h3>", bounds_table(problem),
            "<h3>Tests</h3>", test_table(problem, base), "</section>"]
    return "\n".join(out)


def render(data, base):
    """The page; base: the folder it is written to (links are relative to it)."""
    run = data["run"]
    passed = run["passed"]
    title = f"Verdict run, {run['profile']} profile"
    contents = " ".join(f'<a href="#{esc(p["name"])}">{esc(p["name"])}</a>' for p in data["problems"])
    warned = [p for p in data["problems"] if p["warnings"]]
    warnings = sum(len(p["warnings"]) for p in warned)
    shade = "reported" if passed and run.get("reported") else "met" if passed else "unmet"
    head = [f'<h1>{esc(title)} <span class="status {shade}" data-passed="{int(passed)}">'
            f'{esc(run["verdict"])}</span></h1>',
            '<div class="facts">'
            f'<span>date <b>{esc(run["date"])}</b></span><span>profile <b>{esc(run["profile"])}</b></span>'
            f'<span>machine <b>{esc(run["machine"])}</b>, {run["cores"]} cores, {run["jobs"]} jobs</span>'
            f'<span>total <b>{run["seconds"]:.1f} s</b></span><span>{esc(run["cache"])}</span>'
            + (f'<span class="sandbox">{esc(run["sandbox"])}</span>' if run.get("sandbox") else "") + '</div>',
            f'<div class="facts"><span>problems: {contents}</span>'
            + (f'<span class="warnings" data-warnings="{warnings}">{warnings} warning{"s" if warnings != 1 else ""}: '
               + " ".join(f'<a href="#{esc(p["name"])}">{esc(p["name"])}</a>' for p in warned) + "</span>"
               if warnings else "") + "</div>"]
    body = head + [problem_section(p, base) for p in data["problems"]]
    return ("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
            f"<title>{esc(title)}</title><style>{CSS}</style></head><body>\n" + "\n".join(body) + "\n</body></html>\n")


def write(path, data):
    folder = os.path.dirname(os.path.abspath(path))
    os.makedirs(folder, exist_ok=True)
    temp = path + ".tmp"
    with open(temp, "w", encoding="utf-8") as f:
        f.write(render(data, folder))
    os.replace(temp, path)


# -- the adapter from the runner's objects

def machine_name():
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    return " ".join(line.split(":", 1)[1].split())
    except OSError:
        pass
    return os.uname().machine


def from_runs(runs, settings, run_facts, allow_missing=False):
    """The page's data from the runner's ProblemRuns (their warnings set);
    run_facts: the "run" part without machine and cores."""
    records = result_records(runs)
    problems = []
    for run in runs:
        problem = run.problem
        tests = []
        for t in run.tests:
            size = os.path.getsize(t.input) if os.path.exists(t.input) else None
            tests.append({"name": t.name, "plan": os.path.join(problem.folder, "plan.txt"), "line": t.planned.line,
                          "plan_line": t.plan_line, "comment": t.planned.note, "size": size, "valid": t.valid,
                          "unusable": t.unusable, "input": t.input if size is not None else None,
                          "answer": t.answer if t.answer and os.path.exists(t.answer) else None})
        answers = {t.name: t.answer for t in run.tests}
        kinds = {s.name: s.kind for s in run.solvers}
        solvers = []
        for row in solver_rows(run, settings):
            name, expected, met = row.solver, row.expected, row.met
            # The reference of the lists wrote the answers; a solution of the
            # same name wrote its outputs like any other solver.
            reference = name == problem.reference and not settings.solutions
            cells = {}
            for r in run.results:
                if r.solver != name:
                    continue
                output = answers.get(r.test) if reference else work_folder.output_path(
                    settings.work_dir, problem.name, name, r.test)
                cells[r.test] = {"verdict": r.verdict, "cpu": r.cpu, "memory_kb": r.memory_kb, "stopped": r.stopped,
                                 "message": r.message, "output": output if output and os.path.exists(output) else None}
            role = ("reference" if reference else "solution" if settings.solutions else
                    "accepted" if kinds.get(name) == "accepted" else "failing")
            if met == "n/a":
                met = "not built" if name in run.missing else "not run"
            solvers.append({"name": name, "role": role, "expected": expected, "met": met, "cells": cells})
        timed = run.judged_limit
        limit_note = f"time limit {timed.seconds:.2f} s {timed.source}" if timed else "no time limits"
        expectations = [(row.solver, row.expected) for row in solver_rows(run, settings) if row.met != "n/a"]
        kills = {solver: dict(caught) for solver, caught in
                 kill_matrix(problem.name, expectations, records).items()}
        chosen, uncaught = minimal_tests(problem.name, expectations, records)
        problems.append({"name": problem.name, "passed": run_passed(run, settings, allow_missing),
                         "time_limit": timed.seconds if timed else None, "limit_note": limit_note,
                         "memory_mb": problem.memory_mb if settings.memory_limits else None,
                         "errors": list(run.errors), "warnings": list(run.warnings), "tests": tests,
                         "solvers": solvers, "kills": kills, "minimal": chosen, "uncaught": uncaught,
                         "bounds": [vars(row) for row in problem_coverage(run)]})
    facts = dict(run_facts, machine=machine_name(), cores=os.cpu_count() or 1)
    return {"run": facts, "problems": problems}
