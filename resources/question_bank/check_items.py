#!/usr/bin/env python3
"""Checks the question bank file items.tsv before it is shipped.

Usage: check_items.py [path/to/items.tsv]
Prints every problem found and a short summary; exits 1 if anything is wrong.

What it checks: the line layout the loader expects (187 item lines in order,
seven TAB-separated fields, comments only as whole lines starting with '#'),
factor and keyed answer of every item against the scoring key below, the
unscored items 1, 2 and 187, the placeholder for the middle answer, question
endings, the lengths that fit on one line of the answer panel, characters the
page markup or the GBK conversion cannot take, half-width punctuation, and the
GBK size of all the wording together.
"""
import sys
from pathlib import Path

ITEM_COUNT = 187
UNSCORED = {1, 2, 187}

# Factor -> [(item, keyed answer)]. Every item 3..186 appears exactly once.
KEY_TABLE = {
    "A": "3 A, 26 C, 27 C, 51 C, 52 A, 76 C, 101 A, 126 A, 151 C, 176 A",
    "B": "28 B, 53 B, 54 B, 77 C, 78 B, 102 C, 103 B, 127 C, 128 B, 152 B, "
         "153 C, 177 A, 178 A",
    "C": "4 A, 5 C, 29 C, 30 C, 55 A, 79 C, 80 C, 104 A, 105 A, 129 A, "
         "130 A, 154 C, 179 A",
    "E": "6 C, 7 A, 31 C, 32 C, 56 A, 57 C, 81 C, 106 C, 131 A, 155 A, "
         "156 A, 180 A, 181 A",
    "F": "8 C, 33 A, 58 A, 82 C, 83 C, 107 C, 108 C, 132 A, 133 A, 157 C, "
         "158 C, 182 A, 183 A",
    "G": "9 C, 34 C, 59 C, 84 C, 109 A, 134 A, 159 C, 160 A, 184 A, 185 A",
    "H": "10 A, 35 C, 36 A, 60 C, 61 C, 85 C, 86 C, 110 A, 111 A, 135 C, "
         "136 A, 161 C, 186 A",
    "I": "11 C, 12 C, 37 A, 62 C, 87 C, 112 A, 137 C, 138 A, 162 C, 163 A",
    "L": "13 A, 38 A, 63 C, 64 C, 88 A, 89 C, 113 A, 114 A, 139 C, 164 A",
    "M": "14 C, 15 C, 39 A, 40 A, 65 A, 90 C, 91 A, 115 A, 116 A, 140 A, "
         "141 C, 165 C, 166 C",
    "N": "16 C, 17 A, 41 C, 42 A, 66 C, 67 C, 92 C, 117 A, 142 A, 167 A",
    "O": "18 A, 19 C, 43 A, 44 C, 68 C, 69 C, 93 C, 94 C, 118 A, 119 A, "
         "143 A, 144 C, 168 A",
    "Q1": "20 A, 21 A, 45 C, 46 A, 70 A, 95 C, 120 C, 145 A, 169 A, 170 C",
    "Q2": "22 C, 47 A, 71 A, 72 A, 96 C, 97 C, 121 C, 122 C, 146 A, 171 A",
    "Q3": "23 C, 24 C, 48 A, 73 A, 98 A, 123 C, 147 A, 148 A, 172 C, 173 A",
    "Q4": "25 A, 49 A, 50 A, 74 A, 75 C, 99 A, 100 C, 124 A, 125 C, 149 A, "
          "150 A, 174 A, 175 C",
}

# Answer B may say "介于（A）,(C)之间"; the program shows （A）,(C) as 上下选项.
PLACEHOLDER = "（A）,(C)"
PLACEHOLDER_COUNT = 92
# Fragments of a mistyped placeholder, looked for after the real one is removed.
PLACEHOLDER_FRAGMENTS = ("（A", "(A", "A）", "A)", "（C", "(C", "C）", "C)",
                         "上下选项")

NON_COLON_ENDINGS = 3          # questions ending in ？ or 。 instead of ：
MAX_QUESTION = 60
MAX_ANSWER = 18                # one line of the 376-pixel panel at 16 px
FORBIDDEN = ("</label>", "</strong>", "<", ">", "&", '"', "\t", "\r", "\n")
HALF_WIDTH_PUNCT = ",.;:?!()[]'"
# The generated fragment must be exactly 108,871 bytes; its markup takes 97,058 of them,
# so questions and answers of all items together come to this many GBK bytes.
WORDING_GBK_BYTES = 11813


def build_key():
    key = {}
    for factor, text in KEY_TABLE.items():
        for entry in text.split(","):
            number, letter = entry.split()
            number = int(number)
            if number in key:
                raise SystemExit(f"key table lists item {number} twice")
            key[number] = (factor, letter)
    missing = set(range(1, ITEM_COUNT + 1)) - UNSCORED - set(key)
    if missing:
        raise SystemExit(f"key table misses items {sorted(missing)}")
    return key


def check(path):
    errors = []
    raw = path.read_bytes()
    try:
        text = raw.decode("utf-8")
    except UnicodeDecodeError as exc:
        return [f"not UTF-8: {exc}"], {}
    if text.startswith("\ufeff"):
        errors.append("file starts with a byte order mark")
    if "\r" in text:
        errors.append("CR found; line ends must be LF only")
    if not text.endswith("\n"):
        errors.append("last line has no line end")
    try:
        text.encode("gbk")
    except UnicodeEncodeError as exc:
        errors.append(f"not GBK-encodable: {exc}")

    key = build_key()
    items = []
    for line_no, line in enumerate(text.split("\n")[:-1], start=1):
        if line == "":
            errors.append(f"line {line_no}: blank line")
            continue
        if line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 7:
            errors.append(f"line {line_no}: {len(fields)} fields, expected 7")
            continue
        items.append((line_no, fields))

    if len(items) != ITEM_COUNT:
        errors.append(f"{len(items)} item lines, expected {ITEM_COUNT}")

    placeholder_items = []
    non_colon = []
    wording_bytes = 0
    for index, (line_no, fields) in enumerate(items, start=1):
        number, factor, letter, question, *answers = fields
        where = f"item {number} (line {line_no})"
        if number != str(index):
            errors.append(f"{where}: expected item number {index}")
        n = int(number) if number.isdigit() else -1

        if n in UNSCORED:
            if (factor, letter) != ("-", "-"):
                errors.append(f"{where}: unscored item needs factor and key '-'")
        elif n in key:
            if (factor, letter) != key[n]:
                errors.append(f"{where}: factor/key {factor} {letter}, "
                              f"expected {key[n][0]} {key[n][1]}")

        for name, value in zip(("question", "A", "B", "C"), [question] + answers):
            if not value.strip():
                errors.append(f"{where}: {name} is empty")
            if value != value.strip():
                errors.append(f"{where}: {name} has leading/trailing spaces")
            for bad in FORBIDDEN:
                if bad in value:
                    errors.append(f"{where}: {name} contains {bad!r}")
            try:
                wording_bytes += len(value.encode("gbk"))
            except UnicodeEncodeError:
                errors.append(f"{where}: {name} is not GBK-encodable")
            count = value.count(PLACEHOLDER)
            if count and (name != "B" or count > 1):
                errors.append(f"{where}: {name} may not contain {PLACEHOLDER} "
                              f"here ({count}x)")
            rest = value.replace(PLACEHOLDER, "")
            for frag in PLACEHOLDER_FRAGMENTS:
                if frag in rest:
                    errors.append(f"{where}: {name} has a stray {frag!r}")
            for ch in HALF_WIDTH_PUNCT:
                if ch in rest:
                    errors.append(f"{where}: {name} has half-width {ch!r}")

        if PLACEHOLDER in answers[1]:
            placeholder_items.append(n)
            if n in UNSCORED or factor == "B":
                errors.append(f"{where}: placeholder only in scored, "
                              f"non-reasoning items")

        if len(question) > MAX_QUESTION:
            errors.append(f"{where}: question has {len(question)} chars "
                          f"(max {MAX_QUESTION})")
        for name, answer in zip("ABC", answers):
            if len(answer) > MAX_ANSWER:
                errors.append(f"{where}: answer {name} has {len(answer)} chars "
                              f"(max {MAX_ANSWER})")
        if len(set(answers)) != 3:
            errors.append(f"{where}: answers are not all different")

        if not question.endswith("："):
            non_colon.append(n)
            if question[-1:] not in ("？", "。"):
                errors.append(f"{where}: question ends with {question[-1:]!r}")

    if len(placeholder_items) != PLACEHOLDER_COUNT:
        errors.append(f"{len(placeholder_items)} B answers with {PLACEHOLDER}, "
                      f"expected {PLACEHOLDER_COUNT}")
    if len(non_colon) != NON_COLON_ENDINGS:
        errors.append(f"{len(non_colon)} questions not ending in '：' "
                      f"({non_colon}), expected {NON_COLON_ENDINGS}")

    if wording_bytes != WORDING_GBK_BYTES:
        errors.append(f"questions and answers take {wording_bytes} GBK bytes, "
                      f"expected {WORDING_GBK_BYTES} "
                      f"({wording_bytes - WORDING_GBK_BYTES:+d})")

    longest_q = max((len(f[3]) for _, f in items), default=0)
    longest_a = max((len(a) for _, f in items for a in f[4:]), default=0)
    summary = {
        "items": len(items),
        "placeholder B answers": len(placeholder_items),
        "questions not ending in ：": non_colon,
        "longest question": longest_q,
        "longest answer": longest_a,
        "wording GBK bytes": wording_bytes,
    }
    return errors, summary


def main():
    default = Path(__file__).with_name("items.tsv")
    path = Path(sys.argv[1]) if len(sys.argv) > 1 else default
    errors, summary = check(path)
    for message in errors:
        print("ERROR:", message)
    for name, value in summary.items():
        print(f"{name}: {value}")
    print("OK" if not errors else f"{len(errors)} problem(s)")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
