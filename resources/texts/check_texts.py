#!/usr/bin/python3
"""Checks the program's built-in texts before they are converted to GBK.

Reads interpretation.txt, results.txt and intro.txt (from the folder given on the
command line, or the folder of this script), parses them as `NAME = TEXT` /
`NAME[INDEX] = TEXT` entries and verifies what the program relies on when it types
them out: which entries exist, fixed texts and headings, how each text begins and
ends, lengths, quotation marks, line-break marks and GBK sizes.  It does not judge
wording; that is left to a reader.

Sections:
  1. parsing the entry format
  2. rules shared by every text
  3. interpretation.txt
  4. results.txt
  5. intro.txt
  6. main
"""

import os
import re
import sys

# ---------------------------------------------------------------- 1. parsing

ENTRY_RE = re.compile(r'^([A-Za-z][A-Za-z0-9]*)(?:\[([0-9]+)\])? = (.*)$')


class Problems:
    def __init__(self):
        self.items = []

    def add(self, where, message):
        self.items.append(f'{where}: {message}')


class TextFile:
    """The entries of one file: scalars by name, arrays as lists ordered by index."""

    def __init__(self, name):
        self.name = name
        self.scalars = {}   # name -> (line number, text)
        self.arrays = {}    # name -> {index: (line number, text)}

    def where(self, name, index=None):
        if index is None:
            line = self.scalars[name][0]
            return f'{self.name}:{line}: {name}'
        line = self.arrays[name][index][0]
        return f'{self.name}:{line}: {name}[{index}]'


def parse_file(path, problems):
    display = os.path.basename(path)
    parsed = TextFile(display)
    try:
        with open(path, 'rb') as f:
            raw = f.read()
    except OSError as e:
        problems.add(display, f'cannot be read ({e.strerror})')
        return None
    if raw.startswith(b'\xef\xbb\xbf'):
        problems.add(display, 'starts with a UTF-8 byte order mark')
        raw = raw[3:]
    if b'\r' in raw:
        problems.add(display, 'contains CR characters (line ends must be LF only)')
    try:
        content = raw.decode('utf-8')
    except UnicodeDecodeError as e:
        problems.add(display, f'is not valid UTF-8 (byte {e.start})')
        return None
    if content and not content.endswith('\n'):
        problems.add(display, 'last line has no line end')

    for number, line in enumerate(content.split('\n'), start=1):
        line = line.rstrip('\r')
        where = f'{display}:{number}'
        try:
            line.encode('gbk')
        except UnicodeEncodeError as e:
            problems.add(where, f'character {line[e.start]!r} cannot be encoded in GBK')
        if line.strip() == '' or line.startswith('#'):
            continue
        m = ENTRY_RE.match(line)
        if not m:
            problems.add(where, 'not a comment, blank line or "NAME = TEXT" entry')
            continue
        name, index, text = m.group(1), m.group(2), m.group(3)
        if index is None:
            if name in parsed.scalars or name in parsed.arrays:
                problems.add(where, f'{name} is defined more than once')
                continue
            parsed.scalars[name] = (number, text)
        else:
            if name in parsed.scalars:
                problems.add(where, f'{name} is used both as a single entry and an array')
                continue
            entries = parsed.arrays.setdefault(name, {})
            i = int(index)
            if i in entries:
                problems.add(where, f'{name}[{i}] is defined more than once')
                continue
            # Compared with the entry just before it, so one misplaced index does not
            # make every later entry of the array look wrong too.
            expected = (list(entries)[-1] if entries else 0) + 1
            if i != expected:
                problems.add(where, f'{name}[{i}] is out of order (expected index {expected})')
            entries[i] = (number, text)
    return parsed


# ---------------------------------------------------------------- 2. shared rules

QUOTE_CHARS = '"\'‘’“”「」『』'
# Half-width punctuation that must be written full-width in Chinese running text.
# The full stop is handled separately because decimals such as 4.5 are allowed.
HALF_WIDTH_PUNCT = ',;:!?()[]<>'


def decode(text):
    """The text as the program types it: the two characters \\n become a line break."""
    return text.replace('\\n', '\n')


def break_count(text):
    return text.count('\\n')


def check_common(where, text, problems):
    if text == '':
        problems.add(where, 'text is empty')
        return
    if text != text.rstrip(' \t\u3000'):
        problems.add(where, 'text has trailing blanks')
    if text[0] in ' \t\u3000':
        problems.add(where, 'text starts with a blank')
    if '\t' in text:
        problems.add(where, 'text contains a tab')
    stray = text.replace('\\n', '')
    if '\\' in stray:
        problems.add(where, 'backslash used other than in \\n')
    if '"' in text:
        problems.add(where, 'ASCII double quote used (write ‘ and ’ instead)')
    for ch in HALF_WIDTH_PUNCT:
        if ch in text:
            problems.add(where, f'half-width punctuation {ch!r} (use the full-width form)')
    for m in re.finditer(r'\.', text):
        before = text[m.start() - 1] if m.start() > 0 else ''
        after = text[m.end()] if m.end() < len(text) else ''
        if not (before.isdigit() and after.isdigit()):
            problems.add(where, 'half-width full stop outside a decimal number')
            break
    # A range of scores is written one way throughout: 4—40分, 4.5—6.5分.
    if re.search(r'[0-9]分?(到|至|~|～|-|－|–)[0-9]', text):
        problems.add(where, 'range of numbers not written with — (as in 4—40分)')
    depth = 0
    for ch in text:
        if ch == '‘':
            depth += 1
            if depth > 1:
                problems.add(where, '‘ opened again before the previous one was closed')
                break
        elif ch == '’':
            depth -= 1
            if depth < 0:
                problems.add(where, '’ without a preceding ‘')
                break
    else:
        if depth > 0:
            problems.add(where, '‘ is never closed')


def require_array(tf, name, count, problems):
    """Returns the array's texts in order if it has exactly `count` entries."""
    if name not in tf.arrays:
        problems.add(tf.name, f'{name}[1..{count}] is missing')
        return None
    entries = tf.arrays[name]
    if sorted(entries) != list(range(1, count + 1)):
        problems.add(tf.name, f'{name} has indices {sorted(entries)}, expected 1 to {count}'
                     if len(entries) == count else
                     f'{name} has {len(entries)} entries, expected {count}')
        return None
    return [entries[i][1] for i in range(1, count + 1)]


def require_scalar(tf, name, problems):
    if name not in tf.scalars:
        problems.add(tf.name, f'{name} is missing')
        return None
    return tf.scalars[name][1]


def check_known_names(tf, scalars, arrays, problems):
    for name in tf.scalars:
        if name not in scalars:
            problems.add(tf.where(name), 'entry is not one this file should hold')
    for name in tf.arrays:
        if name not in arrays:
            problems.add(tf.where(name, min(tf.arrays[name])),
                         'array is not one this file should hold')


def check_all_common(tf, problems):
    for name, (_, text) in tf.scalars.items():
        check_common(tf.where(name), text, problems)
    for name, entries in tf.arrays.items():
        for i, (_, text) in entries.items():
            check_common(tf.where(name, i), text, problems)


SENTENCE_END = '。！？'


def sentence_count(text, leading_label_stop=False):
    """Sentences counted by their closing marks; a leading 。 that only closes the
    program's label in front of the text is not a sentence of its own."""
    body = text[1:] if leading_label_stop and text.startswith('。') else text
    return sum(body.count(ch) for ch in SENTENCE_END)


def check_sentences(where, text, low, high, problems, leading_label_stop=False):
    n = sentence_count(text, leading_label_stop)
    if not low <= n <= high:
        problems.add(where, f'{n} sentences, expected {low} to {high}')


# ---------------------------------------------------------------- 3. interpretation.txt

FACTOR_NAMES = ['乐群性', '聪慧性', '稳定性', '持强性', '兴奋性', '有恒性', '敢为性', '敏感性',
                '怀疑性', '幻想性', '世故性', '忧虑性', '实验性', '独立性', '自律性', '紧张性']
FACTOR_CODES = ['A', 'B', 'C', 'E', 'F', 'G', 'H', 'I',
                'L', 'M', 'N', 'O', 'Q1', 'Q2', 'Q3', 'Q4']
# (array, factor code) pairs whose text quotes a phrase with one ‘…’ pair.
QUOTED_FACTOR_TEXTS = {('FactorHighTexts', 'E'), ('FactorHighTexts', 'N'),
                       ('FactorHighTexts', 'O'), ('FactorHighTexts', 'Q1'),
                       ('FactorLowTexts', 'F'), ('FactorLowTexts', 'O')}


def check_interpretation(tf, problems):
    check_known_names(
        tf, {'NeutralFactorText', 'SecondaryMiddleText'},
        {'FactorScorePrefixes', 'FactorLowTexts', 'FactorHighTexts',
         'SecondaryLowTexts', 'SecondaryHighTexts', 'ApplicationScoreTexts'}, problems)
    check_all_common(tf, problems)

    prefixes = require_array(tf, 'FactorScorePrefixes', 16, problems)
    if prefixes:
        for i, (text, factor) in enumerate(zip(prefixes, FACTOR_NAMES), start=1):
            expected = f'你的{factor}得分为：'
            if text != expected:
                problems.add(tf.where('FactorScorePrefixes', i), f'must be exactly {expected}')

    neutral = require_scalar(tf, 'NeutralFactorText', problems)
    if neutral is not None and neutral != '。你的本项特征不明显。':
        problems.add(tf.where('NeutralFactorText'), 'must be exactly 。你的本项特征不明显。')

    for array in ('FactorLowTexts', 'FactorHighTexts'):
        texts = require_array(tf, array, 16, problems)
        if not texts:
            continue
        for i, (text, code) in enumerate(zip(texts, FACTOR_CODES), start=1):
            where = tf.where(array, i)
            if not text.startswith('。'):
                problems.add(where, 'must begin with 。 (it closes the score label)')
            elif len(text) < 2 or text[1] in '。，、；：！？':
                problems.add(where, 'the label-closing 。 must be followed by the text itself')
            if not 27 <= len(text) <= 166:
                problems.add(where, f'{len(text)} characters, expected 27 to 166')
            if break_count(text):
                problems.add(where, 'must be one paragraph without \\n')
            ending = '）' if (array, code) == ('FactorHighTexts', 'Q4') else '。'
            if not text.endswith(ending):
                problems.add(where, f'must end with {ending}')
            if ending == '）' and ('（' not in text or not text[:text.rindex('（')].endswith('。')):
                problems.add(where, 'must close with a parenthetical remark after its last sentence')
            opening, closing = text.count('‘'), text.count('’')
            others = sum(text.count(ch) for ch in QUOTE_CHARS if ch not in '‘’')
            if (array, code) in QUOTED_FACTOR_TEXTS:
                if (opening, closing) != (1, 1):
                    problems.add(where, f'must quote exactly once with ‘ and ’ '
                                        f'(has {opening} ‘ and {closing} ’)')
            elif opening or closing:
                problems.add(where, 'must not contain ‘ or ’')
            if others:
                problems.add(where, 'contains quotation marks other than ‘ and ’')

    middle = require_scalar(tf, 'SecondaryMiddleText', problems)
    if middle is not None and middle != '。你处于中间状态。':
        problems.add(tf.where('SecondaryMiddleText'), 'must be exactly 。你处于中间状态。')

    for array, start in (('SecondaryLowTexts', '。低分者'), ('SecondaryHighTexts', '。高分者')):
        texts = require_array(tf, array, 4, problems)
        if not texts:
            continue
        for i, text in enumerate(texts, start=1):
            where = tf.where(array, i)
            if not text.startswith(start):
                problems.add(where, f'must begin with {start}')
            if not text.endswith('。'):
                problems.add(where, 'must end with 。')
            if break_count(text):
                problems.add(where, 'must not contain \\n')
            check_sentences(where, text, 1, 3, problems, leading_label_stop=True)

    texts = require_array(tf, 'ApplicationScoreTexts', 4, problems)
    if texts:
        # Each explanation must state its score's range, the middle of that range and
        # its guidance points.
        numbers = [('4', '40', '22', '12'), ('10', '100', '55', '67'),
                   ('15', '150', '82.5', '88'), ('4', '40', '22', '27')]
        for i, (text, needed) in enumerate(zip(texts, numbers), start=1):
            where = tf.where('ApplicationScoreTexts', i)
            if not text.startswith('。') or text.startswith('。。'):
                problems.add(where, 'must begin with a single 。')
            if not text.endswith('。'):
                problems.add(where, 'must end with 。')
            if break_count(text):
                problems.add(where, 'must not contain \\n')
            check_sentences(where, text, 2, 4, problems, leading_label_stop=True)
            found = set(re.findall(r'[0-9]+(?:\.[0-9]+)?', text))
            for number in needed:
                if number not in found:
                    problems.add(where, f'does not mention the value {number}')


# ---------------------------------------------------------------- 4. results.txt

SECONDARY_HEADINGS = ['【适应与焦虑型】', '【内向与外向型】', '【感情用事与安详机警型】',
                      '【怯懦与果敢型】', '【心理健康因素】', '【专业有成就者的人格因素】',
                      '【创造力强者的人格因素】', '【在新环境中有成长能力的人格因素】']
BAND_LINES = ['    ◆1—3分为低分', '    ◆4—7分为普通', '    ◆8—10分为高分']


def check_opening(tf, problems):
    texts = require_array(tf, 'ResultOpeningTexts', 3, problems)
    if not texts:
        return
    first, second, third = texts
    where = tf.where('ResultOpeningTexts', 1)
    if break_count(first) or not first.endswith('。') or sentence_count(first) != 1:
        problems.add(where, 'must be one sentence ending with 。 and no \\n')

    where = tf.where('ResultOpeningTexts', 2)
    lines = decode(second).split('\n')
    bands = [line for line in lines if line.lstrip(' ').startswith('◆')]
    if len(bands) != 3:
        problems.add(where, f'must list exactly three bands led by ◆ (found {len(bands)})')
    else:
        for line, expected in zip(bands, BAND_LINES):
            if not line.startswith(expected):
                problems.add(where, f'band line {line!r} must start with {expected!r}')
        if '中间范围' not in bands[1]:
            problems.add(where, 'the 4—7 band must say 中间范围')
        first_band = lines.index(bands[0])
        if lines[first_band:first_band + 3] != bands:
            problems.add(where, 'the three band lines must follow each other')
        if first_band == 0 or first_band + 3 >= len(lines):
            problems.add(where, 'bands must stand between an introduction and a closing line')
        else:
            if not lines[first_band - 1].endswith('：'):
                problems.add(where, 'the line before the bands must end with ：')
            if '十六' not in ''.join(lines[:first_band]) or '十分制' not in ''.join(lines[:first_band]):
                problems.add(where, 'the introduction must name the sixteen categories and the ten-point scale')
            tail = ''.join(lines[first_band + 3:])
            if '高分' not in tail or '低分' not in tail:
                problems.add(where, 'must end by pointing to the high and low categories')
    if not second.endswith('。'):
        problems.add(where, 'must end with 。')

    where = tf.where('ResultOpeningTexts', 3)
    if break_count(third) or not third.endswith('：') or sentence_count(third) != 0:
        problems.add(where, 'must be one sentence ending with ： and no \\n')


def check_factor_descriptions(tf, problems):
    texts = require_array(tf, 'FactorDescriptionTexts', 16, problems)
    if not texts:
        return
    for i, (text, factor) in enumerate(zip(texts, FACTOR_NAMES), start=1):
        where = tf.where('FactorDescriptionTexts', i)
        heading = f'【{factor}】\\n\\n'
        if not text.startswith(heading):
            problems.add(where, f'must begin with 【{factor}】 followed by \\n\\n')
            continue
        if not text.endswith('\\n\\n'):
            problems.add(where, 'must end with \\n\\n')
            continue
        body = text[len(heading):-4]
        if body.startswith('\\n') or body.endswith('\\n'):
            problems.add(where, 'paragraph must not begin or end with a further \\n')
        if break_count(body) > 1:
            problems.add(where, f'paragraph holds {break_count(body)} \\n, at most one allowed')
        length = len(decode(body))
        if not 60 <= length <= 160:
            problems.add(where, f'paragraph is {length} characters, expected 60 to 160')
        if not body.endswith('。'):
            problems.add(where, 'paragraph must end with 。')
        if '【' in body or '】' in body:
            problems.add(where, 'paragraph must not hold another heading')


def check_bridge(tf, problems):
    texts = require_array(tf, 'ResultBridgeTexts', 7, problems)
    if not texts:
        return
    for i, text in enumerate(texts, start=1):
        where = tf.where('ResultBridgeTexts', i)
        wanted = 1 if i == 5 else 0
        if break_count(text) != wanted:
            problems.add(where, f'holds {break_count(text)} \\n, expected {wanted}')
        if not text.endswith(tuple(SENTENCE_END)):
            problems.add(where, 'must end with a sentence-closing mark')
        check_sentences(where, text, 1, 3, problems)


def check_sections(tf, problems):
    texts = require_array(tf, 'SecondarySectionTexts', 8, problems)
    if not texts:
        return
    for i, (text, heading) in enumerate(zip(texts, SECONDARY_HEADINGS), start=1):
        where = tf.where('SecondarySectionTexts', i)
        start = heading + '\\n\\n'
        if i >= 3:
            if text != start:
                problems.add(where, f'must be exactly {heading}\\n\\n')
            continue
        if not text.startswith(start) or not text.endswith('\\n\\n'):
            problems.add(where, f'must be {heading}\\n\\n, an explanation, then \\n\\n')
            continue
        body = text[len(start):-4]
        if not body or break_count(body):
            problems.add(where, 'explanation must be one non-empty paragraph')
        elif not body.endswith('。'):
            problems.add(where, 'explanation must end with 。')
        if i == 1:
            for band in (r'低于4\.5', r'4\.5[^0-9]{1,3}6\.5', r'高于6\.5'):
                if not re.search(band, body):
                    problems.add(where, f'explanation must state the band {band.replace(chr(92), "")}')

    lead_in = require_scalar(tf, 'ApplicationLeadInText', problems)
    if lead_in is not None:
        where = tf.where('ApplicationLeadInText')
        if lead_in.startswith('【') or '】' in lead_in:
            problems.add(where, 'must not carry a heading')
        if break_count(lead_in) or not lead_in.endswith('。') or sentence_count(lead_in) != 1:
            problems.add(where, 'must be one sentence ending with 。 and no \\n')


def check_closing(tf, problems):
    texts = require_array(tf, 'ResultClosingTexts', 5, problems)
    if not texts:
        return
    for i, text in enumerate(texts, start=1):
        where = tf.where('ResultClosingTexts', i)
        wanted = 1 if i == 2 else 0
        if break_count(text) != wanted:
            problems.add(where, f'holds {break_count(text)} \\n, expected {wanted}')
        if not text.endswith(tuple(SENTENCE_END)):
            problems.add(where, 'must end with a sentence-closing mark')
    if len(texts[4]) > 30:
        problems.add(tf.where('ResultClosingTexts', 5),
                     f'farewell is {len(texts[4])} characters; keep it short (30 at most)')


def check_results(tf, problems):
    check_known_names(
        tf, {'ApplicationLeadInText'},
        {'ResultOpeningTexts', 'FactorDescriptionTexts', 'ResultBridgeTexts',
         'SecondarySectionTexts', 'ResultClosingTexts'}, problems)
    check_all_common(tf, problems)
    check_opening(tf, problems)
    check_factor_descriptions(tf, problems)
    check_bridge(tf, problems)
    check_sections(tf, problems)
    check_closing(tf, problems)


# ---------------------------------------------------------------- 5. intro.txt

# Each intro text has a fixed size in GBK bytes and a fixed number of line breaks;
# rewording a text must keep both.
INTRO_BYTES = [54, 108, 66, 142, 113, 64]
INTRO_BREAKS = [2, 0, 0, 1, 0, 1]


def check_intro(tf, problems):
    check_known_names(tf, set(), {'IntroNarrativeTexts'}, problems)
    check_all_common(tf, problems)
    texts = require_array(tf, 'IntroNarrativeTexts', 6, problems)
    if not texts:
        return
    for i, (text, size, breaks) in enumerate(zip(texts, INTRO_BYTES, INTRO_BREAKS), start=1):
        where = tf.where('IntroNarrativeTexts', i)
        try:
            actual = len(text.encode('gbk'))
        except UnicodeEncodeError:
            continue  # already reported for the line
        if actual != size:
            problems.add(where, f'{actual} GBK bytes, expected {size}')
        if break_count(text) != breaks:
            problems.add(where, f'holds {break_count(text)} \\n, expected {breaks}')
        if not text.endswith(tuple(SENTENCE_END)):
            problems.add(where, 'must end with a sentence-closing mark')
    if '开始' not in decode(texts[5]).split('\n')[-1]:
        problems.add(tf.where('IntroNarrativeTexts', 6), 'must end by inviting the user to begin')


# ---------------------------------------------------------------- 6. main

CHECKS = [('interpretation.txt', check_interpretation),
          ('results.txt', check_results),
          ('intro.txt', check_intro)]


def main(argv):
    folder = argv[1] if len(argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    problems = Problems()
    total = 0
    for filename, check in CHECKS:
        parsed = parse_file(os.path.join(folder, filename), problems)
        if parsed is None:
            continue
        total += len(parsed.scalars) + sum(len(a) for a in parsed.arrays.values())
        check(parsed, problems)
    for item in problems.items:
        print(item)
    if problems.items:
        print(f'FAILED: {len(problems.items)} problem(s)')
        return 1
    print(f'OK: {total} entries in {len(CHECKS)} files')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
