"""The C++ front end the mutation sites come from: libclang through its
Python bindings (Debian: python3-clang-14). The bindings live in the
system Python's package folder, which another Python on the machine (a
pyenv one, say) does not search, so that folder is tried as well."""

import importlib
import os
import sys

DEBIAN_PACKAGE = "python3-clang-14"
SYSTEM_PACKAGES = "/usr/lib/python3/dist-packages"


class FrontEndMissing(Exception):
    pass


def load():
    """The clang.cindex module with a working libclang, or FrontEndMissing
    naming the Debian package to install."""
    try:
        cindex = importlib.import_module("clang.cindex")
    except ImportError:
        if not os.path.isdir(os.path.join(SYSTEM_PACKAGES, "clang")):
            raise FrontEndMissing(f"the C++ front end is missing: no clang Python bindings "
                                  f"(Debian: apt-get install {DEBIAN_PACKAGE})")
        sys.path.append(SYSTEM_PACKAGES)
        try:
            cindex = importlib.import_module("clang.cindex")
        except ImportError as e:
            raise FrontEndMissing(f"the clang Python bindings do not load ({e}) (Debian: apt-get install "
                                  f"{DEBIAN_PACKAGE})")
    try:
        cindex.Index.create()
    except Exception as e:  # the bindings raise their own LibclangError, or OSError from the loader
        raise FrontEndMissing(f"libclang does not load ({e}) (Debian: apt-get install {DEBIAN_PACKAGE})")
    return cindex


def parse(cindex, path, standard="c++20"):
    """The translation unit of the C++ file at path, and its error messages."""
    unit = cindex.Index.create().parse(path, args=["-x", "c++", f"-std={standard}"])
    errors = [d.spelling for d in unit.diagnostics if d.severity >= cindex.Diagnostic.Error]
    return unit, errors
