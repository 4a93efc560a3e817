"""A statement body as one HTML page, for reading in a browser (`run.py
statement --html`): the LaTeX the format calls safe for HTML rendering
(\\problemname, \\section*, Input/Output, paragraphs, itemize, enumerate,
\\emph, \\texttt, inline and display math of the usual symbols, sub- and
superscripts) turned into plain tags, with the same header and samples
as the PDF. No script, nothing fetched."""

import html
import re

SYMBOLS = {r"\le": "≤", r"\leq": "≤", r"\ge": "≥", r"\geq": "≥", r"\cdot": "·", r"\ldots": "…", r"\dots": "…",
           r"\cdots": "⋯", r"\bmod": " mod ", r"\circ": "∘", r"\times": "×", r"\ne": "≠", r"\neq": "≠",
           r"\infty": "∞", r"\oplus": "⊕", r"\lor": "∨", r"\land": "∧", r"\qquad": "&emsp;&emsp;", r"\quad": "&emsp;", r"\,": "&thinsp;", r"\ ": " ",
           r"\{": "{", r"\}": "}", r"\%": "%", r"\&": "&amp;", r"\_": "_", "~": "&nbsp;", "--": "–"}
COMMAND = re.compile(r"\\[a-zA-Z]+|\\.")


def _group(text, start):
    """(content, end) of the {...} group opening at text[start]."""
    depth = 0
    for i in range(start, len(text)):
        depth += {"{": 1, "}": -1}.get(text[i], 0)
        if depth == 0:
            return text[start + 1:i], i + 1
    return text[start + 1:], len(text)


def _math(text):
    return "<i class=math>" + _formula(text) + "</i>"


def _formula(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c in "^_" and i + 1 < len(text):
            tag = "sup" if c == "^" else "sub"
            inner, i = _group(text, i + 1) if text[i + 1] == "{" else (text[i + 1], i + 2)
            out.append(f"<{tag}>{_formula(inner)}</{tag}>")
            continue
        match = COMMAND.match(text, i)
        if match and match.group() in (r"\mbox", r"\text", r"\texttt"):
            inner, i = _group(text, match.end())
            out.append(_inline(inner))
            continue
        if match:
            out.append(SYMBOLS.get(match.group(), html.escape(match.group().lstrip("\\"))))
            i = match.end()
            continue
        out.append("" if c in "{}" else html.escape(c))
        i += 1
    return "".join(out)


def _inline(text):
    """Text of a paragraph: math, \\emph, \\texttt and symbols."""
    out, i = [], 0
    while i < len(text):
        if text.startswith("$", i):
            end = text.index("$", i + 1)
            out.append(_math(text[i + 1:end]))
            i = end + 1
            continue
        match = COMMAND.match(text, i)
        if match and match.group() in (r"\emph", r"\texttt", r"\textbf") and text[match.end():match.end() + 1] == "{":
            inner, i = _group(text, match.end())
            tag = {r"\emph": "em", r"\texttt": "code", r"\textbf": "b"}[match.group()]
            out.append(f"<{tag}>{_inline(inner)}</{tag}>")
            continue
        symbol = next((s for s in ("~", "--") if text.startswith(s, i)), None)
        if match or symbol:
            key = match.group() if match else symbol
            out.append(SYMBOLS.get(key, ""))
            i += len(key)
            continue
        out.append("" if text[i] in "{}" else html.escape(text[i]))
        i += 1
    return "".join(out)


def body_html(tex):
    """The body's HTML: one block per paragraph, list or display."""
    tex = re.sub(r"(?m)(?<!\\)%.*$", "", tex)
    tex = re.sub(r"\\\[(.*?)\\\]", lambda m: "\n\n\x00" + m.group(1) + "\n\n", tex, flags=re.S)
    tex = re.sub(r"\\begin\{(Input|Output)\}", r"\\section*{\1}", tex)
    tex = re.sub(r"\\end\{(Input|Output)\}", "", tex)
    tex = re.sub(r"\\(section|subsection)\*?\{([^}]*)\}", lambda m: f"\n\n\x01{m.group(2)}\n\n", tex)
    tex = re.sub(r"\\problemname\{[^}]*\}", "", tex)
    blocks = []
    for block in re.split(r"\n\s*\n", tex):
        block = block.strip()
        if not block:
            continue
        if block.startswith("\x00"):
            blocks.append(f"<p class=display>{_math(block[1:])}</p>")
        elif block.startswith("\x01"):
            blocks.append(f"<h2>{html.escape(block[1:])}</h2>")
        else:
            blocks.append(_lists(block))
    return "\n".join(blocks)


def _lists(block):
    out = []
    pieces = re.split(r"(\\begin\{(?:itemize|enumerate)\}|\\end\{(?:itemize|enumerate)\})", block)
    for piece in pieces:
        kind = re.match(r"\\(begin|end)\{(itemize|enumerate)\}", piece)
        if kind:
            tag = "ul" if kind.group(2) == "itemize" else "ol"
            out.append(f"<{tag}>" if kind.group(1) == "begin" else f"</{tag}>")
        elif r"\item" in piece:
            before, *items = piece.split(r"\item")
            if before.strip():
                out.append(_inline(before.strip()))
            out += [f"<li>{_inline(item.strip())}</li>" for item in items]
        elif piece.strip():
            out.append(_inline(piece.strip()))
    return "<p>" + " ".join(out) + "</p>"


STYLE = ("body{font-family:serif;max-width:44em;margin:2em auto;line-height:1.45}"
         "i.math{font-style:italic}p.display{text-align:center}"
         "pre{background:#f4f4f4;padding:.5em}.header{color:#444}")


def write(path, body_path, short_name, time_limit, memory_mb, samples):
    with open(body_path, encoding="utf-8") as f:
        tex = f.read()
    title = re.search(r"\\problemname\{([^}]*)\}", tex)
    parts = [f"<!DOCTYPE html><html><head><meta charset=utf-8><title>{html.escape(short_name)}</title>"
             f"<style>{STYLE}</style></head><body>",
             f"<h1>{html.escape(title.group(1) if title else short_name)}</h1>",
             f"<p class=header>Problem <code>{html.escape(short_name)}</code> &emsp; Time limit: {time_limit:g} "
             f"second{'' if time_limit == 1 else 's'} &emsp; Memory limit: {memory_mb} MB</p>",
             body_html(tex)]
    for number, (given, answer) in enumerate(samples, 1):
        for what, sample in (("input", given), ("output", answer)):
            with open(sample, encoding="utf-8", errors="replace") as f:
                parts.append(f"<h3>Sample {what} {number}</h3><pre>{html.escape(f.read())}</pre>")
    parts.append("</body></html>")
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(parts) + "\n")
