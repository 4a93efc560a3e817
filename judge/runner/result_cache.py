"""The verdict run's cache: what a run made (test inputs, validator results,
verdicts with their outputs), kept under the work folder and keyed by the
content of everything the result depends on, so that a repeated run redoes
only what changed. Costs one sha256 per program and kept file per run and
one per file the run makes; a reused result costs reading its entry, and
for one with a file (an input or an output) a sha256 of the kept copy
and a copy into the work folder.

Keys (sha256 of the parts, as JSON):
  input       plan line's kind and arguments + the generator's (or the kept
              file's) content
  validation  the test's content + the validator's
  verdict     solver name and the content of its command's files + checker
              + launcher + the test's and the reference answer's content +
              every figure of the limits it ran under (the time limit in
              use, stored or measured in this run, the stop at twice it,
              the wall-clock guard, memory and stack, output, processes,
              whether it ran in the sandbox, and how its figures were
              taken: control groups or sampling)
A verdict is kept or reused only while the test's and the answer's
content is the one they were placed with (ChangedFile otherwise).

Never kept: a kit failure (FAIL), a run that lost its figures or was
stopped by the wall clock (the machine's load decides those), a validation
the validator did not decide, anything of an interrupted run (Ctrl-C
raises before the entry is written).

Layout: <cache>/RUNNER holds the fingerprint of the runner code that judged;
<cache>/<problem>/<kind>/<key>.json one entry; <cache>/<problem>/files/<sha256>
a file an entry made, named by its content: a read-only copy, never a link
of the file in the work folder, so that nothing done to the work folder
reaches the cache (and solutions, run in the sandbox, see neither). Every
write goes to a temporary file renamed into place, and a file is stored
before the entry naming it, so an interrupted run leaves whole entries
only, each with its file."""

import hashlib
import json
import os
import shutil
import sys
import tempfile
import threading

from .paths import RUNNER
from .records import Result

FORMAT = 1
# The runner code that decides tests, limits and verdicts, by its path in
# the runner package (a folder: every module under it); a change in it, a
# module added to a folder or one moved makes every entry stale.
RUNNER_SOURCES = ("judging.py", "records.py", "work_folder.py", "launch", "expectations.py", "stored_limit.py",
                  "solution.py", "result_cache.py", "paths.py")
KINDS = ("input", "validation", "verdict")
HEX = "0123456789abcdef"


class EntryError(Exception):
    pass


class ChangedFile(Exception):
    """A test or answer whose content is no longer the one it was placed
    with: a kit fault (one line), never a verdict."""


def file_digest(path):
    # Read in blocks rather than hashlib.file_digest, which the runner's
    # oldest Python (3.10) lacks.
    digest = hashlib.sha256()
    with open(path, "rb") as f:
        for block in iter(lambda: f.read(1 << 20), b""):
            digest.update(block)
    return digest.hexdigest()


def source_files(root, sources):
    """The modules of `sources` (paths relative to root; a folder stands
    for every .py under it, at any depth), as sorted relative paths with
    '/' between parts. A name that is not there is an error: the list is
    stale."""
    found = []
    for name in sources:
        path = os.path.join(root, name)
        if os.path.isdir(path):
            for folder, subfolders, files in os.walk(path):
                subfolders[:] = [d for d in subfolders if d != "__pycache__"]
                found += [os.path.join(folder, f) for f in files if f.endswith(".py")]
        elif os.path.isfile(path):
            found.append(path)
        else:
            raise FileNotFoundError(f"the result cache fingerprints {name}, which is not in {root}")
    return sorted({os.path.relpath(p, root).replace(os.sep, "/") for p in found})


def runner_fingerprint(root=RUNNER, sources=RUNNER_SOURCES):
    # Each module's path goes into the digest with its content, so that a
    # module moved within the runner changes the fingerprint too.
    digest = hashlib.sha256(str(FORMAT).encode())
    for name in source_files(root, sources):
        with open(os.path.join(root, name), "rb") as f:
            content = f.read()
        digest.update(json.dumps([name, len(content)]).encode())
        digest.update(content)
    return digest.hexdigest()


def _write_atomically(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    fd, temp = tempfile.mkstemp(dir=os.path.dirname(path), prefix=".tmp-")
    try:
        with os.fdopen(fd, "wb") as f:
            f.write(data)
        os.replace(temp, path)
    except BaseException:
        _remove(temp)
        raise


def _remove(path):
    try:
        os.remove(path)
    except FileNotFoundError:
        pass


def _copy(source, target, mode):
    """target becomes a copy of source with this mode."""
    shutil.copyfile(source, target)
    os.chmod(target, mode)


class ResultCache:
    """directory None: nothing kept, everything computed. reuse False
    (--fresh): everything computed, and the cache refreshed with it."""

    def __init__(self, directory, reuse=True, warn=None):
        self.directory = directory
        self.reuse = reuse
        self.warn = warn or (lambda text: print(f"judge/run.py: warning: {text}", file=sys.stderr))
        self.lock = threading.Lock()
        self.digests = {}      # path -> sha256 of programs and kept files, once per run
        self.contents = {}     # path -> sha256 of the files this run placed in the work folder
        self.used = {}         # problem -> names under its cache folder that this run used
        self.counts = {kind: [0, 0] for kind in KINDS}   # kind -> [reused, computed]
        self.note = ""
        if directory:
            self._check_runner()

    # -- the hooks of the run loop

    def input(self, problem, planned, generator, target, make):
        """Places the test input at target: the kept one when its plan
        line and generator are unchanged, else make() (returns a problem
        note, "" when the input is made)."""
        if not self.directory:
            return make()
        maker = problem.kept_file(planned) if planned.kind == "file" else generator
        key = self._key("input", [planned.kind, planned.args, self._digest(maker)])
        entry = self._reuse(problem.name, "input", key, target)
        if entry is not None:
            return ""
        note = make()
        if not note:
            self._keep(problem.name, "input", key, {}, target)
        return note

    def validation(self, problem, validator, target, validate):
        """(valid, note, bound report) of the test at target; validate()
        gives them and whether they may be kept."""
        if not self.directory:
            return validate()[:3]
        key = self._key("validation", [self._content(target), self._digest(validator)])
        entry = self._reuse(problem.name, "validation", key)
        if entry is not None and "bounds" in entry:
            return entry["valid"], entry["note"], [tuple(b) for b in entry["bounds"]]
        valid, note, report, keep = validate()
        if keep:
            self._keep(problem.name, "validation", key, {"valid": valid, "note": note, "bounds": report})
        return valid, note, report

    def verdict(self, job, limits, judge, fresh=False):
        """The Result of a records.Job, its output at job.output; judge()
        runs it. limits: every figure of the limits the verdict rests on,
        as plain JSON values. fresh: judged even when kept (a measurement
        the run must make itself), the entry refreshed."""
        if not self.directory:
            return judge()
        test, output = job.test, job.output
        answer = self._content(test.answer) if test.answer and test.answer != output else None
        # A solution is a program file or an interpreter and a script: every
        # file of the command counts by its content (wherever it lies), other
        # words as they are.
        command = [["file", self._digest(word)] if os.path.isfile(word) else ["word", word] for word in job.command]
        key = self._key("verdict", [job.solver, command, self._digest(job.tools["checker"]),
                                    self._digest(job.tools["launcher"]), self._content(test.input), answer, limits])
        # What the verdict rests on must still be what was placed: a program
        # that wrote its test or answer would else have its doing kept.
        placed = [test.input] + ([test.answer] if answer else [])
        entry = self._reuse(job.problem, "verdict", key, output, fresh)
        self._check_unchanged(placed)
        if entry is not None:
            return Result(job.problem, test.name, job.solver, entry["verdict"], entry["cpu"], entry["memory_kb"],
                          entry["message"], entry["stopped"])
        result = judge()
        self._check_unchanged(placed)
        if not result.keep:
            return result
        self._keep(job.problem, "verdict", key, {"verdict": result.verdict, "cpu": result.cpu,
                                                 "memory_kb": result.memory_kb, "message": result.message,
                                                 "stopped": result.stopped}, output)
        return result

    # -- after the run

    def prune(self, problem_names):
        """Removes what this run did not use from the caches of these
        problems (each run in full, so nothing it holds is wanted)."""
        if not self.directory:
            return
        for name in problem_names:
            folder = os.path.join(self.directory, name)
            used = self.used.get(name, set())
            for sub in KINDS + ("files",):
                try:
                    names = os.listdir(os.path.join(folder, sub))
                except FileNotFoundError:
                    continue
                for entry in names:
                    if os.path.join(sub, entry) not in used:
                        _remove(os.path.join(folder, sub, entry))

    def summary(self):
        reused = sum(r for r, _ in self.counts.values())
        total = sum(r + c for r, c in self.counts.values())
        if not self.directory:
            return "no cache"
        parts = ", ".join(f"{self.counts[k][0]} of {sum(self.counts[k])} {k}s" for k in KINDS)
        how = "fresh run, cache refreshed" if not self.reuse else f"reused {reused} of {total} results"
        return f"{how} ({parts})" + (f"; {self.note}" if self.note else "")

    # -- inside

    def _check_runner(self):
        """A cache judged by other runner code is dropped whole, with a note."""
        mark = os.path.join(self.directory, "RUNNER")
        fingerprint = runner_fingerprint()
        try:
            with open(mark) as f:
                found = f.read().strip()
        except FileNotFoundError:
            found = None
        except OSError as e:
            found = f"unreadable ({e})"
        if found != fingerprint:
            if found is not None and self.reuse:
                self.note = "the runner changed since the cache was made, nothing reused"
            shutil.rmtree(self.directory, ignore_errors=True)
            _write_atomically(mark, (fingerprint + "\n").encode())

    def _check_unchanged(self, paths):
        for path in paths:
            try:
                now = file_digest(path)
            except OSError as e:
                now = f"unreadable ({e.strerror})"
            if now != self._content(path):
                raise ChangedFile(f"{path} changed during the run (sha256 {now[:12]}, placed as "
                                  f"{self._content(path)[:12]}): no verdict on it is kept or reused")

    def _digest(self, path):
        return self._memo(self.digests, path)

    def _content(self, path):
        return self._memo(self.contents, path)

    def _memo(self, table, path):
        """The sha256 of path, computed once and kept in table."""
        with self.lock:
            known = table.get(path)
        if known is None:
            known = file_digest(path)
            with self.lock:
                table[path] = known
        return known

    @staticmethod
    def _key(kind, parts):
        text = json.dumps([FORMAT, kind, parts], sort_keys=True, separators=(",", ":"))
        return hashlib.sha256(text.encode()).hexdigest()

    def _entry_path(self, problem, kind, key):
        return os.path.join(self.directory, problem, kind, key + ".json")

    def _file_path(self, problem, digest):
        return os.path.join(self.directory, problem, "files", digest)

    def _use(self, problem, kind, key, digest=None):
        with self.lock:
            used = self.used.setdefault(problem, set())
            used.add(os.path.join(kind, key + ".json"))
            if digest:
                used.add(os.path.join("files", digest))

    def _count(self, kind, reused):
        with self.lock:
            self.counts[kind][0 if reused else 1] += 1

    def _reuse(self, problem, kind, key, target=None, fresh=False):
        """The entry's value when it may be reused (its file then placed at
        target), else None; a damaged entry gives a warning and None."""
        entry_path = self._entry_path(problem, kind, key)
        if not self.reuse or fresh or not os.path.exists(entry_path):
            self._count(kind, False)
            return None
        try:
            value = self._read(entry_path, kind, key)
            if target is not None:
                # A work file edited in place edits the kept one too: its content is checked.
                file_path = self._file_path(problem, value["sha256"])
                if os.path.getsize(file_path) != value["size"] or file_digest(file_path) != value["sha256"]:
                    raise EntryError("its file does not match")
                _remove(target)
                _copy(file_path, target, 0o644)
                with self.lock:
                    self.contents[target] = value["sha256"]
        except (OSError, EntryError) as e:
            self.warn(f"cache entry {entry_path} ignored: {e}")
            self._count(kind, False)
            return None
        self._use(problem, kind, key, value["sha256"] if target is not None else None)
        self._count(kind, True)
        return value

    @staticmethod
    def _read(entry_path, kind, key):
        try:
            with open(entry_path, "rb") as f:
                entry = json.loads(f.read().decode("utf-8"))
        except (UnicodeDecodeError, ValueError) as e:
            raise EntryError(f"unreadable ({e})")
        if not isinstance(entry, dict) or entry.get("format") != FORMAT:
            raise EntryError(f"format {entry.get('format') if isinstance(entry, dict) else '?'}, "
                             f"this runner reads {FORMAT}")
        value = entry.get("value")
        if entry.get("kind") != kind or entry.get("key") != key or not isinstance(value, dict):
            raise EntryError("it belongs to another key")
        fields = {"input": {}, "validation": {"valid": bool, "note": str},
                  # CPU time and memory are None when they could not be measured.
                  "verdict": {"verdict": str, "cpu": (int, float, type(None)), "memory_kb": (int, type(None)),
                              "message": str, "stopped": bool}}[kind]
        if kind != "validation":
            fields = dict(fields, size=int, sha256=str)
        for name, types in fields.items():
            if name not in value or not isinstance(value[name], types):
                raise EntryError(f"field {name} missing or of the wrong type")
        if "sha256" in fields and not (len(value["sha256"]) == 64 and set(value["sha256"]) <= set(HEX)):
            raise EntryError("field sha256 is no digest")
        return value

    def _keep(self, problem, kind, key, value, made=None):
        """Stores the entry; made: the file it produced, kept alongside."""
        digest = None
        if made is not None:
            digest = self._content(made)
            value = dict(value, size=os.path.getsize(made), sha256=digest)
            # Replaced even when present: the one there may have been edited in place.
            file_path = self._file_path(problem, digest)
            os.makedirs(os.path.dirname(file_path), exist_ok=True)
            temp = f"{file_path}.tmp-{threading.get_ident()}"
            _remove(temp)
            try:
                _copy(made, temp, 0o444)
                os.replace(temp, file_path)
            except BaseException:
                _remove(temp)
                raise
        entry = {"format": FORMAT, "kind": kind, "key": key, "value": value}
        _write_atomically(self._entry_path(problem, kind, key), json.dumps(entry, sort_keys=True).encode())
        self._use(problem, kind, key, digest)
