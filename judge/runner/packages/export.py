"""Export of the kit's problems as contest packages in the open problem
package format, in its legacy version (legacy.py) and its 2025-09
version (modern.py): per version and problem a folder named by the
package's short name and a zip of it, OUT/<version>/<name>/ and
OUT/<version>/<name>.zip.

The export takes the kit's verdict run (from its cache when nothing
changed) and exports only a problem whose expectations are all met. Each
package is written into a temporary folder beside the target and renamed
into place when complete, its zip likewise. Linear in the size of the
tests, plus the verdict run."""

import os
import shutil
import sys
import tempfile
import zipfile

from . import legacy as package_legacy, modern as package_modern
from .. import report
from ..launch import pool
from .content import VALIDATOR_DEFINE, ExportError, amalgamate, gather

# Marks an output folder as made by this export, so that a later export
# may replace what is in it and nothing else.
MARKER = ".problem-packages"
VERSIONS = {"legacy": package_legacy.build, package_modern.FORMAT_VERSION: package_modern.build}
FORMATS = list(VERSIONS) + ["all"]


# The fastest deflate level: about six times faster than the default on the
# generated tests, for zips about a tenth larger.
ZIP_LEVEL = 1


def zip_folder(folder, path):
    """The folder's contents at the zip's root, in a stable order."""
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED, compresslevel=ZIP_LEVEL) as z:
        for base, dirs, files in os.walk(folder):
            dirs.sort()
            for name in sorted(files):
                full = os.path.join(base, name)
                z.write(full, os.path.relpath(full, folder))


def prepare_output(out):
    """Makes sure the output folder is new, empty or a previous export; a
    previous export's packages of an older layout (at the top level) go."""
    if os.path.exists(out):
        if not os.path.isdir(out):
            raise ExportError(f"{out} exists and is not a folder")
        if os.listdir(out) and not os.path.exists(os.path.join(out, MARKER)):
            raise ExportError(f"{out} exists and is not a previous export; choose another --out")
    os.makedirs(out, exist_ok=True)
    for entry in os.listdir(out):
        path = os.path.join(out, entry)
        if entry.endswith(".zip") or os.path.isfile(os.path.join(path, "problem.yaml")):
            remove_previous(out, os.path.splitext(entry)[0])
    open(os.path.join(out, MARKER), "w").close()


def install(folder, name, built_folder):
    """Moves a complete package and its zip into place, replacing the old."""
    target = os.path.join(folder, name)
    partial_zip = built_folder + ".zip"
    zip_folder(built_folder, partial_zip)
    if os.path.exists(target):
        old = tempfile.mkdtemp(prefix=f".{name}.old-", dir=folder)
        os.rename(target, os.path.join(old, name))
        shutil.rmtree(old)
    os.rename(built_folder, target)
    os.replace(partial_zip, target + ".zip")


def remove_previous(folder, name):
    """A refused problem keeps no package of an earlier export, which would
    pass for this one's."""
    shutil.rmtree(os.path.join(folder, name), ignore_errors=True)
    if os.path.exists(os.path.join(folder, name + ".zip")):
        os.remove(os.path.join(folder, name + ".zip"))


def build_version(content, version, out):
    """Builds and installs one version of one package: (zip path, line)."""
    folder = os.path.join(out, version)
    os.makedirs(folder, exist_ok=True)
    scratch = tempfile.mkdtemp(prefix=f".{content.name}.partial-", dir=folder)
    try:
        built = os.path.join(scratch, content.name)
        os.makedirs(built)
        line = VERSIONS[version](content, built)
        install(folder, content.name, built)
    except BaseException:
        remove_previous(folder, content.name)
        raise
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    return os.path.join(folder, content.name + ".zip"), line


def export(runs, settings, out, build_dir, versions, jobs=1, stream=sys.stdout):
    """Exports every problem whose expectations are met in the given
    versions, after printing its verdict table; returns 0 when all were
    exported, 1 otherwise."""
    prepare_output(out)
    status = 0
    for run in runs:
        print(report.format_table(run, settings), file=stream)
        package = run.problem.package
        if not report.run_passed(run, settings):
            print(f"{run.problem.name}: not exported, its expectations are not met", file=stream)
            for version in versions:
                remove_previous(os.path.join(out, version), package)
            status = 1
            continue
        try:
            content = gather(run, settings, build_dir)
            # Every program once, before the versions share them.
            content.source(run.problem.validator, [VALIDATOR_DEFINE])
            for program in [run.problem.output_validator] + list(content.kinds) + run.problem.generators():
                if program:
                    content.source(program)
            built = pool.run_all(max(1, min(jobs, len(versions))), versions,
                                 lambda v: build_version(content, v, out))
        except (ExportError, amalgamate.AmalgamationError, OSError) as e:
            print(f"{run.problem.name}: not exported: {e}", file=stream)
            for version in versions:
                remove_previous(os.path.join(out, version), package)
            status = 1
            continue
        for version, (path, line) in zip(versions, built):
            print(f"{run.problem.name}: {version} {path} ({os.path.getsize(path) / 1e6:.1f} MB), {line}",
                  file=stream)
    return status
