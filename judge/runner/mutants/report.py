"""What the mutation analysis tells the setter: a text report, the results
file (one entry per problem, kept across runs of other problems), and a
section of the verdict run's report page."""

import json
import os

from ..html_report import esc
from .engine import EQUIVALENT, KILLED, NOT_COMPILED, SURVIVED
from .operators import OPERATORS

BEGIN, END = "<!-- mutants -->", "<!-- /mutants -->"


def to_record(analysis):
    score = analysis.score()
    return {
        "problem": analysis.problem, "source": analysis.source, "seed": analysis.seed, "sites": analysis.sites,
        "plan_tests": analysis.plan_tests, "stress_tests": analysis.stress_tests,
        "generated": len(analysis.mutants), "compiled": len(analysis.mutants) - analysis.count(NOT_COMPILED),
        "killed": analysis.count(KILLED), "survived": analysis.count(SURVIVED),
        "equivalent_suspect": analysis.count(EQUIVALENT), "score": score, "seconds": analysis.seconds,
        "mutants": [{"number": m.number, "operator": m.mutation.operator, "file": m.file, "line": m.line,
                     "before": m.mutation.before, "after": m.mutation.after, "change": m.mutation.change(),
                     "status": m.status, "stage": m.stage, "test": m.test, "verdict": m.verdict}
                    for m in analysis.mutants],
    }


def score_text(record):
    if record["score"] is None:
        return "no mutant to score"
    judged = record["killed"] + record["survived"]
    return f"{100 * record['score']:.1f}% ({record['killed']} killed of {judged} not equivalent)"


def format_text(record):
    out = [f"mutants of {record['problem']}: {record['source']}, seed {record['seed']}, "
           f"{record['sites']} mutations possible",
           f"  generated {record['generated']}, compiled {record['compiled']}, killed {record['killed']}, "
           f"survived {record['survived']}, equivalent-suspect {record['equivalent_suspect']}",
           f"  mutation score {score_text(record)}",
           "  took " + ", ".join(f"{stage} {seconds:.0f}s" for stage, seconds in record["seconds"].items())]
    out.append("  " + "  ".join(f"{name} {k}/{n}" for name, k, n in by_operator(record)))
    survivors = [m for m in record["mutants"] if m["status"] == SURVIVED]
    if survivors:
        out.append("survivors (each with a stress test that kills it; add it to the plan):")
        for m in survivors:
            out.append(f"  #{m['number']} {m['file']}:{m['line']} {m['operator']}: {m['change']}")
            out.append(f"      {m['verdict']} on: {m['test']}")
    suspects = [m for m in record["mutants"] if m["status"] == EQUIVALENT]
    if suspects:
        out.append(f"equivalent-suspects (no plan test and none of {record['stress_tests']} stress tests tell them "
                   "from the reference):")
        out += [f"  #{m['number']} {m['file']}:{m['line']} {m['operator']}: {m['change']}" for m in suspects]
    return "\n".join(out) + "\n"


def by_operator(record):
    """(operator, killed, compiled and not equivalent-suspect) per operator present."""
    rows = []
    for name in OPERATORS:
        ms = [m for m in record["mutants"] if m["operator"] == name and m["status"] in (KILLED, SURVIVED)]
        if ms:
            rows.append((name, sum(1 for m in ms if m["status"] == KILLED), len(ms)))
    return rows


def read_results(path):
    try:
        with open(path) as f:
            return json.load(f)
    except FileNotFoundError:
        return {"problems": {}}


def save(path, record):
    """Stores the problem's record in the results file, keeping the others."""
    results = read_results(path)
    results.setdefault("problems", {})[record["problem"]] = record
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    temp = path + ".tmp"
    with open(temp, "w") as f:
        json.dump(results, f, indent=1)
    os.replace(temp, path)


def section(results):
    """The report page's section for every problem in the results."""
    records = list(results.get("problems", {}).values())
    if not records:
        return ""
    rows = "".join(
        f"<tr><td>{esc(r['problem'])}</td><td>{r['generated']}</td><td>{r['compiled']}</td><td>{r['killed']}</td>"
        f"<td>{r['survived']}</td><td>{r['equivalent_suspect']}</td><td>{esc(score_text(r))}</td></tr>"
        for r in records)
    out = [BEGIN, '<section class="problem" id="mutants"><h2>Mutants of the references</h2>',
           "<table><tr><th>problem</th><th>generated</th><th>compiled</th><th>killed</th><th>survived</th>"
           f"<th>equivalent-suspect</th><th>score</th></tr>{rows}</table>"]
    for r in records:
        listed = [m for m in r["mutants"] if m["status"] in (SURVIVED, EQUIVALENT)]
        if not listed:
            continue
        out.append(f"<h3>{esc(r['problem'])}: survivors and equivalent-suspects</h3><table>"
                   "<tr><th>#</th><th>where</th><th>operator</th><th>change</th><th>status</th><th>killing test</th></tr>")
        out += [f"<tr><td>{m['number']}</td><td>{esc(m['file'])}:{m['line']}</td><td>{esc(m['operator'])}</td>"
                f"<td><code>{esc(m['change'])}</code></td><td>{esc(m['status'])}</td><td><code>{esc(m['test'])}</code>"
                "</td></tr>" for m in listed]
        out.append("</table>")
    out += ["</section>", END]
    return "\n".join(out)


def attach(page, results):
    """Puts the section into the report page at path page, replacing an
    earlier one; False when there is no page."""
    try:
        with open(page, encoding="utf-8") as f:
            text = f.read()
    except FileNotFoundError:
        return False
    if BEGIN in text and END in text:
        text = text[:text.index(BEGIN)] + text[text.index(END) + len(END):].lstrip("\n")
    text = text.replace("</body>", section(results) + "\n</body>", 1)
    temp = page + ".tmp"
    with open(temp, "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(temp, page)
    return True
