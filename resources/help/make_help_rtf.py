#!/usr/bin/env python3
# Writes resources/STHelp.rtf from resources/help/STHelp.txt: one paragraph per line,
# **bold**, //italic//, _{subscript}, ^{superscript}; Czech text as Windows-1250 \'hh escapes,
# so the RTF file is pure ASCII. Usage: python3 resources/help/make_help_rtf.py
import re, sys
import os
here = os.path.dirname(os.path.abspath(__file__))
src = open(os.path.join(here, 'STHelp.txt'), encoding='utf-8').read().rstrip('\n').split('\n')

def esc(text):
    out = []
    for ch in text:
        if ch in '\\{}':
            out.append('\\' + ch)
        elif ord(ch) < 128:
            out.append(ch)
        else:
            b = ch.encode('cp1250')
            out.append("\\'%02x" % b[0])
    return ''.join(out)

token = re.compile(r'\*\*|//|_\{([^}]*)\}|\^\{([^}]*)\}')
def para(line):
    out = []
    bold = italic = False
    pos = 0
    for m in token.finditer(line):
        out.append(esc(line[pos:m.start()]))
        t = m.group(0)
        if t == '**':
            bold = not bold
            out.append('\\b ' if bold else '\\b0 ')
        elif t == '//':
            italic = not italic
            out.append('\\i ' if italic else '\\i0 ')
        elif m.group(1) is not None:
            out.append('\\sub ' + esc(m.group(1)) + '\\nosupersub ')
        else:
            out.append('\\super ' + esc(m.group(2)) + '\\nosupersub ')
        pos = m.end()
    out.append(esc(line[pos:]))
    assert not bold and not italic, line
    return ''.join(out)

body = []
for line in src:
    body.append(para(line) + '\\par')
doc = ('{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fprq2\\fcharset238 Arial;}}\n'
       '\\viewkind4\\uc1\\pard\\f0\\fs20\n' + '\n'.join(body) + '\n}\n')
doc.encode('ascii')
open(os.path.join(here, '..', 'STHelp.rtf'), 'w', newline='\r\n').write(doc)
