#!/usr/bin/env python3
"""Groups a library's sources into unity batches for the browser build.

A batch is compiled as one translation unit that includes its sources one after
the other, so the headers they share are read and their templates compiled once.
What one source declares at namespace scope is then seen by the sources after it,
so two sources share a batch only when neither could notice the other:

- a source that defines or undefines macros, writes JavaScript inline, uses a
  namespace at namespace scope or declares a free operator goes alone (these reach
  code that never names them);
- a source that registers many classes goes alone: it compiles their whole field
  tables and is one of the longest compiles already, which a batch would lengthen;
- every name a source declares at namespace scope (its functions, variables,
  types, aliases and using-declarations, in the anonymous namespace or not) must
  appear nowhere in the other source, and the other way round; a namespace alias
  both define alike is no conflict.

Sources are taken in path order, so a batch holds neighbours that share headers.
One more difference remains: a batch is linked whole or not at all, so a source
the game never calls into still runs its start-up initialisers when it shares a
batch with one it does.
Prints one line a source: its path, a tab, and its batch's name, or nothing after
the tab when it is compiled alone.
"""
import re
import sys
from pathlib import Path

BATCH = 8
# Batches still open to a source: the last few, so that neighbours stay together.
NEARBY = 4
# Class registrations that make a source a long compile of its own.
HEAVY_REGISTRATIONS = 20

IDENT = re.compile(r"[A-Za-z_]\w*")
KEYWORDS = set(
    "alignas alignof auto bool break case catch char char8_t char16_t char32_t class concept const consteval "
    "constexpr constinit const_cast continue co_await co_return co_yield decltype default delete do double "
    "dynamic_cast else enum explicit export extern false final float for friend goto if inline int long mutable "
    "namespace new noexcept nullptr operator override private protected public register reinterpret_cast "
    "requires return short signed sizeof static static_assert static_cast struct switch template this "
    "thread_local throw true try typedef typeid typename union unsigned using virtual void volatile wchar_t "
    "while".split())


def strip(text: str) -> str:
    """Blanks comments and the insides of string and character literals."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            i = n if j < 0 else j + 2
            out.append(" ")
        elif c == "R" and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            open_paren = text.find("(", i + 2)
            delim = text[i + 2:open_paren]
            j = text.find(")" + delim + '"', open_paren)
            i = n if j < 0 else j + len(delim) + 2
            out.append('""')
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # digit separator
                out.append(c)
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def declarator(line: str):
    """The name a namespace-scope declaration starting on this line introduces,
    "" for one that introduces none (an out-of-class member definition), or None
    for a line that starts no declaration."""
    line = re.sub(r"^template\s*<.*?>\s*", "", line)
    m = re.match(r"(?:typedef\b.*\b(\w+)\s*;|using\s+(\w+)\s*=|(?:enum\s+(?:class\s+|struct\s+)?|struct\s+|class\s+|union\s+)"
                 r"(?:alignas\([^)]*\)\s*)?(\w+))", line)
    if m:
        return next(g for g in m.groups() if g)
    # Drop template arguments so that a name's own position shows.
    flat, depth = [], 0
    for c in line:
        if c == "<":
            depth += 1
        elif c == ">" and depth:
            depth -= 1
        elif not depth:
            flat.append(c)
    flat = "".join(flat)
    cut = min((p for p in (flat.find(ch) for ch in "(={[;") if p >= 0), default=-1)
    if cut < 0:
        return None
    head = flat[:cut].rstrip()
    m = re.search(r"(::\s*)?(~?\w+)$", head)
    if not m or m.group(2) in KEYWORDS:
        return None
    if m.group(1):
        return ""
    return m.group(2)


def scan(path: Path):
    text = strip(path.read_text(encoding="utf-8"))
    tokens = set(IDENT.findall(text))
    names, aliases = set(), {}
    alone = False
    for raw in text.splitlines():
        if not raw or raw[0].isspace():
            continue
        line = raw.strip()
        if re.match(r"#\s*(define|undef|pragma)\b", line):
            alone = True
        elif re.match(r"EM_(JS|ASM)\b", line):
            alone = True
        elif line.startswith("#") or line.startswith("}") or line.startswith('extern ""'):
            continue
        elif re.match(r"using\s+namespace\b", line):
            alone = True
        elif m := re.match(r"namespace\s+(\w+)\s*=\s*([\w:]+)\s*;", line):
            aliases[m.group(1)] = m.group(2).lstrip(":")
        elif re.match(r"(inline\s+)?namespace\b", line):
            continue
        elif m := re.match(r"using\s+(?:typename\s+)?[\w:]*::(\w+)\s*;", line):
            names.add(m.group(1))
        elif re.search(r"(?<!::)\boperator\b", line) and not re.search(r"\w::operator\b", line):
            alone = True
        else:
            name = declarator(line)
            if name:
                names.add(name)
    if len(re.findall(r"\b(?:Declare|Register\w*)<", text)) >= HEAVY_REGISTRATIONS:
        alone = True
    return {"tokens": tokens, "names": names, "aliases": aliases, "alone": alone}


def conflict(a, b) -> bool:
    if a["names"] & b["tokens"] or b["names"] & a["tokens"]:
        return True
    for one, other in ((a, b), (b, a)):
        for alias, target in one["aliases"].items():
            if alias in other["tokens"] and other["aliases"].get(alias) != target:
                return True
    return False


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: WebUnity.py NAME SOURCES_LIST_FILE")
    prefix, listing = sys.argv[1], Path(sys.argv[2])
    sources = sorted(p for p in listing.read_text().split("\n") if p)
    batches = []
    lines = []
    for source in sources:
        info = scan(Path(source))
        group = ""
        if not info["alone"]:
            for index in range(max(0, len(batches) - NEARBY), len(batches)):
                batch = batches[index]
                if len(batch) < BATCH and not any(conflict(info, other) for other in batch):
                    batch.append(info)
                    group = f"{prefix}_{index}"
                    break
            if not group:
                batches.append([info])
                group = f"{prefix}_{len(batches) - 1}"
        lines.append((source, group))
    # A batch of one is an ordinary compile.
    sizes = {}
    for _, group in lines:
        sizes[group] = sizes.get(group, 0) + 1
    for source, group in lines:
        print(f"{source}\t{group if group and sizes[group] > 1 else ''}")


if __name__ == "__main__":
    main()
