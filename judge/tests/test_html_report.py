"""The report page of the fixture kit's verdict run, as headless Chromium
renders it: the document read back from the browser must show the run's
verdicts in the grid, a chart point per solver and test at the height its
CPU time gives on the chart's log scale, the time limit line at the
stored limit, and the kill matrix with the verdicts that catch each solver
and the minimal test set. Leaves a screenshot in REPORT_SHOT_DIR (default
build/judge/tests). Run from judge/ as tests.test_html_report."""

import math
import os
import re
import shutil
import subprocess
import tempfile
import unittest
from html.parser import HTMLParser
from urllib.parse import unquote

from runner import html_report, stored_limit
from tests import kit_fixture
from tests.kit_fixture import Kit

SHOT_DIR = os.environ.get("REPORT_SHOT_DIR", os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__)))), "build", "judge", "tests"))
BROWSER_FLAGS = ["--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--hide-scrollbars"]


def chromium():
    """The browser: $CHROMIUM when set, else chromium on the PATH."""
    return shutil.which(os.environ.get("CHROMIUM") or "chromium") or shutil.which("chromium-browser")


def browse(page, extra):
    """Runs headless Chromium on the page with a fresh profile; its stdout."""
    with tempfile.TemporaryDirectory() as profile:
        done = subprocess.run([chromium()] + BROWSER_FLAGS + [f"--user-data-dir={profile}"] + extra
                              + ["file://" + page], capture_output=True, text=True, timeout=180)
    if done.returncode != 0:
        raise AssertionError(f"chromium failed ({done.returncode}): {done.stderr[-2000:]}")
    return done.stdout


class Element:
    def __init__(self, tag, attrs):
        self.tag, self.attrs, self.text = tag, dict(attrs), ""

    def classes(self):
        return (self.attrs.get("class") or "").split()


class Document(HTMLParser):
    """Every element of a page with its attributes and text (its own and
    its descendants')."""

    VOID = {"meta", "link", "br", "img", "input", "hr"}

    def __init__(self, text):
        super().__init__()
        self.elements, self.open = [], []
        self.feed(text)

    def handle_starttag(self, tag, attrs):
        element = Element(tag, attrs)
        self.elements.append(element)
        if tag not in self.VOID:
            self.open.append(element)

    def handle_startendtag(self, tag, attrs):
        self.elements.append(Element(tag, attrs))

    def handle_endtag(self, tag):
        while self.open:
            if self.open.pop().tag == tag:
                break

    def handle_data(self, data):
        for element in self.open:
            element.text += data

    def find(self, tag, cls=None):
        return [e for e in self.elements if e.tag == tag and (cls is None or cls in e.classes())]


class BoundsTable(unittest.TestCase):
    def test_an_extreme_no_test_reaches_is_marked(self):
        rows = [{"what": "n", "lo": 1, "hi": 200000, "smallest": 1, "largest": 5000},
                {"what": "a <value>", "lo": -9, "hi": 9, "smallest": -9, "largest": 9}]
        dom = Document(html_report.bounds_table({"bounds": rows}))
        marked = [(c.text, c.attrs["title"]) for c in dom.find("td", "no")]
        self.assertEqual([("5,000", "no test reaches the upper bound")], marked)
        self.assertIn("a &lt;value&gt;", html_report.bounds_table({"bounds": rows}))

    def test_a_bound_that_cannot_be_reached_shows_the_plans_reason_not_a_gap(self):
        rows = [{"what": "k", "lo": 0, "hi": 9, "smallest": 0, "largest": 4, "upper_unreachable": "k <= n < 5"}]
        dom = Document(html_report.bounds_table({"bounds": rows}))
        self.assertEqual([], dom.find("td", "no"))
        self.assertEqual(["cannot be reached: k <= n < 5"],
                         [c.attrs["title"] for c in dom.find("td", "cannot")])

    def test_a_validator_without_a_report(self):
        self.assertIn("reported no bounds", html_report.bounds_table({"bounds": []}))


class RenderedReport(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if chromium() is None:
            raise AssertionError("chromium is not installed (apt-get install -y chromium): "
                                 "the report page cannot be checked in a browser")
        cls.kit = Kit()
        runs, _, settings = cls.kit.run()
        # The fixture's margins are wide; the page shows whatever warnings the run has.
        runs[0].warnings = ["sum_slow times out only within twice the limit <on test 04>"]
        cls.results = {(r.solver, r.test): r for run in runs for r in run.results}
        facts = {"date": "2026-01-02 03:04:05", "profile": "full", "jobs": 2, "seconds": 1.5, "passed": True,
                 "verdict": "all expectations met", "cache": "no cache"}
        cls.page = os.path.join(cls.kit.folder.name, "report.html")
        html_report.write(cls.page, html_report.from_runs(runs, settings, facts))
        cls.dom = Document(browse(cls.page, ["--dump-dom"]))
        os.makedirs(SHOT_DIR, exist_ok=True)
        cls.shot = os.path.join(SHOT_DIR, "report_fixture.png")
        if os.path.exists(cls.shot):
            os.remove(cls.shot)
        browse(cls.page, [f"--screenshot={cls.shot}", "--window-size=1280,1300"])

    @classmethod
    def tearDownClass(cls):
        cls.kit.close()

    def test_the_fixture_run_has_the_verdicts_the_page_is_checked_against(self):
        self.assertEqual(kit_fixture.VERDICTS, {key: r.verdict for key, r in self.results.items()})

    def test_grid_cells_carry_the_verdicts_as_letters_and_colours(self):
        cells = self.dom.find("td", "v")
        shown = {(c.attrs["data-solver"], c.attrs["data-test"]): c for c in cells}
        self.assertEqual(kit_fixture.VERDICTS, {key: c.attrs["data-verdict"] for key, c in shown.items()})
        for (solver, test), cell in shown.items():
            verdict = cell.attrs["data-verdict"]
            self.assertEqual(verdict, cell.text.strip())
            self.assertIn(f"v-{verdict}", cell.classes())
            result = self.results[(solver, test)]
            self.assertIn(f"{solver} on test {test}: ", cell.attrs["title"])
            self.assertIn(html_report.human_time(result.cpu) + " CPU", cell.attrs["title"])
            self.assertIn(f"{result.memory_kb / 1024:.1f} MB", cell.attrs["title"])

    def test_rows_put_the_reference_first_and_show_whether_expectations_are_met(self):
        rows = [r.attrs["data-solver"] for r in self.dom.find("tr") if "data-solver" in r.attrs
                and any(c.attrs.get("data-solver") == r.attrs["data-solver"] for c in self.dom.find("td", "v"))]
        self.assertEqual(["sum_ref", "sum_wrong", "sum_slow"], rows[:3])
        self.assertEqual(["yes"] * 3, [e.attrs["data-met"] for e in self.dom.find("td", "met")])
        self.assertEqual(["1"], [e.attrs["data-passed"] for e in self.dom.elements if "data-passed" in e.attrs])

    def chart(self):
        charts = self.dom.find("svg", "chart")
        self.assertEqual(1, len(charts))
        a = charts[0].attrs
        low, high = float(a["data-seconds-low"]), float(a["data-seconds-high"])
        bottom, top = float(a["data-y-low"]), float(a["data-y-high"])
        self.assertEqual("log10", a["data-scale"])

        def y(seconds):
            seconds = max(seconds, low)
            return bottom - (math.log10(seconds) - math.log10(low)) / (math.log10(high) - math.log10(low)) * \
                (bottom - top)
        return y

    def test_chart_has_a_point_per_solver_and_test_at_its_cpu_time(self):
        y = self.chart()
        points = self.dom.find("use", "point")
        self.assertEqual(set(kit_fixture.VERDICTS), {(p.attrs["data-solver"], p.attrs["data-test"]) for p in points})
        self.assertEqual(len(kit_fixture.VERDICTS), len(points))
        for p in points:
            cpu = self.results[(p.attrs["data-solver"], p.attrs["data-test"])].cpu
            self.assertAlmostEqual(y(cpu), float(p.attrs["y"]), delta=0.02)
        # Tests run left to right by input size: the largest test is rightmost.
        xs = {p.attrs["data-test"]: float(p.attrs["x"]) for p in points if p.attrs["data-solver"] == "sum_ref"}
        self.assertEqual(["01", "02", "03", "04"], sorted(xs, key=xs.get))

    def test_the_limit_line_sits_at_the_stored_limit(self):
        y = self.chart()
        lines = self.dom.find("line", "limit")
        self.assertEqual(1, len(lines))
        self.assertEqual(kit_fixture.TIME_FLOOR, float(lines[0].attrs["data-limit"]))
        self.assertAlmostEqual(y(kit_fixture.TIME_FLOOR), float(lines[0].attrs["y1"]), delta=0.02)
        self.assertEqual(lines[0].attrs["y1"], lines[0].attrs["y2"])
        # The slow solver's killed run is drawn above the line.
        slow = [p for p in self.dom.find("use", "point") if p.attrs["data-solver"] == "sum_slow"
                and p.attrs["data-test"] == "04"]
        self.assertLess(float(slow[0].attrs["y"]), float(lines[0].attrs["y1"]))

    def test_the_limit_names_its_source_and_warnings_show_in_the_header(self):
        facts = " ".join(e.text for e in self.dom.find("div", "facts"))
        self.assertRegex(facts, rf"time limit 0\.50 s stored in \S*sums/{re.escape(stored_limit.FILE_NAME)} \(2026-01-01\)")
        self.assertEqual(["1"], [e.attrs["data-warnings"] for e in self.dom.find("span", "warnings")])
        self.assertEqual(["warning: sum_slow times out only within twice the limit <on test 04>"],
                         [e.text for e in self.dom.find("p", "warnings")])

    def test_kill_matrix_marks_the_catching_tests_and_the_minimal_set(self):
        caught = {(c.parent_solver, c.attrs["data-test"]): (c.attrs["data-verdict"], c.text)
                  for c in self.kill_cells() if c.attrs["data-caught"] == "1"}
        self.assertEqual({("sum_wrong", "03"): ("WA", "WA"), ("sum_wrong", "04"): ("WA", "WA"),
                          ("sum_slow", "04"): ("TL", "TL")}, caught)
        self.assertEqual(["04"], [e.attrs["data-tests"] for e in self.dom.find("b", "minimal-set")])
        self.assertEqual({"04"}, {c.attrs["data-test"] for c in self.kill_cells() if "minimal" in c.classes()})
        # The minimal set as plan lines, with the plan's comment.
        self.assertEqual(["04\xa0\xa0gen -n 30  # too slow for sum_slow"],
                         [e.text for e in self.dom.find("div", "minimal-lines")])

    def kill_cells(self):
        solver, cells = None, []
        for e in self.dom.elements:
            if e.tag == "tr" and "data-solver" in e.attrs:
                solver = e.attrs["data-solver"]
            if e.tag == "td" and "k" in e.classes():
                e.parent_solver = solver
                cells.append(e)
        return cells

    def test_each_test_row_links_its_files_relative_to_the_page(self):
        rows = [e for e in self.dom.find("tr") if "data-test" in e.attrs]
        self.assertEqual(["01", "02", "03", "04"], [r.attrs["data-test"] for r in rows])
        links = [unquote(a.attrs["href"]) for a in self.dom.find("a") if "href" in a.attrs
                 and not a.attrs["href"].startswith("#")]
        for href in links:
            self.assertFalse(os.path.isabs(href) or ":" in href, href)
            self.assertTrue(os.path.exists(os.path.join(os.path.dirname(self.page), href)), href)
        self.assertIn("work/sums/out/sum_slow.03.out", links)
        self.assertIn("work/sums/04.ans", links)
        sizes = [e.attrs["data-size"] for e in self.dom.find("td", "num")]
        self.assertEqual([str(os.path.getsize(os.path.join(self.kit.work, "sums", f"{t}.in")))
                          for t in ("01", "02", "03", "04")], sizes)

    def test_the_page_needs_nothing_from_elsewhere(self):
        self.assertEqual([], self.dom.find("script"))
        outside = [v for e in self.dom.elements for k, v in e.attrs.items()
                   if k in ("src", "href") and v and ("//" in v or v.startswith("data:"))]
        self.assertEqual([], outside)

    def test_a_screenshot_is_left_in_the_build_folder(self):
        with open(self.shot, "rb") as f:
            self.assertEqual(b"\x89PNG", f.read(4))


if __name__ == "__main__":
    unittest.main()
