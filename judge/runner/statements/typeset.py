"""A problem statement as a contest system typesets it: the statement's
body (what goes inside `document`) wrapped in a problem-set class that
provides \\problemname, whose header shows the title, the package's short
name and the limits, and the environments Input and Output, with the
samples appended from their files. One wrapper serves the `statement`
command (a PDF to read) and the package check (the proof that a package's
statement compiles as a system wraps it). Compiled with LuaLaTeX."""

import os
import re
import shutil
import subprocess

# The problem-set class, written beside every wrapped document.
CLASS_NAME = "kitproblemset"
CLASS = r"""\NeedsTeXFormat{LaTeX2e}
\ProvidesClass{kitproblemset}[2026/12/15 one problem of a set, as a contest system shows it]
\LoadClass[11pt]{article}
\RequirePackage{verbatim}
\setlength{\textwidth}{16cm}
\setlength{\oddsidemargin}{0.2cm}
\setlength{\evensidemargin}{0.2cm}
\setlength{\textheight}{23cm}
\setlength{\topmargin}{-1cm}
\setlength{\parindent}{0pt}
\setlength{\parskip}{0.5em}
\pagestyle{empty}
% Filled in by the document: the short name and the limits of the header.
\newcommand{\problemshortname}{}
\newcommand{\problemtimelimit}{}
\newcommand{\problemmemorylimit}{}
\newcommand{\problemname}[1]{%
  {\LARGE\bfseries #1\par}\vspace{0.3em}%
  {\small Problem \texttt{\problemshortname}\quad
   Time limit: \problemtimelimit\quad Memory limit: \problemmemorylimit\par}%
  \vspace{0.5em}\hrule\vspace{0.5em}}
\newenvironment{Input}{\section*{Input}}{}
\newenvironment{Output}{\section*{Output}}{}
\newcommand{\sampleinput}[2]{\subsection*{Sample input #1}\verbatiminput{#2}}
\newcommand{\sampleoutput}[2]{\subsection*{Sample output #1}\verbatiminput{#2}}
"""

BODY_NAME = "statement-body.tex"


class StatementError(Exception):
    pass


def problem_title(body_path):
    """The title in the body's \\problemname{...}."""
    with open(body_path, encoding="utf-8") as f:
        match = re.search(r"\\problemname\{([^}]*)\}", f.read())
    if not match:
        raise StatementError(f"{body_path} has no \\problemname{{...}}")
    return match.group(1)


def seconds_text(seconds):
    if seconds is None:
        return "not given"
    return f"{seconds:g} second" + ("" if seconds == 1 else "s")


def write_document(folder, body_path, short_name, time_limit, memory_mb, samples):
    """Writes the class, a copy of the body and the samples into the folder
    and returns the wrapped document's path. samples: (input, answer) file
    pairs. The short name is set as it is: a name LaTeX cannot typeset
    fails here as it fails in the system's header."""
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, CLASS_NAME + ".cls"), "w") as f:
        f.write(CLASS)
    shutil.copyfile(body_path, os.path.join(folder, BODY_NAME))
    lines = [rf"\documentclass{{{CLASS_NAME}}}",
             rf"\renewcommand{{\problemshortname}}{{{short_name}}}",
             rf"\renewcommand{{\problemtimelimit}}{{{seconds_text(time_limit)}}}",
             rf"\renewcommand{{\problemmemorylimit}}{{{memory_mb} MB}}",
             r"\begin{document}",
             rf"\input{{{BODY_NAME}}}"]
    for number, (given, answer) in enumerate(samples, 1):
        for kind, path in (("in", given), ("ans", answer)):
            shutil.copyfile(path, os.path.join(folder, f"sample-{number}.{kind}"))
        lines += [rf"\sampleinput{{{number}}}{{sample-{number}.in}}",
                  rf"\sampleoutput{{{number}}}{{sample-{number}.ans}}"]
    lines.append(r"\end{document}")
    path = os.path.join(folder, "statement.tex")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    return path


def compile_pdf(document):
    """Compiles the document with LuaLaTeX in its folder: (pdf path, the
    overfull-line warnings). A missing lualatex or a LaTeX error is a
    StatementError naming the first error lines."""
    if shutil.which("lualatex") is None:
        raise StatementError("lualatex is not installed (Debian: texlive-luatex texlive-latex-base)")
    folder, name = os.path.split(document)
    done = subprocess.run(["lualatex", "-interaction=nonstopmode", "-halt-on-error", name], cwd=folder,
                          capture_output=True, text=True, errors="replace")
    lines = done.stdout.splitlines()
    errors = [line for line in lines if line.startswith("!")]
    pdf = os.path.splitext(document)[0] + ".pdf"
    if done.returncode != 0 or errors or not os.path.exists(pdf):
        raise StatementError(f"does not compile: {' | '.join(errors[:3]) or 'lualatex status ' + str(done.returncode)}")
    overfull = [line.strip() for line in lines if line.startswith("Overfull \\hbox")]
    return pdf, overfull
