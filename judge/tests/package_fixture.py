"""A small contest package for the package check's tests, in either
version: the problem "sum" (print a + b, 0 <= a, b <= 100), a C++ input
validator, an accepted and a wrong submission, two samples and three
secret cases, and generators/ that makes them again. Each test changes
one thing and looks for the one fault."""

import os
import textwrap

VALIDATOR = r"""
#include <cstdio>
int main() {
    int a = -1, b = -1, first = std::getchar();
    char end = 0;
    if (first < '0' || first > '9' || std::ungetc(first, stdin) == EOF) return 43;
    if (std::scanf("%d %d%c", &a, &b, &end) != 3 || end != '\n' || a < 0 || a > 100 || b < 0 || b > 100) return 43;
    return std::getchar() == EOF ? 42 : 43;
}
"""
ACCEPTED = "#include <cstdio>\nint main() { int a, b; std::scanf(\"%d %d\", &a, &b); std::printf(\"%d\\n\", a + b); }\n"
# Wrong once a is at least 10.
WRONG = ("#include <cstdio>\nint main() { int a, b; std::scanf(\"%d %d\", &a, &b); "
         "std::printf(\"%d\\n\", a < 10 ? a + b : a - b); }\n")
# Writes its arguments as one line: "gen 1 2" makes the input "1 2".
GENERATOR = ("#include <cstdio>\nint main(int argc, char** argv) {\n"
             "    for (int i = 1; i < argc; ++i) std::printf(\"%s%c\", argv[i], i + 1 < argc ? ' ' : '\\n');\n}\n")
# An output validator that takes only the answer's exact bytes.
EXACT_OUTPUT_VALIDATOR = r"""
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
int main(int, char** argv) {
    std::ifstream answer(argv[2]);
    std::string want{std::istreambuf_iterator<char>(answer), {}}, got{std::istreambuf_iterator<char>(std::cin), {}};
    return want == got ? 42 : 43;
}
"""
STATEMENT = "\\problemname{Sum}\n\nPrint $a + b$.\n\n\\section*{Input}\n\nTwo integers.\n\n\\section*{Output}\n\nTheir sum.\n"
CASES = {"sample/1": "1 2\n", "sample/2": "3 4\n", "secret/1": "10 5\n", "secret/2": "0 0\n", "secret/3": "100 100\n"}


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def generators_listing(version, cases):
    """generators.yaml (2025-09) or README.txt (legacy) of the cases: the
    second sample a copy, every other case made by gen from its numbers."""
    made = {}
    for case, given in cases.items():
        made[case] = "copy manual/two" if case == "sample/2" else "gen " + " ".join(given.split())
    if version != "2025-09":
        return "README.txt", "solution: /submissions/accepted/ok.cpp\ngenerator gen: gen.cpp\n" + "".join(
            f"data/{case}: {how}\n" for case, how in made.items())
    text = "solution: /submissions/accepted/ok.cpp\ngenerators:\n  gen: [gen.cpp]\ndata:\n"
    for group in ("sample", "secret"):
        text += f"  {group}:\n    data:\n"
        for case, how in made.items():
            if case.startswith(group + "/"):
                stem = case.split("/")[1]
                text += (f'      "{stem}":\n        copy: manual/two\n' if how.startswith("copy")
                         else f'      "{stem}": "{how}"\n')
    return "generators.yaml", text


def make_package(root, name="sum", version="2025-09", cases=None, submissions=None, extra=None):
    """Writes the package into root/name and returns its folder. cases:
    {group/stem: input} (answers computed, generators/ listing each);
    submissions: {folder/file: source}; extra: {relative path: text}
    written last (None: the file removed)."""
    folder = os.path.join(root, name)
    if version == "2025-09":
        write(os.path.join(folder, "problem.yaml"), textwrap.dedent("""\
            problem_format_version: 2025-09
            name: "Sum"
            uuid: 6a0b7c9e-0000-4000-8000-000000000001
            limits:
              time_limit: 1.0
              memory: 256
            """))
        write(os.path.join(folder, "statement", "problem.en.tex"), STATEMENT)
    else:
        write(os.path.join(folder, "problem.yaml"), 'name: "Sum"\nlimits:\n  time_multiplier: 5.0\n')
        write(os.path.join(folder, "problem_statement", "problem.en.tex"), STATEMENT)
        write(os.path.join(folder, ".timelimit"), "1\n")
    for case, given in (cases or CASES).items():
        write(os.path.join(folder, "data", case + ".in"), given)
        numbers = [int(w) for w in given.split()[:2]] + [0, 0]
        write(os.path.join(folder, "data", case + ".ans"), f"{numbers[0] + numbers[1]}\n")
    listing, text = generators_listing(version, cases or CASES)
    write(os.path.join(folder, "generators", listing), text)
    write(os.path.join(folder, "generators", "gen.cpp"), GENERATOR)
    write(os.path.join(folder, "generators", "manual", "two.in"), (cases or CASES)["sample/2"])
    write(os.path.join(folder, "input_validators", "sum", "validate.cpp"), VALIDATOR)
    for path, source in (submissions or {"accepted/ok.cpp": ACCEPTED, "wrong_answer/wrong.cpp": WRONG}).items():
        write(os.path.join(folder, "submissions", path), source)
    for path, text in (extra or {}).items():
        if text is None:
            os.remove(os.path.join(folder, path))
        else:
            write(os.path.join(folder, path), text)
    return folder
