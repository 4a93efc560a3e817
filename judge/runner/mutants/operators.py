"""Where a C++ source can be mutated, and how: every place one mutation
operator applies, found on libclang's cursors and tokens (never on the raw
text, so a '<' of a template or a '-' in a comment is never taken for an
operator). A mutation replaces one span of the source by another text.

Operators:
    relational   < <-> <=, > <-> >=, == <-> !=
    arithmetic   + <-> -, * -> + (also as +=, -=, *=)
    constant     0 -> 1, 1 -> 0, and any other integer constant +1 and -1
    narrowing    a 64-bit integer type of a variable, parameter, member,
                 function result, type alias or cast -> its 32-bit kin
    drop-update  an assignment, compound assignment or ++/-- that stands
                 as a statement is removed
    sort-keys    a sort of pairs by their natural order sorts by (second,
                 first); a comparator lambda of a sort swaps first and
                 second and the two arguments of std::tie
"""

import re
from dataclasses import dataclass

OPERATORS = ("relational", "arithmetic", "constant", "narrowing", "drop-update", "sort-keys")

RELATIONAL = {"<": "<=", "<=": "<", ">": ">=", ">=": ">", "==": "!=", "!=": "=="}
ARITHMETIC = {"+": "-", "-": "+", "*": "+", "+=": "-=", "-=": "+=", "*=": "+="}
SORTS = ("sort", "stable_sort")
SWAPPED_MEMBERS = {"first": "second", "second": "first"}
INTEGER = re.compile(r"^(0[xX][0-9a-fA-F']+|0[bB][01']+|[0-9][0-9']*)([uUlLzZ]*)$")
# A comparator that orders pairs by their second member first.
BY_SECOND = ", [](const auto& l, const auto& r) { return l.second != r.second ? l.second < r.second " \
            ": l.first < r.first; }"


@dataclass(frozen=True)
class Mutation:
    operator: str
    start: int          # byte offsets of the replaced span in the source
    end: int
    before: str         # the span's text
    after: str          # its replacement
    line: int           # where the span starts in the source, 1-based
    scopes: tuple = ()  # the names of the functions and classes around it
    column: int = 0     # where the span starts in its line, in characters
    source_line: str = ""   # the whole line, when the span lies within it

    def apply(self, text):
        data = text.encode()
        return (data[:self.start] + self.after.encode() + data[self.end:]).decode()

    def change(self):
        """The change as one line, before -> after: the changed span within
        its source line (at most about 60 characters of it), or the span
        alone when it covers several lines."""
        if self.source_line:
            end = self.column + len(self.before)
            lo, hi = max(0, self.column - 30), min(len(self.source_line), end + 30)
            before = self.source_line[lo:hi]
            after = self.source_line[lo:self.column] + self.after + self.source_line[end:hi]
            dots = ("..." if lo > 0 else "", "..." if hi < len(self.source_line) else "")
            return f"{dots[0]}{before.strip()}{dots[1]} -> {dots[0]}{after.strip()}{dots[1]}"

        def short(s):
            s = " ".join(s.split())
            return s if len(s) <= 70 else s[:67] + "..."
        return f"{short(self.before)} -> {short(self.after) if self.after else '(removed)'}"


def _integer_replacements(spelling):
    match = INTEGER.match(spelling)
    if not match:
        return []
    digits, suffix = match.group(1).replace("'", ""), match.group(2)
    value = int(digits, 0) if not digits.startswith("0") or len(digits) == 1 or digits[1] in "xXbB" else int(digits, 8)
    if value == 0:
        values = [1]
    elif value == 1:
        values = [0, 2]
    else:
        values = [value - 1, value + 1]
    return [f"{v}{suffix}" for v in values]


def _narrowed(spellings):
    """{index: replacement} narrowing every 64-bit integer type in a token
    list, or {} when there is none; removed tokens map to ""."""
    def at(j):
        return spellings[j] if 0 <= j < len(spellings) else ""
    out = {}
    i = 0
    while i < len(spellings):
        s = spellings[i]
        if s in ("int64_t", "uint64_t"):
            out[i] = s.replace("64", "32")
        elif (s == "unsigned" and at(i + 1) == "long") or \
                (s == "long" and at(i + 1) != "double" and at(i - 1) not in ("unsigned", "signed")):
            # [unsigned] long [long] [int] becomes unsigned, or int.
            j = i + (2 if s == "unsigned" else 1)
            j += at(j) == "long"
            j += at(j) == "int"
            out[i] = "unsigned" if s == "unsigned" else "int"
            out.update({k: "" for k in range(i + 1, j)})
            i = j
            continue
        i += 1
    return out


def kind_of(cursor):
    """The cursor's kind; None for one these bindings do not know (a newer
    libclang may report kinds the Python side has no name for)."""
    try:
        return cursor.kind
    except ValueError:
        return None


class SiteFinder:
    """Walks one translation unit's cursors in the main file and collects
    every Mutation."""

    def __init__(self, cindex, unit, text):
        self.ck = cindex.CursorKind
        self.unit = unit
        self.text = text
        self.data = text.encode()
        self.path = unit.spelling
        self.found = {}

    def span(self, start, end):
        return self.data[start:end].decode()

    def add(self, operator, start, end, after, scopes):
        before = self.span(start, end)
        if before == after:
            return
        line = self.data.count(b"\n", 0, start) + 1
        key = (start, end, after)
        if key in self.found:
            return
        line_start = self.data.rfind(b"\n", 0, start) + 1
        line_end = self.data.find(b"\n", start)
        line_end = len(self.data) if line_end < 0 else line_end
        column = len(self.span(line_start, start))
        source_line = self.span(line_start, line_end) if end <= line_end else ""
        self.found[key] = Mutation(operator, start, end, before, after, line, scopes, column, source_line)

    def operator_token(self, cursor):
        """The operator token of a binary operator cursor: the first token
        after its left operand."""
        children = list(cursor.get_children())
        if len(children) != 2:
            return None
        left_end = children[0].extent.end.offset
        for token in cursor.get_tokens():
            if token.extent.start.offset >= left_end:
                return token
        return None

    def in_main_file(self, cursor):
        location = cursor.location
        return location.file is not None and location.file.name == self.path

    def run(self):
        for child in self.unit.cursor.get_children():
            if self.in_main_file(child):
                self.walk(child, None, ())
        return sorted(self.found.values(), key=lambda m: (m.start, m.end, m.operator, m.after))

    def walk(self, cursor, parent, scopes):
        ck = self.ck
        kind = kind_of(cursor)
        if kind in (ck.FUNCTION_DECL, ck.CXX_METHOD, ck.FUNCTION_TEMPLATE, ck.CONSTRUCTOR, ck.CLASS_DECL,
                    ck.STRUCT_DECL, ck.CLASS_TEMPLATE, ck.NAMESPACE):
            scopes = scopes + (cursor.spelling,)
        self.visit(cursor, parent, scopes)
        for child in cursor.get_children():
            self.walk(child, cursor, scopes)

    def is_statement(self, cursor, parent):
        if parent is None:
            return False
        ck = self.ck
        parent_kind = kind_of(parent)
        if parent_kind == ck.COMPOUND_STMT:
            return True
        children = list(parent.get_children())
        if parent_kind in (ck.FOR_STMT, ck.WHILE_STMT, ck.CXX_FOR_RANGE_STMT):
            return children and children[-1] == cursor
        if parent_kind == ck.IF_STMT:
            return children and children[0] != cursor
        return False

    def visit(self, cursor, parent, scopes):
        ck = self.ck
        kind = kind_of(cursor)
        if kind in (ck.BINARY_OPERATOR, ck.COMPOUND_ASSIGNMENT_OPERATOR):
            token = self.operator_token(cursor)
            if token is None:
                return
            op = token.spelling
            start, end = token.extent.start.offset, token.extent.end.offset
            if op in RELATIONAL and kind == ck.BINARY_OPERATOR:
                self.add("relational", start, end, RELATIONAL[op], scopes)
            elif op in ARITHMETIC:
                self.add("arithmetic", start, end, ARITHMETIC[op], scopes)
            if (kind == ck.COMPOUND_ASSIGNMENT_OPERATOR or op == "=") and self.is_statement(cursor, parent):
                self.add("drop-update", cursor.extent.start.offset, cursor.extent.end.offset, "", scopes)
        elif kind == ck.UNARY_OPERATOR:
            spellings = [t.spelling for t in cursor.get_tokens()]
            if spellings and (spellings[0] in ("++", "--") or spellings[-1] in ("++", "--")) \
                    and self.is_statement(cursor, parent):
                self.add("drop-update", cursor.extent.start.offset, cursor.extent.end.offset, "", scopes)
        elif kind == ck.INTEGER_LITERAL:
            tokens = list(cursor.get_tokens())
            if len(tokens) == 1 and tokens[0].extent.start.offset == cursor.extent.start.offset:
                token = tokens[0]
                for after in _integer_replacements(token.spelling):
                    self.add("constant", token.extent.start.offset, token.extent.end.offset, after, scopes)
        elif kind in (ck.VAR_DECL, ck.PARM_DECL, ck.FIELD_DECL, ck.FUNCTION_DECL, ck.CXX_METHOD):
            self.narrow(self.type_tokens_before_name(cursor), scopes)
        elif kind in (ck.TYPE_ALIAS_DECL, ck.TYPEDEF_DECL):
            tokens = list(cursor.get_tokens())
            if kind == ck.TYPE_ALIAS_DECL:
                tokens = tokens[next((i + 1 for i, t in enumerate(tokens) if t.spelling == "="), len(tokens)):]
            else:
                tokens = tokens[1:-1]
            self.narrow(tokens, scopes)
        elif kind in (ck.CSTYLE_CAST_EXPR, ck.CXX_STATIC_CAST_EXPR, ck.CXX_FUNCTIONAL_CAST_EXPR):
            children = list(cursor.get_children())
            if children:
                operand = children[-1].extent.start.offset
                self.narrow([t for t in cursor.get_tokens() if t.extent.end.offset <= operand], scopes)
        elif kind == ck.CALL_EXPR and cursor.spelling in SORTS:
            self.sort_keys(cursor, scopes)

    def type_tokens_before_name(self, cursor):
        name_at = cursor.location.offset
        out = []
        for token in cursor.get_tokens():
            if token.extent.start.offset >= name_at:
                break
            out.append(token)
        if any(t.spelling in ("auto", "decltype") for t in out):
            return []
        return out

    def narrow(self, tokens, scopes):
        replacements = _narrowed([t.spelling for t in tokens])
        if not replacements:
            return
        first, last = min(replacements), max(replacements)
        start, end = tokens[first].extent.start.offset, tokens[last].extent.end.offset
        pieces, at = [], start
        for i in range(first, last + 1):
            t = tokens[i]
            if i in replacements:
                pieces.append(self.span(at, t.extent.start.offset))
                pieces.append(replacements[i])
                at = t.extent.end.offset
        pieces.append(self.span(at, end))
        self.add("narrowing", start, end, re.sub(r"  +", " ", "".join(pieces)).replace(" >", ">").strip(), scopes)

    def sort_keys(self, cursor, scopes):
        arguments = list(cursor.get_arguments())
        start, end = cursor.extent.start.offset, cursor.extent.end.offset
        text = self.span(start, end)
        if len(arguments) == 2:
            iterator = arguments[0].type.get_canonical().spelling
            if re.search(r"(__normal_iterator<|^)std::pair<", iterator) and text.endswith(")"):
                self.add("sort-keys", start, end, text[:-1] + BY_SECOND + ")", scopes)
        elif len(arguments) == 3:
            comparator = arguments[2]
            lambdas = [c for c in comparator.walk_preorder() if kind_of(c) == self.ck.LAMBDA_EXPR]
            if not lambdas:
                return
            lam = lambdas[0]
            swaps = {}
            for c in lam.walk_preorder():
                if kind_of(c) == self.ck.MEMBER_REF_EXPR:
                    # The member's name is the last token (a member of a
                    # dependent type has no spelling of its own).
                    tokens = list(c.get_tokens())
                    if tokens and tokens[-1].spelling in SWAPPED_MEMBERS:
                        t = tokens[-1]
                        swaps[(t.extent.start.offset, t.extent.end.offset)] = SWAPPED_MEMBERS[t.spelling]
                elif kind_of(c) == self.ck.CALL_EXPR and c.spelling == "tie":
                    args = list(c.get_arguments())
                    if len(args) == 2:
                        a, b = (self.span(x.extent.start.offset, x.extent.end.offset) for x in args)
                        swaps[(args[0].extent.start.offset, args[0].extent.end.offset)] = b
                        swaps[(args[1].extent.start.offset, args[1].extent.end.offset)] = a
            if not swaps:
                return
            lo, hi = lam.extent.start.offset, lam.extent.end.offset
            pieces, at = [], lo
            for (s, e), replacement in sorted(swaps.items()):
                if s < at:
                    continue  # nested in a span already swapped
                pieces += [self.span(at, s), replacement]
                at = e
            pieces.append(self.span(at, hi))
            self.add("sort-keys", lo, hi, "".join(pieces), scopes)


def find_mutations(cindex, unit, text):
    """Every Mutation of the unit's main file, whose text is `text`, in
    source order."""
    return SiteFinder(cindex, unit, text).run()
